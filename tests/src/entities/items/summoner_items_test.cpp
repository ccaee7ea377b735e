/*
 * Adds an item that evades a blow to a player and checks that its icon stays until that blow
 * comes, and that the next hit lands.
 */
#include "entities/items/summoner_items.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "entities/items/item_ids.hpp"
#include "entities/player/alteration_icon.hpp"
#include "entities/player/player.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

std::vector<int> status_icon_ids(Player& player) {
    std::vector<int> ids;
    for (const auto& child : player.get_node("AlterationsContainer")->get_children()) {
        // A node queued for deletion can still be among the children, so it is left out here.
        if (auto* icon = dynamic_cast<AlterationIcon*>(child.get()); icon && !icon->is_queued_for_deletion()) {
            ids.push_back(icon->item_id);
        }
    }
    return ids;
}

TEST(SummonerItems, TheEvasionShowsItsStatusIconUntilTheHitItEvades) {
    PlayerHarness harness;
    PlayerState record;
    record.hit_points = 4;
    record.max_hit_points = 4;
    record.set_item_ids({item_id_v<BaseHeroItem>, item_id_v<EvadeFirstBlowItem>});
    Player* player = harness.add_player(record);
    harness.frames(2);
    EXPECT_EQ(status_icon_ids(*player), std::vector<int>{item_id_v<EvadeFirstBlowItem>});

    EXPECT_FALSE(player->hurt(2));
    harness.frames(2);
    EXPECT_TRUE(status_icon_ids(*player).empty());
    // The evaded hit starts 0.8 s of protection too, so without this wait the second hit would be
    // refused for another reason.
    harness.step(1.0);
    EXPECT_TRUE(player->hurt(2));
    EXPECT_EQ(player->state->hit_points, 2);
}

}  // namespace
}  // namespace qv
