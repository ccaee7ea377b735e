/*
 * Checks the random generator through its public calls: a state that is read and set back replays
 * the same numbers, and integer ranges include both ends. Each test seeds its own generator with
 * fixed values.
 */
#include <gtest/gtest.h>

#include "engine/core/rng.hpp"

namespace qv {
namespace {

TEST(Rng, RestoringAReadStateRepeatsTheSequence) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFFFFFFFFFFFFFFull}, uint64_t{1ull << 63}}) {
        Rng rng(seed);
        rng.randi();
        // Read after one draw, so the saved state is one reached by running, not the bare seed.
        uint64_t saved = rng.get_state();
        std::vector<int64_t> first;
        for (int i = 0; i < 20; ++i) first.push_back(rng.randi_range(-5, 500));
        rng.set_state(saved);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(first[i], rng.randi_range(-5, 500)) << "seed " << seed;
    }
}

TEST(Rng, StateZeroIsNotAFixedPoint) {
    Rng rng(0);
    uint64_t a = rng.next_u64();
    uint64_t b = rng.next_u64();
    EXPECT_NE(a, b);
    EXPECT_NE(rng.get_state(), 0u);
}

TEST(Rng, RangesStayWithinBothEnds) {
    Rng rng(42);
    bool saw_low = false, saw_high = false;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = rng.randi_range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        saw_low |= v == 1;
        saw_high |= v == 3;
        double f = rng.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LE(f, 1.0);
    }
    EXPECT_TRUE(saw_low && saw_high);
    EXPECT_EQ(rng.randi_range(7, 7), 7);
    // Ends given in the wrong order still yield a value between 5 and 10.
    int64_t swapped = rng.randi_range(10, 5);
    EXPECT_TRUE(swapped >= 5 && swapped <= 10);
}

}  // namespace
}  // namespace qv
