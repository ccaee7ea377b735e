#pragma once

#include "services/scene_transition.hpp"

namespace qv {

class SceneTree;

// Screens whose makers are still to come: changing to one does nothing yet.
inline constexpr SceneType SCREENS_STILL_TO_COME[] = {SceneType::secrets, SceneType::settings, SceneType::credits};

// Starts the game and runs it until the player quits; returns the exit code.
int run_game(int argc, char** argv);

// How each screen the game changes to is made.
void register_screens(SceneTransition& transition);
// The first screen: the main menu, at once.
void open_main_menu(SceneTree& tree);

}  // namespace qv
