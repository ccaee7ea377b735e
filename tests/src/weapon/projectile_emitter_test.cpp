/*
 * Fires weapons through their emitters and checks the cadence of held fire, the hiding of closely
 * spaced shots, what the impacts are told, and how a single shot ends and sounds. The tests move
 * two sorts of time: frames() and tree().frame() advance the scene, while clock_ is set by hand
 * where milliseconds matter. A shoot delta of 0.0 stands for a single shot and a positive one for
 * a held trigger. Impacts are created by an asset factory, out of a test's reach, so they report
 * into one shared log that the test fixture clears before each test.
 */
#include "engine/audio/audio_player.hpp"
#include "weapon/projectile_emitter.hpp"
#include "weapon/projectile_impact.hpp"
#include "weapon_fixture.hpp"

namespace qv {
namespace {

struct ImpactLog {
    int triggers = 0;
    int misses = 0;
    Node2D* last_target = nullptr;
};

// The function-local static is built on first use and then shared by every CountingImpact,
// whichever weapon holds it.
ImpactLog& impact_log() {
    static ImpactLog log;
    return log;
}

class CountingImpact : public ResourceOf<CountingImpact, ProjectileImpact> {
public:
    void trigger(Vec2, ModularWeapon&, bool missed, Node2D* target, bool) override {
        ++impact_log().triggers;
        impact_log().misses += missed ? 1 : 0;
        impact_log().last_target = target;
    }
};

// Records the end of single shots.
class StoppingEmitter : public BasicEmitter {
public:
    // The override replaces the base hook, so this counts calls and does nothing else when
    // shooting stops.
    int stops = 0;

protected:
    void _stop_shooting() override { ++stops; }
};

class ProjectileEmitterTest : public test::WeaponFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, which resets the log. The two assets
    // are always registered together, so looking up one of them is enough to avoid registering
    // both again.
    ProjectileEmitterTest() {
        impact_log() = {};
        if (!assets().has("test/CountingImpact")) {
            assets().add_resource("test/CountingImpact", [] { return std::make_unique<CountingImpact>(); });
            assets().add_scene("test/StoppingEmitter", [] { return make_node<StoppingEmitter>(); });
        }
    }

