#pragma once

#include <vector>

#include "engine/core/vec2.hpp"

namespace qv {

// Triangles (three indices each) covering a simple polygon, convex or concave, in either
// winding. Degenerate input gives fewer triangles, never a crash.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

}  // namespace qv
