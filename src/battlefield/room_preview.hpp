#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class SceneTree;
class Services;

// Services of their own on a fresh throwaway folder of that name, placed in `tree`.
std::unique_ptr<Services> make_preview_services(SceneTree& tree, std::string_view folder_name);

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
