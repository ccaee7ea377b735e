/*
 * Keeps one maker per room dialog in an array indexed by the enum's value. `built` fills in the
 * makers that exist, and `make` calls the one asked for or returns null where the slot is empty.
 */
#include "battlefield/room_dialogs.hpp"

#include <utility>

#include "battlefield/rooms/boss_room/choose_boss_dialog.hpp"
#include "engine/scene/node.hpp"

namespace qv {

RoomDialogs RoomDialogs::built() {
    RoomDialogs dialogs;
    // Nobody's dialog: every player answers it.
    dialogs.set_maker(RoomDialog::choose_boss, [](Player*) { return ChooseBossDialog::make_in_layer(); });
    return dialogs;
}

void RoomDialogs::set_maker(RoomDialog dialog, Maker maker) { makers_[static_cast<size_t>(dialog)] = std::move(maker); }

bool RoomDialogs::has_maker(RoomDialog dialog) const { return static_cast<bool>(makers_[static_cast<size_t>(dialog)]); }

std::unique_ptr<Node> RoomDialogs::make(RoomDialog dialog, Player* player) const {
    const Maker& maker = makers_[static_cast<size_t>(dialog)];
    // The test is needed because calling an empty `std::function` throws.
    return maker ? maker(player) : nullptr;
}

std::string_view RoomDialogs::class_name(RoomDialog dialog) {
    // The names stand in the order of `RoomDialog`: `choose_boss` has the value 5 and finds
    // "ChooseBossDialog" at index 5. A dialog inserted in the enum needs its name at the same
    // place.
    static constexpr std::array<std::string_view, ROOM_DIALOG_COUNT> NAMES = {
        "PlayGameDialog", "UseDeathNoteDialog", "BuryItemDialog", "ThrowAwayItemDialog",
        "ChooseItemDialog", "ChooseBossDialog", "AskReviewDialog",
    };
    return NAMES[static_cast<size_t>(dialog)];
}

}  // namespace qv
