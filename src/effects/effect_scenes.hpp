#pragma once

namespace qv {

class AssetRegistry;

// The effects placed by path: dust, warnings, burning and poisoned ground, the beam turret,
// the huge bomb, the black hole and the blood drain.
void register_effect_scenes(AssetRegistry& assets);

}  // namespace qv
