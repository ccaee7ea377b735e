/*
 * Keeps one record per registered object, with its shapes placed in global space, and answers
 * sweeps, rays, shape queries and area overlaps from those records through two grids, one for
 * bodies and one for areas. Changed objects wait in a dirty list until sync() places them again,
 * which sweeps, queries and the area update do before reading; move() instead places its own
 * object at once. After a tick each running area's fresh overlaps are compared with its stored
 * list, and the differences go out as events once every area has been compared. Slots are reused,
 * so a record has a serial, which gives joining order and settles ties, and a generation, which
 * tells an old occupant from a new one.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <utility>

#include "engine/physics/area.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_body.hpp"
#include "engine/physics/shape.hpp"

namespace qv {
namespace {

// These two kinds are fully described by a centre and a fixed extent, so after a pure translation
// they can be shifted instead of placed anew.
bool is_round_or_box(const WorldShape& shape) {
    return shape.kind == WorldShape::Kind::circle || shape.kind == WorldShape::Kind::box;
}

// From the centre of a circle or box to its bounds' corner.
Vec2 extent_of(const WorldShape& shape) {
    return shape.kind == WorldShape::Kind::box ? shape.half : Vec2{shape.radius, shape.radius};
}

// Erases in place rather than swapping with the last entry: overlap lists are kept in joining
// order and update_area and deliver_enter depend on it.
bool drop_index(std::vector<uint32_t>& list, uint32_t index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneTree& /*tree*/) {}

PhysicsWorld::~PhysicsWorld() {
    // Objects still registered are alive (they leave in exit_tree or their destructor): cut
    // their link so they never call back into freed memory.
    for (Record& record : records_) {
        // A null node marks a free slot, so those are passed over.
        if (record.node) {
            record.node->world_ = nullptr;
            record.node = nullptr;
        }
    }
}

// --- Membership ---

void PhysicsWorld::add_object(CollisionObject& node) {
    // The index is the object's handle for as long as it stays registered. A freed slot is taken
    // before the table grows, so index order says nothing about joining order.
    uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& record = records_[index];
    record.node = &node;
    // A reused slot gets a new, higher serial too. The generation is left alone here;
    // remove_object has already raised it.
    record.serial = ++next_serial_;
    record.is_area = node.is_area();
    // The dirty list may still name this slot from its last occupant. With the flag down, sync()
    // passes over that stale entry.
    record.dirty = false;
    // Must be down before refresh_filter below, which regrids: otherwise the slot's former bounds
    // would be entered in the grid for the new object.
    record.has_bounds = false;
    record.placed = false;
    record.overlaps.clear();
    record.seen_by.clear();
    node.world_ = this;
    node.handle_ = index;
    ++live_count_;
    if (record.is_area) areas_.push_back(index);
    refresh_filter(index);
    refresh_shapes(index);
}

// Unlinks the object from both sides of every overlap, frees its slot and, if asked, reports the
// exits last. A node whose handle does not lead back to itself is ignored, so a second call does
// nothing.
void PhysicsWorld::remove_object(CollisionObject& node, bool report) {
    uint32_t index = node.handle_;
    if (index >= records_.size() || records_[index].node != &node) return;
    Record& record = records_[index];

    // Events are built while the record still has its node and old generation. The list is local,
    // so a handler that removes another object gets a list of its own.
    std::vector<OverlapEvent> exits;
    if (report && (!record.seen_by.empty() || !record.overlaps.empty())) {
        exits.reserve(record.seen_by.size() + record.overlaps.size());
    }
    // `seen_by` names the areas that list this object and `overlaps` what this object lists if it
    // is an area. The two mirror each other, so each removal here has its counterpart in the other
    // record.
    for (uint32_t area : record.seen_by) {
        if (report) exits.push_back(make_event(area, index));
        drop_index(records_[area].overlaps, index);
    }
    for (uint32_t other : record.overlaps) {
        if (report) exits.push_back(make_event(index, other));
        drop_index(records_[other].seen_by, index);
    }
    record.seen_by.clear();
    record.overlaps.clear();
    (record.is_area ? area_grid_ : body_grid_).remove(index);
    record.shapes.clear();
    if (record.is_area) drop_index(areas_, index);
    record.node = nullptr;
    // Makes events already queued for this slot stale: pair_live compares generations and drops
    // them, even if a new object has moved in by then.
    ++record.generation;
    free_slots_.push_back(index);
    --live_count_;
    node.world_ = nullptr;

    // Reported once the world no longer holds the object, while both sides still exist.
    std::sort(exits.begin(), exits.end(), [](const OverlapEvent& a, const OverlapEvent& b) {
        return a.area_serial != b.area_serial ? a.area_serial < b.area_serial : a.other_serial < b.other_serial;
    });
    for (const OverlapEvent& event : exits) emit_exit(event);
}

