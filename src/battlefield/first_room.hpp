#pragma once

namespace qv {

class SceneTree;

// Until the menus exist: the saved run's room, or with none a new run with one keyboard-and-mouse
// player, straight into its first fought room.
void enter_first_room(SceneTree& tree);

}  // namespace qv
