#pragma once

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Services;

// A room of a fixed seed with services of its own on a throwaway data folder: what the
// developer tools show of a room. A fought room; a boss room fought by four players; or the start
// room with the sign's conversation open.
class RoomPreview : public Node {
public:
    enum class Kind { fought, boss_four_players, start_room_dialogue };

    explicit RoomPreview(Kind kind = Kind::fought);
    ~RoomPreview() override;

protected:
    void enter_tree() override;

private:
    Task open_sign_();

    Kind kind_;
    std::unique_ptr<Services> services_;
};

}  // namespace qv
