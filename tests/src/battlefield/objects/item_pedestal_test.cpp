/*
 * Puts item pedestals and the reroll machine into a small arena and checks locks paid in souls or
 * opened by a challenge, taking an item, rerolling, and what a broken machine does to nearby
 * offers. The fixture supplies one player in a level 12 item room; tests add pedestals or
 * machines, drive them mostly through interact, then read the shared game state, the labels and
 * the texts floating over the player. Rerolls travel over the event bus, so pedestals placed
 * earlier in a test answer a later emit. Draws come from the game's seeded generator, which is why
 * its state is set before checking them.
 */
#include "battlefield/objects/item_pedestal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/objects/reroll_machine.hpp"
#include "battlefield/destroyable.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "effects/text_effect.hpp"
#include "engine/core/format.hpp"
#include "engine/core/rng.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "entities/items/base_item.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

// Texts come back in child order, so back() is the one added last. Calling back() on an empty
// result is undefined, so callers use it only after an action that must have produced a text.
std::vector<std::string> texts_over(const Player& player) {
    std::vector<std::string> texts;
    for (const auto& child : player.get_children()) {
        if (auto* effect = dynamic_cast<const TextEffect*>(child.get())) texts.push_back(effect->text);
    }
    return texts;
}

// A missing item gives 0, so an absent offer fails the comparison with a real id instead of
// dereferencing null.
int id_of(const std::shared_ptr<BaseItem>& item) { return item ? item->get_id() : 0; }

bool in(std::span<const int> pool, int id) { return std::find(pool.begin(), pool.end(), id) != pool.end(); }

// The cast to size_t turns std::count's signed result into a type that compares cleanly with
// literals such as 1u.
template <typename List, typename Value>
size_t count_of(const List& list, const Value& value) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), value));
}

class ItemPedestalTest : public testing::Test {
protected:
    // The player starts with the hero item alone, so a later has_item<HomingItem>() can only be
    // true through a pedestal. Level 12 matters too: it lies on floor 2, the number that appears
    // in the unlock key.
    ItemPedestalTest() {
        PlayerState record;
        record.set_item_ids({item_id_v<BaseHeroItem>});
        player = harness.add_player(std::move(record));
        state().level = 12;
        state().room_type = RoomType::item;
    }
    GameState& state() { return harness.services().game().state; }
    Game& game() { return harness.services().game(); }
    // Pool and forced class are set before add_child because the first offer is made as the
    // pedestal enters the arena; set afterwards, they would miss it. The arena takes ownership and
    // the returned pointer is only borrowed. With no forced class the offer is drawn from the
    // pool.
    ItemPedestal* add_pedestal(std::vector<int> pool, std::optional<int> forced = std::nullopt) {
        auto pedestal = make_node<ItemPedestal>();
        pedestal->item_pool = std::move(pool);
        pedestal->initial_force_item_class = forced;
        return harness.arena().entities().add_child(std::move(pedestal));
    }
    std::vector<int> common() { return {Items::COMMON_POOL.begin(), Items::COMMON_POOL.end()}; }

    test::PlayerHarness harness;
    Player* player = nullptr;
};

