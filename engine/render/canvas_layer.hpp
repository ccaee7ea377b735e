#pragma once

#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node.hpp"

namespace qv {

// Its drawing children are in screen space, in its own order: layers draw by `layer` (the world
// is layer 0), and the camera never moves them. Modulation does not pass through a layer.
class CanvasLayer : public Node {
public:
    using Node::Node;

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }

    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    Transform2D get_transform() const { return Transform2D::make(rotation_, offset_, scale_); }

private:
    int layer_ = 1;
    bool visible_ = true;
    Vec2 offset_;
    Vec2 scale_{1.0f, 1.0f};
    double rotation_ = 0.0;
};

}  // namespace qv
