/*
 * Declares the one call that enters the projectile emitters in the registry.
 */
#pragma once

#include "engine/resources/asset_registry.hpp"

namespace qv {

void register_projectile_emitters(AssetRegistry& assets);

}  // namespace qv
