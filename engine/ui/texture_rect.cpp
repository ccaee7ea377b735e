/*
 * Places a texture inside the control's box according to the stretch mode and draws it whole,
 * mirrored if asked.
 */
#include "engine/ui/texture_rect.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

TextureRect::TextureRect(std::shared_ptr<Texture> texture) { set_texture(std::move(texture)); }

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    if (texture_ && get_size().is_zero()) set_size(texture_->get_size());
}

Rect2 TextureRect::get_draw_rect() const {
    if (!texture_) return {};
    Vec2 box = get_size(), picture = texture_->get_size();
    switch (stretch_) {
        case StretchMode::scale:
            return {{}, box};
        case StretchMode::keep:
            return {{}, picture};
        case StretchMode::keep_centered:
            // The floor keeps the corner on whole units: a 55-wide picture in a 100-wide box
            // starts at 22, not 22.5.
            return {((box - picture) * 0.5).floor(), picture};
        case StretchMode::keep_aspect_centered: {
            // The smaller ratio makes the picture fit both ways: 100 by 50 in a 200 by 200 box
            // doubles to 200 by 100, at (0, 50). An empty picture gets scale 0 instead of a
            // division by zero.
            float scale = picture.x > 0.0f && picture.y > 0.0f ? std::min(box.x / picture.x, box.y / picture.y) : 0.0f;
            Vec2 size = picture * scale;
            return {(box - size) * 0.5, size};
        }
    }
    return {{}, box};
}

void TextureRect::draw(Canvas& canvas) {
    if (!texture_) return;
    canvas.draw_texture_region(*texture_, get_draw_rect(), Rect2({}, texture_->get_size()), Color::WHITE, flip_h_);
}

}  // namespace qv
