/*
 * Checks the item id pools of Items against fixed sizes and against each other. One table of pools
 * drives the size and id checks, while the other tests compare pools built from smaller ones and
 * look for ids that are repeated or left out. The tests just read the pools and share no changing
 * state, so they can run in any order.
 */
#include "services/items.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "entities/items/item_catalog.hpp"

namespace qv {
namespace {

// The span is a view and owns nothing, so the pool behind it has to outlive the table.
struct PoolCase {
    const char* name;
    std::span<const int> pool;
    size_t size;
};

// The sizes are written by hand, so adding or removing an entry in a pool fails the size test
// until its row is updated too. The 123 of ALL_RARITY_POOL is 64 + 40 + 19, the common, rare and
// legendary sizes.
const std::vector<PoolCase>& pools() {
    static const std::vector<PoolCase> cases = {
        {"STARTING_ITEMS_POOL", Items::STARTING_ITEMS_POOL, 13},
        {"BASIC_ITEMS_POOL", Items::BASIC_ITEMS_POOL, 8},
        {"STATS_POOL", Items::STATS_POOL, 7},
        {"COMMON_POOL", Items::COMMON_POOL, 64},
        {"RARE_POOL", Items::RARE_POOL, 40},
        {"LEGENDARY_POOL", Items::LEGENDARY_POOL, 19},
        {"ALL_RARITY_POOL", Items::ALL_RARITY_POOL, 123},
        {"WEAPONS_POOL", Items::WEAPONS_POOL, 13},
        {"WEAPONS_RELATED_POOL", Items::WEAPONS_RELATED_POOL, 28},
        {"NON_DOT_POOL", Items::NON_DOT_POOL, 16},
        {"ARMORY_POOL", Items::ARMORY_POOL, 23},
        {"NON_REROLLABLE_POOL", Items::NON_REROLLABLE_POOL, 2},
    };
    return cases;
}

bool holds(std::span<const int> pool, int id) { return std::find(pool.begin(), pool.end(), id) != pool.end(); }

TEST(Items, EveryPoolHasItsSizeAndOnlyItemIds) {
    for (const PoolCase& c : pools()) {
        EXPECT_EQ(c.pool.size(), c.size) << c.name;
        for (int id : c.pool) EXPECT_TRUE(is_item_id(id)) << c.name << " holds " << id;
    }
}

TEST(Items, PoolsBuiltFromOthersStartWithThemInOrder) {
    struct Prefix {
        const char* name;
        std::span<const int> pool;
        std::span<const int> prefix;
    };
    for (const Prefix& c : {Prefix{"COMMON_POOL", Items::COMMON_POOL, Items::STATS_POOL},
                            Prefix{"ALL_RARITY_POOL", Items::ALL_RARITY_POOL, Items::COMMON_POOL},
                            Prefix{"WEAPONS_RELATED_POOL", Items::WEAPONS_RELATED_POOL, Items::WEAPONS_POOL},
                            Prefix{"ARMORY_POOL", Items::ARMORY_POOL, Items::WEAPONS_POOL}}) {
        // This form of std::equal reads as many elements from the pool as the prefix has, so the
        // pool must be at least as long: 7 of the 64 in COMMON_POOL, for instance.
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), c.pool.begin())) << c.name;
    }
    // The rare and legendary pools follow the common one, repetitions kept.
    std::vector<int> joined(Items::COMMON_POOL.begin(), Items::COMMON_POOL.end());
    joined.insert(joined.end(), Items::RARE_POOL.begin(), Items::RARE_POOL.end());
    joined.insert(joined.end(), Items::LEGENDARY_POOL.begin(), Items::LEGENDARY_POOL.end());
    // The joined list has 123 entries, the size of the pool itself, so this compares the whole
    // pool and not just its beginning.
    EXPECT_TRUE(std::equal(joined.begin(), joined.end(), Items::ALL_RARITY_POOL.begin()));
    std::vector<int> twice;
    // Ids are visited in rising order, so the expected list must name its items by rising id as
    // well.
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        if (std::count(Items::ALL_RARITY_POOL.begin(), Items::ALL_RARITY_POOL.end(), id) == 2) twice.push_back(id);
    }
    EXPECT_EQ(twice, (std::vector<int>{item_id_v<DamagePotionItem>, item_id_v<FireRatePotionItem>,
                                       item_id_v<DashItem>, item_id_v<MixItem>}));
}

TEST(Items, SixteenItemsStandInNoRarityPoolAndAllOthersDo) {
    const std::vector<int> unpooled = {29, 38, 47, 48, 69, 74, 98, 100, 103, 105, 112, 123, 134, 139, 145, 156};
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        bool in_rarity_pool = holds(Items::ALL_RARITY_POOL, id);
        // Starting and basic items that are not on the list above may stand in a rarity pool or
        // not; neither answer fails. An id on the list must be absent even if it is also a
        // starting or basic item.
        bool starting_or_basic = holds(Items::STARTING_ITEMS_POOL, id) || holds(Items::BASIC_ITEMS_POOL, id);
        bool expected_unpooled = std::find(unpooled.begin(), unpooled.end(), id) != unpooled.end();
        if (expected_unpooled) {
            EXPECT_FALSE(in_rarity_pool) << get_item_class_name(id);
        } else if (!starting_or_basic) {
            EXPECT_TRUE(in_rarity_pool) << get_item_class_name(id);
        }
    }
}

}  // namespace
}  // namespace qv
