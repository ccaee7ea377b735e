/*
 * Cuts a polygon into triangles by ear clipping: it walks a ring of point indices, removes a
 * convex corner whose triangle holds no other ring point, and repeats until three remain. A square
 * 0,1,2,3 in positive winding gives 3,0,1 and then 1,2,3.
 */
#include "engine/render/triangulate.hpp"

namespace qv {
namespace {

float signed_area(const std::vector<Vec2>& points) {
    float area = 0.0f;
    for (size_t i = 0, n = points.size(); i < n; ++i) area += points[i].cross(points[(i + 1) % n]);
    return area * 0.5f;
}

// The three signs agree for a point inside, whatever the winding; a point on an edge counts as
// inside.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool has_neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(has_neg && has_pos);
}

}  // namespace

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> triangles;
    int n = static_cast<int>(polygon.size());
    if (n < 3) return triangles;
    std::vector<int> ring(n);
    // Work counter-clockwise in a y-down frame means positive cross for convex corners here.
    bool positive = signed_area(polygon) >= 0.0f;
    for (int i = 0; i < n; ++i) ring[i] = positive ? i : n - 1 - i;
    triangles.reserve((n - 2) * 3);

    int guard = 0;
    size_t i = 0;
    // Without the guard, a ring in which no corner qualifies would be walked forever.
    while (ring.size() > 3 && guard < 2 * n * n) {
        ++guard;
        size_t count = ring.size();
        int ia = ring[(i + count - 1) % count], ib = ring[i % count], ic = ring[(i + 1) % count];
        Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
        // Strictly positive, so collinear corners are not ears.
        bool is_ear = (b - a).cross(c - b) > 0.0f;
        for (size_t k = 0; is_ear && k < count; ++k) {
            int ip = ring[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            if (inside_triangle(polygon[ip], a, b, c)) is_ear = false;
        }
        if (is_ear) {
            triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i % count));
            // Removing the last entry leaves i past the end, so it wraps to 0.
            i = i % ring.size();
        } else {
            i = (i + 1) % count;
        }
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace qv
