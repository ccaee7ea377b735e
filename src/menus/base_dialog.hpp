#pragma once

#include "engine/scene/weak_ref.hpp"
#include "menus/base_menu_screen.hpp"

namespace qv {

class Player;

// The base of the dialogs rooms open during a run: drawn above the battlefield and its
// heads-up display, running while the world is paused, and bound to the player it was opened for.
class BaseDialog : public BaseMenuScreen {
public:
    static constexpr int DRAW_ORDER = 999;

    BaseDialog();

    // Before the dialog is added: the player and its number (0 when its record is not in the run).
    void set_player(Player& player);
    Player* get_player() const { return _player.get(); }
    int get_player_number() const { return _player_number; }

protected:
    // Its buttons show player 1's pictures when placed: they are refreshed for the bound player.
    void ready() override;
    // Passes the number to the dialog's buttons.
    virtual void _update_button_display(int /*player_number*/) {}

    WeakRef<Player> _player;
    int _player_number = 1;
};

}  // namespace qv
