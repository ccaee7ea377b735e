/*
 * Declares the call that enters the projectile motions into an asset registry.
 */
#pragma once

#include "engine/resources/asset_registry.hpp"

namespace qv {

void register_projectile_motions(AssetRegistry& assets);

}  // namespace qv
