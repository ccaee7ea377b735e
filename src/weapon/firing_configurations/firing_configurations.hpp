/*
 * Names the scene paths of the slot layouts, which a weapon takes as its emitter configuration.
 * The number in a name is its count of slots, and so of emitters.
 */
#pragma once

#include "engine/resources/asset_registry.hpp"

namespace qv {

inline constexpr const char* STRAIGHT_1_CONFIGURATION = "weapon/FiringConfigurations/Straight1Configuration";
inline constexpr const char* STRAIGHT_2_CONFIGURATION = "weapon/FiringConfigurations/Straight2Configuration";
inline constexpr const char* CONE_3_CONFIGURATION = "weapon/FiringConfigurations/Cone3Configuration";
inline constexpr const char* CONE_4_CONFIGURATION = "weapon/FiringConfigurations/Cone4Configuration";
inline constexpr const char* CONE_6_CONFIGURATION = "weapon/FiringConfigurations/Cone6Configuration";
// Evenly round a point, for bursts from a hit.
inline constexpr const char* RING_6_CONFIGURATION = "weapon/FiringConfigurations/Ring6Configuration";
inline constexpr const char* RING_8_CONFIGURATION = "weapon/FiringConfigurations/Ring8Configuration";

// Has to run before a weapon builds from one of these paths, since a configuration that cannot be
// instantiated leaves the weapon without emitters.
void register_firing_configurations(AssetRegistry& assets);

}  // namespace qv
