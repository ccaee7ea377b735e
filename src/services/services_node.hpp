#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Services;

// The services' place in the scene tree: runs their per-frame work while the world runs.
class ServicesNode : public Node {
public:
    explicit ServicesNode(Services* services);

protected:
    void process(double delta) override;

private:
    WeakRef<Services> services_;
};

}  // namespace qv