TEST_F(ItemPedestalTest, ASoulsLockOpensForItsPriceOnceRecordsItsKeyAndTheItemIsTakenNext) {
    ItemPedestal* pedestal = add_pedestal(common(), item_id_v<HomingItem>);
    pedestal->is_locked = true;
    pedestal->unlock_souls_price = 50;
    // The pedestal already made an offer inside add_pedestal, before it had a lock or a price.
    // Generating again lets the labels and the lock check see these fields.
    pedestal->generate_items(0, item_id_v<HomingItem>);
    test::SignalSpy<> taken(pedestal->initial_item_taken);
    // Floor and item id together form the key, so a paid unlock holds for this item on this floor
    // and not for the same item on another floor.
    const std::string key = format("FLOOR_%d_ITEM_%d", 2, item_id_v<HomingItem>);
    EXPECT_EQ(pedestal->unlock_key(), key);
    EXPECT_TRUE(pedestal->is_interactable());
    EXPECT_TRUE(pedestal->is_souls_price_shown());
    EXPECT_EQ(pedestal->price_label().get_text(), "50");
    EXPECT_EQ(pedestal->description_label().get_text(), "SPEND_SOULS_TO_UNLOCK");

    // One soul short: refused, nothing spent.
    state().total_souls = 49;
    pedestal->interact(*player);
    EXPECT_EQ(texts_over(*player).back(), "NOT_ENOUGH_SOULS");
    EXPECT_EQ(state().total_souls, 49);
    EXPECT_TRUE(pedestal->is_locked);

    // Exactly the price: unlocked, 0 souls left, the key recorded, the item still on the pedestal.
    state().total_souls = 50;
    pedestal->interact(*player);
    EXPECT_FALSE(pedestal->is_locked);
    EXPECT_EQ(state().total_souls, 0);
    EXPECT_EQ(count_of(state().unlocked_item_keys, key), 1u);
    EXPECT_EQ(texts_over(*player).back(), format("-%s %s", 50, tr("SOULS")));
    EXPECT_FALSE(pedestal->is_lock_shown());
    EXPECT_FALSE(player->state->has_item<HomingItem>());
    EXPECT_EQ(taken.count(), 0u);

    // The next interaction takes it: discovered, held and folded in; the pedestal is used up.
    pedestal->interact(*player);
    EXPECT_TRUE(player->state->has_item<HomingItem>());
    EXPECT_NE(player->find_item(item_id_v<HomingItem>), nullptr);
    EXPECT_EQ(count_of(state().discovered_item_ids, int64_t{item_id_v<HomingItem>}), 1u);
    EXPECT_TRUE(pedestal->is_consumed());
    EXPECT_EQ(taken.count(), 1u);
    // Interacting with a used-up pedestal must do nothing: the key stays recorded once and the
    // taken signal stays at one.
    pedestal->interact(*player);
    EXPECT_EQ(count_of(state().unlocked_item_keys, key), 1u);
    EXPECT_EQ(taken.count(), 1u);

    // The same item on the same floor shows unlocked from then on.
    ItemPedestal* later = add_pedestal(common(), item_id_v<HomingItem>);
    later->is_locked = true;
    later->unlock_souls_price = 50;
    // The lock was set just above, yet generating the offer finds the recorded key and clears it.
    // Payment cannot be the reason, since the earlier unlock left 0 souls.
    later->generate_items(0, item_id_v<HomingItem>);
    EXPECT_FALSE(later->is_locked);
    EXPECT_FALSE(later->is_lock_shown());
}

// A challenge lock has no price, so it shows the challenge key as its description and interact
// gives nothing, whatever the player owns.
TEST_F(ItemPedestalTest, AChallengeLockRefusesUntilTheChallengeIsUnlockedInTheRoom) {
    ItemPedestal* pedestal = add_pedestal(common(), item_id_v<HomingItem>);
    pedestal->is_locked = true;
    pedestal->unlock_challenge = "CHALLENGE_9";
    pedestal->generate_items(0, item_id_v<HomingItem>);
    EXPECT_FALSE(pedestal->is_interactable());
    EXPECT_TRUE(pedestal->is_lock_shown());
    EXPECT_FALSE(pedestal->is_souls_price_shown());
    EXPECT_EQ(pedestal->description_label().get_text(), "CHALLENGE_9");
    pedestal->interact(*player);
    EXPECT_FALSE(player->state->has_item<HomingItem>());

    // The key goes into the state before the signal is sent. The signal carries no argument, so
    // the pedestal has to look the key up in the state; emitting first would leave it locked.
    state().unlocked_challenge_keys.push_back("CHALLENGE_9");
    event_bus().on_item_unlocked.emit();
    EXPECT_FALSE(pedestal->is_locked);
    EXPECT_TRUE(pedestal->is_interactable());
    EXPECT_EQ(pedestal->description_label().get_text(), format("ITEM_%d", item_id_v<HomingItem>));
    pedestal->interact(*player);
    EXPECT_TRUE(player->state->has_item<HomingItem>());
}

