#include "utils/handoff.hpp"

#include "engine/scene/scene_tree.hpp"

namespace qv {

void free_unadopted(std::unique_ptr<Node> node) {
    if (!node) return;
    if (SceneTree* tree = SceneTree::current()) {
        tree->queue_free_owned(std::move(node));
        return;
    }
    // No tree runs, so the node was never placed: releasing its memory is all that is left.
    node.reset();
}

}  // namespace qv