// The flag keeps an object to one entry per round: ten changes between two syncs cost one refresh.
void PhysicsWorld::mark_dirty(uint32_t index) {
    Record& record = records_[index];
    if (record.dirty) return;
    record.dirty = true;
    dirty_.push_back(index);
}

// Copies the node's filter into the record, where sweeps and grid walks read it. The grid entry
// depends on the layer and on `monitorable`, so it has to be redone as well.
void PhysicsWorld::refresh_filter(uint32_t index) {
    Record& record = records_[index];
    const CollisionObject& node = *record.node;
    record.layer = node.layer_;
    record.mask = node.mask_;
    if (record.is_area) {
        const auto& area = static_cast<const Area&>(node);
        record.monitoring = area.monitoring_;
        record.monitorable = area.monitorable_;
    }
    regrid(index);
}

void PhysicsWorld::refresh_shapes(uint32_t index) {
    records_[index].shapes.resize(records_[index].node->shapes_.size());
    // Forces a full placement. Without it an unchanged transform would pass for a mere move, and a
    // circle or box would keep its old size.
    records_[index].placed = false;
    refresh(index);
}

void PhysicsWorld::sync() {
    if (dirty_.empty()) return;
    // The size is read anew each round, so an entry appended during a refresh is still handled
    // before the list is cleared.
    for (size_t i = 0; i < dirty_.size(); ++i) {
        Record& record = records_[dirty_[i]];
        // Skips slots freed since they were marked and second entries for a slot already
        // refreshed.
        if (record.node && record.dirty) refresh(dirty_[i]);
    }
    dirty_.clear();
}

[[gnu::noinline]] void PhysicsWorld::refresh(uint32_t index) {
    // Lowered first, so a change noticed during placement can queue the object again. Regridding
    // comes last because it needs the new bounds.
    records_[index].dirty = false;
    place_shapes(index);
    regrid(index);
}

[[gnu::noinline]] void PhysicsWorld::place_shapes(uint32_t index) {
    Record& record = records_[index];
    // Reading the global transform also clears the node's own mark, so the next change
    // notifies again.
    const Transform2D& transform = record.node->get_global_transform();
    const auto& slots = record.node->shapes_;
    // Moved without turning or scaling: circles and boxes just follow the origin.
    bool moved_only = record.placed && transform.x == record.transform.x && transform.y == record.transform.y;
    // Stored only after the comparison above, which needs the previous transform.
    record.transform = transform;
    if (moved_only && slots.size() == 1 && !slots[0].disabled) {
        // The common case by far (every shot, every tick), kept short: the size stays.
        WorldShape& placed = record.shapes[0];
        // An empty shape is neither circle nor box, so one that was disabled until now goes on to
        // the full placement below.
        if (is_round_or_box(placed)) {
            Vec2 offset = slots[0].offset.origin;
            placed.center = offset.is_zero() ? transform.origin : transform.xform(offset);
            // Only the corner moves. `has_bounds` and `follows_origin` keep their values from the
            // last full placement, which still hold.
            placed.bounds.position = placed.center - extent_of(placed);
            record.bounds = placed.bounds;
            return;
        }
    }
    record.placed = true;
    record.has_bounds = false;
    record.follows_origin = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        WorldShape& placed = record.shapes[i];
        if (slot.disabled) {
            // The empty shape holds the slot's place, so shape indices in contacts and query hits
            // match the node's own shape list.
            placed = WorldShape{};
            continue;
        }
        if (moved_only && is_round_or_box(placed)) {
            placed.center = transform.xform(slot.offset.origin);
            Vec2 extent = extent_of(placed);
            // A circle of radius 4 centred on (10, 10) gets bounds at (6, 6) with size (8, 8).
            placed.bounds = Rect2{placed.center - extent, extent * 2.0};
        } else {
            placed = WorldShape::place(slot.shape, slot.offset == Transform2D{} ? transform : transform * slot.offset);
        }
        if (placed.is_none()) continue;
        // The first shape present sets the bounds and later ones widen them. If none is present
        // `has_bounds` stays false, which keeps the object out of the grids and lets it move
        // without sweeping.
        record.bounds = record.has_bounds ? record.bounds.merge(placed.bounds) : placed.bounds;
        record.has_bounds = true;
    }
    // When true, the lone shape's centre is the node's global origin. move_by relies on this to
    // work out the new position from the shape alone.
    record.follows_origin = slots.size() == 1 && !slots[0].disabled && slots[0].offset.origin.is_zero() &&
                            is_round_or_box(record.shapes[0]);
}

