/*
 * Builds a still display of control hints above and character portraits below, for a 1920 by 1080
 * screen. ready() turns a table of hints into sprites with captions, then spreads the portraits
 * over two rows and adds a title on its own layer. draw() paints the backdrop alone. Each row
 * divides the same 1800 px among its entries, so a longer row only packs them closer.
 */
#include "content/pictures/hint_gallery.hpp"

#include <string>
#include <vector>

#include "content/pictures/control_hint_pictures.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "content/pictures/portrait_pictures.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "services/game.hpp"

namespace qv {
namespace {

// The picture name is a view that owns no text, so it has to refer to a string that outlives the
// table, as the named constants do.
struct HintCell {
    std::string_view picture;
    const char* caption;
};

constexpr float HINT_SCALE = 2.0f;
constexpr float PORTRAIT_SCALE = 1.6f;

}  // namespace

void HintGallery::ready() {
    const std::vector<std::vector<HintCell>> rows = {
        {{KEYBOARD_ACTION_PICTURE, "action"}, {SHIFT_KEY_PICTURE, "activable"}, {CTRL_KEY_PICTURE, "single use"},
         {ESC_KEY_PICTURE, "back"}, {ENTER_KEY_PICTURE, "ok, start"}, {MOUSE_LEFT_PICTURE, "mouse"},
         {TAP_PICTURE, "tap"}},
        {{XBOX_ACTION_PICTURE, "xbox action"}, {XBOX_ACTIVABLE_PICTURE, "activable"}, {XBOX_BACK_PICTURE, "back"},
         {XBOX_START_PICTURE, "start"}, {PLAYSTATION_ACTION_PICTURE, "playstation action"},
         {PLAYSTATION_ACTIVABLE_PICTURE, "activable"}, {PLAYSTATION_BACK_PICTURE, "back"},
         {NINTENDO_ACTION_PICTURE, "nintendo action"}, {NINTENDO_ACTIVABLE_PICTURE, "activable"},
         {NINTENDO_BACK_PICTURE, "back"}, {NINTENDO_START_PICTURE, "start"}},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        // With 60 px left free at each side, seven entries get about 257 px each and eleven about
        // 164. The added half cell below centres an entry in its share.
        const float cell = 1800.0f / static_cast<float>(rows[row].size());
        for (size_t i = 0; i < rows[row].size(); ++i) {
            const HintCell& hint = rows[row][i];
            Vec2 at{60.0f + cell * (static_cast<float>(i) + 0.5f), 220.0f + 200.0f * static_cast<float>(row)};
            std::string name(hint.picture);
            // Whether a hint is animated is decided from its name: those containing "action" are
            // taken as sheets of ACTION_HINT_FRAMES frames, and the keyboard one is tested
            // separately. A new picture's name therefore affects how it is shown.
            bool sheet = name.find("action") != std::string::npos || hint.picture == KEYBOARD_ACTION_PICTURE;
            if (sheet) {
                gallery_sheet_sprite(*this, name, ACTION_HINT_FRAMES, at, HINT_SCALE);
            } else {
                auto* sprite = add_child(make_node<Sprite>(pictures().get(name)));
                sprite->set_position(at);
                sprite->set_scale({HINT_SCALE, HINT_SCALE});
            }
            gallery_caption(*this, hint.caption, at + Vec2{0.0f, 58.0f}, 18);
        }
    }
    const size_t count = Game::COSTUME_NAMES.size();
    // Rounding up gives the odd portrait to the first row: 11 costumes would split into 6 and 5.
    // With one costume or none the second row is never reached, so its zero size never divides.
    const size_t first_row = (count + 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        const size_t row = i < first_row ? 0 : 1;
        const size_t column = row == 0 ? i : i - first_row;
        const size_t in_row = row == 0 ? first_row : count - first_row;
        const float cell = 1800.0f / static_cast<float>(in_row);
        Vec2 at{60.0f + cell * (static_cast<float>(column) + 0.5f), 650.0f + 230.0f * static_cast<float>(row)};
        // Colours are numbered from 1 and repeat when there are more costumes than colours; with
        // four colours, the fifth costume would get colour 1 again.
        const int color = static_cast<int>(i % PLAYER_COLOR_COUNT) + 1;
        const std::string_view costume = Game::COSTUME_NAMES[i];
        auto* portrait = add_child(make_node<Sprite>(pictures().get(portrait_picture_name(costume, color))));
        portrait->set_position(at);
        portrait->set_scale({PORTRAIT_SCALE, PORTRAIT_SCALE});
        gallery_caption(*this, std::string(costume), at + Vec2{0.0f, 84.0f}, 18);
    }

    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("HINT_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 40.0f});
}

void HintGallery::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    // The grid is partly transparent, so the dark fill has to be there before it.
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
