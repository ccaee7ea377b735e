/*
 * Shows a list of messages one at a time and reports when the last has been read. open finds a
 * screen, adds the box and starts it; ready hides the other UI and fades the panel in, and from
 * then on presses drive the text. closing_ is set ahead of close on both ways there, so the end is
 * signalled once. The box then fades out and frees itself, so an opener must not keep its pointer
 * beyond that.
 */
#include "battlefield/dialogue/dialogue_box.hpp"

#include <utility>

#include "battlefield/dialogue/dialog_label.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/color.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/wait.hpp"
#include "menus/action_button.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Rect2 BOX{260.0f, 770.0f, 1400.0f, 270.0f};
constexpr float AVATAR_SIZE = 180.0f;

// Turns a speaker's name into a picture name. Only the letters A to Z change, so "Old Man" becomes
// "old man" with its space kept, and accented letters pass through as they are.
std::string avatar_name(const std::string& speaker) {
    std::string name = speaker;
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// The box itself: a dark plate with a soft rim of light.
class DialoguePlate : public Node2D {
public:
    DialoguePlate() { set_name("Plate"); }
    void draw(Canvas& canvas) override {
        canvas.draw_rect(BOX.grow(6.0f), Color(0.55f, 0.6f, 0.85f, 0.35f));
        canvas.draw_rect(BOX, Color(0.05f, 0.05f, 0.09f, 0.92f));
        canvas.draw_rect(BOX, Color(0.75f, 0.78f, 1.0f, 0.8f), false, 3.0f);
        const Rect2 frame(BOX.position + Vec2{30.0f, 45.0f}, {AVATAR_SIZE, AVATAR_SIZE});
        canvas.draw_rect(frame, Color(0.12f, 0.12f, 0.2f, 1.0f));
        canvas.draw_rect(frame, Color(0.75f, 0.78f, 1.0f, 0.6f), false, 2.0f);
    }
};

}  // namespace

DialogueBox::DialogueBox() {
    set_name("DialogueBox");
    set_layer(LAYER);
    set_process_mode(ProcessMode::always);
    auto panel = make_node<Node2D>("Panel");
    // Everything visible hangs under this one node, so a single modulate fades the whole box. The
    // pointers kept here do not own their nodes.
    panel_ = add_child(std::move(panel));
    panel_->add_child(make_node<DialoguePlate>());

    auto avatar = make_node<Sprite>();
    avatar->set_name("Avatar");
    // The middle of the frame the plate draws: x is 260 + 30 + 90 = 380 and y is 770 + 45 + 90 =
    // 905. The offsets 30 and 45 must match those in the plate.
    avatar->set_position(BOX.position + Vec2{30.0f + AVATAR_SIZE / 2.0f, 45.0f + AVATAR_SIZE / 2.0f});
    avatar_ = panel_->add_child(std::move(avatar));

    auto speaker = make_node<Label>();
    speaker->set_name("SpeakerLabel");
    speaker->set_position(BOX.position + Vec2{30.0f, 4.0f});
    speaker->set_font_size(30);
    speaker->set_outline_size(4);
    speaker->set_font_color(Color(1.0f, 0.85f, 0.5f));
    speaker_label_ = panel_->add_child(std::move(speaker));

    auto text = make_node<DialogLabel>();
    text->set_position(BOX.position + Vec2{250.0f, 45.0f});
    // The text runs from x 510 for 1070 units to 1580, which leaves 80 on the right for the action
    // button.
    text->set_size({BOX.size.x - 330.0f, 0.0f});
    text->set_font_size(32);
    text->set_outline_size(3);
    dialog_label_ = panel_->add_child(std::move(text));

    auto button = make_node<ActionButton>();
    button->set_name("ActionButton");
    button->set_position(BOX.end() - Vec2{45.0f, 45.0f});
    action_button_ = panel_->add_child(std::move(button));
}

DialogueBox* DialogueBox::open(Node& opener, const std::vector<std::string>& texts, const std::string& speaker_name,
                               int player_number) {
    if (texts.empty()) return nullptr;
    Node* screen = opener.find_ancestor("Battlefield");
    SceneTree* tree = opener.get_tree();
    // The opener's battlefield comes first, then the current scene, then the root. An opener
    // outside the tree and without a battlefield above it gets nullptr, so callers must check the
    // result.
    if (!screen && tree) screen = tree->current_scene();
    if (!screen && tree) screen = &tree->root();
    if (!screen) return nullptr;
    DialogueBox* box = screen->add_child(make_node<DialogueBox>());
    box->start(texts, speaker_name, player_number);
    return box;
}

void DialogueBox::ready() {
    CanvasLayer::ready();
    event_bus().hide_ui.emit();
    panel_->set_modulate(Color::TRANSPARENT);
    fade_panel(1.0f);
}

void DialogueBox::fade_panel(float alpha) {
    fade_ = create_tween();
    // Lets the fade run on while the world is paused, as the box itself does.
    fade_->set_pause_mode(Tween::PauseMode::process);
    Node2D* panel = panel_;
    fade_->tween_property<Color>(
        panel, [panel] { return panel->get_modulate(); }, [panel](Color c) { panel->set_modulate(c); },
        Color(1.0f, 1.0f, 1.0f, alpha), FADE_SECONDS);
}

void DialogueBox::start(std::vector<std::string> texts, std::string speaker_name, int player_number) {
    action_button_->set_player_number(player_number);
    speaker_label_->set_text(speaker_name);
    avatar_->set_texture(pictures().get(avatar_name(speaker_name)));
    // Moved last, because the label and the picture lookup above still read the name.
    _speaker_name = std::move(speaker_name);
    _texts = std::move(texts);
    _current_text_idx = 0;
    // open turns empty lists away, so this serves direct calls. closing_ is set at once, or a
    // press before the deferred call would close the box a second time.
    if (_texts.empty()) {
        // Nothing to read: what waits for the end goes on, once its opener has connected.
        closing_ = true;
        call_deferred([this] { close(); });
        return;
    }
    show_current_text();
}

void DialogueBox::show_current_text() {
    dialog_label_->set_text(_texts[_current_text_idx]);
    dialog_label_->type_out();
}

void DialogueBox::input(const InputEvent& event) {
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    if (closing_ || !event.is_action_pressed("interaction")) return;
    sounds().play_interaction();
    if (dialog_label_->is_typing()) {
        dialog_label_->skip_typing();
        return;
    }
    // With two messages the first press after typing moves the index to 1 and shows the second.
    // The next moves it to 2, which is past the end, and closes the box.
    _current_text_idx += 1;
    if (_current_text_idx < _texts.size()) {
        show_current_text();
        return;
    }
    closing_ = true;
    close();
}

void DialogueBox::close() {
    // Sent before all_messages_read: if a listener opens another box, that box's hide_ui comes
    // later and the UI stays hidden.
    event_bus().display_ui.emit();
    all_messages_read.emit();
    // Node:: is needed because the start declared in this class hides the one that runs tasks.
    Node::start(close_());
}

Task DialogueBox::close_() {
    fade_panel(0.0f);
    co_await wait(CLOSE_SECONDS, true);
    queue_free();
}

}  // namespace qv