[[gnu::noinline]] void PhysicsWorld::regrid(uint32_t index) {
    const Record& record = records_[index];
    SpatialGrid& grid = record.is_area ? area_grid_ : body_grid_;
    // Layers that someone has asked about so far. With active layers 0b0011, an object on layer
    // 0b0100 gets no entry until activate_more adds that bit.
    uint32_t active = record.is_area ? active_area_layers_ : active_body_layers_;
    bool detectable = !record.is_area || record.monitorable;
    // In no grid anyone reads (a shot on a layer nobody watches): nothing to keep.
    if (record.has_bounds && detectable && (record.layer & active) != 0) {
        grid.place(index, record.box(), record.layer);
    } else {
        // Also reached by objects that have no entry yet: add_object regrids once before the
        // shapes are placed.
        grid.remove(index);
    }
}

[[gnu::noinline]] void PhysicsWorld::activate_more(bool areas, uint32_t layers) {
    uint32_t& active = areas ? active_area_layers_ : active_body_layers_;
    // Only the new bits matter: with 0b0011 active and 0b0110 asked for, 0b0100 is missing and
    // 0b0111 becomes active. Records on none of the missing layers keep the entry they have.
    uint32_t missing = layers & ~active;
    // Must come before the loop, since regrid reads the active layers to decide whether an object
    // gets an entry. Bits are added here and not taken away.
    active |= missing;
    for (uint32_t index = 0; index < records_.size(); ++index) {
        const Record& record = records_[index];
        if (record.node && record.is_area == areas && (record.layer & missing)) regrid(index);
    }
}

inline void PhysicsWorld::move_by(CollisionObject& node, uint32_t index, Vec2 travel) {
    Record& record = records_[index];
    // Placed right here, not through a change notice and the next sync. The record holds the
    // node's global origin as of its last placing, so reading it back is not needed.
    if (record.follows_origin) {
        // Only the origin moved (a move never turns): the lone shape goes with it, its size kept.
        WorldShape& shape = record.shapes.lone();
        // `record.transform` is not updated on this path, so its origin falls behind. That does no
        // harm to place_shapes, which compares only the axes, but code needing the current origin
        // here must take it from the shape.
        Vec2 origin = node.place_globally(shape.center + travel).origin;
        shape.center = origin;
        shape.bounds.position = origin - extent_of(shape);
    } else {
        // The node goes first, because place_shapes reads its global transform back.
        node.place_globally(record.transform.origin + travel);
        place_shapes(index);
    }
    // A shot on a layer nobody watches has no grid entry to move.
    if ((record.layer & active_body_layers_) != 0 || body_grid_.contains(index)) regrid(index);
}

// --- Sweeps ---

