#pragma once

#include <memory>
#include <vector>

#include "engine/render/image.hpp"

namespace qv {

class AtlasPage;
class Texture;

// Packs pictures into a few large textures, so that sprites of many pictures draw in one batch.
class TextureAtlas {
public:
    static constexpr int DEFAULT_PAGE_SIZE = 2048;
    // Space kept free around each picture, so filtering never bleeds a neighbour in.
    static constexpr int PADDING = 2;

    explicit TextureAtlas(int page_size = DEFAULT_PAGE_SIZE);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The atlas of the game's pictures.
    static TextureAtlas& shared();

    std::shared_ptr<Texture> add(const Image& image);
    // A white picture for plain shapes, on the first page so shapes batch with sprites.
    const Texture& white();
    size_t page_count() const { return pages_.size(); }
    // Drops every page; textures already handed out keep theirs alive.
    void clear();

private:
    int page_size_;
    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::shared_ptr<Texture> white_;
};

}  // namespace qv
