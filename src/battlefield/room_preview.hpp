#pragma once

#include <memory>

#include "engine/scene/node.hpp"

namespace qv {

class Services;

// A fought room of a fixed seed with services of its own on a throwaway data folder: what the
// developer tools show of a room.
class RoomPreview : public Node {
public:
    RoomPreview();
    ~RoomPreview() override;

protected:
    void enter_tree() override;

private:
    std::unique_ptr<Services> services_;
};

}  // namespace qv
