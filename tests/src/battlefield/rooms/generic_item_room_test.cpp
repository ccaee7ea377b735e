/*
 * Covers the room that sets out item pedestals as a reward: how many it offers, where they stand,
 * which pool they draw from and when the reroll machine is there. The fixture writes the run's
 * state first, then places a room in the harness arena and runs one frame, after which the offers
 * can be read. Tests that depend on chance set the run's generator themselves, and an unchanged
 * generator state proves that nothing was rolled. The last two tests reach the room through the
 * factory and through the end of a battle.
 */
#include "battlefield/rooms/generic_item_room/generic_item_room.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/objects/reroll_machine.hpp"
#include "battlefield/room_factory.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "entities/items/base_item.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

// A pedestal without an item gives 0, so a comparison fails in the report instead of the test
// reading through null.
int id_of(const std::shared_ptr<BaseItem>& item) { return item ? item->get_id() : 0; }

class GenericItemRoomTest : public testing::Test {
protected:
    GenericItemRoomTest() { state().level = 3; }
    GameState& state() { return harness.services().game().state; }
    Game& game() { return harness.services().game(); }
    void add_players(int count) {
        for (int i = 0; i < count; ++i) {
            // Players stand 60 apart from x = 100, so two of them are at 100 and 160, on the same
            // height.
            PlayerState record;
            record.set_item_ids({item_id_v<BaseHeroItem>});
            harness.add_player(std::move(record), {100.0f + 60.0f * static_cast<float>(i), 700.0f});
        }
    }
    // The room type and the player list must be set before add_child puts the room into the tree,
    // and one frame then passes before anything is read. The arena owns the room; the returned
    // pointer is good until the room is freed.
    GenericItemRoom* place(RoomType type) {
        state().room_type = type;
        auto room = make_node<GenericItemRoom>();
        room->players = harness.arena().players;
        room->set_position({500.0f, 400.0f});
        GenericItemRoom* placed = harness.arena().entities().add_child(std::move(room));
        harness.frames(1);
        return placed;
    }

    test::PlayerHarness harness;
};

TEST_F(GenericItemRoomTest, OffersArePlacedByTheLayoutTable) {
    using V = std::vector<Vec2>;
    EXPECT_EQ(GenericItemRoom::offer_offsets(1), (V{{0, 0}}));
    EXPECT_EQ(GenericItemRoom::offer_offsets(2), (V{{-130, 0}, {130, 0}}));
    // An odd count puts its last offer in the centre: three is the pair plus the centre, and five
    // is the square of four plus the centre.
    EXPECT_EQ(GenericItemRoom::offer_offsets(3), (V{{-130, 0}, {130, 0}, {0, 0}}));
    EXPECT_EQ(GenericItemRoom::offer_offsets(4), (V{{-130, -65}, {130, -65}, {-130, 65}, {130, 65}}));
    EXPECT_EQ(GenericItemRoom::offer_offsets(5), (V{{-130, -65}, {130, -65}, {-130, 65}, {130, 65}, {0, 0}}));
    EXPECT_TRUE(GenericItemRoom::offer_offsets(0).empty());
}

TEST_F(GenericItemRoomTest, EachRoomTypeDrawsFromItsPoolAndOnlyItemRoomsKeepTheMachine) {
    add_players(1);
    struct Case {
        RoomType type;
        int only_class;  // 0: a pool of several
        bool machine;
    };
    const Case cases[] = {
        {RoomType::keys, item_id_v<KeysItem>, false},
        {RoomType::bombs, item_id_v<BombsItem>, false},
        {RoomType::coins, item_id_v<CoinsItem>, false},
        {RoomType::shield, item_id_v<ShieldItem>, false},
        {RoomType::heart_receptacle, item_id_v<HeartReceptacleItem>, false},
        {RoomType::item, 0, true},
        {RoomType::boss, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GenericItemRoom* room = place(c.type);
        EXPECT_EQ(room->get_reroll_machine() != nullptr, c.machine);
        // An empty list would let the loop below pass without checking a single offer.
        ASSERT_FALSE(room->get_offers().empty());
        for (const auto& offer : room->get_offers()) {
            ASSERT_TRUE(offer);
            if (c.only_class) {
                EXPECT_EQ(id_of(offer->get_item()), c.only_class);
            } else {
                // Both branches are turned into spans so that the conditional has one type,
                // whatever the pools' own types are.
                const auto pool = c.type == RoomType::item ? std::span<const int>(Items::COMMON_POOL)
                                                           : std::span<const int>(Items::RARE_POOL);
                EXPECT_EQ(offer->item_pool, std::vector<int>(pool.begin(), pool.end()));
            }
        }
        // Frees the room and lets a frame pass, so each case starts without the previous room in
        // the arena.
        room->queue_free();
        harness.frames(1);
    }
    // A room whose own kind is not built yet offers common items, without the machine.
    GenericItemRoom* shop = place(RoomType::shop);
    ASSERT_FALSE(shop->get_offers().empty());
    EXPECT_EQ(shop->get_offers().front()->item_pool, std::vector<int>(Items::COMMON_POOL.begin(), Items::COMMON_POOL.end()));
    EXPECT_EQ(shop->get_reroll_machine(), nullptr);
}

TEST_F(GenericItemRoomTest, AHeartRoomForTwoCountsItsRollsInOrderAndSiblingsShareOneList) {
    add_players(2);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is set twice: first to replay the rolls by hand, then again so that the room
        // starts from the same state and has to make the same rolls in the same order.
        game().random_gen.set_state(seed);
        // For two players the first roll gives 1 or 2 offers, a heart room adds one, and a 4 out
        // of 1 to 4 adds another. The least is 1 + 1 = 2 and the most 2 + 1 + 1 = 4.
        int expected = game().luck_based_randi_range(1, 2) == 1 ? 1 : 2;
        expected += 1;
        if (game().luck_based_randi_range(1, 4) == 4) ++expected;
        game().random_gen.set_state(seed);
        GenericItemRoom* room = place(RoomType::heart);
        ASSERT_EQ(static_cast<int>(room->get_offers().size()), expected);
        EXPECT_GE(expected, 2);
        EXPECT_LE(expected, 4);
        const auto shared = room->get_offers().front()->previous_item_classes;
        for (const auto& offer : room->get_offers()) {
            EXPECT_EQ(id_of(offer->get_item()), item_id_v<HeartItem>);
            EXPECT_EQ(offer->previous_item_classes, shared);
        }
        const auto offsets = GenericItemRoom::offer_offsets(expected);
        // The pedestals follow the layout table in offer order, so offer i stands at offset i.
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(room->get_offers()[i]->get_position(), offsets[i]);
        room->queue_free();
        harness.frames(1);
    }
}

