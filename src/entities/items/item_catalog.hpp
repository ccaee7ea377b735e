#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace qv {

class BaseItem;

// A fresh object of the item class with this id; nullptr for an id that names no item.
std::unique_ptr<BaseItem> create_item(int64_t id);
// Whether an id names an item class (1 to 156).
bool is_item_id(int64_t id);
// The class name of an id ("QuadShotItem"); empty for an id that names no item.
std::string_view get_item_class_name(int64_t id);
// The id of an item object's own class; 0 for a class outside the catalogue.
int get_item_id(const BaseItem& item);

}  // namespace qv
