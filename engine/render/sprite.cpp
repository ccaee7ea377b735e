/*
 * Cuts the current frame out of the picture or its region and draws it in a box of the frame's
 * size, placed by the offset.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

// The clamp uses the counts held now, so set `hframes` and `vframes` before the frame.
void Sprite::set_frame(int frame) { frame_ = std::clamp(frame, 0, get_frame_count() - 1); }

Rect2 Sprite::source_rect() const {
    if (!texture_) return {};
    Rect2 base = region_enabled_ ? region_ : Rect2({}, texture_->get_size());
    Vec2 size{base.size.x / hframes_, base.size.y / vframes_};
    // Frames run row by row: in a 4 x 2 sheet, frame 6 is column 2, row 1.
    Vec2 cell{static_cast<float>(frame_ % hframes_), static_cast<float>(frame_ / hframes_)};
    return {base.position + cell * size, size};
}

Rect2 Sprite::get_rect() const {
    Vec2 size = source_rect().size;
    Vec2 corner = offset_ - (centered_ ? size * 0.5 : Vec2{});
    return {corner, size};
}

void Sprite::draw(Canvas& canvas) {
    if (!texture_) return;
    canvas.draw_texture_region(*texture_, get_rect(), source_rect(), Color::WHITE, flip_h_, flip_v_);
}

}  // namespace qv