TEST_F(GenericItemRoomTest, TheHorsemenRewardIsOneCrownWithoutARoll) {
    add_players(2);
    // Four beaten horsemen and this level turn the boss reward into a single crown, although two
    // players are present.
    state().level = 40;
    state().beaten_horsemen = {1, 2, 3, 4};
    game().random_gen.set_state(77);
    GenericItemRoom* room = place(RoomType::boss);
    ASSERT_EQ(room->get_offers().size(), 1u);
    EXPECT_EQ(id_of(room->get_offers().front()->get_item()), item_id_v<CrownItem>);
    // Still the value set above, so neither the number of offers nor the item was drawn.
    EXPECT_EQ(game().random_gen.get_state(), 77u);
}

TEST_F(GenericItemRoomTest, ABossRushBossGivesItsTwoChosenItemsWithTheirSecondaries) {
    add_players(1);
    state().game_mode = GameMode::boss_rush;
    state().boss_rush_selected_boss_item_ids = {item_id_v<HomingItem>, item_id_v<MirrorItem>};
    // 9999 stands for a saved id that matches no item. Only the second pedestal has it, so the
    // first one shows the normal case beside it.
    state().boss_rush_selected_boss_secondary_item_ids = {item_id_v<LightningItem>, 9999};
    GenericItemRoom* room = place(RoomType::boss);
    ASSERT_EQ(room->get_offers().size(), 2u);
    const auto& first = *room->get_offers()[0];
    const auto& second = *room->get_offers()[1];
    EXPECT_EQ(first.item_pool.size(), Items::ALL_RARITY_POOL.size());
    EXPECT_EQ(id_of(first.get_item()), item_id_v<HomingItem>);
    EXPECT_EQ(id_of(first.get_secondary_item()), item_id_v<LightningItem>);
    // An unknown saved id forces nothing: the primary stands for both.
    EXPECT_EQ(id_of(second.get_item()), item_id_v<MirrorItem>);
    EXPECT_EQ(id_of(second.get_secondary_item()), item_id_v<MirrorItem>);
}

TEST_F(GenericItemRoomTest, TheFactoryMakesTheRoomAndListsTheDoorsWhoseRoomsStillStandIn) {
    std::vector<WeakRef<Player>> none;
    // The player list is empty and the node never enters a tree; only the type that the factory
    // makes matters here.
    auto made = make_reward_room(RewardRoom::generic_item, none);
    EXPECT_NE(dynamic_cast<GenericItemRoom*>(made.get()), nullptr);

    std::vector<RoomType> standing_in;
    // Goes through the room types in the order of the enum, so the expected list below has to keep
    // that order too.
    for (int type = 0; type < ROOM_TYPE_COUNT; ++type) {
        GameState room_state;
        room_state.level = 3;
        room_state.room_type = static_cast<RoomType>(type);
        if (stands_in_for(choose_reward_room(room_state).room)) standing_in.push_back(room_state.room_type);
    }
    EXPECT_EQ(standing_in, (std::vector<RoomType>{
                               RoomType::shop, RoomType::cursed_shop, RoomType::bank, RoomType::blood_donation,
                               RoomType::chest, RoomType::newspaper, RoomType::offering, RoomType::laboratory,
                               RoomType::armory, RoomType::crypt, RoomType::trial, RoomType::oblivion}));
    for (RewardRoom room : STANDING_IN_ROOMS) {
        auto stand_in = make_reward_room(room, none);
        EXPECT_NE(dynamic_cast<GenericItemRoom*>(stand_in.get()), nullptr) << reward_room_name(room);
    }
}

TEST_F(GenericItemRoomTest, TheEndOfBattlePlacesTheRoomAtTheRewardsPosition) {
    add_players(1);
    state().room_type = RoomType::item;
    // Ends the battle directly, without a fight; the reward is looked up after two more frames.
    harness.arena()._finish_battle(false);
    harness.frames(2);
    auto* room = dynamic_cast<GenericItemRoom*>(harness.arena().get_reward());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_position(), harness.arena().rewards_position);
    EXPECT_FALSE(room->get_offers().empty());
    EXPECT_NE(room->get_reroll_machine(), nullptr);
}

}  // namespace
}  // namespace qv
