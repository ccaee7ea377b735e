#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/pause_hold.hpp"
#include "menus/base_dialog.hpp"

namespace qv {

class BossFrame;
class DialogButton;
class Label;
class Node;
class Timer;
class Tween;

// The boss rush's question at each boss door: which of three bosses not yet chosen in the run to
// fight next, each shown with the two items beating it gives. It must be answered: there is no
// way back. The choice is saved in the run and the battlefield goes through its right door.
class ChooseBossDialog : public BaseDialog {
public:
    static constexpr int LAYER = 70;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double ALTERNATING_SECONDS = 2.0;
    static constexpr size_t OFFERED_BOSSES = 3;
    static constexpr const char* GROUP = "choose_boss_dialog";

    using ItemPair = std::array<int, 2>;

    ChooseBossDialog();

    // The dialog in a canvas layer of its own, as the battlefield places it.
    static std::unique_ptr<Node> make_in_layer();

    const std::vector<int>& get_boss_indices() const { return _boss_indices; }
    const std::vector<ItemPair>& get_boss_item_ids() const { return _boss_item_ids; }
    const std::vector<ItemPair>& get_boss_secondary_item_ids() const { return _boss_secondary_item_ids; }
    int get_selected_boss_idx() const { return _selected_boss_idx; }
    bool is_displaying_secondary_items() const { return _display_secondary_items; }
    bool has_alternating_timer() const { return _alternating_timer != nullptr; }
    // 0 left, 1 centre, 2 right.
    BossFrame& frame(int index) const { return *frames_[static_cast<size_t>(index)]; }

    void choose_boss();
    void select_left_frame() { select_frame(0); }
    void select_center_frame() { select_frame(1); }
    void select_right_frame() { select_frame(2); }

protected:
    void ready() override;
    void draw(Canvas& canvas) override;
    void _update_button_display(int player_number) override;
    void _on_action_pressed(Action action, int player_number) override;

private:
    void draw_bosses();
    void draw_items();
    void select_frame(int index);
    void move(int step);
    void mark_selected_frame();
    void show_items();
    void _on_alternating_timer_timeout();
    void close();

    std::vector<int> _boss_indices;
    std::vector<ItemPair> _boss_item_ids;
    std::vector<ItemPair> _boss_secondary_item_ids;
    int _selected_boss_idx = 0;
    bool _display_secondary_items = false;
    Timer* _alternating_timer = nullptr;

    bool closed_ = false;
    PauseHold pause_;
    std::array<BossFrame*, OFFERED_BOSSES> frames_{};
    Label* title_ = nullptr;
    DialogButton* ok_button_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qv
