/*
 * Once a frame, hands the node's tree to the game's frame-rate control; does nothing once the
 * services are gone.
 */
#include "services/services_node.hpp"

#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {

ServicesNode::ServicesNode(Services* services) : Node("Services"), services_(services) { set_process(true); }

void ServicesNode::process(double /*delta*/) {
    Services* services = services_.get();
    if (!services || !get_tree()) return;
    services->game().govern_frame_rate(*get_tree());
}

}  // namespace qv
