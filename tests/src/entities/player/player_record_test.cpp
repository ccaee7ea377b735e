#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

PlayerState record_with(int64_t color_number, int64_t hit_points) {
    PlayerState record;
    record.color_number = color_number;
    record.hit_points = hit_points;
    record.max_hit_points = 8;
    record.set_item_ids({item_id_v<BaseHeroItem>});
    return record;
}

class PlayerRecordTest : public ::testing::Test {
protected:
    Game& game() { return harness.services().game(); }

    // Each player reads and writes the record at its own place in the run's list.
    void expect_own_records(const std::vector<Player*>& players) {
        const std::vector<PlayerState>& records = game().state.players;
        ASSERT_EQ(records.size(), players.size());
        for (size_t i = 0; i < players.size(); ++i) {
            ASSERT_TRUE(players[i]->state) << "player " << i + 1;
            EXPECT_EQ(&*players[i]->state, &records[i]) << "player " << i + 1;
            EXPECT_EQ(players[i]->get_player_number(), static_cast<int>(i) + 1);
        }
    }

    test::PlayerHarness harness;
};

TEST_F(PlayerRecordTest, GrowingTheListKeepsEveryPlayerOnItsOwnRecord) {
    std::vector<Player*> players;
    for (int i = 0; i < 4; ++i) {
        // The list reallocates as it grows; nothing reserves room for the players.
        game().state.players.shrink_to_fit();
        players.push_back(harness.add_player(record_with(i + 1, 2 * i + 1)));
        expect_own_records(players);
    }
    EXPECT_EQ(players[2]->state->color_number, 3);
    EXPECT_EQ(players[3]->state->hit_points, 7);
}

TEST_F(PlayerRecordTest, ReplacingTheListOrLoadingTheFileKeepsEveryPlayerOnItsOwnRecord) {
    Player* first = harness.add_player(record_with(2, 3));
    Player* second = harness.add_player(record_with(4, 5));
    game().persist_state();

    // A fresh list in place of the old one.
    game().state.players = {record_with(5, 1), record_with(1, 6)};
    expect_own_records({first, second});
    EXPECT_EQ(first->state->color_number, 5);
    EXPECT_EQ(second->state->hit_points, 6);

    // A load reads the saved records back into a new list.
    game().load_state();
    expect_own_records({first, second});
    EXPECT_EQ(first->state->color_number, 2);
    EXPECT_EQ(second->state->color_number, 4);
    EXPECT_EQ(second->state->hit_points, 5);

    // What a player changes lands in its own record.
    EXPECT_TRUE(second->hurt(1));
    EXPECT_EQ(game().state.players[1].hit_points, 4);
    EXPECT_EQ(game().state.players[0].hit_points, 3);
}

TEST_F(PlayerRecordTest, APlayerWhoseRecordIsGoneHasNone) {
    harness.add_player(record_with(1, 4));
    Player* second = harness.add_player(record_with(2, 4));
    game().state.players.resize(1);
    EXPECT_FALSE(second->state);
    EXPECT_TRUE(second->is_really_dead());
    EXPECT_FALSE(second->is_alive());
    harness.frames(2);
}

}  // namespace
}  // namespace qv
