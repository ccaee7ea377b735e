/*
 * Drives bombs through a simulated arena, by key presses and by placing them directly, and checks
 * how they are kicked, slide, bounce, go off and raise skeletons. Blasts of a weapon reach the
 * tests through a logging impact that appends to one static list, which the fixture empties before
 * each test. A bomb is deleted when it goes off, so the tests that let a fuse run out hold it by
 * weak reference. The last test covers an emitter that fires no projectile but still counts as a
 * shot and a miss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/catalog.hpp"
#include "engine/physics/area.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/bomb_effect.hpp"
#include "weapon/projectile_emitters/bomb_emitter.hpp"
#include "weapon/projectile_emitters/immediate_miss_emitter.hpp"
#include "weapon/projectile_impact.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

struct Trigger {
    Vec2 location;
    bool missed;
};

// The registry builds the impact from a path, so the impact has no pointer to the fixture; this
// static list, which outlives both, is where they meet. Entries stay until someone clears them.
std::vector<Trigger>& triggers() {
    static std::vector<Trigger> list;
    return list;
}

// Stands in for the bomb's blast: records where it went off.
class BlastLog : public ResourceOf<BlastLog, ProjectileImpact> {
public:
    void trigger(Vec2 location, ModularWeapon&, bool missed, Node2D*, bool) override {
        triggers().push_back({location, missed});
    }
};

constexpr const char* BLAST_LOG = "test/BlastLog";

class BombTest : public ::testing::Test {
protected:
    BombTest() {
        triggers().clear();
        // The registry may still hold the path from an earlier test, so it is added only when
        // absent.
        if (!assets().has(BLAST_LOG)) assets().add_resource(BLAST_LOG, [] { return std::make_unique<BlastLog>(); });
    }

    // Finds the bombs among the arena's effects. The pointers are borrowed and dangle once a bomb
    // has gone off.
    std::vector<BombEffect*> bombs() {
        std::vector<BombEffect*> list;
        for (const auto& child : harness.arena().effects().get_children()) {
            if (auto* bomb = dynamic_cast<BombEffect*>(child.get())) list.push_back(bomb);
        }
        return list;
    }

    // A bomb of its own weapon, without an owner, placed at once.
    BombEffect* place_bomb(Vec2 at, Player* player = nullptr, Enemy* enemy = nullptr) {
        auto bomb = make_node<BombEffect>();
        bomb->player = player;
        bomb->enemy = enemy;
        bomb->set_position(at);
        return harness.arena().effects().add_child(std::move(bomb));
    }

    // Holds the key for the given time, then runs two more frames so that the release has been
    // processed before the caller looks.
    void walk(Key key, double seconds) {
        harness.press_key(key);
        harness.step(seconds);
        harness.release_key(key);
        harness.frames(2);
    }

    PlayerHarness harness;
};

TEST_F(BombTest, APlayersBombIsKickedOnceSteppedOffAndGoesOffAtItsFuseEndWhereItRests) {
    // Two in stock, so that the single drop below leaves 1 and counts 1 as used.
    harness.services().game().state.nb_bombs = 2;
    Player* player = harness.add_player({}, {500, 400});
    player->get_bomb_weapon().add_impact(BLAST_LOG);
    harness.frames(1);
    // Press and release both come before the next frame, so the tap has to be caught by the one
    // frame that follows.
    harness.press_key(Key::q);
    harness.release_key(Key::q);
    harness.frames(1);
    ASSERT_EQ(bombs().size(), 1u);
    WeakRef<BombEffect> bomb = bombs().front();
    EXPECT_TRUE(bomb->get_global_position().is_equal_approx({500, 400}));
    EXPECT_EQ(bomb->player.get(), player);

    // The bomb appears under its dropper, so walking off it must not count as a kick. Once the
    // player is clear, is_first_body turns false and the next contact may kick.
    walk(Key::d, 0.4);
    EXPECT_TRUE(bomb->get_kick_motion().is_zero()) << "its dropper walks off without kicking it";
    EXPECT_FALSE(bomb->is_first_body());
    // Back into it, walking left: it slides left at the kick speed.
    harness.press_key(Key::a);
    // How many frames the way back takes is not fixed, so this polls for the first motion and
    // gives up after 60 frames, a second.
    for (int frame = 0; frame < 60 && bomb->get_kick_motion().is_zero(); ++frame) harness.frames(1);
    harness.release_key(Key::a);
    EXPECT_NEAR(bomb->get_kick_motion().length(), BombEffect::KICK_SPEED, 15.0);
    EXPECT_LT(bomb->get_kick_motion().x, 0.0f);

    Vec2 last_position = bomb->get_global_position();
    double lifetime = 0.0;
    // The position is read before each frame, because after the frame that sets the bomb off there
    // is nothing left to ask. The 5 s cap ends the loop if the fuse never does.
    while (bomb.is_valid() && lifetime < 5.0) {
        last_position = bomb->get_global_position();
        harness.frames(1);
        lifetime += 1.0 / 60.0;
    }
    EXPECT_FALSE(bomb.is_valid()) << "gone with its blast";
    EXPECT_LT(last_position.x, 480.0f) << "it slid before it went off";
    ASSERT_EQ(triggers().size(), 1u) << "the blast runs once";
    EXPECT_TRUE(triggers()[0].missed);
    // The recorded position can be one frame old, so the blast may lie one frame of sliding
    // further on: the kick speed over 60, plus 0.1 for rounding.
    EXPECT_LT(triggers()[0].location.distance_to(last_position), BombEffect::KICK_SPEED / 60.0 + 0.1)
        << "where it was when it went off";
    EXPECT_EQ(harness.services().game().state.nb_bombs, 1);
    EXPECT_EQ(harness.services().game().state.used_bombs, 1);
}

TEST_F(BombTest, TheFuseSetsTheDelay) {
    BombEffect* placed = place_bomb({300, 300});
    WeakRef<BombEffect> bomb = placed;
    std::vector<Vec2> blasts;
    // This bomb comes from no emitter, so its blast is read from its own signal and not from the
    // logged impacts.
    placed->exploded.connect(nullptr, [&](Vec2 at) { blasts.push_back(at); });
    // The bomb is still there 0.05 s short of its fuse; the 0.1 s after that carries it 0.05 s
    // past the end.
    harness.step(BombEffect::FUSE_DURATION - 0.05);
    EXPECT_TRUE(bomb.is_valid());
    harness.step(0.1);
    EXPECT_FALSE(bomb.is_valid());
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_TRUE(blasts[0].is_equal_approx({300, 300}));
}

TEST_F(BombTest, StandingStillOnABombOrTouchingASpectralEnemysBombKicksNothing) {
    Player* player = harness.add_player({}, {500, 400});
    auto* enemy = harness.add_enemy({100, 100});
    // Placed under the player although the enemy owns it, so that the first walk merely steps off
    // it.
    BombEffect* bomb = place_bomb({500, 400}, nullptr, enemy);
    harness.frames(2);
    walk(Key::d, 0.4);
    ASSERT_FALSE(bomb->is_first_body());

    // Put back on it without moving.
    player->set_global_position({500, 400});
    // The bomb has already been stepped off, so being its first body no longer protects it here;
    // what keeps it still is that the player does not move.
    harness.frames(3);
    EXPECT_TRUE(bomb->get_kick_motion().is_zero()) << "no movement, no kick";
    walk(Key::d, 0.4);

    enemy->set_spectral(true);
    harness.frames(2);
    // With the players' bit out of the mask the kick area does not detect the player at all.
    EXPECT_FALSE(bomb->kick_area().get_collision_mask() & layer_bit(CollisionLayers::PLAYERS));
    // The player stands to the right of the bomb after the last walk, so going left leads over it,
    // and the walk right at the end leads back into it.
    walk(Key::a, 0.5);
    EXPECT_TRUE(bomb->get_kick_motion().is_zero()) << "a spectral enemy's bomb lets players through";

    enemy->set_spectral(false);
    harness.frames(2);
    walk(Key::d, 0.5);
    EXPECT_FALSE(bomb->get_kick_motion().is_zero()) << "kickable again once its enemy is solid";
}

TEST_F(BombTest, AKickedBombSlowsToRestAndBouncesOffWalls) {
    // Starts 60 units short of the right wall at x = 1000, near enough for a kicked bomb to reach
    // it and turn back within half a second.
    Player* player = harness.add_player({}, {940, 400});
    BombEffect* bomb = place_bomb({940, 400}, player);
    harness.frames(2);
    walk(Key::a, 0.3);
    harness.press_key(Key::d);
    for (int frame = 0; frame < 60 && bomb->get_kick_motion().is_zero(); ++frame) harness.frames(1);
    harness.release_key(Key::d);
    ASSERT_GT(bomb->velocity.x, 0.0f);
    // A fresh fuse, so it outlives the whole slide.
    bomb->animation_player().seek(0.0);
    harness.step(0.5);
    EXPECT_LT(bomb->velocity.x, 0.0f) << "back from the right wall";
    EXPECT_LT(bomb->get_global_position().x, 1000.0f - BombEffect::RADIUS);
    bomb->animation_player().seek(0.0);
    WeakRef<BombEffect> alive = bomb;
    // Rewinding the fuse does not restart the slide: the 0.5 s stepped above already count towards
    // the slowdown, so only the remainder is stepped here.
    harness.step(BombEffect::KICK_SLOWDOWN - 0.5);
    ASSERT_TRUE(alive.is_valid());
    EXPECT_TRUE(bomb->get_kick_motion().is_zero()) << "at rest 2 s after the kick";
    Vec2 rest = bomb->get_global_position();
    harness.frames(5);
    ASSERT_TRUE(alive.is_valid());
    EXPECT_TRUE(bomb->get_global_position().is_equal_approx(rest));
}

TEST_F(BombTest, EachBlastOfAPlayersBombRaisesASkeletonForTheSkeletonCharacterUpToThirty) {
    // Puts a bare assist with a known name under the emitter's path, so that skeletons can be
    // counted by name among the arena's entities.
    assets().add_scene(BombEmitter::SKELETON_ASSIST_PATH, [] {
        auto skeleton = make_node<BaseFollowAssist>();
        skeleton->set_name("SkeletonAssist");
        return skeleton;
    });
    PlayerState record;
    record.add_item_id(item_id_v<SkeletonItem>);
    record.nb_skeleton_assists = 28;
    Player* player = harness.add_player(record, {500, 400});
    harness.frames(1);
    auto& emitter = dynamic_cast<BombEmitter&>(*player->get_bomb_weapon().get_child(0));
    auto skeletons = [&] {
        size_t n = 0;
        for (const auto& child : harness.arena().entities().get_children()) n += child->get_name() == "SkeletonAssist";
        return n;
    };
    // The skeletons counted already come with the player.
    const size_t before = skeletons();
    // The handler is called directly, so no bomb or fuse takes part. Starting from 28, three
    // blasts would make 31; the cap of 30 lets two through, hence two new skeletons.
    for (int blast = 0; blast < 3; ++blast) emitter._on_exploded({600, 300});
    harness.frames(2);
    EXPECT_EQ(player->state->nb_skeleton_assists, BombEmitter::MAX_SKELETON_ASSISTS);
    EXPECT_EQ(skeletons(), before + 2);

    // An enemy's bomb weapon raises none.
    auto* enemy = harness.add_enemy({100, 100});
    auto weapon = make_node<ModularWeapon>();
    weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
    weapon->set_projectile_emitter(BombEmitter::PATH);
    ModularWeapon* enemy_weapon = enemy->add_child(std::move(weapon));
    // Set far below the cap, so that a missing skeleton is due to the weapon's owner and not to a
    // full count.
    player->state->nb_skeleton_assists = 0;
    dynamic_cast<BombEmitter&>(*enemy_weapon->get_child(0))._on_exploded({600, 300});
    harness.frames(2);
    EXPECT_EQ(player->state->nb_skeleton_assists, 0);
    EXPECT_EQ(skeletons(), before + 2);

    assets().clear();
    register_catalog(assets());
}

TEST_F(BombTest, AnImmediateMissIsAMissWhereTheEmitterStandsAndStillAShot) {
    for (bool with_impact : {true, false}) {
        SCOPED_TRACE(with_impact ? "with an impact" : "without impacts");
        // The fixture clears the list once per test, but this loop needs it empty in each round.
        triggers().clear();
        auto weapon = make_node<ModularWeapon>();
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon->set_projectile_emitter(ImmediateMissEmitter::PATH);
        if (with_impact) weapon->add_impact(BLAST_LOG);
        weapon->set_position({250, 350});
        ModularWeapon* placed = harness.arena().add_child(std::move(weapon));
        int shots = 0;
        placed->on_projectile_shoot.connect(nullptr, [&] { ++shots; });
        // No time passes between the two calls, so an emitter that waits between shots would
        // refuse the second.
        placed->shoot(0.0, {1, 0});
        placed->shoot(0.0, {1, 0});
        EXPECT_EQ(shots, 2) << "unpaced, and a shot each time";
        EXPECT_EQ(harness.arena().projectile_count(), 0u);
        ASSERT_EQ(triggers().size(), with_impact ? 2u : 0u);
        for (const Trigger& trigger : triggers()) {
            EXPECT_TRUE(trigger.missed);
            EXPECT_TRUE(trigger.location.is_equal_approx({250, 350}));
        }
        // The frame lets the queued removal happen, so this weapon is out of the arena before the
        // next round.
        placed->queue_free();
        harness.frames(1);
    }
}

}  // namespace
}  // namespace qv
