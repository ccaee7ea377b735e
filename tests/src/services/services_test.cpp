/*
 * Checks which Services object game() and Services::current() resolve to as several are created
 * and destroyed, and that saved state stays in each one's folder.
 */
#include "services/services.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "services/game.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(Services, TheNewestAliveIsCurrentAndEachReadsItsOwnFolder) {
    test::TempDir first_folder;
    test::TempDir second_folder;
    EXPECT_EQ(Services::current(), nullptr);
    auto first = std::make_unique<Services>(first_folder.path());
    game().state.total_souls = 5;
    game().persist_state();
    {
        Services second(second_folder.path());
        EXPECT_EQ(Services::current(), &second);
        EXPECT_EQ(game().state.total_souls, 0);
        EXPECT_EQ(&game(), &second.game());
    }
    EXPECT_EQ(&game(), &first->game());
    // A later Services outliving an earlier one stays current.
    auto third = std::make_unique<Services>(first_folder.path());
    // The third shares the first's folder, so it loads the 5 souls persisted above, while the
    // second started at 0 from an empty one.
    EXPECT_EQ(game().state.total_souls, 5);
    first.reset();
    EXPECT_EQ(Services::current(), third.get());
    third.reset();
    EXPECT_EQ(Services::current(), nullptr);
}

}  // namespace
}  // namespace qv
