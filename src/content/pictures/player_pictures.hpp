#pragma once

namespace qv {

class Pictures;

// The players' pictures: twelve costumes and the ghost in the five colours
// ("<costume>_variant_<n>", walking sheets like the mage's), and the weapons they hold.
void register_player_pictures(Pictures& pictures);

}  // namespace qv
