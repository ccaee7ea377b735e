/*
 * Builds weapons and players inside a test arena and collects the projectiles found there. A test
 * makes a weapon, lets time pass with frames() and reads shots(). The nodes belong to the tree
 * once they are added, so the returned pointers are borrowed and end with their node.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/asset_registry.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "support/arena_world.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"

namespace qv::test {

// The arena world with weapons and a player record on demand.
class WeaponFixture : public ::testing::Test {
protected:
    WeaponFixture() : arena_(&world_.arena()), clock_(world_.clock()) {}

    // A weapon under `parent` (the arena by default) with the basic emitter.
    ModularWeapon* make_weapon(Node* parent = nullptr, const std::string& configuration = STRAIGHT_1_CONFIGURATION,
                               const std::vector<std::string>& motions = {"weapon/ProjectileMotions/StraightMotion"}) {
        auto weapon = make_node<ModularWeapon>();
        weapon->set_emitter_configuration(configuration);
        weapon->set_projectile_emitter(BasicEmitter::PATH);
        for (const auto& motion : motions) weapon->add_motion(motion);
        Node* holder = parent ? parent : arena_;
        return holder->add_child(std::move(weapon));
    }

    // The first player of the run.
    Player* make_player(Vec2 position = {500, 400}) {
        // The handle below is for player number 1, so the first record has to exist by then. A
        // second call makes another player on the same record.
        record();
        auto player = make_node<Player>();
        player->state = PlayerStateHandle::for_player_number(1);
        player->set_position(position);
        return arena_->add_child(std::move(player));
    }

    // A snapshot in child order: children of other types are skipped, and shots fired later need a
    // new call.
    std::vector<Projectile*> shots() {
        std::vector<Projectile*> list;
        for (const auto& child : arena_->projectiles().get_children()) {
            if (auto* shot = dynamic_cast<Projectile*>(child.get())) list.push_back(shot);
        }
        return list;
    }

    void frames(int count) { world_.frames(count); }
    SceneTree& tree() { return world_.tree(); }

    // The first player's record, made on first use.
    PlayerState& record() {
        // An existing first record is returned as it stands, so values a test sets beforehand are
        // kept by make_player().
        auto& players = world_.services().game().state.players;
        if (players.empty()) players.emplace_back();
        return players.front();
    }

    // Stays declared first: members are initialized in declaration order, and arena_ and clock_
    // are taken from it.
    ArenaWorld world_;
    TestArena* arena_;
    ManualClock& clock_;
};

}  // namespace qv::test
