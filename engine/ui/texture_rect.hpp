#pragma once

#include <memory>

#include "engine/ui/control.hpp"

namespace qv {

class Texture;

enum class StretchMode { scale, keep, keep_centered, keep_aspect_centered };

// A picture shown in a box: stretched to it, at its own size, or scaled keeping its shape.
class TextureRect : public Control {
public:
    TextureRect() = default;
    explicit TextureRect(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    // A box still of zero size takes the picture's size.
    void set_texture(std::shared_ptr<Texture> texture);
    StretchMode get_stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode) { stretch_ = mode; }
    void set_flip_h(bool flip) { flip_h_ = flip; }

    // Where the picture is drawn, in local coordinates.
    Rect2 get_draw_rect() const;
    void draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> texture_;
    StretchMode stretch_ = StretchMode::scale;
    bool flip_h_ = false;
};

}  // namespace qv
