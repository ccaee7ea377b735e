/*
 * Answers what an item id stands for: its family, its class name or a fresh object. create_item
 * finds the family, tries that family's factory and falls back to a plain BaseItem. The name and
 * family switches are expanded from QV_ITEM_LIST, so a new row reaches both.
 */
#include "entities/items/item_catalog.hpp"

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/items/starting_items.hpp"
#include "entities/items/summoner_items.hpp"

namespace qv {

namespace {

using FamilyFactory = std::unique_ptr<BaseItem> (*)(int64_t id);

// The families whose file holds classes; the others have none yet.
FamilyFactory factory_of(ItemFamily family) {
    switch (family) {
        case ItemFamily::starting:
            return &create_starting_item;
        case ItemFamily::summoner:
            return &create_summoner_item;
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<BaseItem> create_item(int64_t id) {
    std::optional<ItemFamily> family = get_item_family(id);
    if (!family) return nullptr;
    if (FamilyFactory factory = factory_of(*family)) {
        if (std::unique_ptr<BaseItem> item = factory(id)) return item;
    }
    // Reached when the family has no factory or its factory declines the id. Unlisted ids have
    // already returned, so the cast to int loses nothing.
    return std::make_unique<BaseItem>(static_cast<int>(id));
}

// Holds only while the list numbers its items from 1 to ITEM_COUNT without gaps.
bool is_item_id(int64_t id) { return id >= 1 && id <= ITEM_COUNT; }

std::string_view get_item_class_name(int64_t id) {
    // The names are string literals, so the returned view never dangles; two rows sharing an id
    // would not compile, as duplicate case labels.
    switch (id) {
#define QV_ITEM_NAME(id, Name, family) \
    case id:                           \
        return #Name;
        QV_ITEM_LIST(QV_ITEM_NAME)
#undef QV_ITEM_NAME
        default:
            return {};
    }
}

std::optional<ItemFamily> get_item_family(int64_t id) {
    switch (id) {
#define QV_ITEM_FAMILY(id, Name, family) \
    case id:                             \
        return ItemFamily::family;
        QV_ITEM_LIST(QV_ITEM_FAMILY)
#undef QV_ITEM_FAMILY
        default:
            return std::nullopt;
    }
}

}  // namespace qv
