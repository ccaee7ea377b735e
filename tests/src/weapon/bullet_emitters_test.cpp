/*
 * Fires bullet emitters from player and enemy weapons and checks the bullets' number, angle,
 * speed, look, sound and ending. Several tests are tables: for each row a weapon is made, fired
 * and measured, then removed along with its shots so that the next row starts in an empty arena.
 * Bullets are looked up after a frame has run, and speed is measured as the distance from the
 * start point, not read from a field. The player and its record last for a whole test, so what a
 * row adds to them is still there for the rows after it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/catalog.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/sprite.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "weapon/projectile_emitters/basic_projectile.hpp"
#include "weapon/projectile_emitters/bullet_emitters.hpp"
#include "weapon/projectile_emitters/bullet_projectiles.hpp"
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"
#include "weapon/projectile_motions/turning_motions.hpp"
#include "weapon_fixture.hpp"

namespace qv {
namespace {

// Marks a row whose emitter plays no sound. NaN equals nothing, itself included, so rows are
// checked with isnan and not with ==.
constexpr double NO_SOUND = std::numeric_limits<double>::quiet_NaN();
// The distance a straight shot covers in one tick at 60 per second; the tables give speeds as
// fractions of it.
const double STRAIGHT_STEP = StraightMotion().travel_speed / 60.0;

enum class End { animation, shrink };

// The tolerance of 0.001 absorbs float rounding yet is finer than one step of a hex colour, 1/255
// or about 0.004. Alpha is not compared.
bool same_color(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

// Lets a failed comparison print words where the enum itself would print no name.
const char* name_of(End end) { return end == End::animation ? "impact animation" : "shrink"; }

class BulletEmittersTest : public test::WeaponFixture {
protected:
    // A player's weapon of three slots fanned by PI / 12, as a weapon item would set it.
    ModularWeapon* player_weapon(const std::string& emitter, Vec2 at, double reach,
                                 const std::vector<std::string>& motions = {StraightMotion::PATH}) {
        // Rows call this again and again, so the player is made on the first call and shared by
        // the weapons that follow.
        if (!player_) player_ = make_player({100, 700});
        ModularWeapon* weapon = make_weapon(nullptr, CONE_3_CONFIGURATION, motions);
        weapon->set_projectile_emitter(emitter);
        // No owner was passed above, and a weapon without one counts as an enemy's, so the player
        // has to be set by hand.
        weapon->player = player_;
        weapon->set_position(at);
        // A short reach ends the flight in mid-air; a long one lets the bullet get as far as a
        // wall.
        weapon->max_distance = reach;
        return weapon;
    }

    std::vector<BasicProjectile*> bullets() {
        std::vector<BasicProjectile*> list;
        for (Projectile* shot : shots()) {
            if (auto* bullet = dynamic_cast<BasicProjectile*>(shot)) list.push_back(bullet);
        }
        return list;
    }

    // How the first of the weapon's bullets ends.
    End end_of_first_bullet() {
        // Runs frames until the first bullet stops, then asks whether its impact animation is
        // playing; a stop without one counts as a shrink. With no bullets at all the answer is
        // also shrink.
        auto list = bullets();
        if (list.empty()) return End::shrink;
        WeakRef<BasicProjectile> bullet = list.front();
        // The loop has to leave as soon as the bullet has stopped, while it still exists and can
        // be asked how it ends. The weak reference notices a bullet freed within a frame, and 400
        // frames, over 6 s, is the limit for one that never stops.
        for (int frame = 0; frame < 400 && bullet.is_valid() && !bullet->is_stopped(); ++frame) frames(1);
        EXPECT_TRUE(bullet.is_valid()) << "ends by an animation or a shrink, not at once";
        return bullet.is_valid() && bullet->is_playing_impact() ? End::animation : End::shrink;
    }

    void clear_shots() {
        // Removal is only queued here; the frame after the loop carries it out, so the next search
        // finds none of these.
        for (Projectile* shot : shots()) shot->queue_free();
        frames(1);
    }

    Player* player_ = nullptr;
};

TEST_F(BulletEmittersTest, EachEmitterFiresItsBulletWithItsNumbers) {
    struct Row {
        const char* emitter;
        const char* bullet;
        double speed;        // of the straight motion's step
        double spread;       // around each slot's angle
        End on_hit;
        End on_miss;
        double shot_volume;  // before the weapon's adjustment
    } rows[] = {
        {BasicEmitter::PATH, "BasicProjectile", 1.0, 0.0, End::animation, End::shrink, -30.0},
        {BoneEmitter::PATH, "BoneProjectile", 1.0, 0.0, End::animation, End::shrink, -30.0},
        {BoomerangEmitter::PATH, "BoomerangProjectile", 1.0, 0.0, End::animation, End::shrink, -30.0},
        {BubbleEmitter::PATH, "BubbleProjectile", 1.0, 0.1, End::animation, End::animation, -5.0},
        {CoinEmitter::PATH, "CoinProjectile", 1.0, 0.0, End::shrink, End::shrink, -30.0},
        {EnergyBallEmitter::PATH, "EnergyBallProjectile", 0.25, 0.0, End::shrink, End::shrink, -30.0},
        {FireArrowEmitter::PATH, "FireArrowProjectile", 1.0, 0.0, End::animation, End::shrink, -24.0},
        {NailEmitter::PATH, "NailProjectile", 1.0, 0.0, End::shrink, End::shrink, NO_SOUND},
        {RubberDuckEmitter::PATH, "RubberDuckProjectile", 1.0, 0.0, End::animation, End::animation, -30.0},
        {ShurikenEmitter::PATH, "ShurikenProjectile", 1.0, 0.0, End::shrink, End::shrink, -30.0},
    };
    const double slot_angles[] = {-PI / 12, 0.0, PI / 12};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.emitter);
        // From the middle of the arena a reach of 60 runs out well before a wall, so this first
        // shot shows the ending on a miss.
        ModularWeapon* weapon = player_weapon(row.emitter, {500, 400}, 60.0);
        weapon->shoot(0.0, {1, 0});
        auto* sound = dynamic_cast<AudioPlayer*>(weapon->get_child(0)->get_node("ShootSound"));
        ASSERT_NE(sound, nullptr);
        if (std::isnan(row.shot_volume)) {
            EXPECT_FALSE(sound->is_playing());
        } else {
            EXPECT_TRUE(sound->is_playing());
            // The row holds the emitter's own volume. The weapon adds its adjustment, which
            // depends on the number of slots, so the two are summed here.
            EXPECT_DOUBLE_EQ(sound->get_volume_db(), row.shot_volume + weapon->get_volume_db_adjustment());
        }
        frames(1);
        auto list = bullets();
        ASSERT_EQ(list.size(), 3u) << "one bullet per slot";
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->get_name(), row.bullet);
            // The difference is taken between angles, so a full turn does not matter. A bubble may
            // leave up to 0.1 radians off its slot; for the rows with no spread the 1e-5 leaves
            // room for rounding.
            EXPECT_LE(std::fabs(angle_difference(list[i]->direction.angle(), slot_angles[i])), row.spread + 1e-5) << i;
        }
        frames(1);
        // Two frames have run since the shot, but the bullet has moved by one step only. Bullet 1
        // belongs to the middle slot and flies straight ahead; an energy ball, for example, is a
        // quarter of a straight step away.
        const double step = list[1]->get_start_point().distance_to(list[1]->get_global_position());
        EXPECT_NEAR(step, STRAIGHT_STEP * row.speed, 0.05);
        EXPECT_STREQ(name_of(end_of_first_bullet()), name_of(row.on_miss)) << "at the end of its reach";
        clear_shots();

        // Paced again by now: a fresh start.
        weapon->queue_free();
        // Close to the right wall and with a reach far beyond the arena, so that the wall ends the
        // flight this time.
        weapon = player_weapon(row.emitter, {960, 400}, 5000.0);
        weapon->shoot(0.0, {1, 0});
        frames(1);
        EXPECT_STREQ(name_of(end_of_first_bullet()), name_of(row.on_hit)) << "on a wall";
        clear_shots();
        weapon->queue_free();
        frames(1);
    }
}

TEST_F(BulletEmittersTest, PacedEmittersHoldTheirRateButTheNailFiresOnEveryCall) {
    for (const char* emitter : {BubbleEmitter::PATH, NailEmitter::PATH}) {
        SCOPED_TRACE(emitter);
        ModularWeapon* weapon = player_weapon(emitter, {500, 400}, 5000.0);
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        int fired = 0;
        weapon->on_projectile_shoot.connect(nullptr, [&] { ++fired; });
        // Ten frames are about 0.17 s, less than the bubble's wait between shots, so only its
        // first call fires, while the nail fires on all ten.
        for (int frame = 0; frame < 10; ++frame) {
            weapon->shoot(1.0 / 60.0, {1, 0});
            frames(1);
        }
        // Compared as a std::string, because == on two const char pointers would compare addresses
        // and not text.
        EXPECT_EQ(fired, std::string(emitter) == NailEmitter::PATH ? 10 : 1);
        clear_shots();
        weapon->queue_free();
        frames(1);
    }
}

TEST_F(BulletEmittersTest, AnEnergyBallIsSlowedUnlessItOrbits) {
    struct Row {
        const char* name;
        std::vector<std::string> motions;
        bool shuriken;
        double speed;
    } rows[] = {
        {"straight", {StraightMotion::PATH}, false, 0.25},
        {"with the shuriken item", {StraightMotion::PATH}, true, 0.5},
        {"orbiting", {StraightMotion::PATH, OrbitalMotion::PATH}, false, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Nothing takes the item away again, so the orbiting row below runs with it as well and
        // still expects full speed. Moving the rows changes what they test.
        if (row.shuriken) record().add_item_id(item_id_v<ShurikenItem>);
        ModularWeapon* weapon = player_weapon(EnergyBallEmitter::PATH, {500, 400}, 5000.0, row.motions);
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon->shoot(0.0, {1, 0});
        frames(2);
        auto list = bullets();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NEAR(list[0]->get_start_point().distance_to(list[0]->get_global_position()), STRAIGHT_STEP * row.speed,
                    0.05);
        clear_shots();
        weapon->queue_free();
        frames(1);
    }
}

TEST_F(BulletEmittersTest, AnEnergyBallGrowsAndTrailsOnlyWhenVisibleAtFullRate) {
    ModularWeapon* weapon = player_weapon(EnergyBallEmitter::PATH, {300, 400}, 5000.0);
    weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
    weapon->shoot(0.0, {1, 0});
    frames(2);
    auto* ball = dynamic_cast<EnergyBallProjectile*>(bullets().at(0));
    ASSERT_NE(ball, nullptr);
    EXPECT_LT(ball->get_scale().x, 0.5f);
    EXPECT_TRUE(ball->trail().is_emitting());
    // The two frames already run come on top of this 0.3 s, so the growth is over when the scale
    // is read.
    world_.step(0.3);
    EXPECT_FLOAT_EQ(ball->get_scale().x, 1.0f) << "grown to its full size in 0.3 s";
    world_.services().game().is_full_fps = false;
    frames(1);
    EXPECT_FALSE(ball->trail().is_emitting());
    // The frame rate flag goes back to true before the shot is made hideable, so that each
    // condition is shown to stop the trail without the other.
    world_.services().game().is_full_fps = true;
    ball->can_be_hidden = true;
    frames(1);
    EXPECT_FALSE(ball->trail().is_emitting()) << "a hidden shot trails nothing";
}

// Enemies' bullets: which are drawn above, with which picture and tint.
TEST_F(BulletEmittersTest, EnemyBulletsTakeTheirLookAndCoinsTheBankersTintOnlyInABankersRun) {
    struct Row {
        const char* emitter;
        bool above;
        // Null stands for an untinted sprite, which is expected to be plain white.
        const char* tint;
    } rows[] = {
        {BasicEmitter::PATH, true, nullptr},      {BoneEmitter::PATH, false, nullptr},
        {BoomerangEmitter::PATH, true, "#ff3427"}, {BubbleEmitter::PATH, true, "#ff3427"},
        {CoinEmitter::PATH, true, nullptr},        {EnergyBallEmitter::PATH, true, nullptr},
        {NailEmitter::PATH, false, nullptr},       {RubberDuckEmitter::PATH, false, nullptr},
        {ShurikenEmitter::PATH, true, nullptr},
    };
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    enemy->set_position({100, 100});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.emitter);
        ModularWeapon* weapon = make_weapon(enemy);
        weapon->set_projectile_emitter(row.emitter);
        weapon->set_global_position({500, 400});
        weapon->shoot(0.0, {1, 0});
        frames(1);
        BasicProjectile* bullet = bullets().at(0);
        EXPECT_EQ(bullet->has_enemy_look(), row.above);
        EXPECT_EQ(bullet->get_z_index(), row.above ? BasicProjectile::ENEMY_Z_INDEX : 0);
        auto* sprite = dynamic_cast<Sprite*>(bullet->get_node("Sprite"));
        Color expected = row.tint ? *Color::from_hex(row.tint) : Color::WHITE;
        EXPECT_TRUE(same_color(sprite->get_modulate(), expected));
        clear_shots();
        weapon->queue_free();
        frames(1);
    }

    for (bool banker_in_run : {false, true}) {
        PlayerState someone;
        if (banker_in_run) someone.add_item_id(item_id_v<BankerItem>);
        // The banker is the second player and the first carries nothing, so the tint has to depend
        // on everyone in the run and not on the first player alone.
        world_.services().game().state.players = {PlayerState{}, someone};
        ModularWeapon* weapon = make_weapon(enemy);
        weapon->set_projectile_emitter(CoinEmitter::PATH);
        weapon->shoot(0.0, {1, 0});
        frames(1);
        auto* sprite = dynamic_cast<Sprite*>(bullets().at(0)->get_node("Sprite"));
        EXPECT_EQ(same_color(sprite->get_modulate(), *Color::from_hex("#ff9453")), banker_in_run);
        clear_shots();
        weapon->queue_free();
        frames(1);
    }
}

TEST_F(BulletEmittersTest, AnEnemysFireArrowIsTelegraphedForTheWarningTimeAPlayersLeavesAtOnce) {
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    enemy->set_position({100, 100});
    ModularWeapon* enemy_weapon = make_weapon(enemy);
    enemy_weapon->set_projectile_emitter(FireArrowEmitter::PATH);
    enemy_weapon->set_global_position({500, 200});
    enemy_weapon->max_distance = 5000.0;
    int enemy_shots = 0;
    enemy_weapon->on_projectile_shoot.connect(nullptr, [&] { ++enemy_shots; });
    enemy_weapon->shoot(0.0, {1, 0});
    // The warning ends somewhere between 0.88 s, where nothing has been fired, and 0.93 s, after
    // the 0.05 s stepped below.
    world_.step(0.88);
    EXPECT_EQ(shots().size(), 0u);
    EXPECT_EQ(enemy_shots, 0);
    // The arrow leaves from where the emitter stands once the warning is over.
    enemy_weapon->set_global_position({500, 300});
    world_.step(0.05);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(enemy_shots, 1);
    // A start at y = 200 would mean that the place was fixed when shoot was called.
    EXPECT_FLOAT_EQ(shots()[0]->get_start_point().y, 300.0f);
    clear_shots();

    ModularWeapon* weapon = player_weapon(FireArrowEmitter::PATH, {500, 500}, 5000.0);
    weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
    weapon->shoot(0.0, {1, 0});
    frames(1);
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(BulletEmittersTest, AFireArrowDropsAFlameTrailEveryPhysicsTickAtBothRates) {
    auto trails = [&] {
        size_t n = 0;
        for (const auto& child : arena_->effects().get_children()) n += child->get_name() == "FlameTrail";
        return n;
    };
    for (int rate : {60, 30}) {
        SCOPED_TRACE(rate);
        ModularWeapon* weapon = player_weapon(FireArrowEmitter::PATH, {100, 400}, 5000.0);
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon->shoot(0.0, {1, 0});
        frames(1);
        // Counted after the first frame, so flames dropped at launch, and those left from the
        // round before, stay out of the difference.
        const size_t before = trails();
        // Frames as slow as the ticks, the governor held at the rate.
        for (int frame = 0; frame < rate / 2; ++frame) {
            tree().set_physics_ticks_per_second(rate);
            // The clock and the frame's delta have to advance together. The clock takes whole
            // milliseconds, so it moves 16 ms at a rate of 60 and 33 ms at 30.
            clock_.advance_msec(static_cast<uint64_t>(1000 / rate));
            tree().frame(1.0 / rate);
        }
        // The loop covers half a second, 30 frames at 60 and 15 at 30, with one flame for each
        // tick; the tolerance allows for one tick more or less.
        EXPECT_NEAR(static_cast<double>(trails() - before), rate * 0.5, 1.0);
        clear_shots();
        weapon->queue_free();
        frames(1);
    }
    tree().set_physics_ticks_per_second(60);
    assets().clear();
    register_catalog(assets());
}

}  // namespace
}  // namespace qv