void PhysicsWorld::sweep_shape(const WorldShape& mine, int local, uint32_t id, const WorldShape& theirs, int j,
                               Vec2 motion, Sweep& best) const {
    const Record& other = records_[id];
    SweepContact contact;
    SweepOutcome outcome = narrow_phase::sweep(mine, motion, theirs, CONTACT_MARGIN, contact);
    if (outcome == SweepOutcome::miss) return;
    // At the same instant the nearer surface wins, so a tile's face beats the corner of the next
    // tile.
    bool better = best.collider == NO_INDEX || contact.t < best.contact.t ||
                  (contact.t == best.contact.t &&
                   (contact.gap < best.contact.gap || (contact.gap == best.contact.gap && other.serial < best.serial)));
    // With equal `t`, a gap of 0.1 beats 0.3, and since the gap is negative inside, the deeper of
    // two bodies wins. The serial comes last, so the order in which the grid names bodies does not
    // decide. Equal shapes of one body leave the first one found in place.
    if (!better) return;
    best.collider = id;
    best.serial = other.serial;
    best.collider_shape = j;
    best.local_shape = local;
    best.outcome = outcome;
    best.contact = contact;
}

[[gnu::noinline]] void PhysicsWorld::sweep_against(uint32_t index, uint32_t id, Vec2 motion, const Rect2& swept, Sweep& best) const {
    const Record& self = records_[index];
    const Record& other = records_[id];
    for (size_t i = 0; i < self.shapes.size(); ++i) {
        const WorldShape& mine = self.shapes[i];
        if (mine.is_none()) continue;
        // With several shapes the object's overall swept box is too generous, so each shape gets
        // its own: bounds at (0, 0) of size (10, 10) moved by (20, 0) cover (30, 10) before
        // growing.
        Rect2 mine_swept = self.shapes.size() == 1
                               ? swept
                               : mine.bounds.merge(Rect2{mine.bounds.position + motion, mine.bounds.size}).grow(SWEEP_REACH);
        for (size_t j = 0; j < other.shapes.size(); ++j) {
            const WorldShape& theirs = other.shapes[j];
            if (theirs.is_none() || !mine_swept.intersects(theirs.bounds)) continue;
            sweep_shape(mine, static_cast<int>(i), id, theirs, static_cast<int>(j), motion, best);
        }
    }
}

inline bool PhysicsWorld::sweep(uint32_t index, Vec2 motion, Sweep& best) {
    // Comes before the record is read, as placing changes its bounds and shapes.
    sync();
    const Record& self = records_[index];
    // With no shape or an empty mask nothing can be met, and move() then applies the whole motion.
    if (!self.has_bounds || self.mask == 0) return false;
    // Has to precede the grid walk: bodies on a layer nobody had asked about are not in the grid
    // until now.
    activate_bodies(self.mask);
    // The bounds over the whole move.
    const Rect2& own = self.box();
    // Bounds at (10, 10) of size (4, 4) moved by (-6, 3) give a box at (4, 10) of size (10, 7),
    // before growing.
    Rect2 swept = Rect2{own.position + Vec2{std::min(motion.x, 0.0f), std::min(motion.y, 0.0f)},
                        own.size + motion.abs()}
                      .grow(SWEEP_REACH);
    bool single = self.shapes.size() == 1;
    // Marks `best` as empty. sweep_shape takes the first contact unconditionally on seeing this,
    // so the other fields need no reset.
    best.collider = NO_INDEX;
    // Kept small so it inlines into the cell walk; only real candidates pay for a call.
    body_grid_.visit(swept, self.mask, [&](uint32_t id, const Rect2& bounds) {
        // The body may be on a layer in its own mask, so it has to skip itself.
        if (id == index || !bounds.intersects(swept)) return;
        const Record& other = records_[id];
        if (single && other.shapes.size() == 1) {
            // One shape on each side (shots against bodies): the bounds just tested are theirs.
            sweep_shape(self.shapes.lone(), 0, id, other.shapes.lone(), 0, motion, best);
        } else {
            sweep_against(index, id, motion, swept, best);
        }
    });
    return best.collider != NO_INDEX;
}

// Flattened: every shot moves once a tick, and each call in here costs it a prologue.
[[gnu::flatten]] bool PhysicsWorld::move(CollisionObject& node, uint32_t index, Vec2 motion, Sweep& hit,
                                          Vec2& travel) {
    bool collided = sweep(index, motion, hit);
    // A motion of (10, 0) stopped at t = 0.4 travels (4, 0), and the caller reports (6, 0) as
    // remainder. With no travel the node is not touched at all.
    travel = collided ? motion * hit.contact.t : motion;
    if (!travel.is_zero()) move_by(node, index, travel);
    return collided;
}

// --- Queries ---

