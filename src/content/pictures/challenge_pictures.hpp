#pragma once

#include <string_view>

namespace qv {

class Pictures;

// The icons of the challenges that unlock no item: the boss-rush mode, the endless mode and the
// doors that open. Challenges that unlock an item show the item's own icon.
inline constexpr std::string_view BOSS_RUSH_PICTURE = "challenge_boss_rush";
inline constexpr std::string_view INFINITY_PICTURE = "challenge_infinity";
inline constexpr std::string_view DOOR_PICTURE = "challenge_door";

void register_challenge_pictures(Pictures& pictures);

}  // namespace qv
