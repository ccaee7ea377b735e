#pragma once

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Services;

// A boss-rush start room of a fixed seed whose boss door has just asked for the next boss, with
// services of its own on a throwaway data folder: what the developer tools show of the choice.
class ChooseBossDialogPreview : public Node {
public:
    ChooseBossDialogPreview();
    ~ChooseBossDialogPreview() override;

protected:
    void enter_tree() override;

private:
    Task ask_();

    std::unique_ptr<Services> services_;
};

}  // namespace qv
