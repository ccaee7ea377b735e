/*
 * Turns a scene tree into canvas calls in two phases. The walk, in which visit and visit_children
 * call each other, gathers visible items into per-layer entry lists along with the transform,
 * modulation and z they resolved to; then the layers are sorted and draw_layer issues each one.
 * Nothing is drawn during the walk, so sorting can still reorder everything. The lists and buffers
 * are members reused from frame to frame.
 */
#include "engine/render/canvas_renderer.hpp"

#include <algorithm>

#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/scene/canvas_item.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void CanvasRenderer::draw(SceneTree& tree, Canvas& canvas, const Transform2D& screen, Vec2 screen_size) {
    screen_ = screen;
    order_counter_ = 0;
    layer_count_ = 0;
    auto open_layer = [this](int index, const Transform2D& transform) {
        // Slots from earlier frames are reused with their entry capacity; layer_count_, not
        // layers_.size(), says how many belong to this frame.
        if (layer_count_ == layers_.size()) layers_.push_back(Layer{});
        Layer& layer = layers_[layer_count_];
        layer.index = index;
        layer.order = static_cast<uint32_t>(layer_count_);
        layer.transform = transform;
        layer.entries.clear();
        return layer_count_++;
    };
    open_layer(0, screen * world_canvas_transform(tree, screen_size));
    visit_children(&tree.root(), false, 0, Color::WHITE, 0, Transform2D());

    order_.clear();
    // Pointers are taken only after the walk, because opening a layer can reallocate layers_.
    for (size_t i = 0; i < layer_count_; ++i) order_.push_back(&layers_[i]);
    // The world was opened first, so a CanvasLayer with index 0 still draws over it, while a
    // negative index draws behind it.
    std::stable_sort(order_.begin(), order_.end(), [](const Layer* a, const Layer* b) { return a->index < b->index; });

    // Time is counted in frames, not read from a clock: frame 90 gives 1.5 seconds.
    canvas.set_time(static_cast<double>(tree.get_frame_count()) / 60.0);
    drawn_ = 0;
    for (Layer* layer : order_) draw_layer(*layer, canvas);
    canvas.set_material(nullptr);
    canvas.set_modulate(Color::WHITE);
    canvas.flush();
    TextCache::shared().trim();
}

void CanvasRenderer::visit_children(Node* node, bool y_sort, size_t layer, const Color& modulate, int z,
                                    const Transform2D& transform) {
    const auto& children = node->get_children();
    if (!y_sort) {
        for (size_t i = 0; i < children.size(); ++i) visit(children[i].get(), layer, modulate, z, transform);
        return;
    }
    // sort_buffer_ serves as a stack shared by nested y-sorted parents. If an outer parent holds
    // slots 0 to 2, an inner one uses slots from 3 on and shrinks the buffer back to 3 when done.
    // The loop below goes by index because a nested push_back can reallocate the buffer.
    size_t begin = sort_buffer_.size();
    for (const auto& child : children) sort_buffer_.push_back(child.get());
    // Children without a 2D position sort as y 0; equal values keep their tree order.
    auto y_of = [](Node* n) {
        Node2D* n2d = n->as_node2d();
        return n2d ? n2d->get_global_position().y : 0.0f;
    };
    std::stable_sort(sort_buffer_.begin() + static_cast<long>(begin), sort_buffer_.end(),
                     [&](Node* a, Node* b) { return y_of(a) < y_of(b); });
    size_t end = sort_buffer_.size();
    for (size_t i = begin; i < end; ++i) visit(sort_buffer_[i], layer, modulate, z, transform);
    sort_buffer_.resize(begin);
}

void CanvasRenderer::visit(Node* node, size_t layer, const Color& modulate, int z, const Transform2D& parent_transform) {
    CanvasItem* item = node->as_canvas_item();
    if (!item) {
        if (auto* canvas_layer = dynamic_cast<CanvasLayer*>(node)) {
            // Returning here drops the whole subtree, including any layers nested in it.
            if (!canvas_layer->is_visible()) return;
            if (layer_count_ == layers_.size()) layers_.push_back(Layer{});
            size_t index = layer_count_++;
            // This reference must not be used after the recursion below, which may grow layers_;
            // the index is passed on instead.
            Layer& opened = layers_[index];
            opened.index = canvas_layer->get_layer();
            opened.order = static_cast<uint32_t>(index);
            opened.transform = screen_ * canvas_layer->get_transform();
            opened.entries.clear();
            visit_children(node, false, index, Color::WHITE, 0, Transform2D());
            return;
        }
        // A plain node starts afresh: nothing is inherited through it.
        visit_children(node, false, layer, Color::WHITE, 0, Transform2D());
        return;
    }
    if (!item->is_visible()) return;
    Color item_modulate = modulate * item->get_modulate();
    // Under a parent at z 2, an item with z index 3 lands at 5 when relative and at 3 when not.
    int item_z = item->is_z_relative() ? z + item->get_z_index() : item->get_z_index();
    Node2D* node2d = item->as_node2d();
    const Transform2D& transform = node2d ? node2d->get_global_transform() : parent_transform;
    // Recorded before its children, so at equal z a parent draws beneath them.
    layers_[layer].entries.push_back(Entry{item, transform, item_modulate, item_z, order_counter_++});
    visit_children(node, item->is_y_sort_enabled(), layer, item_modulate, item_z, transform);
}

void CanvasRenderer::draw_layer(Layer& layer, Canvas& canvas) {
    std::stable_sort(layer.entries.begin(), layer.entries.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
    canvas.set_layer_transform(layer.transform);
    enum Pass { lit, glow, unshaded };
    // Passes outrank z: a glow at z 0 draws over a lit item at z 10. An item that glows counts as
    // glow even if its material is unshaded.
    for (Pass pass : {lit, glow, unshaded}) {
        for (const Entry& entry : layer.entries) {
            CanvasItem* item = entry.item;
            const Material* material = item->get_material().get();
            Pass item_pass = item->is_glow() ? glow : (material && material->is_unshaded() ? unshaded : lit);
            if (item_pass != pass) continue;
            canvas.set_transform(layer.transform * entry.transform);
            // Self modulation is applied only here, so children do not inherit it.
            canvas.set_modulate(entry.modulate * item->get_self_modulate());
            canvas.set_material(material);
            canvas.set_blend_mode(pass == glow ? BlendMode::additive : BlendMode::normal);
            item->draw(canvas);
            ++drawn_;
        }
    }
    canvas.set_blend_mode(BlendMode::normal);
}

}  // namespace qv
