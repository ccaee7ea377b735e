/*
 * Forwards input and frames to callbacks while the owner lives. It keeps the owner's life token,
 * which can still be asked after the owner is gone.
 */
#include "utils/tree_hook.hpp"

#include <utility>

namespace qv {

TreeHook::TreeHook(std::string name, const Lifetime& owner) : Node(std::move(name)), owner_(owner.life_token()) {
    set_process(true);
}

bool TreeHook::owner_alive() {
    if (owner_->alive) return true;
    // Input and process may both get here before the node is freed.
    if (!is_queued_for_deletion()) queue_free();
    return false;
}

void TreeHook::input(const InputEvent& event) {
    if (owner_alive() && on_input) on_input(event);
}

void TreeHook::process(double delta) {
    if (owner_alive() && on_process) on_process(delta);
}

}  // namespace qv
