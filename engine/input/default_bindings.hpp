#pragma once

namespace qv {

class InputMap;

// Adds the game's named actions with their keyboard, mouse and pad bindings.
void load_default_bindings(InputMap& map);

}  // namespace qv
