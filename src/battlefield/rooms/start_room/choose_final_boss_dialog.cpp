/*
 * Offers the final bosses opened so far and writes the chosen one to the game state. The
 * constructor builds the list and the widgets, `ready` pauses the tree and fades the dialog in,
 * and pressed actions then lead to `move`, `take` or `cancel`. `move` changes `selected_index_`,
 * from which `display` refreshes the name, mark and arrows. `take` and `cancel` emit their signal
 * and then go through `close`, which sets `closed_` so that later presses do nothing.
 */
#include "battlefield/rooms/start_room/choose_final_boss_dialog.hpp"

#include "content/pictures/pictures.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "menus/dialog_button.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Vec2 SCREEN = Display::LOGICAL_SIZE;
// The panel is 720 by 520; half of each is taken off the screen's middle to centre it.
constexpr Rect2 PANEL{SCREEN.x / 2.0f - 360.0f, SCREEN.y / 2.0f - 260.0f, 720.0f, 520.0f};

Label* add_label(Node& parent, const std::string& text, Vec2 at, float width, int size) {
    auto label = make_node<Label>(text);
    label->set_position(at);
    label->set_size({width, 0.0f});
    label->set_font_size(size);
    label->set_outline_size(4);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    return parent.add_child(std::move(label));
}

}  // namespace

ChooseFinalBossDialog::ChooseFinalBossDialog() {
    set_name("ChooseFinalBossDialog");
    const Game& run = game();
    bosses_.push_back(FinalBoss::angel);
    // Each of these tests the defeat of one boss to open the next: with the angel and the
    // archangel beaten, the list is angel, archangel, demon. The angel goes in without a test, so
    // the list is never empty and index 0 is valid.
    if (run.has_beaten_base_boss(FinalBoss::angel)) bosses_.push_back(FinalBoss::archangel);
    if (run.has_beaten_base_boss(FinalBoss::archangel)) bosses_.push_back(FinalBoss::demon);
    if (run.has_beaten_base_boss(FinalBoss::demon)) bosses_.push_back(FinalBoss::death);

    title_ = add_label(*this, "CHOOSE_FINAL_BOSS", PANEL.position + Vec2{0.0f, 24.0f}, PANEL.size.x, 36);
    auto mark = make_node<Sprite>();
    mark->set_name("Mark");
    mark->set_position(PANEL.get_center() + Vec2{0.0f, -30.0f});
    mark->set_scale({1.5f, 1.5f});
    mark_ = add_child(std::move(mark));
    name_label_ = add_label(*this, "", PANEL.position + Vec2{0.0f, 360.0f}, PANEL.size.x, 40);
    left_arrow_ = add_label(*this, "ARROW_LEFT", PANEL.position + Vec2{30.0f, 200.0f}, 80.0f, 64);
    // Measured from the bottom right corner: 720 - 110 = 610 and 520 - 320 = 200, so the 80 wide
    // arrow ends 30 short of the right edge, level with the left arrow.
    right_arrow_ = add_label(*this, "ARROW_RIGHT", PANEL.end() - Vec2{110.0f, 320.0f}, 80.0f, 64);
    auto back = make_node<DialogButton>();
    back->is_ok_button = false;
    back->set_position(PANEL.position + Vec2{60.0f, 440.0f});
    back->on_pressed.connect(this, [this] { cancel(); });
    back_button_ = add_child(std::move(back));
    auto ok = make_node<DialogButton>();
    ok->set_position(PANEL.end() - Vec2{260.0f, 80.0f});
    ok->on_pressed.connect(this, [this] { take(); });
    ok_button_ = add_child(std::move(ok));
}

const char* ChooseFinalBossDialog::boss_name(FinalBoss boss) {
    switch (boss) {
        case FinalBoss::archangel: return "DESTROYER";
        case FinalBoss::demon: return "CORRUPTOR";
        case FinalBoss::death: return "DEATH";
        default: return "GUARDIAN";
    }
}

