/*
 * Keeps two maps by name, one of functions that draw pictures and one of the textures made from
 * them. A request looks among the textures first; on a miss it runs the maker, packs the image
 * into the atlas, builds its variants and stores the result, so a maker runs once per name however
 * often the picture is asked for. The shared instance is created and filled on the first call to
 * its accessor.
 */
#include "content/pictures/pictures.hpp"

#include <cstdio>

#include "content/pictures/boss_room_pictures.hpp"
#include "content/pictures/challenge_pictures.hpp"
#include "content/pictures/control_hint_pictures.hpp"
#include "content/pictures/hud_pictures.hpp"
#include "content/pictures/start_room_pictures.hpp"
#include "content/pictures/room_pictures.hpp"
#include "content/pictures/enemy_pictures.hpp"
#include "content/pictures/item_icons.hpp"
#include "content/pictures/menu_pictures.hpp"
#include "content/pictures/player_pictures.hpp"
#include "content/pictures/portrait_pictures.hpp"
#include "content/pictures/regular_enemy_pictures.hpp"
#include "content/pictures/shot_pictures.hpp"
#include "content/pictures/impact_pictures.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"

namespace qv {
namespace {

// Magenta and black squares: impossible to miss on screen.
Image placeholder() {
    // Squares of 8 pixels, four to a side: the top-left one has an even sum and is black, the next
    // one is magenta.
    Image image(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            image.set_pixel(x, y, ((x / 8) + (y / 8)) % 2 ? Color(1.0f, 0.0f, 1.0f) : Color::BLACK);
        }
    }
    return image;
}

}  // namespace

Pictures::Pictures(TextureAtlas& atlas) : atlas_(atlas) {}

Pictures::~Pictures() = default;

// A repeated name replaces the earlier maker, but a texture already made under that name stays in
// use.
void Pictures::add(std::string name, Maker maker) { makers_[std::move(name)] = std::move(maker); }

bool Pictures::has(std::string_view name) const { return makers_.find(name) != makers_.end(); }

// The map is ordered, so the names come out sorted and not in the order they were added.
std::vector<std::string> Pictures::names() const {
    std::vector<std::string> list;
    for (const auto& [name, maker] : makers_) list.push_back(name);
    return list;
}

bool Pictures::is_made(std::string_view name) const { return made_.find(name) != made_.end(); }

std::shared_ptr<Texture> Pictures::get(std::string_view name) {
    if (auto found = made_.find(name); found != made_.end()) return found->second;
    auto maker = makers_.find(name);
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    if (maker == makers_.end()) std::fprintf(stderr, "No picture named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    Image image = maker != makers_.end() ? maker->second() : placeholder();
    // A maker that returns an empty image gets the placeholder too, without a message.
    if (image.empty()) image = placeholder();
    std::shared_ptr<Texture> texture = atlas_.add(image);
    texture->make_variants(atlas_);
    // Placeholders are stored as well, so an unknown name is reported once and not at each
    // request.
    made_.emplace(std::string(name), texture);
    return texture;
}

void Pictures::preload(const std::vector<std::string>& list) {
    // The returned pointers can be dropped, because the map of made textures holds its own.
    for (const std::string& name : list) get(name);
}

Pictures& pictures() {
    static Pictures instance(TextureAtlas::shared());
    // Runs once, in a static initialiser, after the instance exists. The commas evaluate left to
    // right, so a later family wins when two use the same name. The register functions receive the
    // instance as an argument; calling this accessor from one of them would re-enter an
    // initialisation still in progress.
    static bool registered = (register_first_pictures(instance), register_player_pictures(instance),
                              register_enemy_pictures(instance), register_regular_enemy_pictures(instance),
                              register_challenge_pictures(instance), register_item_icons(instance),
                              register_room_pictures(instance), register_control_hint_pictures(instance),
                              register_portrait_pictures(instance), register_menu_pictures(instance),
                              register_shot_pictures(instance), register_hud_pictures(instance),
                              register_start_room_pictures(instance), register_impact_pictures(instance),
                              register_boss_room_pictures(instance), true);
    (void)registered;
    return instance;
}

}  // namespace qv
