/*
 * Exercises an offer of two items: how it draws them, which one it shows, and what happens when a
 * player takes one. The tests call the offer's protected-style steps directly and compare its
 * items, its shared list of earlier items and the random generator with expected values. A
 * recording subclass stands in for the visual display, so the order in which items are shown can
 * be checked as a list of ids.
 */
#include "battlefield/rooms/base_item_taker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battlefield/rooms/room_utils.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

// An offer that keeps every item it was asked to show.
class RecordingOffer : public BaseItemTaker {
public:
    std::vector<int> displayed;

protected:
    // Stores 0 when there is no item, so an emptied display leaves an entry too and the order
    // stays complete.
    void _update_item_display(BaseItem* item) override { displayed.push_back(item ? item->get_id() : 0); }
};

// Maps a missing item to 0, so a comparison fails with readable numbers instead of dereferencing a
// null pointer.
int id_of(const std::shared_ptr<BaseItem>& item) { return item ? item->get_id() : 0; }

// Gives each test a fresh arena with one player who holds BaseHeroItem. The harness is declared
// below the constructor but is already built when the constructor body runs, so adding the player
// there is fine.
class BaseItemTakerTest : public testing::Test {
protected:
    BaseItemTakerTest() {
        PlayerState record;
        record.set_item_ids({item_id_v<BaseHeroItem>});
        player = harness.add_player(std::move(record));
    }
    Game& game() { return harness.services().game(); }
    // The arena's entity list takes ownership and hands back a plain pointer, valid until the node
    // is freed.
    RecordingOffer* add_offer() { return harness.arena().entities().add_child(make_node<RecordingOffer>()); }

    test::PlayerHarness harness;
    Player* player = nullptr;
};

// Compares the offer with two reference draws made by hand from the same seed. Both of those use
// the list as it was beforehand, so the second draw is not told about the first through that list.
TEST_F(BaseItemTakerTest, BothItemsAreDrawnInOrderBeforeEitherIsListedAndSiblingsAvoidThem) {
    for (uint64_t seed : {3u, 17u, 404u}) {
        SCOPED_TRACE(seed);
        game().state.seen_item_ids.clear();
        // Starts with one item already listed, so the sibling has to avoid an earlier entry as
        // well as the two that the first offer adds.
        auto shared = std::make_shared<std::vector<int>>(std::vector<int>{item_id_v<MirrorItem>});
        RecordingOffer* first = add_offer();
        RecordingOffer* sibling = add_offer();
        first->previous_item_classes = shared;
        sibling->previous_item_classes = shared;

        // The same draws made by hand from the same generator and records.
        game().random_gen.set_state(seed);
        const std::vector<int> previous_before = *shared;
        const int a = RoomUtils::get_random_item(Items::COMMON_POOL, 0, previous_before);
        const int b = RoomUtils::get_random_item(Items::COMMON_POOL, 0, previous_before);
        const uint64_t after = game().random_gen.get_state();

        // Puts the seen records and the generator back to where the reference draws began;
        // otherwise the offer would draw from a different state.
        game().state.seen_item_ids.clear();
        game().random_gen.set_state(seed);
        first->_generate_items_from_pool(Items::COMMON_POOL, 0);
        EXPECT_EQ(id_of(first->get_item()), a);
        EXPECT_EQ(id_of(first->get_secondary_item()), b);
        // An equal generator state shows that the offer used up exactly the same random numbers,
        // with no hidden extra draw that would shift later results.
        EXPECT_EQ(game().random_gen.get_state(), after);
        // Both ids are appended in drawing order behind the existing entry, while the display
        // below has been given only the first of them.
        EXPECT_EQ(*shared, (std::vector<int>{item_id_v<MirrorItem>, a, b}));
        EXPECT_EQ(first->displayed, std::vector<int>{a});
        EXPECT_FALSE(first->is_displaying_secondary_item());

        sibling->_generate_items_from_pool(Items::COMMON_POOL, 0);
        for (int drawn : {id_of(sibling->get_item()), id_of(sibling->get_secondary_item())}) {
            // Items from the stats pool may come up again in a sibling offer, so the no-repeat
            // rule is checked for the others alone.
            const bool potion = std::find(Items::STATS_POOL.begin(), Items::STATS_POOL.end(), drawn) != Items::STATS_POOL.end();
            if (!potion) {
                EXPECT_NE(drawn, a);
                EXPECT_NE(drawn, b);
                EXPECT_NE(drawn, item_id_v<MirrorItem>);
            }
        }
        first->queue_free();
        sibling->queue_free();
        // The frees above are queued; running a frame lets them happen before the next seed adds
        // two more offers.
        harness.frames(1);
    }
}

