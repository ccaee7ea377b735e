#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/display.hpp"

namespace qv {

class Canvas;
class CanvasItem;
class Node;
class SceneTree;

// Draws a tree: the world (layer 0) through the current camera, then every `CanvasLayer` in
// the order of its `layer`. Within a layer, items draw by z index, then in tree order, with the
// children of y-sorted parents in order of their y; visibility and modulation pass down. Each
// layer draws its items, then its glows additively, then its unshaded items.
class CanvasRenderer {
public:
    // `screen` maps the logical screen to output pixels (the letterbox).
    void draw(SceneTree& tree, Canvas& canvas, const Transform2D& screen = {}, Vec2 screen_size = Display::LOGICAL_SIZE);

    // Items drawn by the last frame.
    size_t item_count() const { return drawn_; }

private:
    struct Entry {
        CanvasItem* item;
        Transform2D transform;
        Color modulate;
        int z;
        uint32_t order;
    };
    struct Layer {
        int index;
        uint32_t order;
        Transform2D transform;
        std::vector<Entry> entries;
    };

    void visit(Node* node, size_t layer, const Color& modulate, int z, const Transform2D& parent_transform);
    void visit_children(Node* node, bool y_sort, size_t layer, const Color& modulate, int z,
                        const Transform2D& transform);
    void draw_layer(Layer& layer, Canvas& canvas);

    std::vector<Layer> layers_;
    size_t layer_count_ = 0;
    std::vector<Node*> sort_buffer_;
    std::vector<Layer*> order_;
    Transform2D screen_;
    uint32_t order_counter_ = 0;
    size_t drawn_ = 0;
};

}  // namespace qv
