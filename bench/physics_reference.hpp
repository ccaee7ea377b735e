/*
 * Runs the arena's tick without scene nodes, on shapes and velocities held in parallel arrays. The
 * constructor copies the arena, lays a uniform grid over the boxes and files the walkers in it;
 * tick then moves walkers, refiles them and moves shots. Each move goes through sweep, which
 * gathers candidates from the grid cells around the path and lets consider keep the best contact.
 * The results add to the caller's Counts, so a change to margins, tie-breaks or move order here
 * can make them differ from the engine's.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/physics/narrow_phase.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/shape.hpp"
#include "engine/physics/world_shape.hpp"
#include "physics_arena.hpp"

namespace qv::bench {

// The arena's physics tick written with plain arrays and a grid, as the yardstick for the
// engine's: the same moves in the same order, the same swept contact test (the engine's narrow
// phase), the same choice among contacts and the same margins, so both tell the same counts.
// Walls and obstacles sit in a grid built once; walkers are filed under the cell of their
// centre, refiled once a tick after they have all moved (shots do not move them).
class PhysicsReference {
public:
    // Chosen by measurement, as the engine's.
    static constexpr float CELL = 32.0f;

    explicit PhysicsReference(const PhysicsArena& arena) {
        for (const Rect2& rect : arena.boxes) {
            Transform2D at = Transform2D::translation(rect.get_center());
            boxes_.push_back(WorldShape::place(Shape::rectangle(rect.size), at));
        }
        for (const PhysicsArena::Mover& walker : arena.walkers) {
            walkers_.push_back(circle(walker.position, PhysicsArena::WALKER_RADIUS));
            headings_.push_back(walker.velocity);
        }
        for (const PhysicsArena::Mover& shot : arena.shots) {
            shots_.push_back(circle(shot.position, PhysicsArena::SHOT_RADIUS));
            shot_velocities_.push_back(shot.velocity);
        }
        // The grid comes first: file_walkers needs its origin, its size and walker_starts_, and
        // writes into the two arrays sized below.
        build_box_grid();
        walker_cells_.resize(walkers_.size());
        walker_ids_.resize(walkers_.size());
        file_walkers();
    }

    // One tick: every walker slides, then every shot sweeps once.
    void tick(double delta, PhysicsArena::Counts& counts) {
        for (size_t i = 0; i < walkers_.size(); ++i) walk(i, delta, counts);
        // Has to stand between the two loops: shots find walkers by cell, so a walker that had
        // crossed into another cell could be missed.
        file_walkers();
        for (size_t i = 0; i < shots_.size(); ++i) shoot(i, delta, counts);
    }

private:
    static constexpr float MARGIN = PhysicsWorld::CONTACT_MARGIN;
    // Slightly more than the margin given to the narrow phase, so that rounding in the box tests
    // does not drop a shape the sweep would still report.
    static constexpr float REACH = MARGIN + 0.05f;
    static constexpr int MAX_SLIDES = 4;
    static constexpr uint32_t NONE = UINT32_MAX;
    static constexpr float INVERSE_CELL = 1.0f / CELL;

    // Cells covered by a box, with both ends included.
    struct Range {
        int x0, y0, x1, y1;
    };

    // The best contact so far. The serial is a box's index, or the number of boxes plus a walker's
    // index; while it is NONE, the other fields mean nothing.
    struct Hit {
        uint32_t serial = NONE;
        SweepOutcome outcome = SweepOutcome::miss;
        SweepContact contact;
    };

    static WorldShape circle(Vec2 center, float radius) {
        WorldShape shape;
        shape.kind = WorldShape::Kind::circle;
        shape.center = center;
        shape.radius = radius;
        shape.bounds = Rect2{center - Vec2{radius, radius}, Vec2{radius, radius} * 2.0};
        return shape;
    }

    // Truncating is flooring here: anything left of the grid is clamped into its first column.
    int column(float x) const { return std::clamp(static_cast<int>((x - origin_.x) * INVERSE_CELL), 0, columns_ - 1); }
    int row(float y) const { return std::clamp(static_cast<int>((y - origin_.y) * INVERSE_CELL), 0, rows_ - 1); }
    Range range_of(const Rect2& box) const {
        return {column(box.position.x), row(box.position.y), column(box.position.x + box.size.x),
                row(box.position.y + box.size.y)};
    }

    // Fills the grid as one flat array in two passes, counting the entries of each cell and then
    // writing them. Needs at least one box, since the first one seeds the bounds.
    void build_box_grid() {
        Rect2 all = boxes_[0].bounds;
        for (const WorldShape& box : boxes_) all = all.merge(box.bounds);
        origin_ = all.position - Vec2{CELL, CELL};
        // The extra columns leave an empty border around the boxes. For bounds 1320 wide starting
        // at -20, the origin is -52 and there are 41 + 3 = 44 columns; the right edge at 1300
        // falls in column 42.
        columns_ = static_cast<int>(all.size.x / CELL) + 3;
        rows_ = static_cast<int>(all.size.y / CELL) + 3;
        std::vector<uint32_t> count(static_cast<size_t>(columns_ * rows_) + 1, 0);
        for (const WorldShape& box : boxes_) {
            Range r = range_of(box.bounds);
            box_ranges_.push_back(r);
            for (int y = r.y0; y <= r.y1; ++y) {
                for (int x = r.x0; x <= r.x1; ++x) ++count[static_cast<size_t>(y * columns_ + x) + 1];
            }
        }
        // Counts were stored one place up, so the running sum turns them into starts: cells with
        // 2, 0 and 1 boxes give 0, 2, 0, 1 and then 0, 2, 2, 3, the last being the total.
        for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
        // Copied before the fill below, which advances count as its write position in each cell.
        box_starts_ = count;
        box_ids_.resize(count.back());
        for (uint32_t id = 0; id < boxes_.size(); ++id) {
            const Range& r = box_ranges_[id];
            for (int y = r.y0; y <= r.y1; ++y) {
                for (int x = r.x0; x <= r.x1; ++x) box_ids_[count[static_cast<size_t>(y * columns_ + x)]++] = id;
            }
        }
        walker_starts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    }

    // A counting sort of the walkers by the cell of their centre.
    void file_walkers() {
        std::fill(walker_starts_.begin(), walker_starts_.end(), 0);
        for (size_t i = 0; i < walkers_.size(); ++i) {
            Vec2 center = walkers_[i].center;
            walker_cells_[i] = static_cast<uint32_t>(row(center.y) * columns_ + column(center.x));
            ++walker_starts_[walker_cells_[i] + 1];
        }
        for (size_t c = 1; c < walker_starts_.size(); ++c) walker_starts_[c] += walker_starts_[c - 1];
        std::vector<uint32_t>& next = walker_fill_;
        // The write positions are a copy, so the starts stay intact for sweep; the member vector
        // keeps its storage from tick to tick.
        next.assign(walker_starts_.begin(), walker_starts_.end() - 1);
        for (uint32_t i = 0; i < walkers_.size(); ++i) walker_ids_[next[walker_cells_[i]]++] = i;
    }

    // Keeps the earliest contact, then the smaller gap, then the lower serial, so the result does
    // not depend on the order in which cells are visited. With 34 boxes walker 0 has serial 34, so
    // on a full tie any box wins over it.
    static void consider(const WorldShape& mine, Vec2 motion, const WorldShape& theirs, uint32_t serial, Hit& best) {
        SweepContact contact;
        SweepOutcome outcome = narrow_phase::sweep(mine, motion, theirs, MARGIN, contact);
        if (outcome == SweepOutcome::miss) return;
        bool better = best.serial == NONE || contact.t < best.contact.t ||
                      (contact.t == best.contact.t &&
                       (contact.gap < best.contact.gap || (contact.gap == best.contact.gap && serial < best.serial)));
        if (!better) return;
        best.serial = serial;
        best.outcome = outcome;
        best.contact = contact;
    }

    // The first contact of `mine` moved by `motion`, among the boxes and, when asked, the walkers.
    Hit sweep(const WorldShape& mine, Vec2 motion, bool walkers) const {
        Hit best;
        // Covers the shape's bounds at both ends of the motion, and so the whole straight path
        // between them.
        Rect2 swept = mine.bounds.merge(Rect2{mine.bounds.position + motion, mine.bounds.size}).grow(REACH);
        Range r = range_of(swept);
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) {
                size_t cell = static_cast<size_t>(y * columns_ + x);
                for (uint32_t k = box_starts_[cell]; k < box_starts_[cell + 1]; ++k) {
                    uint32_t id = box_ids_[k];
                    // A box in several of these cells is taken in the first of them only.
                    const Range& b = box_ranges_[id];
                    // For a box in columns 3 to 5 and a search over 4 to 6, only column 4 passes;
                    // rows work the same way.
                    if (x != std::max(b.x0, r.x0) || y != std::max(b.y0, r.y0)) continue;
                    if (boxes_[id].bounds.intersects(swept)) consider(mine, motion, boxes_[id], id, best);
                }
            }
        }
        if (!walkers) return best;
        // Walkers are filed by centre alone, so the search widens by their radius to reach one
        // whose edge is in the path but whose centre lies in a cell outside it.
        Range w = range_of(swept.grow(PhysicsArena::WALKER_RADIUS));
        for (int y = w.y0; y <= w.y1; ++y) {
            size_t row_start = static_cast<size_t>(y * columns_);
            // The cells of a row follow each other in walker_ids_, so one run covers them all. The
            // index x1 + 1 is valid even in the last cell, thanks to the extra entry at the end.
            for (uint32_t k = walker_starts_[row_start + w.x0]; k < walker_starts_[row_start + w.x1 + 1]; ++k) {
                uint32_t id = walker_ids_[k];
                if (walkers_[id].bounds.intersects(swept)) {
                    consider(mine, motion, walkers_[id], static_cast<uint32_t>(boxes_.size()) + id, best);
                }
            }
        }
        return best;
    }

    // For circles only: the bounds move with the centre and keep their size.
    static void place(WorldShape& shape, Vec2 center) {
        shape.center = center;
        shape.bounds.position = center - Vec2{shape.radius, shape.radius};
    }

    // A move and collide: the contact, and the shape moved up to it.
    Hit move(WorldShape& shape, Vec2 motion, bool walkers, Vec2& travel) const {
        Hit hit = sweep(shape, motion, walkers);
        // The contact's t is the share of the motion covered before touching: 0.25 of an 8 px
        // motion moves the shape 2 px.
        travel = hit.serial != NONE ? motion * hit.contact.t : motion;
        if (!travel.is_zero()) place(shape, shape.center + travel);
        return hit;
    }

    // Slides one walker along the boxes, ignoring other walkers. The heading stays fixed during
    // the slides and is bounced once at the end, off the last normal.
    void walk(size_t i, double delta, PhysicsArena::Counts& counts) {
        WorldShape& shape = walkers_[i];
        Vec2 velocity = headings_[i];
        Vec2 intended = velocity;
        Vec2 motion = velocity * delta;
        int contacts = 0;
        Vec2 last_normal;
        for (int slide = 0; slide < MAX_SLIDES && !motion.is_zero(); ++slide) {
            Vec2 travel;
            Hit hit = move(shape, motion, false, travel);
            if (hit.serial == NONE) break;
            Vec2 normal = hit.contact.normal;
            float depth = hit.outcome == SweepOutcome::inside ? hit.contact.depth : 0.0f;
            // A walker that began inside a box is pushed out along the normal, and past the
            // surface by the margin.
            if (depth > 0.0f) place(shape, shape.center + normal * (depth + MARGIN));
            ++contacts;
            last_normal = normal;
            if (velocity.dot(normal) < 0.0f) velocity = velocity.slide(normal);
            // Only the unspent motion goes on, along the surface. For motion (1.2, 1.6) meeting
            // normal (0, -1) at t = 0.5, the rest (0.6, 0.8) becomes (0.6, 0).
            motion = (motion - travel).slide(normal);
            // Stops once the rest no longer leads forward, so a corner cannot send the walker back
            // against its heading.
            if (motion.dot(intended) <= 0.0f) break;
        }
        if (contacts > 0) {
            counts.walker_contacts += contacts;
            headings_[i] = headings_[i].bounce(last_normal);
        }
    }

    // Sweeps once against boxes and walkers; what is left of the motion after a contact is
    // dropped. The velocity is a reference, so the bounce lasts into the next tick.
    void shoot(size_t i, double delta, PhysicsArena::Counts& counts) {
        Vec2& velocity = shot_velocities_[i];
        Vec2 travel;
        Hit hit = move(shots_[i], velocity * delta, true, travel);
        if (hit.serial == NONE) return;
        ++counts.shot_hits;
        velocity = velocity.bounce(hit.contact.normal);
        // A plain touch, or an overlap of zero depth, counts as a hit but leaves the shot where it
        // stopped.
        if (hit.outcome == SweepOutcome::inside && hit.contact.depth > 0.0f) {
            ++counts.respawns;
            place(shots_[i], PhysicsArena::RESPAWN + velocity * 0.2);
        }
    }

    std::vector<WorldShape> boxes_;
    std::vector<Range> box_ranges_;
    // Entry i of walkers_ and of headings_ is the same walker, and shots_ pairs with
    // shot_velocities_ likewise.
    std::vector<WorldShape> walkers_;
    std::vector<Vec2> headings_;
    std::vector<WorldShape> shots_;
    std::vector<Vec2> shot_velocities_;

    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    // Cell c holds box_ids_[box_starts_[c] .. box_starts_[c + 1]), and the same for walkers.
    std::vector<uint32_t> box_starts_;
    std::vector<uint32_t> box_ids_;
    std::vector<uint32_t> walker_starts_;
    std::vector<uint32_t> walker_ids_;
    // The cell of each walker, noted while counting so that the fill need not work it out again.
    std::vector<uint32_t> walker_cells_;
    std::vector<uint32_t> walker_fill_;
};

}  // namespace qv::bench
