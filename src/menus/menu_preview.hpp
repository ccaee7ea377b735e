#pragma once

#include <memory>

#include "engine/scene/node.hpp"
#include "services/scene_transition.hpp"

namespace qv {

class Services;

// The main menu, the run parameters or the player selection with services of their own on a
// throwaway data folder and a save with some progress: what the developer tools show of the menus.
class MenuPreview : public Node {
public:
    explicit MenuPreview(SceneType screen);
    ~MenuPreview() override;

protected:
    void enter_tree() override;

private:
    SceneType screen_;
    std::unique_ptr<Services> services_;
};

}  // namespace qv
