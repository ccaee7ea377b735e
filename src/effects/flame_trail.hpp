#pragma once

#include <deque>

#include "effects/ground_patch_effect.hpp"
#include "engine/scene/tree_system.hpp"

namespace qv {

class AnimatedSprite;
class SceneTree;

// A small patch of fire. Dashes and fire arrows drop one a tick, so at most 250 burn at a time
// (180 while frames are slow): a new one over the cap makes the oldest fade out at once.
class FlameTrail final : public GroundPatchEffect {
public:
    static constexpr const char* PATH = "effects/FlameTrail";
    static constexpr float HIT_RADIUS = 11.0f;
    static constexpr size_t MAX_LIVE = 250;
    static constexpr size_t MAX_LIVE_SLOW = 180;
    static constexpr double MAX_START_OFFSET = 1.7;

    // The live flame patches of one tree, oldest first.
    class Registry final : public TreeSystem {
    public:
        explicit Registry(SceneTree&) {}
        void add(FlameTrail& trail, size_t limit);
        size_t live_count() const;

    private:
        std::deque<WeakRef<FlameTrail>> _trail_refs;
    };

    FlameTrail();

protected:
    void ready() override;
    void _hurt_enemy(Enemy& target) override;
    bool _spares_player(Player& target) const override;
    void _apply_hostile_look() override;
    void _apply_friendly_look() override;

private:
    AnimatedSprite* flame_ = nullptr;
};

}  // namespace qv