TEST_F(ItemPedestalTest, AnEmptyPedestalIsUsedUpAndATakeDuringTheAppearingWaitsForItsEnd) {
    // An empty pool leaves nothing to offer, so this pedestal counts as consumed from the moment
    // it is placed.
    ItemPedestal* empty = add_pedestal({});
    EXPECT_TRUE(empty->is_consumed());
    EXPECT_FALSE(empty->is_interactable());
    ItemPedestal* pedestal = add_pedestal(common(), item_id_v<HomingItem>);
    EXPECT_EQ(pedestal->get_animation(), "appear");
    pedestal->interact(*player);
    // The consumed flag changes at once while the animation still reads "appear". Code that needs
    // to know whether the item is gone must ask the flag, not the animation.
    EXPECT_TRUE(pedestal->is_consumed());
    EXPECT_EQ(pedestal->get_animation(), "appear");
    // The extra 0.05 s carries the step past the end of the appearing, when the waiting "consumed"
    // animation takes over.
    harness.step(ItemPedestal::APPEAR_SECONDS + 0.05);
    EXPECT_EQ(pedestal->get_animation(), "consumed");
    EXPECT_EQ(empty->get_animation(), "consumed");
}

TEST_F(ItemPedestalTest, ARerollDrawsAgainWithTheSeededGeneratorAndWidensAPoolOfOneClass) {
    ItemPedestal* item = add_pedestal(common());
    ItemPedestal* keys = add_pedestal({item_id_v<KeysItem>});
    ItemPedestal* potion = add_pedestal({item_id_v<DamagePotionItem>});
    ItemPedestal* homing = add_pedestal({item_id_v<HomingItem>});
    ItemPedestal* used = add_pedestal({item_id_v<HomingItem>});
    // Consumed before any reroll, so the later emits must leave its one-class pool as it is.
    used->consume_item();

    const uint64_t seed = 2024;
    // The same draw by hand: the offer's classes so far are excluded, the seen list restored.
    game().random_gen.set_state(seed);
    const std::vector<int64_t> seen = state().seen_item_ids;
    // A copy by value keeps both hand draws on the exclusion list as it stood before the reroll.
    const std::vector<int> previous = *item->previous_item_classes;
    const int a = RoomUtils::get_random_item(Items::COMMON_POOL, 0, previous);
    const int b = RoomUtils::get_random_item(Items::COMMON_POOL, 0, previous);
    state().seen_item_ids = seen;
    // The two draws by hand moved the generator on. Setting the same seed again makes the
    // pedestal's own reroll start from the same point and reach a, then b.
    game().random_gen.set_state(seed);
    // Called on this pedestal alone: an emit would also reach the others, whose draws from the
    // shared generator could shift the sequence.
    item->_on_reroll_all_items(0, std::nullopt);
    EXPECT_EQ(id_of(item->get_item()), a);
    EXPECT_EQ(id_of(item->get_secondary_item()), b);

    event_bus().reroll_all_items.emit(0, std::nullopt);
    // Pools of one class take different paths: keys stay keys, a damage potion widens to the stats
    // pool, a homing item widens to the common pool, and the consumed pedestal keeps its single
    // class.
    EXPECT_EQ(keys->item_pool, std::vector<int>{item_id_v<KeysItem>});
    EXPECT_EQ(id_of(keys->get_item()), item_id_v<KeysItem>);
    EXPECT_EQ(potion->item_pool.size(), Items::STATS_POOL.size());
    EXPECT_TRUE(in(Items::STATS_POOL, id_of(potion->get_item())));
    EXPECT_EQ(homing->item_pool.size(), Items::COMMON_POOL.size());
    EXPECT_EQ(used->item_pool, std::vector<int>{item_id_v<HomingItem>});

    // Forced to the fake credit card: pools of several turn into it, basic pools stay.
    event_bus().reroll_all_items.emit(0, item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(item->get_item()), item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(item->get_secondary_item()), item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(keys->get_item()), item_id_v<KeysItem>);
}

TEST_F(ItemPedestalTest, TheMachineRerollsForCoinsAndRefusesWithoutThem) {
    auto* machine = harness.arena().entities().add_child(make_node<RerollMachine>());
    test::SignalSpy<int, std::optional<int>> rerolls(event_bus().reroll_all_items);
    state().coins = RerollMachine::DEFAULT_PRICE - 1;
    machine->interact(*player);
    EXPECT_EQ(texts_over(*player).back(), "NOT_ENOUGH_COINS");
    EXPECT_EQ(rerolls.count(), 0u);

    state().coins = RerollMachine::DEFAULT_PRICE;
    machine->interact(*player);
    EXPECT_EQ(state().coins, 0);
    ASSERT_EQ(rerolls.count(), 1u);
    // A paid reroll sends 0 and no forced class; a breaking machine sends the fake credit card as
    // the second value instead.
    EXPECT_EQ(std::get<0>(rerolls.calls[0]), 0);
    EXPECT_EQ(std::get<1>(rerolls.calls[0]), std::nullopt);
    EXPECT_EQ(texts_over(*player).back(), format("-%s %s", RerollMachine::DEFAULT_PRICE, tr("COINS")));
}

