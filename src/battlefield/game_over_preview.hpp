#pragma once

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Services;

// A fought room of a fixed seed whose last player falls at once, with services of its own on a
// throwaway data folder: what the developer tools show of the end-of-run panel.
class GameOverPreview : public Node {
public:
    static constexpr double FALL_DELAY = 0.2;

    GameOverPreview();
    ~GameOverPreview() override;

protected:
    void enter_tree() override;

private:
    Task fall_();

    std::unique_ptr<Services> services_;
};

}  // namespace qv
