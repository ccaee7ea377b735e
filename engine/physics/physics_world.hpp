#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/physics/narrow_phase.hpp"
#include "engine/physics/query_results.hpp"
#include "engine/physics/spatial_grid.hpp"
#include "engine/physics/world_shape.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/tree_system.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Area;
class CollisionObject;
class SceneTree;
class Shape;

// The collision world of one tree (`tree.system<PhysicsWorld>()`): every placed CollisionObject's
// shapes in world pixels, one grid for bodies and one for detectable areas (each entry with its
// layers), swept moves, queries, and area overlaps updated after each physics tick.
// Queries see bodies only and answer in the objects' order of joining the world; they may be
// made at any time, from anywhere.
class PhysicsWorld : public TreeSystem, public Lifetime {
public:
    // How far short of a contact a sweep stops.
    static constexpr float CONTACT_MARGIN = 0.08f;
    static constexpr size_t DEFAULT_MAX_RESULTS = 32;

    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest body on the segment. A body the ray starts inside is not hit.
    std::optional<RayHit> intersect_ray(Vec2 from, Vec2 to, uint32_t mask,
                                        const std::vector<const CollisionObject*>& exclude = {});
    std::vector<QueryHit> intersect_point(Vec2 point, uint32_t mask, size_t max_results = DEFAULT_MAX_RESULTS,
                                          const std::vector<const CollisionObject*>& exclude = {});
    // Bodies overlapping `shape` placed by `transform`, one answer per body (its first
    // overlapping shape), the first `max_results` in joining order.
    std::vector<QueryHit> intersect_shape(const Shape& shape, const Transform2D& transform, uint32_t mask,
                                          size_t max_results = DEFAULT_MAX_RESULTS,
                                          const std::vector<const CollisionObject*>& exclude = {});
    std::vector<QueryHit> intersect_circle(Vec2 center, float radius, uint32_t mask,
                                           size_t max_results = DEFAULT_MAX_RESULTS,
                                           const std::vector<const CollisionObject*>& exclude = {});

    size_t get_object_count() const { return live_count_; }

    void after_physics_tick(double delta) override;

private:
    friend class CollisionObject;
    friend class PhysicsBody;
    friend class Area;

    static constexpr uint32_t NO_INDEX = UINT32_MAX;
    // How far past its swept box a sweep looks (the margin and a little more).
    static constexpr float SWEEP_REACH = CONTACT_MARGIN + 0.05f;

    // A record's placed shapes. A lone one (most objects) sits in the record itself, so a move
    // finds it with the record; more live in a list of their own.
    class PlacedShapes {
    public:
        size_t size() const { return count_; }
        WorldShape* begin() { return count_ > 1 ? many_.data() : &one_; }
        WorldShape* end() { return begin() + count_; }
        const WorldShape* begin() const { return count_ > 1 ? many_.data() : &one_; }
        const WorldShape* end() const { return begin() + count_; }
        WorldShape& operator[](size_t i) { return begin()[i]; }
        const WorldShape& operator[](size_t i) const { return begin()[i]; }
        // The shape of a record with just one, read without asking how many.
        WorldShape& lone() { return one_; }
        const WorldShape& lone() const { return one_; }
        // What the shapes held before is to be placed afresh.
        void resize(size_t count) {
            if (count > 1) {
                many_.resize(count);
            } else {
                many_.clear();
            }
            count_ = static_cast<uint32_t>(count);
        }
        void clear() { resize(0); }

    private:
        uint32_t count_ = 0;
        WorldShape one_;
        std::vector<WorldShape> many_;
    };

    // What a move of a lone circle or box reads (a shot's, every tick) sits in the first cache
    // line; the node comes from the mover.
    struct alignas(64) Record {
        uint32_t layer = 0;
        uint32_t mask = 0;
        bool is_area = false;
        bool dirty = false;
        bool has_bounds = false;
        // One circle or box, centred on the origin: a move just carries it along, and its centre
        // and bounds stand for the record's origin and bounds (see box()).
        bool follows_origin = false;
        PlacedShapes shapes;
        CollisionObject* node = nullptr;  // nullptr: a free slot
        // The global transform as of the last placing; its origin is left behind by moves of a
        // record that follows its origin.
        Transform2D transform;
        Rect2 bounds;
        bool monitoring = false;
        bool monitorable = false;
        // False when the shapes must be placed afresh (not just moved along).
        bool placed = false;
        uint64_t serial = 0;
        uint32_t generation = 0;
        // For an area: what it overlaps, in joining order.
        std::vector<uint32_t> overlaps;
        // The areas whose overlaps list this object.
        std::vector<uint32_t> seen_by;

