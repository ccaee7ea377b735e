#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "entities/items/item_family.hpp"

namespace qv {

class BaseItem;

// A fresh object for an item id: the item's class where it has one, else a plain `BaseItem`
// that answers the id (a marker, or an item still to come); nullptr for an id that names no item.
std::unique_ptr<BaseItem> create_item(int64_t id);
// Whether an id names an item (1 to 156).
bool is_item_id(int64_t id);
// The class name of an id ("QuadShotItem"); empty for an id that names no item.
std::string_view get_item_class_name(int64_t id);
// The family of an id; none for an id that names no item.
std::optional<ItemFamily> get_item_family(int64_t id);

}  // namespace qv
