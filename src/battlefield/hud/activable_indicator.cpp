/*
 * Shows two item slots, one of them with a charge bar, and wobbles the icon of an item that is
 * ready. The two setters turn the player's items into stored colours, icons and flags.
 * _update_charge_bar works out the bar, and runs both from the activable setter and from a signal
 * on the event bus. process and draw just read what was stored, so a change to the frames or the
 * bar has to be followed by queue_redraw.
 */
#include "battlefield/hud/activable_indicator.hpp"

#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/sprite.hpp"
#include "entities/items/base_item.hpp"
#include "entities/player/player.hpp"
#include "menus/activable_button.hpp"
#include "menus/single_use_button.hpp"
#include "services/event_bus.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr Vec2 ACTIVABLE_CENTER{32.0f, 32.0f};
constexpr Vec2 SINGLE_USE_CENTER{128.0f, 32.0f};
constexpr Rect2 CHARGE_FRAME{70.0f, 19.0f, 12.0f, 30.0f};
constexpr float GLYPH_Y = 88.0f;
constexpr float ICON_SCALE = 0.8f;

Color glyph_color(bool lit) { return lit ? Color::WHITE : ActivableIndicator::DARK; }

}  // namespace

ActivableIndicator::ActivableIndicator() {
    set_name("ActivableIndicator");
    set_process(true);
    auto icon = make_node<Sprite>();
    icon->set_name("ActivableIcon");
    icon->set_position(ACTIVABLE_CENTER);
    icon->set_scale({ICON_SCALE, ICON_SCALE});
    activable_icon_ = add_child(std::move(icon));
    auto single = make_node<Sprite>();
    single->set_name("SingleUseIcon");
    single->set_position(SINGLE_USE_CENTER);
    single->set_scale({ICON_SCALE, ICON_SCALE});
    single_use_icon_ = add_child(std::move(single));
    auto activable_glyph = make_node<ActivableButton>();
    activable_glyph->set_position({ACTIVABLE_CENTER.x, GLYPH_Y});
    activable_glyph->set_scale({0.6f, 0.6f});
    activable_glyph_ = add_child(std::move(activable_glyph));
    auto single_glyph = make_node<SingleUseButton>();
    single_glyph->set_position({SINGLE_USE_CENTER.x, GLYPH_Y});
    single_glyph->set_scale({0.6f, 0.6f});
    single_use_glyph_ = add_child(std::move(single_glyph));
    // Both buttons start dark, as the slots are empty until a setter brings an item.
    activable_glyph_->set_modulate(DARK);
    single_use_glyph_->set_modulate(DARK);
}

void ActivableIndicator::enter_tree() {
    Node2D::enter_tree();
    event_bus().update_activable_charging_progression.connect(this, &ActivableIndicator::_update_charge_bar);
}

void ActivableIndicator::set_player_number(int player_number) {
    activable_glyph_->set_player_number(player_number);
    single_use_glyph_->set_player_number(player_number);
}

void ActivableIndicator::set_activable_item(Player& player) {
    const std::shared_ptr<BaseItem>& item = player.activable_item;
    // Held weakly: the indicator does not keep the item alive, and _update_charge_bar has to lock
    // it before use.
    activable_item_ = item;
    if (item) {
        // A copy of the count. The signal recomputes the bar from this copy, not from the player.
        // A player without a state counts as having no charges.
        charges_ = player.state ? static_cast<int>(player.state->activable_item_charges) : 0;
        activable_frame_color_ = DARK;
        charge_bar_visible_ = true;
        activable_glyph_->set_modulate(glyph_color(true));
        activable_icon_->set_texture(item->get_icon(player));
        // Comes after activable_item_ and charges_ are set, since it reads both. It also sets the
        // icon's tint and its shake.
        _update_charge_bar();
    } else {
        charges_ = 0;
        activable_frame_color_ = DARKER;
        charge_bar_visible_ = false;
        activable_glyph_->set_modulate(glyph_color(false));
        activable_icon_->set_texture(nullptr);
        // The bar update is not run for an empty slot, so the shake has to be stopped here.
        activable_shaking_ = false;
    }
    queue_redraw();
}

void ActivableIndicator::set_single_use_item(Player& player) {
    const std::shared_ptr<BaseItem>& item = player.single_use_item;
    single_use_frame_color_ = item ? DARK : DARKER;
    single_use_glyph_->set_modulate(glyph_color(item != nullptr));
    single_use_icon_->set_texture(item ? item->get_icon(player) : nullptr);
    // This item has no charges to wait for, so holding it is enough to make it shake.
    single_use_shaking_ = item != nullptr;
    queue_redraw();
}

