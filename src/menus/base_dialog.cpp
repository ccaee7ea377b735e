/*
 * Binds a dialog to a player and hands the number to its buttons twice: at set_player() and after
 * placing, when they may have changed.
 */
#include "menus/base_dialog.hpp"

#include "entities/player/player.hpp"

namespace qv {

BaseDialog::BaseDialog() {
    set_z_index(DRAW_ORDER);
    set_process_mode(ProcessMode::always);
}

void BaseDialog::set_player(Player& player) {
    _player = &player;
    _player_number = player.state ? player.state.get_player_number() : 0;
    _update_button_display(_player_number);
}

void BaseDialog::ready() {
    BaseMenuScreen::ready();
    _update_button_display(_player_number);
}

}  // namespace qv
