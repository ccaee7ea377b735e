/*
 * Sets off projectile impacts, mostly by calling trigger() directly instead of flying a shot, and
 * checks whom the resulting effects strike, when and for how much. The arguments of trigger() are
 * the place, the weapon, whether the shot missed, the struck body and whether the shot was hidden.
 * Effects appear among the arena's effect nodes once deferred work or a frame has run, so tests
 * advance time before looking for them. Damage is read from the log that listen() attaches to a
 * weapon, which therefore has to be called before the strikes it should record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/black_hole.hpp"
#include "effects/poison_puddle.hpp"
#include "engine/core/math.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "impact_fixture.hpp"
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"
#include "weapon/projectile_impacts/divine_retribution.hpp"
#include "weapon/projectile_impacts/duck_raid.hpp"
#include "weapon/projectile_impacts/explosion.hpp"
#include "weapon/projectile_impacts/fragmentation.hpp"
#include "weapon/projectile_impacts/lightning_zone.hpp"
#include "weapon/projectile_impacts/projectile_impacts.hpp"
#include "weapon/projectile_impacts/shockwave.hpp"

namespace qv {
namespace {

using test::CountingEnemy;
using test::ImpactFixture;

enum class Owner { player, enemy, virused_enemy, spectral_enemy };

// The switch covers every enumerator; the last return serves only a value outside them and gives
// each path a result.
const char* name_of(Owner owner) {
    switch (owner) {
        case Owner::player: return "player";
        case Owner::enemy: return "enemy";
        case Owner::virused_enemy: return "virused enemy";
        case Owner::spectral_enemy: return "spectral enemy";
    }
    return "?";
}

class ProjectileImpactsTest : public ImpactFixture {
protected:
    // A weapon of the given side; its owner stands far from where the tests strike.
    ModularWeapon* weapon_of(Owner owner) {
        if (owner == Owner::player) return player_weapon();
        auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
        enemy->set_position({900, 700});
        // Only apply_virus is named, so the other fields of the hurt data keep their defaults. The
        // virus arrives through hurt() instead of a flag set by hand.
        if (owner == Owner::virused_enemy) enemy->hurt({.apply_virus = true});
        if (owner == Owner::spectral_enemy) enemy->set_spectral(true);
        return make_weapon(enemy);
    }

    // Returns a snapshot of non-owning pointers, picked by type. Freeing effects while looping
    // over it is fine, but the pointers must not be used after the frame that removes the nodes.
    template <typename T>
    std::vector<T*> effects_of() {
        std::vector<T*> list;
        for (const auto& child : arena_->effects().get_children()) {
            if (auto* effect = dynamic_cast<T*>(child.get())) list.push_back(effect);
        }
        return list;
    }
};

// Where a blast strikes, whom by side, and how much: once per body, the struck body spared.
TEST_F(ProjectileImpactsTest, AnExplosionStrikesTheOtherSideOnceAndSparesTheStruckBody) {
    // A virused enemy counts as being on the player's side, and a spectral one strikes nobody.
    struct Case {
        Owner owner;
        bool strikes_enemy;
        bool strikes_player;
    } cases[] = {
        {Owner::player, true, false},
        {Owner::enemy, false, true},
        {Owner::virused_enemy, true, false},
        {Owner::spectral_enemy, false, false},
    };
    for (const Case& c : cases) {
        // The logs are shared between cases, so the previous case's strikes are dropped before new
        // bodies are counted.
        ImpactFixture::logs_.clear();
        ModularWeapon* weapon = weapon_of(c.owner);
        // A player's weapon already has its player, who is reused; the other owners need one made.
        // Either way the player stands 25 px below the blast.
        Player* player = c.owner == Owner::player ? weapon->player.get() : make_player({500, 425});
        player->set_position({500, 425});
        // Both enemies stand 20 px from the blast, one on each side. Only being passed as the
        // struck body tells them apart, so distance cannot explain why one is spared.
        CountingEnemy* near = add_enemy({520, 400});
        CountingEnemy* struck = add_enemy({480, 400});
        auto& log = listen(*weapon);
        ExplosionImpact impact;
        impact.trigger({500, 400}, *weapon, false, struck, false);
        frames(20);
        EXPECT_EQ(log.of(near), c.strikes_enemy ? 1u : 0u) << name_of(c.owner);
        // The amount is read only where a strike is expected, because the list for an unstruck
        // body has no first element.
        if (c.strikes_enemy) {
            EXPECT_EQ(log.by_body[near][0], 300) << name_of(c.owner);
        }
        EXPECT_EQ(log.of(player), c.strikes_player ? 1u : 0u) << name_of(c.owner);
        EXPECT_EQ(log.of(struck), 0u) << name_of(c.owner) << ": the body the shot struck takes only the shot";
        // With the 20 frames before, a full second has passed, by which time the explosion has to
        // be gone.
        frames(40);
        EXPECT_TRUE(effects_of<Explosion>().empty()) << "freed when its animation ends";
        // The next case strikes the same spot, so these bodies must be out of the arena first; the
        // frame after queue_free() sees to that.
        for (Node* node : std::vector<Node*>{near, struck, weapon}) node->queue_free();
        frames(1);
    }
}

TEST_F(ProjectileImpactsTest, MissesSetOffOnlyImpactsThatAnswerMissesAndHiddenRingsStillStrike) {
    ModularWeapon* weapon = player_weapon();
    CountingEnemy* enemy = add_enemy({530, 400});
    auto& log = listen(*weapon);
    // A default-constructed impact ignores misses, while the one loaded from its asset path
    // answers them. The same call with missed set to true is therefore made on both.
    ExplosionImpact plain;
    plain.trigger({500, 400}, *weapon, true, nullptr, false);
    frames(10);
    EXPECT_EQ(log.total(), 0) << "a plain explosion impact ignores misses";
    ASSERT_TRUE(weapon->add_impact(ExplosionImpact::PATH));
    weapon->projectile_impacts.back()->trigger({500, 400}, *weapon, true, nullptr, false);
    frames(10);
    EXPECT_EQ(log.of(enemy), 1u) << "the item's asset answers misses";

    ShockwaveImpact ring;
    // The ring starts 100 px above the enemy. At 200 px/s it arrives in about half a second, well
    // within the 60 frames that follow.
    ring.trigger({530, 300}, *weapon, false, nullptr, true);
    frames(1);
    ASSERT_EQ(effects_of<Shockwave>().size(), 1u);
    EXPECT_FALSE(effects_of<Shockwave>()[0]->is_visible());
    frames(60);
    EXPECT_EQ(log.of(enemy), 2u) << "a hidden ring strikes";
}

// A ring strikes each body once, when its band reaches it, at 200 px/s; the struck body never.
TEST_F(ProjectileImpactsTest, AShockwaveStrikesEachBodyOnceAsItsBandReachesIt) {
    ModularWeapon* weapon = player_weapon();
    // Seen from the centre at (500, 400), these stand 40, 130, 0 and 200 px away. The ring ends at
    // 150 px, so the last one stays out of its reach.
    CountingEnemy* close = add_enemy({540, 400});
    CountingEnemy* far = add_enemy({500, 270});
    CountingEnemy* struck = add_enemy({500, 400});
    CountingEnemy* beyond = add_enemy({700, 400});
    auto& log = listen(*weapon);
    ShockwaveImpact impact;
    impact.trigger({500, 400}, *weapon, false, struck, false);
    frames(1);
    Shockwave* wave = effects_of<Shockwave>().at(0);
    // The wave frees itself during the loop, so its life is followed through a weak reference and
    // the raw pointer is not used again.
    WeakRef<Shockwave> alive(wave);
    int far_struck_at = -1;
    for (int frame = 0; frame < 60 && alive.is_valid(); ++frame) {
        frames(1);
        // Only the first strike sets the frame. The far body's edge is 118 px out, which 200 px/s
        // covers in 0.59 s or about 35 ticks, and one tick has passed before the count starts.
        if (far_struck_at < 0 && log.of(far) > 0) far_struck_at = frame;
    }
    EXPECT_FALSE(alive.is_valid()) << "gone past 150 px, 0.75 s on";
    EXPECT_EQ(log.of(close), 1u);
    EXPECT_EQ(log.of(far), 1u);
    EXPECT_EQ(log.by_body[far].at(0), 35);
    EXPECT_EQ(log.of(struck), 0u);
    EXPECT_EQ(log.of(beyond), 0u);
    // 130 px away, less its own 12 px: the band reaches it a little after 0.55 s.
    EXPECT_NEAR(far_struck_at, 33, 4);
}

TEST_F(ProjectileImpactsTest, TheFrostRingReportsNothingButSlowsEveryEnemyAndTheEnemysRingStrikesPlayers) {
    ModularWeapon* weapon = player_weapon();
    CountingEnemy* enemy = add_enemy({560, 400});
    auto& log = listen(*weapon);
    // This ring is built by hand instead of by an impact, with no damage, twice the usual radius
    // and the slow-down switched on.
    auto frost = make_node<Shockwave>();
    frost->weapon = weapon;
    frost->shockwave_damage = 0;
    frost->shockwave_max_radius = 300.0;
    frost->apply_slow_down = true;
    // The move hands the node over, so frost must not be used after this line.
    event_bus().emit_create_effect(std::move(frost), {500, 400});
    frames(40);
    // A strike without damage is still logged, once and with an amount of 0. The slow-down travels
    // in the hurt data the enemy receives.
    ASSERT_EQ(log.of(enemy), 1u);
    EXPECT_EQ(log.by_body[enemy][0], 0);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(enemy->hits[0].apply_slow_down);
    EXPECT_EQ(enemy->hits[0].damage, 0);

    ModularWeapon* enemy_weapon = weapon_of(Owner::enemy);
    // The player made for the first weapon serves as the target here, 40 px below the second ring.
    Player* player = weapon->player.get();
    player->set_position({500, 640});
    auto& enemy_log = listen(*enemy_weapon);
    ShockwaveImpact().trigger({500, 600}, *enemy_weapon, false, nullptr, false);
    frames(60);
    EXPECT_EQ(enemy_log.of(player), 1u);
    EXPECT_EQ(enemy_log.of(enemy), 0u);
}

TEST_F(ProjectileImpactsTest, LightningChainsToAtMostTenEnemiesAndNeverTheStruckOne) {
    ModularWeapon* weapon = player_weapon();
    std::vector<CountingEnemy*> ring;
    // Twelve enemies stand 30 degrees apart on a circle of 50 px, all equally near, so only the
    // limit of ten can leave any of them out.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * TAU / 12;
        ring.push_back(add_enemy(Vec2{500, 400} + Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * 50.0f, nullptr));
    }
    CountingEnemy* out_of_reach = add_enemy({650, 400});
    auto& log = listen(*weapon);
    frames(1);
    LightningImpact().trigger({500, 400}, *weapon, false, ring[0], false);
    frames(2);
    // The two bounds together demand exactly nine strikes: ten enemies are picked from the twelve,
    // and the struck one uses up a place without being hurt.
    EXPECT_LE(log.total(), 9) << "ten examined, the struck one among them";
    EXPECT_GE(log.total(), 9);
    EXPECT_EQ(log.of(ring[0]), 0u);
    EXPECT_EQ(log.of(out_of_reach), 0u);
    // Comparing the whole list checks two things at once: each body was struck a single time, and
    // for 60.
    for (const auto& entry : log.by_body) EXPECT_EQ(entry.second, std::vector<int>{60});
    frames(30);
    EXPECT_TRUE(effects_of<LightningZone>().empty());
}

TEST_F(ProjectileImpactsTest, RetributionComesOnlyOnEnemyHitsAndDucksAreSpacedInRealTime) {
    ModularWeapon* weapon = player_weapon();
    CountingEnemy* enemy = add_enemy({500, 400});
    DivineRetributionImpact retribution;
    // Both calls must be refused whatever the dice say, so they are repeated often enough that a
    // lucky roll would show.
    for (int i = 0; i < 200; ++i) {
        retribution.trigger({500, 400}, *weapon, true, nullptr, false);
        retribution.trigger({500, 400}, *weapon, false, weapon->player.get(), false);
    }
    frames(1);
    EXPECT_TRUE(effects_of<DivineRetribution>().empty()) << "never on a miss or on a hit of a non-enemy";
    for (int i = 0; i < 200; ++i) retribution.trigger({500, 400}, *weapon, false, enemy, false);
    frames(1);
    const size_t placed = effects_of<DivineRetribution>().size();
    // The number of pillars is random, so it is only bounded: at least one, and fewer than 60 of
    // 200 tries, which is below 30 percent.
    EXPECT_GT(placed, 0u);
    EXPECT_LT(placed, 60u);
    for (DivineRetribution* pillar : effects_of<DivineRetribution>()) {
        EXPECT_EQ(pillar->get_position(), enemy->get_ground_touch_position());
        pillar->queue_free();
    }

    RubberDuckImpact ducks;
    // Three hundred tries leave no doubt that some roll is lucky.
    const uint64_t start = 20000;
    size_t raids = 0;
    // The offsets count from the start, not from each other, giving 20, 23 and 29 seconds. The
    // second round falls within the pause after the first raid, the third beyond it.
    for (uint64_t offset : {0, 3000, 9000}) {
        clock_.set_msec(start + offset);
        for (int i = 0; i < 300; ++i) ducks.trigger({500, 321}, *weapon, false, enemy, false);
        tree().flush_deferred();
        for (DuckRaid* raid : effects_of<DuckRaid>()) {
            ++raids;
            // A raid takes only its height from the hit and starts at the left edge, at x = 0.
            EXPECT_EQ(raid->get_position(), (Vec2{0.0f, 321.0f}));
            // Each raid is removed before the next round; otherwise it would be found and counted
            // a second time.
            raid->queue_free();
        }
        frames(1);
    }
    EXPECT_EQ(raids, 2u) << "one at the start, none 3 s later, one 9 s on";
}

TEST_F(ProjectileImpactsTest, SixLittleBallsLeaveFifteenPixelsOutSixtyDegreesApartAndStrikeForThirty) {
    ModularWeapon* weapon = player_weapon();
    LittleEnergyBallsImpact().trigger({500, 400}, *weapon, false, nullptr, false);
    frames(1);
    auto balls = shots();
    ASSERT_EQ(balls.size(), 6u);
    for (size_t i = 0; i < balls.size(); ++i) {
        // Ball 0 leaves straight above the hit, at (500, 385), and ball 3 straight below it, at
        // (500, 415). The start point is compared because the balls may have moved during the
        // frame.
        Vec2 expected = Vec2{500, 400} + Vec2{0.0f, -1.0f}.rotated(i * PI / 3.0) * 15.0f;
        EXPECT_LT(balls[i]->get_start_point().distance_to(expected), 0.01f) << i;
        auto* ball = dynamic_cast<EnergyBallProjectile*>(balls[i]);
        ASSERT_NE(ball, nullptr);
        EXPECT_FLOAT_EQ(ball->max_scale.x, 0.4f);
    }
    auto& log = listen(*weapon);
    // The enemy stands right above the hit, in line with the first ball's start.
    CountingEnemy* enemy = add_enemy({500, 360});
    frames(60);
    ASSERT_GE(log.of(enemy), 1u);
    EXPECT_EQ(log.by_body[enemy][0], 30);
}

TEST_F(ProjectileImpactsTest, FragmentsCarryTheOtherImpactsAndReportAThirdAtLeastOne) {
    ModularWeapon* weapon = player_weapon();
    // The order matters below: front() is the fragmentation and index 1 the shockwave.
    ASSERT_TRUE(weapon->add_impact(FragmentationImpact::PATH));
    ASSERT_TRUE(weapon->add_impact(ShockwaveImpact::PATH));
    FragmentationImpact().trigger({500, 400}, *weapon, false, nullptr, true);
    frames(1);
    EXPECT_TRUE(effects_of<Fragmentation>().empty()) << "a hidden hit spawns no fragments";
    weapon->projectile_impacts.front()->trigger({500, 400}, *weapon, false, nullptr, false);
    frames(1);
    ASSERT_EQ(effects_of<Fragmentation>().size(), 1u);
    Fragmentation* burst = effects_of<Fragmentation>()[0];
    ModularWeapon& child = burst->get_fragmentation_weapon();
    // The fragments' weapon gets the shockwave but not the fragmentation, so fragments do not
    // burst again.
    ASSERT_EQ(child.projectile_impacts.size(), 1u);
    EXPECT_EQ(child.projectile_impacts[0], weapon->projectile_impacts[1]) << "the same impact object";
    EXPECT_EQ(child.player.get(), weapon->player.get());
    auto& log = listen(*weapon);
    CountingEnemy* enemy = add_enemy({0, 0});
    // Damage is emitted by hand on the fragments' weapon to see what the parent reports: 120
    // becomes 40, and 2, whose third is below one, is raised to 1.
    for (int amount : {120, 2}) child.damaged.emit(*enemy, amount);
    EXPECT_EQ(log.by_body[enemy], (std::vector<int>{40, 1}));
    WeakRef<Fragmentation> alive(burst);
    // This runs 365 ticks, or 6.08 s, slightly longer than the burst may live.
    for (int i = 0; i < 6 * 60 + 5; ++i) frames(1);
    EXPECT_FALSE(alive.is_valid()) << "gone after 6 s";
}

TEST_F(ProjectileImpactsTest, PoisonAndBlackHoleImpactsGiveTheirGroundEffectsTheWeaponsOwners) {
    ModularWeapon* weapon = player_weapon();
    PoisonImpact().trigger({300, 300}, *weapon, false, nullptr, false);
    BlackHoleImpact().trigger({600, 300}, *weapon, false, nullptr, false);
    frames(1);
    ASSERT_EQ(effects_of<PoisonPuddle>().size(), 1u);
    EXPECT_EQ(effects_of<PoisonPuddle>()[0]->player.get(), weapon->player.get());
    ASSERT_EQ(effects_of<BlackHole>().size(), 1u);
    EXPECT_EQ(effects_of<BlackHole>()[0]->player.get(), weapon->player.get());
}

TEST_F(ProjectileImpactsTest, ThePlayersBombWeaponCarriesABlastAndARing) {
    Player* player = make_player();
    const auto& impacts = player->get_bomb_weapon().projectile_impacts;
    // The size is asserted first because the lines below index both places; the blast has to come
    // before the ring.
    ASSERT_EQ(impacts.size(), 2u);
    EXPECT_NE(dynamic_cast<ExplosionImpact*>(impacts[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ShockwaveImpact*>(impacts[1].get()), nullptr);
    EXPECT_TRUE(impacts[0]->triggers_on_misses && impacts[1]->triggers_on_misses) << "a bomb only ever misses";
    EXPECT_TRUE(player->get_bomb_weapon().can_destroy_objects);
}

}  // namespace
}  // namespace qv