        // The bounds of all the shapes.
        const Rect2& box() const { return follows_origin ? shapes.lone().bounds : bounds; }
    };

    struct Sweep {
        uint32_t collider = NO_INDEX;
        uint64_t serial = 0;
        int collider_shape = -1;
        int local_shape = -1;
        SweepOutcome outcome = SweepOutcome::miss;
        SweepContact contact;
    };

    struct OverlapEvent {
        WeakRef<CollisionObject> area;
        WeakRef<CollisionObject> other;
        uint32_t area_index;
        uint32_t area_generation;
        uint32_t other_index;
        uint32_t other_generation;
        uint64_t area_serial;
        uint64_t other_serial;
        bool other_is_area;
    };

    // From CollisionObject.
    void add_object(CollisionObject& node);
    void remove_object(CollisionObject& node, bool report);
    void mark_dirty(uint32_t index);
    void refresh_filter(uint32_t index);
    void refresh_shapes(uint32_t index);

    // From PhysicsBody: sweeps, then moves the body (`node`) by `travel`, up to the contact if any.
    bool move(CollisionObject& node, uint32_t index, Vec2 motion, Sweep& hit, Vec2& travel);
    // The two halves of a move, inline in it (physics_world.cpp): a call each costs per shot.
    inline bool sweep(uint32_t index, Vec2 motion, Sweep& best);
    // Moves a body by `travel` after its sweep, and its shapes with it.
    inline void move_by(CollisionObject& node, uint32_t index, Vec2 travel);
    void sweep_against(uint32_t index, uint32_t id, Vec2 motion, const Rect2& swept, Sweep& best) const;
    // Keeps the contact with `theirs`, shape `j` of `id`, when it comes before the best so far.
    void sweep_shape(const WorldShape& mine, int local, uint32_t id, const WorldShape& theirs, int j, Vec2 motion,
                     Sweep& best) const;
    // From Area.
    const std::vector<uint32_t>* overlaps_of(const CollisionObject& area) const;
    CollisionObject* node_at(uint32_t index) const { return records_[index].node; }

    void sync();
    void refresh(uint32_t index);
    void place_shapes(uint32_t index);
    void regrid(uint32_t index);
    // Starts filing the bodies (or areas) on the layers of `layers` that nothing has read yet.
    void activate_bodies(uint32_t layers) {
        if (layers & ~active_body_layers_) activate_more(false, layers);
    }
    void activate_areas(uint32_t layers) {
        if (layers & ~active_area_layers_) activate_more(true, layers);
    }
    void activate_more(bool areas, uint32_t layers);
    bool is_excluded(const Record& record, const std::vector<const CollisionObject*>& exclude) const;
    std::vector<QueryHit> query(const WorldShape& probe, uint32_t mask, size_t max_results,
                                const std::vector<const CollisionObject*>& exclude);
    void update_area(uint32_t index, std::vector<OverlapEvent>& exits, std::vector<OverlapEvent>& enters);
    OverlapEvent make_event(uint32_t area, uint32_t other) const;
    bool pair_live(const OverlapEvent& event) const;
    bool pair_listed(const OverlapEvent& event) const;
    void deliver_exit(const OverlapEvent& event);
    void deliver_enter(const OverlapEvent& event);
    void emit_exit(const OverlapEvent& event);
    void emit_enter(const OverlapEvent& event);

    std::vector<Record> records_;
    std::vector<uint32_t> free_slots_;
    std::vector<uint32_t> dirty_;
    // Areas, in joining order.
    std::vector<uint32_t> areas_;
    SpatialGrid body_grid_;
    // Detectable areas only.
    SpatialGrid area_grid_;
    // An object is filed only once a sweep, query or area has looked at one of its layers: shots
    // on layers nobody watches cost no grid upkeep.
    uint32_t active_body_layers_ = 0;
    uint32_t active_area_layers_ = 0;
    std::vector<uint32_t> scratch_;
    std::vector<OverlapEvent> exit_buffer_;
    std::vector<OverlapEvent> enter_buffer_;
    uint64_t next_serial_ = 0;
    size_t live_count_ = 0;
};

}  // namespace qv