bool PhysicsWorld::is_excluded(const Record& record, const std::vector<const CollisionObject*>& exclude) const {
    for (const CollisionObject* object : exclude) {
        if (object == record.node) return true;
    }
    return false;
}

std::optional<RayHit> PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, uint32_t mask,
                                                  const std::vector<const CollisionObject*>& exclude) {
    sync();
    // The ray is cast as a circle with point-sized bounds moved from `from` to `to` with no
    // margin, so it shares the sweep code with moving bodies.
    WorldShape probe;
    probe.kind = WorldShape::Kind::circle;
    probe.center = from;
    probe.bounds = Rect2{from, Vec2{}};
    activate_bodies(mask);
    Vec2 motion = to - from;
    // A level or upright ray spans a box with no height or width; the small growth gives it some
    // area to test against.
    Rect2 span = Rect2::from_corners(from, to).grow(0.01f);
    uint32_t best = NO_INDEX;
    uint64_t best_serial = 0;
    int best_shape = -1;
    SweepContact best_contact;
    // The walk may name a body twice; the nearest contact is the same either way.
    body_grid_.visit_segment(from, to, mask, [&](uint32_t id, const Rect2& bounds) {
        if (!bounds.intersects(span)) return;
        const Record& other = records_[id];
        if (is_excluded(other, exclude)) return;
        for (size_t j = 0; j < other.shapes.size(); ++j) {
            const WorldShape& theirs = other.shapes[j];
            if (theirs.is_none() || !theirs.bounds.grow(0.01f).intersects(span)) continue;
            SweepContact contact;
            // Only a true hit counts. A shape the ray starts in answers `inside` and is passed
            // over, and the ray can still hit something beyond it.
            if (narrow_phase::sweep(probe, motion, theirs, 0.0f, contact) != SweepOutcome::hit) continue;
            // Nearest first; at the same distance the body that joined earlier wins.
            bool better = best == NO_INDEX || contact.t < best_contact.t ||
                          (contact.t == best_contact.t && other.serial < best_serial);
            if (!better) continue;
            best = id;
            best_serial = other.serial;
            best_shape = static_cast<int>(j);
            best_contact = contact;
        }
    });
    if (best == NO_INDEX) return std::nullopt;
    return RayHit{records_[best].node, best_shape, from + motion * best_contact.t, best_contact.normal};
}

std::vector<QueryHit> PhysicsWorld::query(const WorldShape& probe, uint32_t mask, size_t max_results,
                                          const std::vector<const CollisionObject*>& exclude) {
    std::vector<QueryHit> hits;
    if (probe.is_none() || max_results == 0) return hits;
    sync();
    activate_bodies(mask);
    std::vector<std::pair<uint64_t, QueryHit>> found;
    body_grid_.visit(probe.bounds, mask, [&](uint32_t id, const Rect2& bounds) {
        // Slightly grown so that bodies just touching the probe are not lost to rounding before
        // the exact test, which counts touching.
        if (!bounds.grow(0.001f).intersects(probe.bounds)) return;
        const Record& other = records_[id];
        if (is_excluded(other, exclude)) return;
        for (size_t j = 0; j < other.shapes.size(); ++j) {
            if (narrow_phase::overlap(probe, other.shapes[j])) {
                found.push_back({other.serial, QueryHit{other.node, static_cast<int>(j)}});
                // One entry per body, naming its first overlapping shape, so a body of many shapes
                // does not use up the result limit.
                return;
            }
        }
    });
    // Sorted before the cut: if five bodies are found and two are wanted, the two that joined
    // first are returned, whatever the grid's order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t count = std::min(found.size(), max_results);
    hits.reserve(count);
    for (size_t i = 0; i < count; ++i) hits.push_back(found[i].second);
    return hits;
}

std::vector<QueryHit> PhysicsWorld::intersect_point(Vec2 point, uint32_t mask, size_t max_results,
                                                    const std::vector<const CollisionObject*>& exclude) {
    // A circle of no radius stands in for the point. Touching counts as overlap, so a point on a
    // shape's edge finds it.
    return query(WorldShape::place(Shape::circle(0.0f), Transform2D::translation(point)), mask, max_results, exclude);
}