    // The weapon's first child must be its emitter; for another type the cast gives null, which
    // must not be dereferenced.
    ProjectileEmitter& emitter(ModularWeapon& weapon) { return *dynamic_cast<ProjectileEmitter*>(weapon.get_child(0)); }
};

TEST_F(ProjectileEmitterTest, AHeldTriggerFiresAtOnceThenThreeTimesASecond) {
    auto* weapon = make_weapon();
    weapon->set_position({100, 400});
    weapon->max_distance = 5000.0;
    int shots_fired = 0;
    weapon->on_projectile_shoot.connect(nullptr, [&] { ++shots_fired; });
    std::vector<int> fired_at_frame;
    // Sixty ticks make one second. At three shots a second the shots fall near frames 0, 20 and
    // 40, and the fourth would fall at frame 60, just past the loop.
    for (int frame = 0; frame < 60; ++frame) {
        int before = shots_fired;
        weapon->shoot(1.0 / 60.0, {1, 0});
        if (shots_fired > before) fired_at_frame.push_back(frame);
        frames(1);
    }
    ASSERT_EQ(fired_at_frame.size(), 3u);
    EXPECT_EQ(fired_at_frame[0], 0);
    EXPECT_NEAR(fired_at_frame[1], 20, 1);
    EXPECT_NEAR(fired_at_frame[2], 40, 2);
}

TEST_F(ProjectileEmitterTest, ShotsWithin150MillisecondsAreHiddenButStillDamage) {
    auto* weapon = make_weapon();
    weapon->set_position({900, 400});
    weapon->add_impact("test/CountingImpact");
    // An interval of 10 ms is far shorter than the gaps in the plan, so the fire rate holds back
    // none of the three shots.
    weapon->projectiles_per_second = 100.0;
    int damage_events = 0;
    weapon->damaged.connect(nullptr, [&](Node2D&, int) { ++damage_events; });
    // Fired at 0, 100 and 160 ms: the second is hidden, the third visible again.
    struct Shot {
        uint64_t at_msec;
        bool hidden;
    } plan[] = {{0, false}, {100, true}, {160, false}};
    std::vector<bool> hidden_flags;
    uint64_t start = clock_.msec();
    for (const auto& shot : plan) {
        // The third shot comes 60 ms after the hidden one but 160 ms after the first. It can be
        // visible only if the 150 ms run from the last visible shot.
        clock_.set_msec(start + shot.at_msec);
        weapon->shoot(0.0, {1, 0});
        tree().flush_deferred();
        hidden_flags.push_back(shots().back()->can_be_hidden);
        tree().frame(0.02);
    }
    EXPECT_EQ(hidden_flags, (std::vector<bool>{false, true, false}));
    frames(30);
    EXPECT_EQ(damage_events, 3) << "the walls take every hit";
    EXPECT_EQ(impact_log().triggers, 2) << "only visible shots set off impacts";
}

TEST_F(ProjectileEmitterTest, ASpectralOwnerFiresSilentlyAndDealsNoDamageButVisibleHitsStillTrigger) {
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    enemy->set_position({100, 100});
    enemy->set_spectral(true);
    auto* weapon = make_weapon(enemy);
    weapon->set_global_position({900, 400});
    weapon->add_impact("test/CountingImpact");
    int damage_events = 0;
    weapon->damaged.connect(nullptr, [&](Node2D&, int) { ++damage_events; });
    weapon->shoot(0.0, {1, 0});
    frames(30);
    EXPECT_EQ(damage_events, 0);
    EXPECT_EQ(impact_log().triggers, 1);
    EXPECT_NE(impact_log().last_target, nullptr) << "a hit passes its target";
}

TEST_F(ProjectileEmitterTest, AMissPassesNoTargetToTheImpacts) {
    auto* weapon = make_weapon();
    weapon->set_position({500, 400});
    weapon->max_distance = 100.0;
    weapon->add_impact("test/CountingImpact");
    // Starting from a non-null target proves that the impact itself passed null, as the cleared
    // log would hold null anyway.
    impact_log().last_target = arena_;
    weapon->shoot(0.0, {1, 0});
    frames(30);
    EXPECT_EQ(impact_log().triggers, 1);
    EXPECT_EQ(impact_log().misses, 1);
    EXPECT_EQ(impact_log().last_target, nullptr);
}

TEST_F(ProjectileEmitterTest, ASingleShotEndsItselfATenthOfASecondLater) {
    auto* weapon = make_weapon();
    weapon->set_projectile_emitter("test/StoppingEmitter");
    weapon->set_position({500, 400});
    // The reference is taken after the emitter was replaced, since the earlier one is no longer
    // the weapon's. A wrong type would throw here.
    auto& stopping = dynamic_cast<StoppingEmitter&>(emitter(*weapon));
    weapon->shoot(0.0, {1, 0});
    // Five ticks are 83 ms, still short of the tenth of a second; two more make 117 ms, just past
    // it.
    frames(5);
    EXPECT_EQ(stopping.stops, 0);
    frames(2);
    EXPECT_EQ(stopping.stops, 1);
    weapon->shoot(1.0 / 60.0, {1, 0});
    frames(60);
    EXPECT_EQ(stopping.stops, 1) << "held fire does not stop itself";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ProjectileEmitterTest, EachShotPlaysTheShotSoundOnTheEmittersOwnPlayer) {
    auto* weapon = make_weapon();
    weapon->set_position({500, 400});
    auto* sound = dynamic_cast<AudioPlayer*>(emitter(*weapon).get_node("ShootSound"));
    ASSERT_NE(sound, nullptr);
    weapon->shoot(0.0, {1, 0});
    // No frame runs between the shot and these checks, so the sound must start within shoot()
    // itself.
    EXPECT_TRUE(sound->is_playing());
    EXPECT_DOUBLE_EQ(sound->get_volume_db(), -30.0 + weapon->get_volume_db_adjustment());
    EXPECT_GE(sound->get_pitch_scale(), 0.4);
    EXPECT_LE(sound->get_pitch_scale(), 1.4);
}

}  // namespace
}  // namespace qv
