#pragma once

namespace qv {

// The kind of an item, as the item list gives it; each family keeps its classes in one file.
enum class ItemFamily { starting, statistic, weapon, status, activable, single_use, pickup, summoner };

}  // namespace qv
