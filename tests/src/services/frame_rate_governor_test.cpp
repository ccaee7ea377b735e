#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

constexpr double SLOW_FRAME = 1.0 / 30.0;
constexpr double FAST_FRAME = 1.0 / 60.0;

class FrameRateGovernor : public testing::Test {
protected:
    FrameRateGovernor() { services_.attach(harness_.tree()); }

    // One frame of real time: the millisecond clock moves with it.
    void frame(double seconds) {
        clock_.advance_msec(static_cast<uint64_t>(std::lround(seconds * 1000.0)));
        harness_.tree().frame(seconds);
    }
    int physics_rate() { return harness_.tree().get_physics_ticks_per_second(); }

    // Slow frames until the physics drops to 30; returns the clock then.
    uint64_t slow_until_physics_drops() {
        for (int i = 0; i < 60 && physics_rate() == 60; ++i) frame(SLOW_FRAME);
        EXPECT_EQ(physics_rate(), 30);
        return clock_.msec();
    }

    test::DataDirScope data_;
    ManualClock clock_{1000};
    test::TreeHarness harness_;
    Services services_;
};

TEST_F(FrameRateGovernor, SlowFramesDropThePhysicsThenLightenEffectsForTwoSeconds) {
    for (int i = 0; i < 60; ++i) frame(FAST_FRAME);
    EXPECT_EQ(physics_rate(), 60);
    EXPECT_TRUE(game().is_full_fps);

    const uint64_t mark = slow_until_physics_drops();
    while (clock_.msec() <= mark + 500) {
        EXPECT_TRUE(game().is_full_fps) << clock_.msec() - mark;
        EXPECT_EQ(physics_rate(), 30);
        frame(SLOW_FRAME);
    }
    // More than 500 ms of slow frames: full rate again, effects lightened.
    EXPECT_FALSE(game().is_full_fps);
    frame(SLOW_FRAME);
    EXPECT_EQ(physics_rate(), 60);

    double lightened = SLOW_FRAME;
    while (!game().is_full_fps && lightened < 5.0) {
        EXPECT_EQ(physics_rate(), 60);
        frame(SLOW_FRAME);
        lightened += SLOW_FRAME;
    }
    EXPECT_NEAR(lightened, 2.0, 2 * SLOW_FRAME);
    // Still slow: the cycle starts again.
    frame(SLOW_FRAME);
    EXPECT_EQ(physics_rate(), 30);
}

TEST_F(FrameRateGovernor, StopsWhileTheWorldIsPaused) {
    const uint64_t mark = slow_until_physics_drops();
    {
        PauseHold pause = harness_.tree().hold_pause();
        for (int i = 0; i < 60; ++i) frame(SLOW_FRAME);
        EXPECT_EQ(physics_rate(), 30);
        EXPECT_TRUE(game().is_full_fps);
    }
    ASSERT_GT(clock_.msec(), mark + 500);
    frame(SLOW_FRAME);
    EXPECT_FALSE(game().is_full_fps);

    // The two seconds of lightened effects do not run out while paused.
    {
        PauseHold pause = harness_.tree().hold_pause();
        for (int i = 0; i < 150; ++i) frame(SLOW_FRAME);
        EXPECT_FALSE(game().is_full_fps);
    }
    for (int i = 0; i < 70 && !game().is_full_fps; ++i) frame(SLOW_FRAME);
    EXPECT_TRUE(game().is_full_fps);
}

}  // namespace
}  // namespace qv