std::vector<QueryHit> PhysicsWorld::intersect_shape(const Shape& shape, const Transform2D& transform, uint32_t mask,
                                                    size_t max_results,
                                                    const std::vector<const CollisionObject*>& exclude) {
    return query(WorldShape::place(shape, transform), mask, max_results, exclude);
}

std::vector<QueryHit> PhysicsWorld::intersect_circle(Vec2 center, float radius, uint32_t mask, size_t max_results,
                                                     const std::vector<const CollisionObject*>& exclude) {
    return query(WorldShape::place(Shape::circle(radius), Transform2D::translation(center)), mask, max_results,
                 exclude);
}

// --- Area overlaps ---

const std::vector<uint32_t>* PhysicsWorld::overlaps_of(const CollisionObject& area) const {
    uint32_t index = area.handle_;
    // An area not registered here gives null, not an empty list. Otherwise the result is the live
    // list, which changes as events are delivered and objects leave.
    if (index >= records_.size() || records_[index].node != &area) return nullptr;
    return &records_[index].overlaps;
}

// Both slots must still be occupied. The event holds weak references and both generations, so it
// can wait in a queue and be checked at delivery, and the serials, so it can be ordered after a
// record is gone.
PhysicsWorld::OverlapEvent PhysicsWorld::make_event(uint32_t area, uint32_t other) const {
    const Record& a = records_[area];
    const Record& o = records_[other];
    return OverlapEvent{WeakRef<CollisionObject>(a.node), WeakRef<CollisionObject>(o.node), area, a.generation,
                        other, o.generation, a.serial, o.serial, o.is_area};
}

void PhysicsWorld::update_area(uint32_t index, std::vector<OverlapEvent>& exits, std::vector<OverlapEvent>& enters) {
    Record& area = records_[index];
    // Left empty when the area does not monitor, has no shape or has no mask, so everything it
    // listed before turns into exits below.
    scratch_.clear();
    if (area.monitoring && area.has_bounds && area.mask != 0) {
        activate_bodies(area.mask);
        activate_areas(area.mask);
        auto visitor = [&](uint32_t id, const Rect2& bounds) {
            if (id == index || !bounds.grow(0.001f).intersects(area.box())) return;
            const Record& other = records_[id];
            for (const WorldShape& mine : area.shapes) {
                if (mine.is_none()) continue;
                for (const WorldShape& theirs : other.shapes) {
                    if (narrow_phase::overlap(mine, theirs)) {
                        scratch_.push_back(id);
                        // One overlapping pair of shapes is enough; leaving here keeps the other
                        // object from being listed again for a further pair.
                        return;
                    }
                }
            }
        };
        body_grid_.visit(area.box(), area.mask, visitor);
        area_grid_.visit(area.box(), area.mask, visitor);
        // Bodies and areas were gathered in two walks. The comparison and the merge below both
        // need them in one joining order, like the stored list.
        std::sort(scratch_.begin(), scratch_.end(),
                  [this](uint32_t a, uint32_t b) { return records_[a].serial < records_[b].serial; });
    }
    if (scratch_ == area.overlaps) return;
    // Both lists are in joining order: walk them together. The lists themselves change only as
    // each event is delivered, so they always say what listeners have been told.
    size_t i = 0, j = 0;
    const std::vector<uint32_t>& before = area.overlaps;
    while (i < before.size() || j < scratch_.size()) {
        // The lower serial goes first. Old serials {2, 5, 7} against new {2, 6, 7}: 2 is in both,
        // 5 is only in the old list and exits, 6 is only in the new one and enters, 7 is in both.
        bool take_old = j == scratch_.size() ||
                        (i < before.size() && records_[before[i]].serial < records_[scratch_[j]].serial);
        bool take_new = i == before.size() ||
                        (j < scratch_.size() && records_[scratch_[j]].serial < records_[before[i]].serial);
        if (take_old) {
            exits.push_back(make_event(index, before[i++]));
        } else if (take_new) {
            enters.push_back(make_event(index, scratch_[j++]));
        } else {
            ++i;
            ++j;
        }
    }
}

