#pragma once

#include <memory>

#include "engine/core/rect2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

class Texture;

// A picture, or one frame of a sheet of `hframes` x `vframes` frames, or a region of it.
class Sprite : public Node2D {
public:
    using Node2D::Node2D;
    explicit Sprite(std::shared_ptr<Texture> texture) { set_texture(std::move(texture)); }

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    bool is_centered() const { return centered_; }
    void set_centered(bool centered) { centered_ = centered; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    int get_hframes() const { return hframes_; }
    void set_hframes(int count) { hframes_ = count > 0 ? count : 1; }
    int get_vframes() const { return vframes_; }
    void set_vframes(int count) { vframes_ = count > 0 ? count : 1; }
    int get_frame() const { return frame_; }
    // Clamped to the sheet's frames.
    void set_frame(int frame);
    int get_frame_count() const { return hframes_ * vframes_; }

    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled) { region_enabled_ = enabled; }
    const Rect2& get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& region) { region_ = region; }

    // The drawn box in local coordinates.
    Rect2 get_rect() const;
    void draw(Canvas& canvas) override;

protected:
    // The part of the picture drawn now.
    Rect2 source_rect() const;

private:
    std::shared_ptr<Texture> texture_;
    Vec2 offset_;
    Rect2 region_;
    int hframes_ = 1;
    int vframes_ = 1;
    int frame_ = 0;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
};

}  // namespace qv
