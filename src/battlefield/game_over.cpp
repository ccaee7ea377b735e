/*
 * Builds the hidden end-of-run panel from a backdrop and a group of texts, both under one content
 * node. The constructor lays everything out and gives it the lost title; set_title later swaps the
 * text and recolours the label and the backdrop together. The souls line is filled apart from
 * that, with text already translated.
 */
#include "battlefield/game_over.hpp"

#include <string>

#include "content/pictures/palette.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "menus/progress_indication.hpp"

namespace qv {
namespace {

// The band covers y 300 to 780. The texts and the diamond are placed from its top, so they move
// along with it.
constexpr float BAND_TOP = 300.0f;
constexpr float BAND_HEIGHT = 480.0f;

// A dark veil over the arena and a band across the middle, edged with a glow in the title's
// colour.
class GameOverBackdrop : public Node2D {
public:
    GameOverBackdrop() { set_name("Backdrop"); }
    Color edge = rarity_color(Rarity::legendary);

    void draw(Canvas& canvas) override {
        const Vec2 screen = Display::LOGICAL_SIZE;
        canvas.draw_rect(Rect2({}, screen), Color(0.02f, 0.02f, 0.05f, 0.55f));
        canvas.draw_rect(Rect2(0.0f, BAND_TOP, screen.x, BAND_HEIGHT), Color(0.06f, 0.05f, 0.1f, 0.7f));
        for (float y : {BAND_TOP, BAND_TOP + BAND_HEIGHT}) {
            // Widest and faintest first: widths 12, 9, 6 and 3 with alphas 0.125, 0.17, 0.25 and
            // 0.5. They overlap, so the glow is strongest along the middle of the edge.
            for (int ring = 4; ring >= 1; --ring) {
                const float width = 3.0f * static_cast<float>(ring);
                canvas.draw_line({0.0f, y}, {screen.x, y}, edge.with_alpha(0.5f / static_cast<float>(ring)), width);
            }
        }
        // A small diamond under the title, as the door signs are marked.
        const Vec2 mark{screen.x / 2.0f, BAND_TOP + 180.0f};
        canvas.draw_polygon({mark + Vec2{0, -9}, mark + Vec2{14, 0}, mark + Vec2{0, 9}, mark + Vec2{-14, 0}}, edge);
        // The side lines start 30 from the centre, 16 beyond the diamond's tips at 14.
        canvas.draw_line(mark + Vec2{-320, 0}, mark + Vec2{-30, 0}, edge.with_alpha(0.6f), 2.0f);
        canvas.draw_line(mark + Vec2{30, 0}, mark + Vec2{320, 0}, edge.with_alpha(0.6f), 2.0f);
    }
};

// The label is as wide as the screen, so centring the text within it centres it on the screen.
std::unique_ptr<Label> centred_label(const char* name, float y, float height, int font_size) {
    auto label = make_node<Label>();
    label->set_name(name);
    label->set_position({0.0f, y});
    label->set_size({Display::LOGICAL_SIZE.x, height});
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_font_size(font_size);
    return label;
}

}  // namespace

GameOver::GameOver() {
    set_name("GameOver");
    set_layer(LAYER);
    set_visible(false);
    content_ = add_child(make_node<Node2D>("Content"));
    content_->add_child(make_node<GameOverBackdrop>());
    texts_ = content_->add_child(make_node<Node2D>("Texts"));

    auto title = centred_label("TitleLabel", BAND_TOP + 50.0f, 120.0f, 96);
    title->set_outline_size(10);
    title->set_outline_color(Color(0.1f, 0.02f, 0.04f));
    title_ = texts_->add_child(std::move(title));
    // Needs title_ and the backdrop to exist already, as it writes to both.
    set_title(LOST_TITLE);

    auto souls = centred_label("SoulsLabel", BAND_TOP + 220.0f, 60.0f, 40);
    // set_run_souls puts in a finished sentence, not a key, so it must not be translated again.
    souls->set_auto_translate(false);
    souls->set_outline_size(5);
    souls->set_font_color(Color(0.82f, 0.78f, 1.0f));
    souls_ = texts_->add_child(std::move(souls));

    auto progress = make_node<ProgressIndication>();
    progress->set_position({(Display::LOGICAL_SIZE.x - ProgressIndication::WIDTH) / 2.0f, BAND_TOP + 300.0f});
    progress_ = texts_->add_child(std::move(progress));
}

void GameOver::set_title(const std::string& key) {
    title_->set_text(key);
    // Any key other than WON_TITLE gets the colours of a lost run.
    const bool won = key == WON_TITLE;
    title_->set_font_color(won ? rarity_color(Rarity::legendary) : player_color(2));
    // The backdrop is found by its type among the direct children of content_; moved deeper, it
    // would keep its old colour.
    for (const auto& child : content_->get_children()) {
        if (auto* backdrop = dynamic_cast<GameOverBackdrop*>(child.get())) backdrop->edge = won ? rarity_color(Rarity::legendary) : player_color(2);
    }
}

// The translation is made at the time of the call, so after a change of language the line stays as
// it was until this is called again.
void GameOver::set_run_souls(int64_t souls) { souls_->set_text(format(tr(SOULS_KEY), std::to_string(souls))); }

}  // namespace qv
