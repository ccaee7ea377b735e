#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace qv {

class Canvas;
class Material;

// A node that draws: visibility and modulation pass down to its children.
class CanvasItem : public Node {
public:
    using Node::Node;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    // Visible itself and through every drawing ancestor.
    bool is_visible_in_tree() const;

    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& color) { modulate_ = color; }
    const Color& get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& color) { self_modulate_ = color; }
    // Product of the modulates of this item and its drawing ancestors.
    Color get_global_modulate() const;

    int get_z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    int get_global_z_index() const;
    // Children drawn in order of their y position.
    bool is_y_sort_enabled() const { return y_sort_; }
    void set_y_sort_enabled(bool enabled) { y_sort_ = enabled; }

    // The look the item draws in; nullptr draws it plain.
    const std::shared_ptr<Material>& get_material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Glows (lights) draw after the other items of their layer, additively.
    virtual bool is_glow() const { return false; }

    CanvasItem* as_canvas_item() override { return this; }
    // Draws this item's own content in its local coordinates.
    virtual void draw(Canvas& /*canvas*/) {}
    void queue_redraw() {}

protected:
    // The drawing parent, if the parent draws.
    CanvasItem* canvas_parent() const;

private:
    std::shared_ptr<Material> material_;
    Color modulate_ = Color::WHITE;
    Color self_modulate_ = Color::WHITE;
    int z_index_ = 0;
    bool visible_ = true;
    bool z_relative_ = true;
    bool y_sort_ = false;
};

}  // namespace qv
