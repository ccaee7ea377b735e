/*
 * Places each picture, with its padding, on the first page that has room and opens a new page when
 * none has. The textures returned share ownership of their page and cover the picture without its
 * padding.
 */
#include "engine/render/texture_atlas.hpp"

#include <algorithm>

#include "engine/render/atlas_page.hpp"
#include "engine/render/texture.hpp"

namespace qv {

TextureAtlas::TextureAtlas(int page_size) : page_size_(page_size) {}

TextureAtlas::~TextureAtlas() = default;

TextureAtlas& TextureAtlas::shared() {
    static TextureAtlas atlas;
    // Asking for white on each call puts it on the first page before other pictures, and makes it
    // again after clear().
    atlas.white();
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::add(const Image& image) {
    int w = image.width() + 2 * PADDING, h = image.height() + 2 * PADDING;
    int x = 0, y = 0;
    std::shared_ptr<AtlasPage> page;
    for (auto& candidate : pages_) {
        if (candidate->allocate(w, h, x, y)) {
            page = candidate;
            break;
        }
    }
    // With 2048 pages, a 3000x100 picture needs 3004x104 and gets a 3004x2048 page, which later
    // pictures can also use.
    if (!page) {
        // A picture larger than a page gets a page of its own.
        page = std::make_shared<AtlasPage>(std::max(page_size_, w), std::max(page_size_, h));
        pages_.push_back(page);
        page->allocate(w, h, x, y);
    }
    page->write(image, x + PADDING, y + PADDING);
    return std::make_shared<Texture>(page, x + PADDING, y + PADDING, image.width(), image.height());
}

const Texture& TextureAtlas::white() {
    if (!white_) white_ = add(Image(4, 4, Color::WHITE));
    return *white_;
}

void TextureAtlas::clear() {
    pages_.clear();
    white_.reset();
}

}  // namespace qv
