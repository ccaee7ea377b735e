#pragma once

#include <string>
#include <utility>

#include "engine/physics/physics_body.hpp"

namespace qv {

// A body that stays where it is put: walls, obstacles.
class StaticBody : public PhysicsBody {
public:
    explicit StaticBody(std::string name = {}) : PhysicsBody(std::move(name)) {}
};

}  // namespace qv
