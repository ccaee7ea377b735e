#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ActivableIndicator;
class HealthBar;
class Heart;
class Label;
class Node2D;
class Player;
class TouchScreenButton;
class Tween;

// The battlefield's heads-up display: the run's counters and level, one corner per player with
// its hearts, dashes and item slots, the boss's bar, and on touch screens the touch buttons.
// It is refreshed when the run's events say something changed, never each frame.
class BattlefieldHud : public CanvasLayer {
public:
    static constexpr float STEP = 62.0f;
    static constexpr int HEARTS_PER_ROW = 4;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr float DASH_MARK_SCALE = 3.0f;
    static constexpr const char* DASH_PICTURE = "dash_mark";
    static constexpr Vec2 HEARTS_POSITION{22.0f, 103.0f};
    static constexpr Vec2 DASHES_POSITION{22.0f, 167.0f};
    static constexpr Vec2 TOUCH_HEARTS_POSITION{22.0f, 127.0f};
    static constexpr Vec2 TOUCH_DASHES_POSITION{22.0f, 191.0f};
    static constexpr float TOUCH_INDICATOR_SCALE = 1.5f;

    // One player's corner.
    struct Corner {
        Node2D* root = nullptr;
        Node2D* hearts = nullptr;
        Node2D* dashes = nullptr;
        ActivableIndicator* indicator = nullptr;
        // The steps toward the middle of the screen.
        float hx = STEP;
        float hy = STEP;
    };

    BattlefieldHud();

    // Counters, corners and items of the players as they stand now.
    void refresh(const std::vector<WeakRef<Player>>& players);
    void update_touch_interface();
    void display_touch_controls(bool display);
    void hide_touch_controls() { display_touch_controls(false); }
    void show_action_button();
    void hide_action_button();
    // Shows or hides the whole display through a short fade.
    void fade_ui(bool display);
    // The boss with the most to show: the first living one, or a later one that is not spectral
    // when the first is.
    void update_boss_health_bar(const std::vector<WeakRef<class Enemy>>& bosses);

    const Corner& corner(size_t index) const { return corners_[index]; }
    std::vector<Heart*> hearts_of(size_t corner) const;
    size_t dash_count_of(size_t corner) const;
    Label& level_label() const { return *level_label_; }
    HealthBar& boss_bar() const { return *boss_bar_; }
    Node2D& color_fade() const { return *fade_; }
    const Label& counter(size_t index) const { return *counters_[index]; }
    bool are_touch_controls_shown() const { return touch_controls_shown_; }
    bool is_action_button_shown() const;

protected:
    void enter_tree() override;

private:
    void build_corners();
    void build_counters();
    void build_touch_controls();
    void refresh_corner(size_t index, Player& player);
    TouchScreenButton* add_touch_button(const char* name, const char* action, Vec2 at, float radius);

    Node2D* fade_ = nullptr;
    std::array<Corner, 4> corners_;
    // Coins, keys, bombs, souls.
    std::array<Label*, 4> counters_{};
    Label* level_label_ = nullptr;
    HealthBar* boss_bar_ = nullptr;
    std::vector<Node2D*> touch_controls_;
    TouchScreenButton* action_button_ = nullptr;
    bool touch_controls_shown_ = false;
    bool action_button_was_visible_ = false;
    std::shared_ptr<Tween> fade_tween_;
};

}  // namespace qv
