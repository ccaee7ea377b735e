#pragma once

#include <array>

#include "engine/ui/control.hpp"

namespace qv {

class CharacterSelection;
class BackButton;
class StartButton;
class TitleBackground;

// The last screen before a run: one column per player, joined by pressing a button on a pad
// (player 1 has the keyboard and mouse too), and the start of the run with those who joined.
// It reads input itself; each column reads its own player's menu actions.
class PlayerSelection : public Control {
public:
    static constexpr int WIDGET_COUNT = 4;

    PlayerSelection();

    CharacterSelection& widget(int player_number) const { return *widgets_[static_cast<size_t>(player_number - 1)]; }
    StartButton& start_hint() const { return *start_hint_; }
    BackButton& back_hint() const { return *back_hint_; }

    // Starts a run with every enabled column, unless one shows a locked character.
    void start();
    void back();
    bool has_started() const { return started_; }

protected:
    void ready() override;
    void input(const InputEvent& event) override;

private:
    void enable_widgets();
    void recompute_colors();
    void on_player_joypads_changed();

    std::array<CharacterSelection*, WIDGET_COUNT> widgets_{};
    TitleBackground* background_ = nullptr;
    StartButton* start_hint_ = nullptr;
    BackButton* back_hint_ = nullptr;
    bool started_ = false;
};

}  // namespace qv
