/*
 * Hands the command line to run_game() and returns its exit code.
 */
#include "game_main.hpp"

int main(int argc, char** argv) { return qv::run_game(argc, argv); }