// One forced id fills both slots, while two forced ids fill them separately. The rarity then adds
// up across calls: 1 and 1 make 2, a step of 0 keeps 2, and -1 returns it to 0.
TEST_F(BaseItemTakerTest, ForcingHoldsForPoolsOfSeveralAndRerollStepsAccumulateUntilMinusOne) {
    RecordingOffer* offer = add_offer();
    offer->_generate_items_from_pool(Items::COMMON_POOL, 0, item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(offer->get_item()), item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(offer->get_secondary_item()), item_id_v<FakeCreditCardItem>);
    offer->_generate_items_from_pool(Items::COMMON_POOL, 0, item_id_v<FakeCreditCardItem>, item_id_v<HealItem>);
    EXPECT_EQ(id_of(offer->get_secondary_item()), item_id_v<HealItem>);

    // A pool of one class ignores forcing.
    const int keys[] = {item_id_v<KeysItem>};
    offer->_generate_items_from_pool(keys, 0, item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(offer->get_item()), item_id_v<KeysItem>);
    EXPECT_EQ(id_of(offer->get_secondary_item()), item_id_v<KeysItem>);

    offer->_generate_items_from_pool(keys, 1);
    offer->_generate_items_from_pool(keys, 1);
    EXPECT_EQ(offer->get_upgrade_rarity(), 2);
    offer->_generate_items_from_pool(keys, 0);
    EXPECT_EQ(offer->get_upgrade_rarity(), 2);
    offer->_generate_items_from_pool(keys, -1);
    EXPECT_EQ(offer->get_upgrade_rarity(), 0);

    // An accumulated step draws the upgraded pool: two single steps make a common offer legendary.
    offer->_generate_items_from_pool(Items::COMMON_POOL, 1);
    // The reset above left the rarity at 0, so these two calls bring it to 1 and then 2. Only the
    // second pair is checked, because the first was drawn one step up.
    offer->_generate_items_from_pool(Items::COMMON_POOL, 1);
    for (int drawn : {id_of(offer->get_item()), id_of(offer->get_secondary_item())}) {
        EXPECT_NE(std::find(Items::LEGENDARY_POOL.begin(), Items::LEGENDARY_POOL.end(), drawn), Items::LEGENDARY_POOL.end())
            << drawn;
    }
}

// The display log grows by one entry when the items are generated and by one for each switch,
// giving heal, gift, heal. The switch after consumption must add no fourth entry.
TEST_F(BaseItemTakerTest, AlternatingShowsTheOtherItemUntilTheOfferIsConsumed) {
    RecordingOffer* offer = add_offer();
    offer->_generate_items_from_pool(Items::COMMON_POOL, 0, item_id_v<HealItem>, item_id_v<GiftItem>);
    offer->_on_item_alterned();
    EXPECT_EQ(offer->_get_displayed_item()->get_id(), item_id_v<GiftItem>);
    offer->_on_item_alterned();
    EXPECT_EQ(offer->_get_displayed_item()->get_id(), item_id_v<HealItem>);
    offer->set_consumed(true);
    offer->_on_item_alterned();
    EXPECT_EQ(offer->displayed, (std::vector<int>{item_id_v<HealItem>, item_id_v<GiftItem>, item_id_v<HealItem>}));
}

// Follows one slot through three takes. The first fills an empty slot, the second swaps the heal
// item for the gift item, and the third swaps them back.
TEST_F(BaseItemTakerTest, TakingAnActivableLeavesTheOldOneOnTheOfferAndTakingItBackSwapsAgain) {
    RecordingOffer* offer = add_offer();
    offer->_generate_items_from_pool(Items::COMMON_POOL, 0, item_id_v<HealItem>, item_id_v<GiftItem>);
    // The activable families come later: these stand in for them.
    offer->get_item()->is_activable = true;
    // Nothing held in the slot: nothing comes back.
    EXPECT_EQ(offer->_take_item(*player), nullptr);
    EXPECT_EQ(id_of(player->activable_item), item_id_v<HealItem>);
    EXPECT_TRUE(player->state->has_item<HealItem>());

    offer->_generate_items_from_pool(Items::COMMON_POOL, 0, item_id_v<GiftItem>, item_id_v<FakeCreditCardItem>);
    offer->get_item()->is_activable = true;
    // Drops the ids listed by the two generations, so the check below sees only what the swap
    // itself adds.
    offer->previous_item_classes->clear();
    std::shared_ptr<BaseItem> dropped = offer->_take_item(*player);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->get_id(), item_id_v<HealItem>);
    // The returned item is marked as obtained and becomes the offer's only item: the untaken
    // second one is gone, the display shows the returned item, and its id is listed as an earlier
    // item.
    EXPECT_TRUE(dropped->is_already_obtained);
    EXPECT_EQ(id_of(player->activable_item), item_id_v<GiftItem>);
    EXPECT_EQ(offer->get_item(), dropped);
    EXPECT_EQ(offer->get_secondary_item(), nullptr);
    EXPECT_FALSE(offer->is_displaying_secondary_item());
    EXPECT_EQ(*offer->previous_item_classes, std::vector<int>{item_id_v<HealItem>});
    EXPECT_EQ(offer->displayed.back(), item_id_v<HealItem>);

    // The offer now holds the heal item that was left there, so taking again must exchange it for
    // the gift item in the slot.
    std::shared_ptr<BaseItem> back = offer->_take_item(*player);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_id(), item_id_v<GiftItem>);
    EXPECT_EQ(id_of(player->activable_item), item_id_v<HealItem>);
}

}  // namespace
}  // namespace qv
