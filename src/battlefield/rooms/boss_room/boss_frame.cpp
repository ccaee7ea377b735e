/*
 * Builds a frame from a background, two item pictures and a touch area, and holds a live boss
 * inside it. The selection state drives both the tint and whether the boss runs, and `update_look`
 * applies the two together, so each change of selection or boss ends with it. A touch only emits
 * `selected`; the listener decides which frame is selected.
 */
#include "battlefield/rooms/boss_room/boss_frame.hpp"

#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "engine/render/sprite.hpp"
#include "entities/enemies/enemy.hpp"

namespace qv {
namespace {

// The frame owns the picture; the returned pointer is valid as long as the picture stays its
// child.
Sprite* add_item_picture(Node2D& frame, const char* name, Vec2 at) {
    auto picture = make_node<Sprite>(name);
    picture->set_position(at);
    picture->set_visible(false);
    return frame.add_child(std::move(picture));
}

// An id of 0 or less hides the picture and skips the lookup; id 7 shows "item_7".
void show_item(Sprite& picture, int item_id) {
    picture.set_visible(item_id > 0);
    if (item_id > 0) picture.set_texture(pictures().get(format("item_%d", item_id)));
}

}  // namespace

BossFrame::BossFrame() {
    set_name("BossFrame");
    auto background = make_node<Sprite>(pictures().get(PICTURE));
    background->set_name("Background");
    // Puts the picture's corner at the frame's origin, where the touch area begins too.
    background->set_centered(false);
    add_child(std::move(background));
    first_item_ = add_item_picture(*this, "FirstItem", FIRST_ITEM_POSITION);
    second_item_ = add_item_picture(*this, "SecondItem", SECOND_ITEM_POSITION);
    auto touch = make_node<TouchScreenButton>("TouchButton");
    touch->set_touch_rect(Rect2({}, SIZE));
    touch->pressed.connect(this, [this] { selected.emit(); });
    touch_button_ = add_child(std::move(touch));
    update_look();
}

void BossFrame::set_is_selected(bool value) {
    is_selected_ = value;
    update_look();
}

void BossFrame::set_boss(std::unique_ptr<Enemy> boss_instance) {
    // A null boss changes nothing: the one already shown stays.
    if (!boss_instance) return;
    if (Enemy* previous = boss_.get()) previous->queue_free();
    // Set before `add_child`, so the boss is already a harmless, frozen preview when it enters the
    // tree.
    boss_instance->is_preview = true;
    boss_instance->set_process_mode(ProcessMode::disabled);
    // A picture in a frame: shots and bodies of the arena must not meet it.
    boss_instance->set_collision_layer(0);
    boss_instance->set_collision_mask(0);
    boss_instance->set_position(BOSS_POSITION);
    boss_instance->set_scale({BOSS_SCALE, BOSS_SCALE});
    boss_ = add_child(std::move(boss_instance));
    // Wakes the new boss at once if the frame is already selected; it was disabled above.
    update_look();
}

void BossFrame::show_items(int first_item_id, int second_item_id) {
    show_item(*first_item_, first_item_id);
    show_item(*second_item_, second_item_id);
}

// Also called from the constructor, when there is no boss yet, to give a new frame its unselected
// tint.
void BossFrame::update_look() {
    set_modulate(is_selected_ ? Color::WHITE : UNSELECTED_TINT);
    // The dialog runs while the world is paused: the selected boss runs with it.
    if (Enemy* boss = boss_.get()) boss->set_process_mode(is_selected_ ? ProcessMode::always : ProcessMode::disabled);
}

}  // namespace qv
