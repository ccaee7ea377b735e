#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/render_device.hpp"

namespace qv {

// One texture of an atlas. The pixels stay in memory, so the page can be sent again to a device
// that lost its textures, or to a second device (a screenshot's software renderer).
class AtlasPage {
public:
    AtlasPage(int width, int height);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const Image& pixels() const { return pixels_; }

    // Finds room for a box; false when the page is full.
    bool allocate(int width, int height, int& x, int& y);
    void write(const Image& image, int x, int y);

    // The page's texture on a device, created or brought up to date as needed.
    TextureHandle handle_for(RenderDevice& device);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Upload {
        uint64_t device = 0;
        uint64_t generation = 0;
        TextureHandle handle = 0;
        int dirty_x0 = 0, dirty_y0 = 0, dirty_x1 = 0, dirty_y1 = 0;
    };

    Image pixels_;
    std::vector<Shelf> shelves_;
    int next_shelf_y_ = 0;
    std::vector<Upload> uploads_;
};

}  // namespace qv
