#pragma once

namespace qv {

class Pictures;

// The objects of the reward rooms and the doors: every door's look by protection, the sign of
// each room type above it, the raven mark, the item pedestal with its lock and the reroll machine.
void register_room_pictures(Pictures& pictures);

}  // namespace qv
