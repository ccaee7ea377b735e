/*
 * Resolves visibility, modulate and z index on demand by climbing the chain of drawing parents; a
 * parent that does not draw ends the chain, so nothing above it counts.
 */
#include "engine/scene/canvas_item.hpp"

namespace qv {

CanvasItem* CanvasItem::canvas_parent() const {
    Node* parent = get_parent();
    return parent ? parent->as_canvas_item() : nullptr;
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* item = this; item; item = item->canvas_parent()) {
        if (!item->visible_) return false;
    }
    return true;
}

Color CanvasItem::get_global_modulate() const {
    Color color = modulate_;
    for (const CanvasItem* item = canvas_parent(); item; item = item->canvas_parent()) color = item->modulate_ * color;
    return color;
}

int CanvasItem::get_global_z_index() const {
    int z = z_index_;
    if (!z_relative_) return z;
    for (const CanvasItem* item = canvas_parent(); item; item = item->canvas_parent()) {
        // An absolute ancestor still adds its own index: 1 below an absolute 5 below 10 gives 6.
        z += item->z_index_;
        if (!item->z_relative_) break;
    }
    return z;
}

}  // namespace qv