TEST_F(ItemPedestalTest, ABrokenMachineTurnsTheRoomsOffersIntoFakeCreditCardsAndServesNoMore) {
    auto* machine = harness.arena().entities().add_child(make_node<RerollMachine>());
    ItemPedestal* item = add_pedestal(common());
    ItemPedestal* heart = add_pedestal({item_id_v<HeartItem>});
    test::SignalSpy<> bombed(event_bus().on_machine_bombed);
    // Showing the description first gives the destruction something to hide, so the two visibility
    // checks below mean something.
    machine->show_description(1);
    // The second argument skips the arming delay; without it a machine placed this recently would
    // survive the call.
    machine->destroyable().destroy(nullptr, true);
    EXPECT_TRUE(machine->is_broken());
    EXPECT_EQ(bombed.count(), 1u);
    EXPECT_FALSE(machine->description_label().is_visible());
    EXPECT_FALSE(machine->price_label().is_visible());
    EXPECT_EQ(id_of(item->get_item()), item_id_v<FakeCreditCardItem>);
    EXPECT_EQ(id_of(heart->get_item()), item_id_v<HeartItem>);

    state().coins = 100;
    machine->interact(*player);
    machine->show_description(1);
    EXPECT_EQ(state().coins, 100);
    EXPECT_FALSE(machine->description_label().is_visible());
}

TEST_F(ItemPedestalTest, AHackerRerollsForFreeOrBreaksTheMachineForAHurt) {
    player->state->set_item_ids({item_id_v<HackerItem>});
    bool freed = false;
    bool broke = false;
    // The outcome is random, so seeds are tried until both a free reroll and a break have been
    // seen, 40 at most. The two checks after the loop fail if either one never came up.
    for (uint64_t seed = 1; seed <= 40 && !(freed && broke); ++seed) {
        SCOPED_TRACE(seed);
        game().random_gen.set_state(seed);
        // Both generators are set, so a round can be repeated from its traced seed whichever of
        // them the machine draws from.
        global_rng().set_state(seed * 7);
        auto* machine = harness.arena().entities().add_child(make_node<RerollMachine>());
        test::SignalSpy<int, std::optional<int>> rerolls(event_bus().reroll_all_items);
        state().coins = 100;
        // Breaking the machine costs hit points, so they go back to 6 each round; otherwise an
        // earlier hurt would spoil this round's comparison.
        player->state->hit_points = 6;
        machine->interact(*player);
        EXPECT_EQ(state().coins, 100);
        ASSERT_EQ(rerolls.count(), 1u);
        if (machine->is_broken()) {
            broke = true;
            EXPECT_EQ(std::get<1>(rerolls.calls[0]), item_id_v<FakeCreditCardItem>);
            EXPECT_LT(player->state->hit_points, 6);
        } else {
            freed = true;
            EXPECT_EQ(std::get<1>(rerolls.calls[0]), std::nullopt);
            EXPECT_EQ(player->state->hit_points, 6);
        }
        // queue_free takes effect as frames run, so the step clears this machine away before the
        // next one is placed.
        machine->queue_free();
        harness.step(1.0);
    }
    EXPECT_TRUE(freed);
    EXPECT_TRUE(broke);
}

TEST_F(ItemPedestalTest, EveryTextOfThePedestalAndMachineHasItsEnglishText) {
    ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
    for (const char* key : {"NOT_ENOUGH_SOULS", "SOULS", "SPEND_SOULS_TO_UNLOCK", "NOT_ENOUGH_COINS", "COINS",
                            "REROLL_MACHINE"}) {
        // Only the presence of a text is checked, so its wording may change freely; a failure
        // names the key concerned.
        EXPECT_FALSE(TranslationServer::instance().text_in("en", key).empty()) << key;
    }
}

}  // namespace
}  // namespace qv
