#pragma once

namespace qv {

class Pictures;

// The start room's objects: the sign with its check mark, the wanted poster, the chest, the
// chalk drawings of the controls, and the final bosses' marks.
void register_start_room_pictures(Pictures& pictures);

}  // namespace qv
