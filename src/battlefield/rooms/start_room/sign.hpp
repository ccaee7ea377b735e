#pragma once

#include <string>
#include <vector>

#include "battlefield/interactable.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class DarkenedLabel;
class Player;
class Sprite;
class WantedPoster;

// The sign of the start room: its conversation explains the game (reading the first floor's is
// what opens the doors), then on the first level leads to the villain's wanted poster or, once
// the angel has been beaten, to the choice of the final boss.
class Sign : public Interactable {
public:
    static constexpr const char* SPEAKER = "CREATOR";
    static constexpr const char* RAVEN_MSG = "RAVEN_1_MSG_1";
    static constexpr double POSTER_REACTION_DELAY = 0.5;
    static constexpr double POSTER_REACTION_SECONDS = 1.6;
    static constexpr double POSTER_USABLE_DELAY = 2.5;
    static constexpr double PAPER_SOUND_DELAY = 0.4;
    static constexpr double RAVEN_CALL_DELAY = 0.3;

    Sign();

    // The base key of this room's conversation.
    static std::string message_base_key();
    // The keys the sign reads out now.
    static std::vector<std::string> message_keys();

    void interact(Player& player) override;
    void show_description(int player_number) override;
    void hide_description() override;

    void set_raven_shown(bool shown);
    bool is_raven_shown() const;
    bool is_check_shown() const;
    const DarkenedLabel& description() const { return *description_; }
    WantedPoster* get_poster() const { return poster_.get(); }

    void _on_all_messages_read();
    void _on_final_boss_chosen();
    void _on_poster_closed();

protected:
    void ready() override;

private:
    static bool is_first_level_of_normal_mode();
    int player_number() const;
    Task raven_call_();
    Task poster_closed_();
    Task paper_sound_();

    WeakRef<Player> last_player_;
    WeakRef<WantedPoster> poster_;
    Sprite* check_ = nullptr;
    Sprite* raven_ = nullptr;
    DarkenedLabel* description_ = nullptr;
};

}  // namespace qv
