/*
 * Checks the item icons against the table they are drawn from and against the gallery that shows
 * them. The list from icon_names drives the picture checks, while item_icon_rows is read directly
 * to prove that the table has no gaps or repeats. Ids in PENDING_ICONS are left out of the picture
 * checks but still counted in the total. Rims are tested twice, as a kind and as the colour of a
 * pixel in the finished icon.
 */
#include "content/pictures/item_icons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/pictures/item_icon_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/texture.hpp"
#include "entities/items/item_ids.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv {
namespace {

// Ids whose icon is still to come.
const std::set<int> PENDING_ICONS = {};

// Gives the names of the icons that must exist: one for each item id that is not pending, then the
// extra pictures of items that have more than one look.
std::vector<std::string> icon_names() {
    std::vector<std::string> names;
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        if (!PENDING_ICONS.count(id)) names.push_back(format("item_%d", id));
    }
    // Item 134 brings two extra pictures and item 145 one, which is where the three extra cells of
    // the gallery test come from.
    if (!PENDING_ICONS.count(134)) {
        names.emplace_back(COIN_FLIP_UP_PICTURE);
        names.emplace_back(COIN_FLIP_DOWN_PICTURE);
    }
    if (!PENDING_ICONS.count(145)) names.emplace_back(HACKING_OFF_PICTURE);
    return names;
}

// Turns an image into one number by mixing in its bytes in turn, so both their values and their
// order count. The multiplication wraps around at 64 bits, which is well defined for unsigned
// numbers.
uint64_t pixel_hash(const Image& image) {
    uint64_t hash = 1469598103934665603ull;
    const uint8_t* data = image.data();
    for (int i = 0; i < image.pitch() * image.height(); ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

TEST(ItemIconsTest, EveryItemAndModeHasARealIconOfTheIconSize) {
    for (const std::string& name : icon_names()) {
        ASSERT_TRUE(pictures().has(name)) << name;
        Image icon = pictures().get(name)->get_image();
        EXPECT_EQ(icon.width(), ITEM_ICON_SIZE) << name;
        EXPECT_EQ(icon.height(), ITEM_ICON_SIZE) << name;
        // A disc in its rim, clear in the corners.
        EXPECT_GT(icon.count_opaque(0.5f), 1800) << name;
        EXPECT_LT(icon.get_pixel(1, 1).a, 0.3f) << name;
        // Something drawn on the dark disc, well inside the rim.
        float brightest = 0.0f;
        for (int y = 16; y < 48; ++y) {
            for (int x = 16; x < 48; ++x) {
                Color c = icon.get_pixel(x, y);
                // Weighting by alpha keeps an almost clear pixel from passing as bright: white at
                // alpha 0.3 scores 0.9, below the 1.2 required.
                brightest = std::max(brightest, (c.r + c.g + c.b) * c.a);
            }
        }
        EXPECT_GT(brightest, 1.2f) << name;
    }
    // Every row is an item, once.
    std::set<int> ids;
    for (const ItemIconRow& row : item_icon_rows()) {
        EXPECT_TRUE(row.id >= 1 && row.id <= ITEM_COUNT) << row.id;
        // The second member of the result is false when the id was already in the set, which is
        // how a repeated row shows up.
        EXPECT_TRUE(ids.insert(row.id).second) << "item " << row.id << " has two rows";
    }
    // The ids are in range and unique by now, so if they and the pending ones add up to
    // ITEM_COUNT, no item lacks a row unnoticed. A new item needs a row or an entry in
    // PENDING_ICONS.
    EXPECT_EQ(ids.size() + PENDING_ICONS.size(), static_cast<size_t>(ITEM_COUNT));
}

TEST(ItemIconsTest, NoTwoIconsLookAlike) {
    std::map<uint64_t, std::string> seen;
    for (const std::string& name : icon_names()) {
        // When the key is already there, emplace keeps the older entry and returns it, so the
        // message can name both icons.
        auto [at, fresh] = seen.emplace(pixel_hash(pictures().get(name)->get_image()), name);
        EXPECT_TRUE(fresh) << name << " has the pixels of " << at->second;
    }
    // Not only the pixels: no two items share a symbol in the same colour and number.
    std::map<std::tuple<int, int, float, float, float, float>, int> looks;
    for (const ItemIconRow& row : item_icon_rows()) {
        // Two rows clash only if symbol, count and all four colour components are equal. The
        // colour is split into its components because a map key needs an order, which the tuple
        // provides.
        auto key = std::make_tuple(static_cast<int>(row.symbol), row.count, row.color.r, row.color.g, row.color.b, row.color.a);
        auto [at, fresh] = looks.emplace(key, row.id);
        EXPECT_TRUE(fresh) << "items " << at->second << " and " << row.id << " share their symbol and colour";
    }
}

TEST(ItemIconsTest, TheRimTellsTheRarityOrWhereTheItemComesFrom) {
    struct Case {
        int id;
        ItemIconRim rim;
    };
    const Case cases[] = {
        {82, ItemIconRim::common},     {33, ItemIconRim::rare},       {17, ItemIconRim::legendary},
        {9, ItemIconRim::common},      // common and rare: shown as first met
        {92, ItemIconRim::common},     {152, ItemIconRim::rare},      {156, ItemIconRim::special},
        {1, ItemIconRim::pickup},      {8, ItemIconRim::pickup},      {22, ItemIconRim::character},
        {133, ItemIconRim::character}, {29, ItemIconRim::special},    {145, ItemIconRim::special},
        {143, ItemIconRim::legendary},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item_icon_rim(c.id), c.rim) << c.id;
        // The kind of rim is known without a picture, so it is checked for pending ids too; just
        // the pixel check is skipped.
        if (PENDING_ICONS.count(c.id)) continue;
        // The top of the rim is in the rim's colour.
        Color top = pictures().get(format("item_%d", c.id))->get_image().get_pixel(32, 7);
        Color expected = item_icon_rim_color(c.rim);
        // Each component may differ by 0.12, so the pixel need not match the plain rim colour
        // exactly.
        EXPECT_NEAR(top.r, expected.r, 0.12f) << c.id;
        EXPECT_NEAR(top.g, expected.g, 0.12f) << c.id;
        EXPECT_NEAR(top.b, expected.b, 0.12f) << c.id;
    }
    // The six kinds can be told apart.
    const ItemIconRim kinds[] = {ItemIconRim::common, ItemIconRim::rare, ItemIconRim::legendary,
                                 ItemIconRim::pickup, ItemIconRim::character, ItemIconRim::special};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        // Starting at i + 1 compares each of the 15 pairs once.
        for (size_t j = i + 1; j < std::size(kinds); ++j) {
            Color a = item_icon_rim_color(kinds[i]), b = item_icon_rim_color(kinds[j]);
            // The differences of the three components are added up. Two greys of 0.5 and 0.55
            // reach just 0.15 and would be too close.
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.3f) << i << " and " << j;
        }
    }
}

