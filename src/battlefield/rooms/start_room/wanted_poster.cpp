/*
 * Shows the poster and holds the pause until `close`, which the interaction and cancel actions
 * reach through `input`.
 */
#include "battlefield/rooms/start_room/wanted_poster.hpp"

#include "content/pictures/pictures.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

WantedPoster::WantedPoster() {
    set_name("WantedPoster");
    set_layer(LAYER);
    // Needed because the poster's own hold pauses the tree, and it must still receive the press
    // that closes it.
    set_process_mode(ProcessMode::always);
    auto paper = make_node<Sprite>(pictures().get(PICTURE));
    paper->set_name("Paper");
    paper->set_position(Display::LOGICAL_SIZE / 2.0f);
    Sprite* placed = add_child(std::move(paper));
    auto caption = make_node<Label>("VILLAIN_WANTED");
    caption->set_position({-200.0f, 170.0f});
    caption->set_size({400.0f, 0.0f});
    caption->set_font_size(28);
    caption->set_font_color(Color(0.25f, 0.12f, 0.05f));
    caption->set_horizontal_alignment(HorizontalAlignment::center);
    placed->add_child(std::move(caption));
}

void WantedPoster::ready() {
    CanvasLayer::ready();
    if (SceneTree* tree = get_tree()) pause_ = tree->hold_pause();
}

void WantedPoster::input(const InputEvent& event) {
    // Marks every event as handled, not just the two that close the poster, so none goes on to the
    // world behind it.
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    if (event.is_action_pressed("interaction") || event.is_action_pressed("cancel")) close();
}

void WantedPoster::close() {
    if (closed_) return;
    // The flag and the pause come before the signal: a listener that calls `close` again returns
    // early, and `Sign` starts its timed reaction with this hold gone.
    closed_ = true;
    pause_ = PauseHold();
    closed.emit();
    queue_free();
}

}  // namespace qv
