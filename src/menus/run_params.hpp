#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "menus/base_menu_screen.hpp"
#include "services/game_state_enums.hpp"
#include "services/scene_transition.hpp"

namespace qv {

class ArrowSelector;
class BackButton;
class Label;
class MenuSelector;
class RunParamsFrame;
class Sprite;
class StartButton;
class TitleBackground;
class Tween;

// Between the main menu's new game and the player selection: the game mode, the difficulty and
// the firing assistance the next run takes. The choices go into the record in memory at once and
// reach the file with the run's first save. Locked modes can be looked at but not started.
class RunParams : public BaseMenuScreen {
public:
    enum class SelectedMenu { game_mode, difficulty, firing_assistance };
    static constexpr int ROW_COUNT = 3;
    static constexpr Vec2 FRAME_SIZE{1120.0f, 205.0f};
    // Touch play has no firing-assistance row.
    static constexpr float TOUCH_FRAME_HEIGHT = 150.0f;
    static constexpr double SHAKE_SECONDS = 0.3;
    static constexpr std::string_view BOSS_RUSH_CHALLENGE = "CHALLENGE_28";
    static constexpr std::string_view ENDLESS_CHALLENGE = "CHALLENGE_33";

    RunParams();

    // One step along each row's cycle; `step` is -1 (previous) or 1 (next).
    static GameMode step_game_mode(GameMode mode, int step);
    // The legacy `easier` counts as `simple` and is never produced.
    static DifficultyLevel step_difficulty(DifficultyLevel level, int step);
    static FiringAssistance step_firing_assistance(FiringAssistance assistance, int step);
    static std::string_view game_mode_key(GameMode mode);
    static std::string_view firing_assistance_key(FiringAssistance assistance);
    // Whether the challenge that opens a mode is still to be done.
    static bool is_game_mode_locked(GameMode mode);

    // Goes on to the player selection, unless the mode shown is locked. Once either is on its
    // way, the screen takes nothing more.
    void start();
    // Back to the main menu; the choices stay in memory.
    void back();

    // For on-screen buttons: a step of a row's value without moving the marker.
    void _select_left_game_mode();
    void _select_right_game_mode();
    void _select_left_difficulty();
    void _select_right_difficulty();

    SelectedMenu get_selected() const { return selected_; }
    const Label& value_label(SelectedMenu row) const { return *values_[static_cast<size_t>(row)]; }
    const Label& category_label(SelectedMenu row) const { return *categories_[static_cast<size_t>(row)]; }
    ArrowSelector& arrows(SelectedMenu row) const { return *arrows_[static_cast<size_t>(row)]; }
    bool is_padlock_visible() const;
    const RunParamsFrame& frame() const { return *frame_; }
    const MenuSelector& marker() const { return *marker_; }
    StartButton& start_hint() const { return *start_hint_; }
    BackButton& back_hint() const { return *back_hint_; }
    // The refusal shake ("shake").
    int get_shake_count() const { return shake_count_; }

protected:
    void ready() override;
    void _on_action_pressed(Action action, int player_number) override;

private:
    void build_layout();
    void select_row(SelectedMenu row, bool glide = true);
    void step_row(SelectedMenu row, int step);
    void draw_row(SelectedMenu row);
    void update_touch_layout();
    void shake();
    void leave_for(SceneType screen);

    SelectedMenu selected_ = SelectedMenu::game_mode;
    int shake_count_ = 0;
    // A change of screen is under way: the values are final.
    bool leaving_ = false;

    TitleBackground* background_ = nullptr;
    RunParamsFrame* frame_ = nullptr;
    MenuSelector* marker_ = nullptr;
    std::array<Label*, ROW_COUNT> categories_{};
    std::array<Label*, ROW_COUNT> values_{};
    std::array<ArrowSelector*, ROW_COUNT> arrows_{};
    Sprite* padlock_ = nullptr;
    StartButton* start_hint_ = nullptr;
    BackButton* back_hint_ = nullptr;
    std::shared_ptr<Tween> shake_;
};

}  // namespace qv
