#pragma once

namespace qv {

class Pictures;

// The boss rush's choice: the frame each offered boss stands in, with its two reward slots.
void register_boss_room_pictures(Pictures& pictures);

}  // namespace qv
