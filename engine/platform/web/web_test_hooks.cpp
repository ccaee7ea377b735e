// What the browser test reads back of the running game, through Module.ccall: the platform
// name, the frames drawn and their cost, the control that has the focus and where the first
// player stands.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/platform/os.hpp"
#include "engine/platform/web/web_main_loop.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/control.hpp"

namespace qv {
namespace {

const Node2D* find_node2d(const Node& node, const std::string& name) {
    if (node.get_name() == name) {
        if (auto* placed = dynamic_cast<const Node2D*>(&node)) return placed;
    }
    for (const auto& child : node.get_children()) {
        if (const Node2D* found = find_node2d(*child, name)) return found;
    }
    return nullptr;
}

// Names and texts of the tree are ours, but quotes and backslashes would break the record.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= ' ') out += c;
    }
    return out + "\"";
}

}  // namespace
}  // namespace qv

extern "C" EMSCRIPTEN_KEEPALIVE const char* quelvaris_test_state() {
    using namespace qv;
    static std::string record;
    const WebFrameCost& cost = web_frame_cost();
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "\"frames\":%llu,\"frame_ms_total\":%.3f,\"frame_ms_max\":%.3f",
                  cost.frames, cost.total_ms, cost.max_ms);
    record = "{\"platform\":" + quoted(OS::get_name()) + "," + numbers;
    if (SceneTree* tree = SceneTree::current()) {
        Control* focus = Control::get_focus_owner(*tree);
        record += ",\"focus\":" + (focus ? quoted(focus->get_path()) : std::string("null"));
        if (const Node2D* player = find_node2d(tree->root(), "Player")) {
            Vec2 at = player->get_global_position();
            std::snprintf(numbers, sizeof numbers, ",\"player\":[%.3f,%.3f]", at.x, at.y);
            record += numbers;
        }
    }
    record += "}";
    return record.c_str();
}
