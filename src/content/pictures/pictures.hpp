#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"

namespace qv {

class Texture;
class TextureAtlas;

// The game's pictures by name, drawn in code when first asked for and kept in the atlas with
// their flash and spectral variants. A screen asks for its pictures when it loads (`preload`),
// so none is drawn in the middle of a fight.
class Pictures {
public:
    static constexpr std::string_view BULLET = "bullet";
    static constexpr std::string_view ENEMY_BULLET = "enemy_bullet";

    // One maker per name; sheets are laid out as their frames, left to right.
    using Maker = std::function<Image()>;

    explicit Pictures(TextureAtlas& atlas);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    void add(std::string name, Maker maker);
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

    // The picture, made now if it was not yet; an unknown name gives a loud placeholder.
    std::shared_ptr<Texture> get(std::string_view name);
    void preload(const std::vector<std::string>& names);
    bool is_made(std::string_view name) const;
    size_t made_count() const { return made_.size(); }

private:
    TextureAtlas& atlas_;
    std::map<std::string, Maker, std::less<>> makers_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> made_;
};

// The game's pictures, with every family's makers registered.
Pictures& pictures();

// The first families of pictures (characters, items, enemies, shots).
void register_first_pictures(Pictures& pictures);

}  // namespace qv
