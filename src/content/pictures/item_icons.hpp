#pragma once

#include <string_view>
#include <vector>

#include "content/pictures/icon_symbols.hpp"
#include "engine/core/color.hpp"
#include "engine/render/image.hpp"

namespace qv {

class Pictures;

inline constexpr int ITEM_ICON_SIZE = 64;

// The coin flip's two modes (paying coins for damage: down; earning coins by hitting: up) and the
// hacking switch turned off; "item_145" is the switch on.
inline constexpr std::string_view COIN_FLIP_UP_PICTURE = "item_134_up";
inline constexpr std::string_view COIN_FLIP_DOWN_PICTURE = "item_134_down";
inline constexpr std::string_view HACKING_OFF_PICTURE = "item_145_disabled";

// The kind of an icon's rim: the rarity pool its item is first drawn from, or where an item of no
// rarity pool comes from.
enum class ItemIconRim { common, rare, legendary, pickup, character, special };

// An item's icon as data: a main symbol in its colour, and in the lower right corner an optional
// small symbol (what it works through) and an optional badge (what changes).
struct ItemIconRow {
    int id = 0;
    IconSymbol symbol = IconSymbol::star;
    Color color;
    int count = 1;
    IconBadge badge = IconBadge::none;
    IconSymbol extra = IconSymbol::star;
    Color extra_color = Color::TRANSPARENT;
    int extra_count = 1;
};

ItemIconRim item_icon_rim(int id);
Color item_icon_rim_color(ItemIconRim rim);

// A finished icon: frame, symbol, corner marks.
Image make_item_icon(const ItemIconRow& row, ItemIconRim rim);

// The rows by family of items.
std::vector<ItemIconRow> pickup_icon_rows();
std::vector<ItemIconRow> statistic_icon_rows();
std::vector<ItemIconRow> weapon_icon_rows();
std::vector<ItemIconRow> status_icon_rows();
std::vector<ItemIconRow> summoner_icon_rows();
std::vector<ItemIconRow> usable_icon_rows();
std::vector<ItemIconRow> starting_icon_rows();

// Every row, by id.
std::vector<ItemIconRow> item_icon_rows();

// "item_<id>" for every item with a row, and the mode pictures.
void register_item_icons(Pictures& pictures);

}  // namespace qv

namespace qv::icon_colors {

// The symbols' colours, shared by the families' tables.
inline constexpr Color RED{0.95f, 0.25f, 0.25f};
inline constexpr Color CRIMSON{0.78f, 0.1f, 0.2f};
inline constexpr Color BLOOD{0.6f, 0.05f, 0.1f};
inline constexpr Color CORAL{1.0f, 0.45f, 0.4f};
inline constexpr Color ORANGE{1.0f, 0.55f, 0.15f};
inline constexpr Color AMBER{1.0f, 0.75f, 0.2f};
inline constexpr Color YELLOW{1.0f, 0.92f, 0.3f};
inline constexpr Color LIME{0.65f, 1.0f, 0.3f};
inline constexpr Color GREEN{0.35f, 0.85f, 0.35f};
inline constexpr Color TOXIC{0.55f, 0.95f, 0.2f};
inline constexpr Color EMERALD{0.2f, 0.8f, 0.5f};
inline constexpr Color OLIVE{0.45f, 0.6f, 0.3f};
inline constexpr Color ZOMBIE{0.62f, 0.8f, 0.55f};
inline constexpr Color TEAL{0.2f, 0.85f, 0.8f};
inline constexpr Color CYAN{0.55f, 0.95f, 1.0f};
inline constexpr Color SKY{0.45f, 0.75f, 1.0f};
inline constexpr Color AZURE{0.25f, 0.6f, 1.0f};
inline constexpr Color BLUE{0.3f, 0.45f, 1.0f};
inline constexpr Color ICE{0.75f, 0.92f, 1.0f};
inline constexpr Color VIOLET{0.65f, 0.4f, 1.0f};
inline constexpr Color PURPLE{0.55f, 0.25f, 0.85f};
inline constexpr Color DUSK{0.45f, 0.3f, 0.6f};
inline constexpr Color MAGENTA{0.95f, 0.35f, 0.85f};
inline constexpr Color PINK{1.0f, 0.55f, 0.7f};
inline constexpr Color WHITE{0.96f, 0.96f, 0.98f};
inline constexpr Color BONE{0.92f, 0.88f, 0.78f};
inline constexpr Color EMBER_BONE{1.0f, 0.75f, 0.5f};
inline constexpr Color SILVER{0.78f, 0.82f, 0.88f};
inline constexpr Color IRON{0.5f, 0.53f, 0.6f};
inline constexpr Color GOLD{1.0f, 0.8f, 0.3f};
inline constexpr Color BROWN{0.6f, 0.4f, 0.25f};
inline constexpr Color STRAW{0.9f, 0.78f, 0.45f};
inline constexpr Color DARK{0.3f, 0.32f, 0.4f};
inline constexpr Color SOOT{0.5f, 0.22f, 0.26f};
inline constexpr Color SPECTRAL{0.6f, 0.95f, 1.0f, 0.75f};
inline constexpr Color FAKE{0.7f, 0.82f, 1.0f, 0.85f};

}  // namespace qv::icon_colors
