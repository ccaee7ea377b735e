/*
 * Follows single projectiles from launch to their end: the cap on live player shots, speed by
 * difficulty, bouncing, hits and misses, and the collision layers that depend on the owner. A shot
 * ends either in a hit, which emits collided and then runs an impact, or in a miss when its time,
 * range or fade runs out. Tests usually fire, run one frame so that the shot can be found through
 * shots(), connect to its signals and then let time pass. Since shots free themselves, tests that
 * look at one after its end hold a WeakRef.
 */
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "services/game.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/player_shot_registry.hpp"
#include "weapon/projectile_emitters/basic_projectile.hpp"
#include "weapon_fixture.hpp"

namespace qv {
namespace {

// An item whose shots are spectral.
class SpectralShotsItem : public BaseItem {
public:
    bool does_fire_spectral_projectiles(bool, Player&) override { return true; }
};

class ProjectileTest : public test::WeaponFixture {
protected:
    // Reads the registry's own count, which leaves out enemy shots and shots the cap has stopped.
    size_t live_player_shots() { return tree().system<PlayerShotRegistry>().live_count(); }

    // A wall-free spot in the middle of the arena.
    ModularWeapon* weapon_at(Vec2 position, Node* parent = nullptr,
                             const std::vector<std::string>& motions = {"weapon/ProjectileMotions/StraightMotion"}) {
        // Passing an empty motion list gives shots that stand still. The global position is used
        // because the weapon may hang under a parent that stands elsewhere.
        auto* weapon = make_weapon(parent, STRAIGHT_1_CONFIGURATION, motions);
        weapon->set_global_position(position);
        return weapon;
    }
};

TEST_F(ProjectileTest, TheNewestPlayerShotEvictsTheOldestLiveOneWhileEnemyShotsAreNotCounted) {
    Player* player = make_player({100, 100});
    auto* weapon = weapon_at({500, 400}, player, {});
    weapon->player = player;
    weapon->projectiles_per_second = 1000.0;
    auto* enemy_weapon = weapon_at({500, 400}, nullptr, {});
    enemy_weapon->projectiles_per_second = 1000.0;

    // At 1000 shots a second every tick fires one shot from each weapon. The 200 ticks last 3.3 s,
    // less than the five seconds after which motionless shots end by themselves.
    for (int i = 0; i < Projectile::MAX_PLAYER_SHOTS; ++i) {
        weapon->shoot(1.0 / 60.0, {1, 0});
        enemy_weapon->shoot(1.0 / 60.0, {1, 0});
        frames(1);
    }
    // The enemy weapon has fired just as often, so a count of 200 and not 400 shows that its shots
    // are left out.
    ASSERT_EQ(live_player_shots(), 200u);
    auto first = shots();
    Projectile* oldest = nullptr;
    // shots() lists older shots first, so the first one from this weapon is its oldest.
    for (Projectile* shot : first) {
        if (shot->weapon.get() == weapon) {
            oldest = shot;
            break;
        }
    }
    ASSERT_NE(oldest, nullptr);
    weapon->shoot(1.0 / 60.0, {1, 0});
    // No frame has run since the shot, so the eviction happens within shoot(). The oldest shot is
    // stopped at once, while its node still exists and can be asked.
    EXPECT_TRUE(oldest->is_stopped()) << "the 201st shot ends the oldest";
    EXPECT_EQ(live_player_shots(), 200u);

    game().is_full_fps = false;
    frames(1);
    weapon->shoot(1.0 / 60.0, {1, 0});
    // The count falls from 200 to 150 although only one shot was added, so a single shot can evict
    // many when the cap has dropped.
    EXPECT_EQ(live_player_shots(), 150u) << "the cap falls while frames are slow";
}

TEST_F(ProjectileTest, TheCapCountsOnlyPlayerShots) {
    Player* player = make_player({100, 100});
    auto* weapon = weapon_at({500, 400}, player, {});
    weapon->player = player;
    weapon->projectiles_per_second = 1000.0;
    auto* enemy_weapon = weapon_at({500, 400}, nullptr, {});
    enemy_weapon->projectiles_per_second = 1000.0;
    // Looks at the shots themselves instead of the registry and so works for either weapon. Each
    // term of the sum is 1 for an unstopped shot of that weapon and 0 otherwise.
    auto count_moving = [&](ModularWeapon* owner) {
        int moving = 0;
        for (Projectile* shot : shots()) moving += shot->weapon.get() == owner && !shot->is_stopped();
        return moving;
    };

    // 150 of each: the full cap of 200 is far from reached by the player's shots alone.
    for (int i = 0; i < 150; ++i) {
        weapon->shoot(1.0 / 60.0, {1, 0});
        enemy_weapon->shoot(1.0 / 60.0, {1, 0});
        frames(1);
    }
    // Together the weapons have fired 300 shots, so a cap of 200 that counted both sides would
    // have stopped some by now.
    EXPECT_EQ(count_moving(weapon), 150) << "no player shot is stopped by the cap";
    EXPECT_EQ(count_moving(enemy_weapon), 150);

    // While frames are slow the cap is 150: the player's 150 still all fly, the 151st ends one.
    game().is_full_fps = false;
    frames(1);
    // The lower cap equals the number in flight, so reducing it ends nothing until one more shot
    // is fired.
    EXPECT_EQ(count_moving(weapon), 150);
    weapon->shoot(1.0 / 60.0, {1, 0});
    frames(1);
    EXPECT_EQ(count_moving(weapon), 150);
    EXPECT_EQ(live_player_shots(), 150u);
    EXPECT_EQ(count_moving(enemy_weapon), 150) << "enemy shots are never ended by the player cap";
}

TEST_F(ProjectileTest, AShotWithoutMotionsStandsStillAndMissesAfterFiveSeconds) {
    auto* weapon = weapon_at({500, 400}, nullptr, {});
    weapon->shoot(0.0, {1, 0});
    frames(1);
    auto list = shots();
    ASSERT_EQ(list.size(), 1u);
    WeakRef<Projectile> shot(list[0]);
    int misses = 0;
    shot->missed.connect(nullptr, [&](Vec2, bool) { ++misses; });
    // With the first tick this makes 296 ticks, or 4.93 s, just before the limit; the 20 ticks
    // further down carry the shot past it.
    frames(60 * 5 - 5);
    ASSERT_TRUE(shot.is_valid());
    EXPECT_EQ(shot->get_global_position(), Vec2(500, 400));
    EXPECT_EQ(misses, 0);
    frames(20);
    EXPECT_EQ(misses, 1);
}

TEST_F(ProjectileTest, DifficultyScalesEveryShotsSpeed) {
    struct Case {
        DifficultyLevel level;
        double factor;
    } cases[] = {{DifficultyLevel::medium, 1.0}, {DifficultyLevel::hard, 1.05}, {DifficultyLevel::extreme, 1.1},
                 {DifficultyLevel::simple, 1.0 / 1.1}};
    for (const auto& c : cases) {
        // The level is set before the shot is fired, as the factor has to show in that shot's
        // flight.
        game().state.difficulty_level = c.level;
        auto* weapon = weapon_at({200, 400});
        weapon->shoot(0.0, {1, 0});
        frames(1);
        Projectile* shot = shots().back();
        Vec2 start = shot->get_global_position();
        frames(10);
        // Ten ticks are a sixth of a second, so the distance times six is the speed in px/s.
        // Expected are 650, 682.5, 715 and about 591.
        double speed = (shot->get_global_position().x - start.x) * 6.0;
        EXPECT_NEAR(speed, 650.0 * c.factor, 1.0) << static_cast<int>(c.level);
        weapon->queue_free();
        // The shots of this case are removed along with their weapon, so the next case starts with
        // an empty list.
        for (Projectile* s : shots()) s->queue_free();
        frames(1);
    }
}

TEST_F(ProjectileTest, ABouncingShotStrikesThreeTimesThenFadesAndMisses) {
    // A corridor: the shot bounces between two walls 100 px apart.
    arena_->add_wall(Rect2(300, 300, 10, 200));
    // The walls' inner faces lie at x = 310 and x = 410, and the shot starts midway between them.
    arena_->add_wall(Rect2(410, 300, 10, 200));
    auto* weapon = weapon_at({360, 400}, nullptr,
                             {"weapon/ProjectileMotions/StraightMotion", "weapon/ProjectileMotions/BounceMotion"});
    // The long range keeps distance from ending the shot, so only its bounces and the fade can.
    weapon->max_distance = 5000.0;
    weapon->shoot(0.0, {1, 0});
    frames(1);
    Projectile* shot = shots().back();
    int strikes = 0, bounces = 0, impacts = 0, misses = 0;
    shot->collided.connect(nullptr, [&](Node2D*, Vec2, bool) { ++strikes; });
    shot->bounce.connect(nullptr, [&] { ++bounces; });
    shot->impact.connect(nullptr, [&] { ++impacts; });
    shot->missed.connect(nullptr, [&](Vec2, bool) { ++misses; });
    frames(120);
    EXPECT_EQ(strikes, 3);
    // Each of the three hits emits both collided and bounce but starts no impact; the shot ends
    // later, in the fade, with a single miss.
    EXPECT_EQ(bounces, 3);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(misses, 1) << "the fade ends it as a miss";
}

TEST_F(ProjectileTest, InANarrowCorridorABouncingShotStrikesThreeTimesAndItsFourthHitEndsIt) {
    // 30 px between the walls: the shot reaches a wall every few ticks, long before its fade ends.
    arena_->add_wall(Rect2(300, 300, 10, 200));
    arena_->add_wall(Rect2(340, 300, 10, 200));
    auto* weapon = weapon_at({325, 400}, nullptr,
                             {"weapon/ProjectileMotions/StraightMotion", "weapon/ProjectileMotions/BounceMotion"});
    weapon->max_distance = 5000.0;
    weapon->shoot(0.0, {1, 0});
    frames(1);
    // The shot is freed before the last check, so it is held weakly.
    WeakRef<Projectile> shot(shots().back());
    int strikes = 0, bounces = 0, impacts = 0, misses = 0;
    shot->collided.connect(nullptr, [&](Node2D*, Vec2, bool) { ++strikes; });
    shot->bounce.connect(nullptr, [&] { ++bounces; });
    shot->impact.connect(nullptr, [&] { ++impacts; });
    shot->missed.connect(nullptr, [&](Vec2, bool) { ++misses; });
    frames(60);
    EXPECT_EQ(bounces, 3);
    // The fourth hit emits collided without a bounce and starts the impact instead. As the shot
    // ends in a hit, no miss follows, unlike in the wider corridor.
    EXPECT_EQ(strikes, 4) << "three bouncing strikes, then the hit that ends it";
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(shot.is_valid()) << "freed once its impact ended";
}

TEST_F(ProjectileTest, WithoutABounceMotionTheFirstHitEndsTheShot) {
    auto* weapon = weapon_at({900, 400});
    weapon->shoot(0.0, {1, 0});
    frames(1);
    // The list holds the only shot fired here; the weak reference lets the test ask afterwards
    // whether it is gone.
    WeakRef<Projectile> shot(shots().back());
    int strikes = 0, impacts = 0;
    shot->collided.connect(nullptr, [&](Node2D*, Vec2, bool) { ++strikes; });
    shot->impact.connect(nullptr, [&] { ++impacts; });
    frames(30);
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(impacts, 1);
    EXPECT_FALSE(shot.is_valid()) << "freed once its impact animation ended";
}

TEST_F(ProjectileTest, AShotMovingFarPerTickStillHitsAThinWall) {
    // At 30 ticks a second a shot of doubled speed, 1300 px/s, moves about 43 px per tick, over
    // four times the wall's 10 px. Checking only where each tick ends could step over the wall.
    tree().set_physics_ticks_per_second(30);
    arena_->add_wall(Rect2(600, 300, 10, 200));
    auto* weapon = weapon_at({400, 400}, nullptr,
                             {"weapon/ProjectileMotions/StraightMotion", "weapon/ProjectileMotions/SpeedUpMotion"});
    weapon->shoot(0.0, {1, 0});
    frames(1);
    Projectile* shot = shots().back();
    Node2D* struck = nullptr;
    Vec2 hit_at;
    shot->collided.connect(nullptr, [&](Node2D* target, Vec2 at, bool) {
        struck = target;
        hit_at = at;
    });
    frames(20);
    ASSERT_NE(struck, nullptr);
    // The wall's near face is at x = 600, so the reported point must lie on or before it and not
    // where the tick would have carried the shot.
    EXPECT_LT(hit_at.x, 601.0f);
}

TEST_F(ProjectileTest, ASpectralEnemysShotsPassPlayersUntilItTurnsSolid) {
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    enemy->set_position({200, 200});
    enemy->set_spectral(true);
    auto* weapon = weapon_at({300, 400}, enemy);
    weapon->shoot(0.0, {1, 0});
    frames(1);
    Projectile* shot = shots().back();
    // Being spectral does not change the layer the shot is on; only its mask, the kinds of body it
    // looks for, loses the players.
    EXPECT_TRUE(shot->get_collision_layer_value(CollisionLayers::ENEMY_SHOTS));
    EXPECT_FALSE(shot->get_collision_layer_value(CollisionLayers::PLAYER_SHOTS));
    EXPECT_FALSE(shot->get_collision_mask_value(CollisionLayers::PLAYERS)) << "a spectral owner's shot passes players";
    EXPECT_FALSE(shot->get_collision_mask_value(CollisionLayers::ENEMIES));
    // The shot is already in flight and no frame runs before the next check, so its mask has to
    // follow the owner's change immediately.
    enemy->set_spectral(false);
    EXPECT_TRUE(shot->get_collision_mask_value(CollisionLayers::PLAYERS));
}

TEST_F(ProjectileTest, CollisionKindFollowsTheOwner) {
    Player* player = make_player({100, 700});
    auto* player_weapon = weapon_at({300, 400}, player);
    player_weapon->player = player;
    // The item is recorded before the shot is fired; with it, player shots also lie on the
    // players' layer.
    record().add_item_id(item_id_v<DefendingProjectilesItem>);
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    enemy->set_position({800, 100});
    // A virused enemy changes sides: its shots lie on the player shots' layer, look for enemies
    // and pass players.
    enemy->virused = true;
    auto* virused_weapon = weapon_at({300, 500}, enemy);

    player_weapon->shoot(0.0, {1, 0});
    virused_weapon->shoot(0.0, {1, 0});
    frames(1);
    Projectile* player_shot = nullptr;
    Projectile* virused_shot = nullptr;
    // The conditional picks one of the two pointers as the target of the assignment, so each shot
    // lands in the variable of the weapon that fired it.
    for (Projectile* shot : shots()) (shot->weapon.get() == player_weapon ? player_shot : virused_shot) = shot;
    ASSERT_TRUE(player_shot && virused_shot);
    EXPECT_TRUE(player_shot->get_collision_layer_value(CollisionLayers::PLAYER_SHOTS));
    EXPECT_TRUE(player_shot->get_collision_layer_value(CollisionLayers::PLAYERS)) << "defending shots";
    EXPECT_TRUE(player_shot->get_collision_mask_value(CollisionLayers::ENEMY_SHOTS));
    EXPECT_TRUE(virused_shot->get_collision_layer_value(CollisionLayers::PLAYER_SHOTS));
    EXPECT_TRUE(virused_shot->get_collision_mask_value(CollisionLayers::ENEMIES));
    EXPECT_FALSE(virused_shot->get_collision_mask_value(CollisionLayers::PLAYERS));
}

TEST_F(ProjectileTest, ASpectralPlayerShotPassesWallsAndStillHitsEnemies) {
    Player* player = make_player({100, 700});
    // The item answers yes for every shot, so the test does not depend on chance.
    player->add_item(std::make_shared<SpectralShotsItem>());
    arena_->add_wall(Rect2(500, 300, 10, 200));
    auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
    // The wall at x = 500 stands between the weapon at 400 and this enemy, so a shot that stopped
    // at walls could not reach it. The 300 px take about 28 ticks.
    enemy->set_position({700, 400});
    auto* weapon = weapon_at({400, 400}, player);
    weapon->player = player;
    weapon->shoot(0.0, {1, 0});
    frames(1);
    Projectile* shot = shots().back();
    Node2D* struck = nullptr;
    shot->collided.connect(nullptr, [&](Node2D* target, Vec2, bool) { struck = target; });
    frames(30);
    EXPECT_EQ(struck, enemy);
}

}  // namespace
}  // namespace qv
