#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/catalog.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/player/player.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "support/test_arena.hpp"
#include "support/tree_harness.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"

namespace qv::test {

// A walled arena with the game's services, a hand-moved clock and weapons on demand.
class WeaponFixture : public ::testing::Test {
protected:
    WeaponFixture() : services_(data_.path()), clock_(10'000) {
        register_catalog(assets());
        Projectile::reset_player_shot_registry();
        arena_ = harness_.add(make_node<TestArena>());
    }
    ~WeaponFixture() override { Projectile::reset_player_shot_registry(); }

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

    Player* make_player(Vec2 position = {500, 400}) {
        auto player = make_node<Player>();
        player->state = &record_;
        player->set_position(position);
        return arena_->add_child(std::move(player));
    }

    std::vector<Projectile*> shots() {
        std::vector<Projectile*> list;
        for (const auto& child : arena_->projectiles().get_children()) {
            if (auto* shot = dynamic_cast<Projectile*>(child.get())) list.push_back(shot);
        }
        return list;
    }

    // Frames of 1/60 s, physics at 60 ticks a second, with the clock following.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.advance_msec(16);
            harness_.tree().frame(1.0 / 60.0);
        }
    }

    DataDirScope data_;
    AudioServer audio_;
    HeadlessAudio audio_device_{audio_};
    Services services_;
    ManualClock clock_;
    TreeHarness harness_;
    TestArena* arena_ = nullptr;
    PlayerState record_;
};

}  // namespace qv::test
