#pragma once

namespace qv {

class AssetRegistry;

// The small effects placed by path: the dust of a death and the burst of a battle's end.
void register_effect_scenes(AssetRegistry& assets);

}  // namespace qv
