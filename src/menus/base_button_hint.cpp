/*
 * Builds a picture and a label as one pressable row. Subclasses choose the picture in refresh()
 * and then call lay_out(), as nothing here lays the row out by itself.
 */
#include "menus/base_button_hint.hpp"

#include <algorithm>

#include "engine/input/input_event.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

BaseButtonHint::BaseButtonHint(std::string text, bool picture_first) : picture_first_(picture_first) {
    picture_ = add_child(make_node<Sprite>());
    picture_->set_name("Picture");
    label_ = add_child(make_node<Label>(std::move(text)));
    label_->set_name("Label");
    label_->set_font_size(FONT_SIZE);
    label_->set_outline_size(3);
}

// A hidden or missing picture takes no room and no gap. For a 400 wide box, a 64 wide picture and
// a 100 wide label, the row is 174 wide and starts at x = 113: the picture's centre goes to 145
// and the label's left edge to 187. The box never shrinks back after growing.
void BaseButtonHint::lay_out() {
    const bool shown = picture_->is_visible() && picture_->get_texture() != nullptr;
    Vec2 picture_size = shown ? picture_->get_rect().size : Vec2{};
    Vec2 label_size = label_->get_content_size();
    float gap = shown && label_size.x > 0.0f ? GAP : 0.0f;
    float row_width = picture_size.x + gap + label_size.x;
    float row_height = std::max(picture_size.y, label_size.y);
    Vec2 size = get_size();
    size = {std::max(size.x, row_width), std::max(size.y, row_height)};
    set_size(size);

    float x = (size.x - row_width) / 2.0f;
    float middle = size.y / 2.0f;
    float picture_x = picture_first_ ? x : x + label_size.x + gap;
    float label_x = picture_first_ ? x + picture_size.x + gap : x;
    // The sprite is placed by its centre, the label by its top left corner.
    picture_->set_position({picture_x + picture_size.x / 2.0f, middle});
    label_->set_position({label_x, middle - label_size.y / 2.0f});
}

bool BaseButtonHint::gui_input(const InputEvent& event) {
    bool click = event.type == InputEvent::Type::mouse_button && event.mouse_button == MouseButton::left;
    bool touch = event.type == InputEvent::Type::screen_touch;
    // Only the press counts; the release is left unhandled, so one click calls on_label_pressed()
    // once.
    if (!event.pressed || !(click || touch)) return false;
    on_label_pressed();
    return true;
}

void BaseButtonHint::follow_first_player() {
    InputHelper& helper = input_helper();
    helper.player_joypad_added.connect(this, [this] { refresh(); });
    helper.player_joypad_removed.connect(this, [this] { refresh(); });
    refresh();
}

}  // namespace qv
