#include <gtest/gtest.h>

#include "engine/core/rng.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "enemy_fixture.hpp"
#include "services/player_state.hpp"

namespace qv {
namespace {

using test::EnemyTest;
using test::StandIns;

// A player's hits on an enemy may bring a gem (a ninth of the lucky rolls, at most one each
// half second) or a rare vampire bat (at most one each ten seconds), for holders of their items.
TEST_F(EnemyTest, HitsBringGemsAndBatsNoMoreOftenThanTheirIntervals) {
    StandIns stand_ins{Player::GEM_ASSIST_PATH, Player::VAMPIRE_BAT_ASSIST_PATH};
    Player* holder = harness.add_player();
    holder->add_item(create_item(item_id_v<GemAssistItem>));
    holder->add_item(create_item(item_id_v<VampireBatAssistItem>));
    Player* other = harness.add_player({}, {300, 300});
    auto* enemy = add_enemy({800, 400}, [](test::ScriptedEnemy& e) { e.max_hit_points = 100000000; });
    auto joined = [&](const char* name) {
        size_t n = 0;
        for (const auto& child : harness.arena().entities().get_children()) n += child->get_name() == name ? 1 : 0;
        return n;
    };
    global_rng().set_state(42);
    for (int i = 0; i < 400; ++i) {
        holder->hurt_enemy(10, *enemy);
        holder->hurt_enemy(10, *enemy);  // the same instant: never two gems
        other->hurt_enemy(10, *enemy);
        harness.clock().advance_msec(501);
        harness.frames(1);
    }
    const size_t gems = joined("GemAssist");
    EXPECT_GT(gems, 0u);
    EXPECT_LE(gems, 400u * 2 / 9 + 20) << "about a ninth of the lucky rolls";
    const size_t bats = joined("VampireBatAssist");
    EXPECT_LE(bats, 400u * 517 / 10000 + 1) << "at most one each ten seconds";
    for (const auto& child : harness.arena().entities().get_children()) {
        EXPECT_EQ(dynamic_cast<BaseFollowAssist*>(child.get())->player.get(), holder) << "only the holder's hits";
    }
    global_rng().randomize();
}

}  // namespace
}  // namespace qv
