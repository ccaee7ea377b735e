#pragma once

#include <string>
#include <string_view>

namespace qv {

class Pictures;

// A character's portrait for the selection screen, by costume name and colour (1 to 5):
// "portrait_<costume>_<n>", a bust of PORTRAIT_SIZE pixels square on a lit card.
inline constexpr int PORTRAIT_SIZE = 96;

std::string portrait_picture_name(std::string_view costume, int color_number);

void register_portrait_pictures(Pictures& pictures);

}  // namespace qv
