#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vec2.hpp"

namespace qv {

class Area;

// A round zone that only senses: on no layer itself, it reports the bodies of `mask` that enter
// and leave it (hurt zones, pick-up and kick ranges).
std::unique_ptr<Area> make_sensing_circle(std::string name, float radius, uint32_t mask, Vec2 offset = {});

}  // namespace qv
