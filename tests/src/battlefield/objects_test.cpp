/*
 * Tests the breakable and usable objects of a room: destroyables that arm after a delay, obstacles
 * that wear down hit by hit, coins left by broken jars, interactables and the torch. The fixture
 * drops each object into a running arena, and tests advance it by seconds or frames because arming
 * and collision layer changes take effect as time passes. The torch is tested alone, outside any
 * arena.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battlefield/destroyable.hpp"
#include "battlefield/interactable.hpp"
#include "battlefield/obstacles.hpp"
#include "battlefield/torch.hpp"
#include "engine/render/point_light.hpp"
#include "services/game.hpp"
#include "support/arena_world.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

class ObjectsTest : public ::testing::Test {
protected:
    // The position is set before add_child, so the object enters the arena already in place. The
    // arena owns it from then on; the returned pointer is borrowed.
    template <typename T>
    T* place(std::unique_ptr<T> object) {
        object->set_position({300, 300});
        return world.arena().entities().add_child(std::move(object));
    }

    test::ArenaWorld world;
};

TEST_F(ObjectsTest, ADestroyableIsArmedTwoAndAHalfSecondsAfterPlacementAndDestroyedOnce) {
    auto* rocks = place(make_node<Destroyable>());
    int signals = 0;
    rocks->destroyed.connect(rocks, [&](Player*) { ++signals; });
    // 2.4 s falls just short of the 2.5 s delay; the later 0.2 s brings the total to 2.6 s, just
    // past it.
    world.step(2.4);
    rocks->destroy(nullptr);
    EXPECT_FALSE(rocks->is_destroyed) << "a bomb too early leaves it standing";
    world.step(0.2);
    rocks->destroy(nullptr);
    rocks->destroy(nullptr);
    EXPECT_TRUE(rocks->is_destroyed);
    EXPECT_EQ(signals, 1);

    auto* machine = place(make_node<Destroyable>());
    machine->destroy(nullptr, true);
    EXPECT_TRUE(machine->is_destroyed) << "a caller that skips the delay destroys it at once";
}

TEST_F(ObjectsTest, ObstaclesBreakOnTheirLastHitAndABombBreaksThemQuietly) {
    struct Case {
        int kind;
        const char* name;
        int hits;
    };
    const Case cases[] = {{0, "JarObstacle", 4}, {1, "BarrelObstacle", 5}, {2, "BoxObstacle", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseObstacle* obstacle = place(make_obstacle(c.kind));
        EXPECT_EQ(obstacle->get_name(), c.name);
        world.frames(1);
        // A touch-mode hit must not count. For the jar with 4 hits, this one plus three ordinary
        // hits leaves it standing and the next breaks it; had the first counted, it would already
        // be broken at the check.
        obstacle->damage(true);
        for (int hit = 1; hit < c.hits; ++hit) obstacle->damage();
        EXPECT_FALSE(obstacle->is_broken()) << "a touch-mode player shot wears nothing down";
        EXPECT_TRUE(obstacle->get_collision_layer_value(CollisionLayers::WALLS));
        obstacle->damage();
        EXPECT_TRUE(obstacle->is_broken());
        world.frames(1);
        EXPECT_FALSE(obstacle->get_collision_layer_value(CollisionLayers::WALLS)) << "off the walls at the end of the frame";
        EXPECT_EQ(obstacle->get_z_index(), -1);

        BaseObstacle* bombed = place(make_obstacle(c.kind));
        int signals = 0;
        bombed->destroyed.connect(bombed, [&](Player*) { ++signals; });
        // The bomb path works straight after placement, empties the hit points in one go and does
        // not emit destroyed, so listeners cannot rely on that signal here.
        bombed->destroy(nullptr);
        EXPECT_TRUE(bombed->is_broken()) << "no arming delay";
        EXPECT_EQ(signals, 0);
        EXPECT_EQ(bombed->hit_points, 0);
    }
}

TEST_F(ObjectsTest, AnObstacleDroppedByAPlayerNeverGivesACoin) {
    GameState& state = world.services().game().state;
    state.coins = 0;
    // At one coin in eleven, 200 jars would all stay empty by chance about five times in a
    // billion, so a zero here really means the flag was obeyed.
    for (int round = 0; round < 200; ++round) {
        BaseObstacle* jar = place(make_obstacle(0));
        jar->created_by_user = true;
        jar->destroy(nullptr);
    }
    EXPECT_EQ(state.coins, 0);
    int64_t before = state.coins;
    // 400 jars at one in eleven give about 36 coins, well inside the bounds of more than 0 and
    // fewer than 100.
    for (int round = 0; round < 400; ++round) place(make_obstacle(0))->destroy(nullptr);
    EXPECT_GT(state.coins, before) << "about one in eleven leaves a coin";
    EXPECT_LT(state.coins, before + 100);
}

TEST_F(ObjectsTest, AConsumedInteractableLeavesTheEnemyLayerAtTheEndOfTheFrame) {
    auto* sign = place(make_node<Interactable>());
    EXPECT_TRUE(sign->is_interactable());
    sign->set_consumed(true);
    // is_interactable answers for the new state at once, while the collision layer follows when
    // the frame ends. The same delay applies on the way back.
    EXPECT_TRUE(sign->get_collision_layer_value(CollisionLayers::ENEMIES));
    EXPECT_FALSE(sign->is_interactable());
    world.frames(1);
    EXPECT_FALSE(sign->get_collision_layer_value(CollisionLayers::ENEMIES));
    sign->set_consumed(false);
    world.frames(1);
    EXPECT_TRUE(sign->get_collision_layer_value(CollisionLayers::ENEMIES));
}

TEST(Torch, ItsSettingsReachItsLight) {
    Torch torch;
    EXPECT_DOUBLE_EQ(torch.light().get_energy(), 1.2);
    // The new energy reaches the light immediately, with no frame in between.
    torch.set_energy(0.5);
    EXPECT_DOUBLE_EQ(torch.light().get_energy(), 0.5);
    torch.set_show_additional_light_sprite(false);
    EXPECT_FALSE(torch.is_showing_additional_light_sprite());
}

}  // namespace
}  // namespace qv
