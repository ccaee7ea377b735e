#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace qv {

class Node;
class Player;

// The dialogs rooms open through the hub, one per request signal.
enum class RoomDialog { play_game, kill_humanity, bury_item, throw_away_item, choose_item, choose_boss, ask_review };
inline constexpr int ROOM_DIALOG_COUNT = 7;

// Dialogs still to be built: their requests open nothing yet.
inline constexpr auto PENDING_ROOM_DIALOGS = std::to_array<RoomDialog>({
    RoomDialog::play_game, RoomDialog::kill_humanity, RoomDialog::bury_item, RoomDialog::throw_away_item,
    RoomDialog::choose_item, RoomDialog::ask_review,
});

// How the battlefield makes each room dialog: a maker builds the dialog from its definition and
// binds it to the player it is given (none for the boss choice) before it is placed.
class RoomDialogs {
public:
    using Maker = std::function<std::unique_ptr<Node>(Player* player)>;

    // The makers of every dialog built so far.
    static RoomDialogs built();

    void set_maker(RoomDialog dialog, Maker maker);
    bool has_maker(RoomDialog dialog) const;
    // The dialog bound to that player, or nothing where no maker is known.
    std::unique_ptr<Node> make(RoomDialog dialog, Player* player) const;

    static std::string_view class_name(RoomDialog dialog);

private:
    std::array<Maker, ROOM_DIALOG_COUNT> makers_;
};

}  // namespace qv
