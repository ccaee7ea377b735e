#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/catalog.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/player_harness.hpp"

namespace qv::test {

// An enemy whose steps and hooks a test writes, and which notes what happened when.
class ScriptedEnemy : public Enemy {
public:
    struct Event {
        std::string what;
        double at;
    };

    std::vector<Event> events;
    std::function<void(ScriptedEnemy&, int)> on_new_phase;
    std::function<void(ScriptedEnemy&)> on_placement;
    double now = 0.0;

    // A step action that notes its name.
    EnemyPattern::Action note(std::string what) {
        // The name is copied and the time is read when the action runs, so one note can log many
        // moments. It holds a bare pointer to the enemy and must not outlive it.
        return [this, what] { events.push_back({what, now}); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const Event& event : events) list.push_back(event.what);
        return list;
    }
    using Enemy::_aleatory_position;
    using Enemy::_set_move_state;

protected:
    void process(double delta) override {
        // The clock moves before the base class runs, so whatever happens in a frame is stamped
        // with the time at that frame's end.
        now += delta;
        Enemy::process(delta);
    }
    void _on_new_phase(int phase) override {
        // Logged before the callback, so anything the callback notes comes after it.
        events.push_back({"phase " + std::to_string(phase), now});
        if (on_new_phase) on_new_phase(*this, phase);
    }
    void _on_placement() override {
        events.push_back({"placed", now});
        if (on_placement) on_placement(*this);
    }
};

// A stand-in scene under a pending path for the length of a test; follow assists where the
// library hands them over.
class StandIns {
public:
    StandIns(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            std::string name = path;
            // Keeps what follows the last slash, as tests count nodes by name. Without a slash,
            // rfind gives npos, npos + 1 wraps to 0 and the whole path is kept.
            name = name.substr(name.rfind('/') + 1);
            assets().add_scene(path, [name]() -> std::unique_ptr<Node> {
                auto node = make_node<BaseFollowAssist>();
                node->set_name(name);
                return node;
            });
        }
    }
    ~StandIns() {
        assets().clear();
        register_catalog(assets());
    }
};

// Players and enemies in the walled test arena (1000 x 800) with the game's services.
class EnemyTest : public ::testing::Test {
protected:
    EnemyTest() { harness.arena().arena_borders = Rect2(0, 0, 1000, 800); }

    // The type_identity_t keeps T from being deduced from setup, which lets a plain lambda be
    // passed. Setup runs before the enemy enters the tree, so its placement already sees the
    // settings.
    template <typename T = ScriptedEnemy>
    T* add_enemy(Vec2 position, std::function<void(std::type_identity_t<T>&)> setup = {}) {
        auto enemy = make_node<T>();
        enemy->set_position(position);
        if (setup) setup(*enemy);
        T* placed = harness.arena().add_child(std::move(enemy));
        harness.arena().enemies.emplace_back(placed);
        return placed;
    }

    // Counts the deaths the hub hears, by enemy.
    struct DeathLog : Lifetime {
        // Pointers are compared and not followed, so an enemy can still be counted after it has
        // been freed.
        std::vector<const Enemy*> enemies;
        size_t count(const Enemy* enemy) const {
            size_t n = 0;
            for (const Enemy* listed : enemies) n += listed == enemy ? 1 : 0;
            return n;
        }
    };
    std::unique_ptr<DeathLog> watch_deaths() {
        auto log = std::make_unique<DeathLog>();
        DeathLog* raw = log.get();
        event_bus().enemy_death.connect(raw, [raw](Vec2, Enemy& enemy) { raw->enemies.push_back(&enemy); });
        return log;
    }

    size_t effects_named(const std::string& name) {
        size_t n = 0;
        for (const auto& child : harness.arena().effects().get_children()) n += child->get_name() == name ? 1 : 0;
        return n;
    }

    PlayerHarness harness;
};

}  // namespace qv::test
