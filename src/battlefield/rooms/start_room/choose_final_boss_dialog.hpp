#pragma once

#include <memory>
#include <vector>

#include "engine/scene/pause_hold.hpp"
#include "engine/scene/signal.hpp"
#include "menus/base_dialog.hpp"
#include "services/game_state_enums.hpp"

namespace qv {

class DialogButton;
class Label;
class Sprite;
class Tween;

// The choice of the final boss the raven will lead the players to: the angel, then each boss
// whose way the previous one's defeat has opened. A boss not yet beaten shows as "???".
class ChooseFinalBossDialog : public BaseDialog {
public:
    static constexpr int LAYER = 70;
    static constexpr double FADE_SECONDS = 0.5;

    ChooseFinalBossDialog();

    Signal<> final_boss_chosen;
    Signal<> on_choose_boss_dialog_cancel;

    const std::vector<FinalBoss>& get_bosses() const { return bosses_; }
    size_t get_selected_index() const { return selected_index_; }
    const Label& name_label() const { return *name_label_; }
    const Sprite& mark() const { return *mark_; }
    bool is_left_arrow_shown() const;
    bool is_right_arrow_shown() const;

    void cancel();
    void take();

    // The boss's name key and mark picture.
    static const char* boss_name(FinalBoss boss);
    static const char* boss_mark(FinalBoss boss);

protected:
    void ready() override;
    void draw(Canvas& canvas) override;
    void _update_button_display(int player_number) override;
    void _on_action_pressed(Action action, int player_number) override;

private:
    void move(int step);
    void display();
    void close();

    std::vector<FinalBoss> bosses_;
    size_t selected_index_ = 0;
    bool closed_ = false;
    PauseHold pause_;
    Label* title_ = nullptr;
    Label* name_label_ = nullptr;
    Sprite* mark_ = nullptr;
    Label* left_arrow_ = nullptr;
    Label* right_arrow_ = nullptr;
    DialogButton* back_button_ = nullptr;
    DialogButton* ok_button_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qv