bool PhysicsWorld::pair_live(const OverlapEvent& event) const {
    if (event.area_index >= records_.size() || event.other_index >= records_.size()) return false;
    const Record& area = records_[event.area_index];
    const Record& other = records_[event.other_index];
    // A matching index is not enough: the slot may have been freed and taken again, which shows in
    // its generation.
    return area.node && area.generation == event.area_generation && other.node &&
           other.generation == event.other_generation;
}

// Looks up the area's slot without checking it, so callers test pair_live first.
bool PhysicsWorld::pair_listed(const OverlapEvent& event) const {
    const std::vector<uint32_t>& list = records_[event.area_index].overlaps;
    return std::find(list.begin(), list.end(), event.other_index) != list.end();
}

void PhysicsWorld::deliver_exit(const OverlapEvent& event) {
    // Skipped when a handler earlier in the round already removed either side (which
    // reported this exit then).
    if (!pair_live(event) || !pair_listed(event)) return;
    // Both lists are changed before the signal goes out. The handler then sees the pair as gone,
    // and if it removes either object, remove_object does not report this exit a second time.
    drop_index(records_[event.area_index].overlaps, event.other_index);
    drop_index(records_[event.other_index].seen_by, event.area_index);
    emit_exit(event);
}

void PhysicsWorld::deliver_enter(const OverlapEvent& event) {
    if (!pair_live(event) || pair_listed(event)) return;
    std::vector<uint32_t>& list = records_[event.area_index].overlaps;
    // Finds the place that keeps the list in joining order: serial 6 goes between 2 and 7.
    // Appending would break the merge on the next tick.
    auto at = std::lower_bound(list.begin(), list.end(), event.other_serial,
                               [this](uint32_t index, uint64_t serial) { return records_[index].serial < serial; });
    list.insert(at, event.other_index);
    // Recorded before the signal, so a handler that removes the object at once still gets the
    // matching exit from remove_object.
    records_[event.other_index].seen_by.push_back(event.area_index);
    emit_enter(event);
}

void PhysicsWorld::emit_exit(const OverlapEvent& event) {
    auto* area = static_cast<Area*>(event.area.get());
    CollisionObject* other = event.other.get();
    // Either side may be gone by now: remove_object sends several events in a row, and a handler
    // of an earlier one may have destroyed an object.
    if (!area || !other) return;
    // The flag was copied from the record when the event was made and picks both the signal and
    // the type that the cast relies on.
    if (event.other_is_area) {
        area->area_exited.emit(*static_cast<Area*>(other));
    } else {
        area->body_exited.emit(*static_cast<PhysicsBody*>(other));
    }
}

void PhysicsWorld::emit_enter(const OverlapEvent& event) {
    auto* area = static_cast<Area*>(event.area.get());
    CollisionObject* other = event.other.get();
    if (!area || !other) return;
    if (event.other_is_area) {
        area->area_entered.emit(*static_cast<Area*>(other));
    } else {
        area->body_entered.emit(*static_cast<PhysicsBody*>(other));
    }
}

void PhysicsWorld::after_physics_tick(double /*delta*/) {
    // Without areas not even sync() runs; changed objects stay queued for the next sweep or query.
    if (areas_.empty()) return;
    sync();
    // The buffers are borrowed for their capacity. Working on locals keeps the lists being walked
    // out of reach of handlers that call back into the world.
    std::vector<OverlapEvent> exits = std::move(exit_buffer_);
    std::vector<OverlapEvent> enters = std::move(enter_buffer_);
    exits.clear();
    enters.clear();
    // No signal is sent in this loop, so handlers cannot add or remove areas while the list is
    // walked, and each area is compared against the same state.
    for (uint32_t index : areas_) {
        // A paused area keeps its overlaps until it runs again.
        if (!records_[index].node->can_process()) continue;
        update_area(index, exits, enters);
    }
    // Exits of all areas go out before the first enter, so something passing from one area to
    // another leaves the old one first.
    for (const OverlapEvent& event : exits) deliver_exit(event);
    for (const OverlapEvent& event : enters) deliver_enter(event);
    // Drops the events' weak references now instead of holding them until the next tick, while the
    // storage is kept for reuse.
    exits.clear();
    enters.clear();
    exit_buffer_ = std::move(exits);
    enter_buffer_ = std::move(enters);
}

}  // namespace qv