TEST(ItemIconsTest, TheGalleryShowsEveryIconInItsCell) {
    test::TreeHarness harness;
    harness.add(make_node<ItemIconGallery>());
    harness.frames(2);
    Image shot = render_tree(harness.tree(), {960.0f, 540.0f});
    const size_t cells = static_cast<size_t>(ITEM_COUNT) + 3;
    for (size_t i = 0; i < cells; ++i) {
        // Cells fill row by row, so the remainder gives the column and the quotient the row.
        const int column = static_cast<int>(i) % ItemIconGallery::COLUMNS, row = static_cast<int>(i) / ItemIconGallery::COLUMNS;
        // Half a column is added to reach the middle of the cell, and the division by 2 matches
        // the half-size render.
        const int x = static_cast<int>(ItemIconGallery::CELL_WIDTH * (static_cast<float>(column) + 0.5f) / 2.0f);
        const int y = static_cast<int>((ItemIconGallery::FIRST_ROW + ItemIconGallery::ROW_HEIGHT * static_cast<float>(row)) / 2.0f);
        // The rim, 25 px above the icon's centre at 1.25 times, at half size.
        float brightest = 0.0f;
        // The rim lies 25 * 1.25 / 2 = 15.6 px above the centre, which falls inside the range from
        // 13 to 18. The window leaves out the symbol in the middle, so a bright symbol cannot
        // stand in for a missing rim.
        for (int dy = -18; dy <= -13; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                Color c = shot.get_pixel(x + dx, y + dy);
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        }
        EXPECT_GT(brightest, 1.0f) << "cell " << i;
    }
}

}  // namespace
}  // namespace qv
