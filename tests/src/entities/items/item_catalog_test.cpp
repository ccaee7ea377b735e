#include "entities/items/item_catalog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "entities/items/base_hero_item.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/quad_shot_item.hpp"
#include "entities/items/spectral_duplication_item.hpp"
#include "services/items.hpp"

namespace qv {
namespace {

static_assert(QuadShotItem::ID == 22);
static_assert(item_id_v<QuadShotItem> == 22);
static_assert(item_id_v<KeyItem> == 1 && item_id_v<SpectralDuplicationItem> == 156);

TEST(ItemCatalog, EveryIdRoundTripsThroughTheTablesAndTheFactory) {
    Items items;
    for (const ItemClass& row : Items::ITEM_IDS_BY_CLASS) {
        SCOPED_TRACE(std::string(row.name));
        ASSERT_NE(items.ITEMS_BY_ID[static_cast<size_t>(row.id)], nullptr);
        EXPECT_EQ(items.ITEMS_BY_ID[static_cast<size_t>(row.id)]->name, row.name);
        EXPECT_EQ(get_item_class_name(row.id), row.name);
        std::unique_ptr<BaseItem> item = create_item(row.id);
        ASSERT_NE(item, nullptr);
        // The object built for an id is of the class the table names (the mangled name holds it).
        std::string type_name = typeid(*item).name();
        EXPECT_NE(type_name.find(std::to_string(row.name.size()) + std::string(row.name)), std::string::npos)
            << type_name;
    }
    EXPECT_EQ(items.ITEMS_BY_ID[119]->name, "BaseHeroItem");
    EXPECT_EQ(items.ITEMS_BY_ID[156]->name, "SpectralDuplicationItem");
    EXPECT_EQ(items.ITEMS_BY_ID[0], nullptr);
}

TEST(ItemCatalog, IdsOutsideTheTableNameNoItem) {
    for (int64_t id : {int64_t{0}, int64_t{-1}, int64_t{157}, int64_t{1} << 40}) {
        EXPECT_FALSE(is_item_id(id)) << id;
        EXPECT_EQ(create_item(id), nullptr) << id;
        EXPECT_TRUE(get_item_class_name(id).empty()) << id;
    }
}

}  // namespace
}  // namespace qv
