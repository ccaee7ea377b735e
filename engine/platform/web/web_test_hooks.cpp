// What the browser test reads back of the running game, through Module.ccall: the platform
// name, the frames drawn and their cost, the screen shown, the row under its selection marker
// and which of its named parts show, and where the first player stands. Read only: the test
// must see the game as a player would leave it.
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/os.hpp"
#include "engine/platform/web/web_main_loop.hpp"
#include "engine/render/label.hpp"
#include "engine/scene/canvas_item.hpp"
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

// The box of a control or a label, the two kinds of node a menu's rows are.
std::optional<Rect2> box_of(const Node& node) {
    if (auto* control = dynamic_cast<const Control*>(&node)) return control->get_global_rect();
    if (auto* label = dynamic_cast<const Label*>(&node)) return label->get_global_rect();
    return std::nullopt;
}

// Menus keep their own selection apart from the focus, shown by a marker named "MenuSelector"
// that glides to the selected row: the row is the smallest shown, named box of the screen under
// its centre (not a backdrop behind them all), none while it is between rows.
const Node* row_under_marker(const Node& screen) {
    const Node2D* marker = find_node2d(screen, "MenuSelector");
    if (!marker) return nullptr;
    const Vec2 centre = marker->get_global_position();
    const Node* row = nullptr;
    float row_area = 0.0f;
    for (const auto& child : screen.get_children()) {
        const CanvasItem* item = child->as_canvas_item();
        const std::optional<Rect2> box = box_of(*child);
        if (!item || !item->is_visible() || child->get_name().empty() || !box || !box->has_point(centre)) continue;
        const float area = box->size.x * box->size.y;
        if (!row || area < row_area) {
            row = child.get();
            row_area = area;
        }
    }
    return row;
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

std::string names_list(const std::vector<std::string>& names) {
    std::string out = "[";
    for (const std::string& name : names) out += (out.size() > 1 ? "," : "") + quoted(name);
    return out + "]";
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
        if (const Node* screen = tree->current_scene()) {
            record += ",\"screen\":" + quoted(screen->get_name());
            const Node* row = row_under_marker(*screen);
            record += ",\"selected\":" + (row ? quoted(row->get_name()) : std::string("null"));
            std::vector<std::string> shown, hidden;
            for (const auto& child : screen->get_children()) {
                const CanvasItem* item = child->as_canvas_item();
                if (!item || child->get_name().empty()) continue;
                (item->is_visible() ? shown : hidden).push_back(child->get_name());
            }
            record += ",\"shown\":" + names_list(shown) + ",\"hidden\":" + names_list(hidden);
        }
        if (const Node2D* player = find_node2d(tree->root(), "Player")) {
            Vec2 at = player->get_global_position();
            std::snprintf(numbers, sizeof numbers, ",\"player\":[%.3f,%.3f]", at.x, at.y);
            record += numbers;
        }
    }
    record += "}";
    return record.c_str();
}
