#pragma once

namespace qv {

class AssetRegistry;

// The player and the effects it places.
void register_player_scenes(AssetRegistry& assets);

}  // namespace qv
