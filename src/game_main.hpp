#pragma once

namespace qv {

// Starts the game and runs it until the player quits; returns the exit code.
int run_game(int argc, char** argv);

}  // namespace qv
