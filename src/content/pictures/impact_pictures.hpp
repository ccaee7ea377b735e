#pragma once

namespace qv {

class Pictures;

// Blasts, rings of light, ducks, flames, puddles, the beam turret, the huge bomb, the black hole
// and the blood drain: sheets of frames laid out in one row.
void register_impact_pictures(Pictures& pictures);

}  // namespace qv
