#pragma once

#include <deque>
#include <map>
#include <vector>

#include "content/catalog.hpp"
#include "entities/enemies/enemy_hit.hpp"
#include "support/test_arena.hpp"
#include "weapon_fixture.hpp"

namespace qv::test {

// An enemy that records its hits and never dies of them.
class CountingEnemy : public TestEnemy {
public:
    explicit CountingEnemy(float radius = 12.0f) : TestEnemy(radius) {}
    void hurt(const EnemyHit& hit) override { hits.push_back(hit); }
    std::vector<EnemyHit> hits;
};

// The arena with the catalog, and a log of what each weapon reports.
class ImpactFixture : public WeaponFixture {
protected:
    ImpactFixture() { register_catalog(assets()); }

    CountingEnemy* add_enemy(Vec2 at, Node* parent = nullptr) {
        auto enemy = make_node<CountingEnemy>();
        enemy->set_position(at);
        Node* holder = parent ? parent : arena_;
        return holder->add_child(std::move(enemy));
    }

    // Every report of the weapon, body by body.
    struct Log {
        std::map<const Node2D*, std::vector<int>> by_body;
        int total() const {
            int count = 0;
            for (const auto& entry : by_body) count += static_cast<int>(entry.second.size());
            return count;
        }
        size_t of(const Node2D* body) const {
            auto found = by_body.find(body);
            return found == by_body.end() ? 0u : found->second.size();
        }
    };

    Log& listen(ModularWeapon& weapon) {
        logs_.emplace_back();
        Log* log = &logs_.back();
        weapon.damaged.connect(nullptr, [log](Node2D& body, int amount) { log->by_body[&body].push_back(amount); });
        return *log;
    }

    // A weapon owned by a player (null: an ownerless one), a standing enemy, or a virused one.
    ModularWeapon* player_weapon() {
        auto* weapon = make_weapon();
        weapon->player = make_player({50, 50});
        return weapon;
    }

    std::deque<Log> logs_;
};

}  // namespace qv::test
