/*
 * Checks that an item's id, class name, family and factory result agree with one another. One test
 * walks the name table and looks up each row by id, one probes ids outside the range, and one pins
 * how many items a family holds. The compile-time asserts tie a few class types to their numbers,
 * so a shifted id there fails the build before a test can run.
 */
#include "entities/items/item_catalog.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/items/summoner_items.hpp"
#include "services/items.hpp"

namespace qv {
namespace {

static_assert(item_id_v<QuadShotItem> == 22);
static_assert(item_id_v<KeyItem> == 1 && item_id_v<SpectralDuplicationItem> == 156);
static_assert(EvadeFirstBlowItem::ID == 43);

TEST(ItemCatalog, EveryIdRoundTripsThroughTheTablesAndTheFactory) {
    Items items;
    for (const ItemClass& row : Items::ITEM_IDS_BY_CLASS) {
        SCOPED_TRACE(std::string(row.name));
        // Fatal, because the next line dereferences this slot. The table is indexed by the id
        // itself, not by id minus one, which is why slot 0 stays empty.
        ASSERT_NE(items.ITEMS_BY_ID[static_cast<size_t>(row.id)], nullptr);
        EXPECT_EQ(items.ITEMS_BY_ID[static_cast<size_t>(row.id)]->name, row.name);
        EXPECT_EQ(get_item_class_name(row.id), row.name);
        EXPECT_TRUE(get_item_family(row.id).has_value());
        std::unique_ptr<BaseItem> item = create_item(row.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->get_id(), row.id);
        // An item with a class is built as that class (the mangled name holds it).
        const BaseItem& object = *item;
        // `typeid` on a reference to a polymorphic object gives its runtime type, so plain
        // `BaseItem` means the id has no class of its own.
        if (typeid(object) != typeid(BaseItem)) {
            std::string type_name = typeid(object).name();
            // Itanium mangling writes a name's length before it, so `QuadShotItem` appears as
            // `12QuadShotItem`. The length also keeps a longer name from matching by its tail:
            // `8HealItem` does not occur in `17SingleUseHealItem`.
            EXPECT_NE(type_name.find(std::to_string(row.name.size()) + std::string(row.name)), std::string::npos)
                << type_name;
        }
    }
    EXPECT_EQ(items.ITEMS_BY_ID[119]->name, "BaseHeroItem");
    EXPECT_EQ(items.ITEMS_BY_ID[156]->name, "SpectralDuplicationItem");
    EXPECT_EQ(items.ITEMS_BY_ID[0], nullptr);
}

TEST(ItemCatalog, IdsOutsideTheTableNameNoItem) {
    // Both edges of the range 1 to 156 are tried, and the last value needs more than 32 bits.
    for (int64_t id : {int64_t{0}, int64_t{-1}, int64_t{157}, int64_t{1} << 40}) {
        EXPECT_FALSE(is_item_id(id)) << id;
        EXPECT_EQ(create_item(id), nullptr) << id;
        EXPECT_TRUE(get_item_class_name(id).empty()) << id;
        EXPECT_FALSE(get_item_family(id).has_value()) << id;
    }
}

TEST(ItemCatalog, EachFamilyHoldsTheItemsOfItsKind) {
    std::map<ItemFamily, int> counts;
    // `value()` throws when an id has no family, so a gap fails the test instead of dropping out
    // of the counts.
    for (int id = 1; id <= ITEM_COUNT; ++id) ++counts[get_item_family(id).value()];
    const std::map<ItemFamily, int> expected = {
        {ItemFamily::starting, 13}, {ItemFamily::statistic, 27}, {ItemFamily::weapon, 28},
        {ItemFamily::status, 11},   {ItemFamily::activable, 16}, {ItemFamily::single_use, 13},
        {ItemFamily::pickup, 12},   {ItemFamily::summoner, 36},
    };
    // The expected counts add up to 156, so moving one item to another family breaks two of them.
    EXPECT_EQ(counts, expected);

    // The pools that are one family each.
    for (int id : Items::STARTING_ITEMS_POOL) EXPECT_EQ(get_item_family(id), ItemFamily::starting) << id;
    for (int id : Items::BASIC_ITEMS_POOL) EXPECT_EQ(get_item_family(id), ItemFamily::pickup) << id;
    for (int id : Items::STATS_POOL) EXPECT_EQ(get_item_family(id), ItemFamily::statistic) << id;
    for (int id : Items::WEAPONS_POOL) EXPECT_EQ(get_item_family(id), ItemFamily::weapon) << id;

    // Items that two kinds could claim.
    EXPECT_EQ(get_item_family(item_id_v<QuadShotItem>), ItemFamily::starting);
    EXPECT_EQ(get_item_family(item_id_v<SpectralDuplicationItem>), ItemFamily::pickup);
    EXPECT_EQ(get_item_family(item_id_v<SelfRepairingShieldItem>), ItemFamily::pickup);
    EXPECT_EQ(get_item_family(item_id_v<KingHelmetItem>), ItemFamily::summoner);
    EXPECT_EQ(get_item_family(item_id_v<BleedOnCritItem>), ItemFamily::summoner);
    EXPECT_EQ(get_item_family(item_id_v<BankerItem>), ItemFamily::starting);
    EXPECT_EQ(get_item_family(item_id_v<MirrorItem>), ItemFamily::activable);
    EXPECT_EQ(get_item_family(item_id_v<PoisonPuddleItem>), ItemFamily::status);
    EXPECT_EQ(get_item_family(item_id_v<RestartFloorItem>), ItemFamily::single_use);
}

}  // namespace
}  // namespace qv