const char* ChooseFinalBossDialog::boss_mark(FinalBoss boss) {
    switch (boss) {
        case FinalBoss::archangel: return "mark_archangel";
        case FinalBoss::demon: return "mark_demon";
        case FinalBoss::death: return "mark_death";
        default: return "mark_angel";
    }
}

void ChooseFinalBossDialog::ready() {
    BaseDialog::ready();
    if (SceneTree* tree = get_tree()) pause_ = tree->hold_pause();
    display();
    set_modulate(Color::TRANSPARENT);
    fade_ = create_tween();
    // The fade has to run while the tree is paused, as the dialog itself took the pause hold just
    // above; otherwise it would stay transparent.
    fade_->set_pause_mode(Tween::PauseMode::process);
    fade_->tween_property<Color>(
        this, [this] { return get_modulate(); }, [this](Color c) { set_modulate(c); }, Color::WHITE, FADE_SECONDS);
}

void ChooseFinalBossDialog::_update_button_display(int player_number) {
    back_button_->update_button_display(player_number);
    ok_button_->update_button_display(player_number);
}

void ChooseFinalBossDialog::_on_action_pressed(Action action, int /*player_number*/) {
    // Done before the `closed_` test, so presses that arrive between closing and the queued free
    // go no further either.
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    if (closed_) return;
    switch (action) {
        case Action::cancel: cancel(); break;
        case Action::interaction: take(); break;
        case Action::menu_left:
        case Action::touch_menu_left_1: move(-1); break;
        case Action::menu_right:
        case Action::touch_menu_right_1: move(1); break;
        default: break;
    }
}

void ChooseFinalBossDialog::move(int step) {
    // The index is unsigned, so a step left from 0 would wrap round to a huge value. Both ends
    // stop here, without sound or refresh.
    if (step > 0 && selected_index_ + 1 >= bosses_.size()) return;
    if (step < 0 && selected_index_ == 0) return;
    selected_index_ = step > 0 ? selected_index_ + 1 : selected_index_ - 1;
    sounds().play_interaction();
    display();
}

void ChooseFinalBossDialog::display() {
    const FinalBoss boss = bosses_[selected_index_];
    // A boss that is open but not yet beaten gets the unknown name and mark; `take` accepts it all
    // the same.
    const bool beaten = game().has_beaten_base_boss(boss);
    name_label_->set_text(beaten ? boss_name(boss) : "UNKNOWN_BOSS");
    mark_->set_texture(pictures().get(beaten ? boss_mark(boss) : "mark_unknown"));
    left_arrow_->set_visible(selected_index_ > 0);
    right_arrow_->set_visible(selected_index_ + 1 < bosses_.size());
}

bool ChooseFinalBossDialog::is_left_arrow_shown() const { return left_arrow_->is_visible(); }

bool ChooseFinalBossDialog::is_right_arrow_shown() const { return right_arrow_->is_visible(); }

void ChooseFinalBossDialog::take() {
    if (closed_) return;
    // Written before the signal, so that listeners already find the chosen boss in the state. They
    // run with the pause still held, since `close` comes after them.
    game().state.selected_boss = bosses_[selected_index_];
    sounds().play_interaction();
    final_boss_chosen.emit();
    close();
}

void ChooseFinalBossDialog::cancel() {
    if (closed_) return;
    on_choose_boss_dialog_cancel.emit();
    close();
}

void ChooseFinalBossDialog::close() {
    closed_ = true;
    // An empty hold replaces the one from `ready`, which ends this dialog's pause now and not when
    // the queued free destroys the node.
    pause_ = PauseHold();
    // The dialog comes in a layer of its own, which goes with it.
    if (auto* layer = dynamic_cast<CanvasLayer*>(get_parent())) {
        layer->queue_free();
    } else {
        queue_free();
    }
}

void ChooseFinalBossDialog::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2({}, SCREEN), Color(0.0f, 0.0f, 0.0f, 0.55f));
    canvas.draw_rect(PANEL, Color(0.06f, 0.05f, 0.1f, 0.95f));
    canvas.draw_rect(PANEL, Color(0.8f, 0.7f, 1.0f, 0.8f), false, 3.0f);
}

}  // namespace qv
