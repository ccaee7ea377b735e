/*
 * Shows a text plate with an optional item tag and action button, faded in and out according to
 * how many players stand near. fade_in raises a counter and fade_out lowers it; reaching one
 * starts the fade in, and zero starts the fade out. Both go through play, which keeps a single
 * tween running on the node's colour. set_text and set_item replace the text and reset the tag,
 * whose flag draw reads to size up what it paints.
 */
#include "battlefield/hud/darkened_label.hpp"

#include <memory>
#include <utility>

#include "engine/core/format.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/label.hpp"
#include "engine/scene/tween.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "menus/action_button.hpp"

namespace qv {

DarkenedLabel::DarkenedLabel() {
    set_name("DescriptionLabel");
    set_visible(false);
    set_z_index(100);
    auto tag = make_node<Label>();
    tag->set_name("Tag");
    // Starting half the width to the left centres the 300 wide box on the node, from -150 to 150.
    tag->set_position({-WIDTH / 2.0f, -34.0f});
    tag->set_size({WIDTH, 0.0f});
    tag->set_font_size(16);
    tag->set_horizontal_alignment(HorizontalAlignment::center);
    tag->set_font_color(Color(1.0f, 0.85f, 0.45f));
    tag->set_visible(false);
    tag_label_ = add_child(std::move(tag));
    auto label = make_node<Label>();
    label->set_name("Label");
    label->set_position({-WIDTH / 2.0f, 0.0f});
    label->set_size({WIDTH, 0.0f});
    label->set_font_size(18);
    label->set_outline_size(3);
    label->set_autowrap(true);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label_ = add_child(std::move(label));
    auto button = make_node<ActionButton>();
    button->set_position({0.0f, -56.0f});
    button->set_scale({0.5f, 0.5f});
    button->set_visible(false);
    button_ = add_child(std::move(button));
}

const std::string& DarkenedLabel::get_text() const { return label_->get_text(); }

void DarkenedLabel::set_text(std::string text) {
    tag_shown_ = false;
    tag_.clear();
    tag_label_->set_visible(false);
    label_->set_text(std::move(text));
}

void DarkenedLabel::set_item(int item_id) {
    label_->set_text(format("ITEM_%s", item_id));
    // Reset first, so that an item without a tag does not keep the previous item's.
    tag_shown_ = false;
    tag_.clear();
    bool activable = false;
    bool single_use = false;
    // The item is created only to read its flags and is destroyed when this if statement ends. An
    // item that exists but is not activable also goes on to the family check.
    if (std::unique_ptr<BaseItem> item = create_item(item_id); item && item->is_activable) {
        activable = true;
        single_use = item->single_use;
    } else if (std::optional<ItemFamily> family = get_item_family(item_id)) {
        // An item whose class is still to come is known by its family.
        activable = *family == ItemFamily::activable || *family == ItemFamily::single_use;
        single_use = *family == ItemFamily::single_use;
    }
    if (activable) {
        tag_shown_ = true;
        tag_ = single_use ? "SINGLE_USE_TAG" : "ACTIVABLE_TAG";
        tag_label_->set_text(tag_);
    }
    tag_label_->set_visible(tag_shown_);
}

void DarkenedLabel::play(const std::string& animation, float alpha) {
    animation_ = animation;
    // The new tween takes over from the colour reached so far, so a fade out that interrupts a
    // fade in does not jump.
    if (tween_) tween_->kill();
    tween_ = create_tween();
    tween_->tween_property<Color>(
        this, [this] { return get_modulate(); }, [this](Color c) { set_modulate(c); }, Color(1.0f, 1.0f, 1.0f, alpha),
        FADE_SECONDS);
    tween_->tween_callback(this, [this, animation] {
        // The end of an animation that has been replaced must neither clear the new one's name nor
        // hide the label.
        if (animation_ != animation) return;
        animation_.clear();
        if (animation == "fade_out") set_visible(false);
    });
}

void DarkenedLabel::fade_in(int player_number) {
    fade_counter_ += 1;
    // Done before the early return, so the button follows the latest player to arrive and not just
    // the first. Zero or less keeps the player it had.
    if (player_number > 0) button_->set_player_number(player_number);
    if (fade_counter_ != 1) return;
    set_modulate(Color::TRANSPARENT);
    set_visible(true);
    play("fade_in", 1.0f);
}

void DarkenedLabel::fade_out(bool force) {
    // With two players near, the first to leave brings the counter to 1 and the label stays; the
    // second brings it to 0. It stops at zero because a negative count would make the next fade_in
    // miss 1. Forcing drops all players at once.
    fade_counter_ = force ? 0 : (fade_counter_ > 0 ? fade_counter_ - 1 : 0);
    // A label already fading out is left alone, as a restart would stretch the fade.
    if (fade_counter_ == 0 && is_visible() && animation_ != "fade_out") play("fade_out", 0.0f);
}

void DarkenedLabel::show_button(int player_number) {
    button_->set_player_number(player_number);
    button_->set_visible(true);
}

void DarkenedLabel::hide_button() { button_->set_visible(false); }

bool DarkenedLabel::is_button_shown() const { return button_->is_visible(); }

// The dark plate behind the text, and behind the tag when it shows.
void DarkenedLabel::draw(Canvas& canvas) {
    // Each line takes 24 and the margins 10, so two lines give a plate 58 high.
    const float height = static_cast<float>(label_->get_line_count()) * 24.0f + 10.0f;
    canvas.draw_rect(Rect2(-WIDTH / 2.0f - 6.0f, -5.0f, WIDTH + 12.0f, height), Color(0.0f, 0.0f, 0.0f, 0.6f));
    if (tag_shown_) canvas.draw_rect(Rect2(-60.0f, -36.0f, 120.0f, 26.0f), Color(0.25f, 0.15f, 0.05f, 0.8f));
}

}  // namespace qv
