/*
 * Keeps animations as named lists of pictures, filled from separate textures or from one row of a
 * sheet, and finds them by name.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.hpp"

namespace qv {

// Named animations of pictures for an `AnimatedSprite`.
class SpriteFrames {
public:
    struct Animation {
        std::string name;
        std::vector<std::shared_ptr<Texture>> frames;
        double fps = 5.0;
        bool loop = true;
    };

    void add_animation(std::string name, std::vector<std::shared_ptr<Texture>> frames, double fps = 5.0,
                       bool loop = true) {
        animations_.push_back(Animation{std::move(name), std::move(frames), fps, loop});
    }
    // The frames of one row of a sheet of `columns` x `rows` frames.
    void add_sheet_row(std::string name, const std::shared_ptr<Texture>& sheet, int columns, int rows, int row,
                       double fps = 5.0, bool loop = true, int frame_count = -1) {
        std::vector<std::shared_ptr<Texture>> frames;
        Vec2 size{sheet->get_width() / static_cast<float>(columns), sheet->get_height() / static_cast<float>(rows)};
        // A negative count takes the whole row; one above `columns` is cut off by the loop.
        int count = frame_count < 0 ? columns : frame_count;
        for (int i = 0; i < count && i < columns; ++i) {
            // A 128 x 64 sheet of 4 x 2 frames has 32 x 32 cells, so frame 2 of row 1 starts at
            // (64, 32).
            frames.push_back(sheet->sub_texture(Rect2(Vec2{size.x * i, size.y * row}, size)));
        }
        add_animation(std::move(name), std::move(frames), fps, loop);
    }
    // The first match wins when a name was added twice. The pointer holds only until the next
    // animation is added, which may move the vector's storage.
    const Animation* find(const std::string& name) const {
        for (const Animation& animation : animations_) {
            if (animation.name == name) return &animation;
        }
        return nullptr;
    }

private:
    std::vector<Animation> animations_;
};

}  // namespace qv