void ActivableIndicator::_update_charge_bar() {
    std::shared_ptr<BaseItem> item = activable_item_.lock();
    // With the item gone, the bar keeps its last look until a setter runs.
    if (!item) return;
    const int needed = item->get_needed_charges();
    bool full = false;
    // Tested before the zero case, so an item that needs 0 charges counts as full and not as
    // empty.
    if (charges_ == needed) {
        charge_bar_height_ = CHARGE_BAR_HEIGHT;
        full = true;
    } else if (charges_ == 0) {
        charge_bar_height_ = 0.0f;
        // An item that recharges with time fills its bar before the first charge is there: at 0.25
        // the bar stands at a quarter. Even at 1.0 it stays dark and still until the charge itself
        // is counted.
        if (item->needed_seconds_to_recharge > 0 && item->charging_percentage > 0.0) {
            charge_bar_height_ = static_cast<float>(CHARGE_BAR_HEIGHT * std::min(item->charging_percentage, 1.0));
        }
    } else {
        // With 2 of 3 charges the bar is two thirds high. A need of zero or less would break the
        // division and gives the whole height instead; a surplus of charges is cut to that height
        // below.
        charge_bar_height_ = needed > 0 ? CHARGE_BAR_HEIGHT * static_cast<float>(charges_) / static_cast<float>(needed)
                                        : CHARGE_BAR_HEIGHT;
        if (charge_bar_height_ > CHARGE_BAR_HEIGHT) charge_bar_height_ = CHARGE_BAR_HEIGHT;
    }
    charge_bar_color_ = full ? Color::WHITE : DARK;
    activable_icon_->set_modulate(full ? Color::WHITE : DARK);
    activable_shaking_ = full;
    queue_redraw();
}

bool ActivableIndicator::is_charge_bar_visible() const { return charge_bar_visible_; }

// The "shake": a small wobble of the icon of an item ready to use.
void ActivableIndicator::process(double delta) {
    shake_time_ += delta;
    // The fast sine swings the icon by up to 0.12 about every 0.35 seconds. The slow one lets it
    // through only while above 0.3, which gives about 1.3 seconds of shaking in every 3.1.
    const float wobble = static_cast<float>(0.12 * std::sin(shake_time_ * 18.0)) * (std::sin(shake_time_ * 2.0) > 0.3 ? 1.0f : 0.0f);
    // The rotation is written every frame, so an icon that stops in mid-swing goes straight again.
    // Both icons share one clock and swing together.
    activable_icon_->set_rotation(activable_shaking_ ? wobble : 0.0);
    single_use_icon_->set_rotation(single_use_shaking_ ? wobble : 0.0);
}

void ActivableIndicator::draw(Canvas& canvas) {
    const Rect2 activable_frame(ACTIVABLE_CENTER - Vec2{FRAME_SIZE / 2, FRAME_SIZE / 2}, {FRAME_SIZE, FRAME_SIZE});
    const Rect2 single_frame(SINGLE_USE_CENTER - Vec2{FRAME_SIZE / 2, FRAME_SIZE / 2}, {FRAME_SIZE, FRAME_SIZE});
    canvas.draw_rect(activable_frame, Color(0.0f, 0.0f, 0.0f, 0.45f));
    canvas.draw_rect(activable_frame, activable_frame_color_, false, 3.0f);
    canvas.draw_rect(single_frame, Color(0.0f, 0.0f, 0.0f, 0.45f));
    canvas.draw_rect(single_frame, single_use_frame_color_, false, 3.0f);
    canvas.draw_rect(CHARGE_FRAME, Color(0.0f, 0.0f, 0.0f, 0.45f));
    // The charge frame is drawn for an empty slot too, in the darker colour; only the bar inside
    // is left out.
    canvas.draw_rect(CHARGE_FRAME, activable_frame_color_, false, 2.0f);
    if (charge_bar_visible_ && charge_bar_height_ > 0.0f) {
        // The bar grows upward from the frame's floor.
        const float offset = CHARGE_BAR_HEIGHT - charge_bar_height_;
        // The bar is inset by 2 on each side, so 8 of the frame's 12 units are filled. Offset and
        // height always add up to CHARGE_BAR_HEIGHT, which keeps the lower edge still: at half
        // charge the top moves down by half and the bottom stays.
        canvas.draw_rect(Rect2(CHARGE_FRAME.position.x + 2.0f, CHARGE_FRAME.position.y + 2.0f + offset, 8.0f,
                               charge_bar_height_),
                         charge_bar_color_);
    }
}

}  // namespace qv
