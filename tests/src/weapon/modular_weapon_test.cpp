/*
 * Tests the weapon itself, apart from the bullets it fires: how it builds emitters from a
 * configuration, which motions and impacts it accepts, how it judges its owner and how long it
 * keeps a player's factors. Small test classes for the emitter, the impact and the item are
 * registered under paths of their own or handed to the player, so that a test can turn on just the
 * behaviour it needs. Results are mostly read back from the weapon's children and lists after a
 * setter has run.
 */
#include <cmath>

#include "engine/core/math.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "weapon/projectile_emitter.hpp"
#include "weapon/projectile_impact.hpp"
#include "weapon/projectile_motions/sine_motion.hpp"
#include "weapon_fixture.hpp"

namespace qv {
namespace {

using test::WeaponFixture;

// An emitter that asks for the two-slot spread, like grenades and landmines.
class SpreadingEmitter : public ProjectileEmitter {
public:
    bool spreads_two_slot_configurations() const override { return true; }
};

// Has no behaviour of its own; it is there to be added, refused and removed.
class MarkImpact : public ResourceOf<MarkImpact, ProjectileImpact> {};

// An item that makes the fire-rate factor whatever the test says.
class FireRateItem : public BaseItem {
public:
    // The test keeps a shared pointer to the item and changes this after handing it over, so a
    // stale cached value in the weapon shows.
    double factor = 1.0;
    double get_fire_rate_factor(double, Player&) override { return factor; }
};

class ModularWeaponTest : public WeaponFixture {
protected:
    ModularWeaponTest() {
        // One check serves both paths, since they are always added together.
        if (!assets().has("test/SpreadingEmitter")) {
            assets().add_scene("test/SpreadingEmitter", [] { return make_node<SpreadingEmitter>(); });
            assets().add_resource("test/MarkImpact", [] { return std::make_unique<MarkImpact>(); });
        }
    }
};

TEST_F(ModularWeaponTest, BuildsOneEmitterPerSlotAndSpreadsTwoSlotsOnlyForLobbingEmitters) {
    struct Case {
        const char* emitter;
        const char* configuration;
        size_t slots;
        // What the first emitter's rotation adds to that of its marker. It is PI / 16 only where a
        // spreading emitter meets exactly two slots.
        double first_angle_offset;
    } cases[] = {
        {"test/SpreadingEmitter", STRAIGHT_2_CONFIGURATION, 2, PI / 16},
        {BasicEmitter::PATH, STRAIGHT_2_CONFIGURATION, 2, 0.0},
        {"test/SpreadingEmitter", CONE_3_CONFIGURATION, 3, 0.0},
        {"test/SpreadingEmitter", STRAIGHT_1_CONFIGURATION, 1, 0.0},
        {BasicEmitter::PATH, CONE_6_CONFIGURATION, 6, 0.0},
    };
    for (const auto& c : cases) {
        auto* weapon = make_weapon();
        weapon->set_projectile_emitter(c.emitter);
        weapon->set_emitter_configuration(c.configuration);
        ASSERT_EQ(weapon->get_child_count(), c.slots) << c.emitter << " " << c.configuration;
        // A separate instance of the configuration, which no weapon has touched, gives the marker
        // rotations to compare with.
        auto marker = assets().instantiate(c.configuration);
        auto* first_marker = marker->get_child(0)->as_node2d();
        auto* first = dynamic_cast<ProjectileEmitter*>(weapon->get_child(0));
        EXPECT_NEAR(first->get_rotation(), first_marker->get_rotation() + c.first_angle_offset, 1e-6) << c.emitter;
        EXPECT_EQ(dynamic_cast<ProjectileEmitter*>(weapon->get_child(c.slots - 1))->emitter_idx,
                  static_cast<int>(c.slots) - 1);
        if (c.slots == 2) {
            auto* second = dynamic_cast<ProjectileEmitter*>(weapon->get_child(1));
            // The second slot turns the other way, so + PI / 16 and - PI / 16 open the pair by PI
            // / 8 in total.
            EXPECT_NEAR(second->get_rotation(), marker->get_child(1)->as_node2d()->get_rotation() - c.first_angle_offset,
                        1e-6);
        }
    }
}

TEST_F(ModularWeaponTest, DuplicateMotionsAreRefusedByClass) {
    auto* weapon = make_weapon(nullptr, STRAIGHT_1_CONFIGURATION, {});
    EXPECT_TRUE(weapon->add_motion(SineMotion::FIXED_PATH));
    EXPECT_FALSE(weapon->add_motion(SineMotion::PATH)) << "the fixed sine motion is a sine motion";
    // The second argument lets a duplicate in, so the weapon now holds two sine motions.
    EXPECT_TRUE(weapon->add_motion(SineMotion::PATH, true));
    EXPECT_EQ(weapon->projectile_motions.size(), 2u);
    EXPECT_FALSE(weapon->add_motion("weapon/ProjectileMotions/NoSuchMotion"));

    // Each weapon holds copies of its own.
    auto* other = make_weapon(nullptr, STRAIGHT_1_CONFIGURATION, {});
    other->add_motion(SineMotion::PATH);
    EXPECT_NE(other->projectile_motions[0].get(), weapon->projectile_motions[1].get());
    // Only one of the two sine motions goes, although they share a class.
    weapon->remove_motion(SineMotion::PATH);
    ASSERT_EQ(weapon->projectile_motions.size(), 1u);
}

TEST_F(ModularWeaponTest, ThePyromaniacLockRefusesChangesButRemovals) {
    record().set_item_ids({item_id_v<PyromaniacItem>});
    Player* player = make_player();
    auto* weapon = make_weapon(player);
    weapon->player = player;
    // The impact has to be on the weapon before the lock is tried, or the removal below would have
    // nothing to remove.
    weapon->add_impact("test/MarkImpact");
    ASSERT_TRUE(weapon->is_locked());

    // Even the argument that lets duplicates in does not get past the lock.
    EXPECT_FALSE(weapon->add_impact("test/MarkImpact", true));
    EXPECT_FALSE(weapon->add_motion(SineMotion::PATH));
    weapon->set_emitter_configuration(CONE_3_CONFIGURATION);
    EXPECT_EQ(weapon->get_child_count(), 1u);
    weapon->remove_impact("test/MarkImpact");
    EXPECT_TRUE(weapon->projectile_impacts.empty()) << "removals still work";

    struct Exemption {
        const char* name;
        // A pointer to member lets one loop switch either flag on the same weapon.
        bool ModularWeapon::*flag;
    } exemptions[] = {{"can_destroy_objects", &ModularWeapon::can_destroy_objects},
                      {"disable_unmodifiable_weapon_check", &ModularWeapon::disable_unmodifiable_weapon_check}};
    for (const auto& exemption : exemptions) {
        weapon->*exemption.flag = true;
        // Nothing removes this impact between the rounds, so the second round adds a duplicate and
        // needs the true.
        EXPECT_TRUE(weapon->add_impact("test/MarkImpact", true)) << exemption.name;
        weapon->set_emitter_configuration(CONE_3_CONFIGURATION);
        EXPECT_EQ(weapon->get_child_count(), 3u) << exemption.name;
        // Goes back to one slot while the flag is still on, because the lock would refuse it
        // afterwards and the next round could not show the change to three.
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon->*exemption.flag = false;
    }
}

TEST_F(ModularWeaponTest, OwnerKindsAndVolumeAdjustment) {
    auto* ownerless = make_weapon();
    EXPECT_TRUE(ownerless->is_from_unvirused_enemy()) << "no owner counts as an enemy weapon";
    EXPECT_TRUE(ownerless->can_damage_targets());
    EXPECT_EQ(ownerless->get_enemy_owner(), nullptr);

    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    auto* enemy_weapon = make_weapon(enemy);
    EXPECT_EQ(enemy_weapon->get_enemy_owner(), enemy);
    enemy->set_spectral(true);
    EXPECT_FALSE(enemy_weapon->can_damage_targets());
    EXPECT_TRUE(enemy_weapon->does_fire_spectral_projectiles());
    // The states add up on one enemy: it is still spectral when it becomes virused.
    enemy->virused = true;
    EXPECT_FALSE(enemy_weapon->is_from_unvirused_enemy());

    struct Case {
        const char* configuration;
        double volume;
    } cases[] = {{STRAIGHT_1_CONFIGURATION, 1.5},
                 {STRAIGHT_2_CONFIGURATION, 1.5 - 4.0},
                 {CONE_3_CONFIGURATION, 1.5 - 4.0 * std::cbrt(2.0)},
                 {CONE_6_CONFIGURATION, 1.5 - 4.0 * std::cbrt(5.0)}};
    for (const auto& c : cases) {
        ownerless->set_emitter_configuration(c.configuration);
        ownerless->additionnal_volume_db_adjustment = 1.5;
        // Extra slots make each shot quieter by 4 times the cube root of the slots beyond the
        // first. With 1.5 set by hand, one slot gives 1.5, two give -2.5 and six give about -5.34.
        EXPECT_DOUBLE_EQ(ownerless->get_volume_db_adjustment(), c.volume) << c.configuration;
    }
}

TEST_F(ModularWeaponTest, PlayerFactorsAreCachedFor200Milliseconds) {
    Player* player = make_player();
    auto* weapon = make_weapon(player);
    weapon->player = player;
    auto item = std::make_shared<FireRateItem>();
    item->factor = 2.0;
    player->add_item(item);
    // This first read fills the cache and starts its 200 ms.
    EXPECT_DOUBLE_EQ(weapon->get_fire_rate_factor(), 2.0);
    item->factor = 3.0;
    clock_.advance_msec(199);
    EXPECT_DOUBLE_EQ(weapon->get_fire_rate_factor(), 2.0);
    // At exactly 200 ms the value is read anew, so the limit itself already counts as expired.
    clock_.advance_msec(1);
    EXPECT_DOUBLE_EQ(weapon->get_fire_rate_factor(), 3.0);
}

TEST_F(ModularWeaponTest, ShootingWithAZeroDirectionFiresSomewhere) {
    auto* weapon = make_weapon();
    weapon->set_position({500, 400});
    weapon->shoot(1.0 / 60.0, Vec2{});
    frames(1);
    auto list = shots();
    ASSERT_EQ(list.size(), 1u);
    // A zero vector has no direction to scale to length 1, so the weapon has to pick one. The test
    // checks the length and leaves open which way the shot goes.
    EXPECT_NEAR(list[0]->direction.length(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace qv
