/*
 * Composes the 64 x 64 item icons and hands them to Pictures as named makers.
 * register_item_icons() gathers the families' rows through item_icon_rows() and finds each row's
 * rim from the item pools. make_item_icon() then paints from back to front: the framed disc, the
 * main symbol, the extra symbol and the badge. Symbols go through a separate layer, while the
 * frame, glows, corner discs and badge are painted straight on the icon.
 */
#include "content/pictures/item_icons.hpp"

#include <algorithm>
#include <string>

#include "content/pictures/painter.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "services/items.hpp"

namespace qv {
namespace {

const Vec2 CENTRE{32.0f, 32.0f};
const Vec2 CORNER{45.5f, 45.5f};
const Vec2 TOP_CORNER{46.5f, 17.5f};
const Color BACKDROP(0.09f, 0.08f, 0.14f, 0.95f);

template <size_t N>
bool holds(const std::array<int, N>& pool, int id) {
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}

// The symbols that carry their own light; the others get a soft glow of their colour.
bool lights_itself(IconSymbol symbol) {
    switch (symbol) {
        case IconSymbol::chevrons: case IconSymbol::flame: case IconSymbol::bolt: case IconSymbol::beam:
        case IconSymbol::burst: case IconSymbol::orb: case IconSymbol::wisp: case IconSymbol::ankh:
        case IconSymbol::black_hole: case IconSymbol::portal: case IconSymbol::chip: case IconSymbol::star:
        case IconSymbol::halo: case IconSymbol::pillar: case IconSymbol::rings:
            return true;
        default:
            return false;
    }
}

// The rim's colour and the strength of its glow tell the rim's kind.
void icon_frame(Painter& paint, ItemIconRim rim) {
    const Color color = item_icon_rim_color(rim);
    float glow = 0.0f;
    if (rim == ItemIconRim::rare) glow = 0.45f;
    if (rim == ItemIconRim::legendary) glow = 0.75f;
    if (rim == ItemIconRim::character || rim == ItemIconRim::special) glow = 0.35f;
    // The glow goes down before the disc, which covers nearly all of its middle, so the light
    // shows mainly outside radius 25, around the rim. Common and pickup rims keep 0 and get none.
    if (glow > 0.0f) paint.glow(CENTRE, 32, color.with_alpha(glow));
    paint.circle(CENTRE, 25, BACKDROP);
    paint.ring(CENTRE, 25, rim == ItemIconRim::legendary ? 3.5f : 2.5f, color);
}

// Draws on a layer of its own laid over the icon, so that a symbol's shading stays on the symbol.
template <typename Draw>
void on_layer(Image& image, Draw&& draw) {
    Image layer(image.width(), image.height());
    Painter paint(layer);
    draw(paint);
    // The layer has the icon's size, so each pixel is blended onto the one at the same
    // coordinates.
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) image.blend_pixel(x, y, layer.get_pixel(x, y));
    }
}

void corner_disc(Painter& paint, Vec2 at, float radius, const Color& rim) {
    paint.circle(at, radius + 1.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    paint.circle(at, radius, Color(0.12f, 0.11f, 0.18f));
    paint.ring(at, radius, 1.6f, rim);
}

}  // namespace

ItemIconRim item_icon_rim(int id) {
    // An item in several pools shows the rarity it is first met at.
    if (holds(Items::COMMON_POOL, id)) return ItemIconRim::common;
    if (holds(Items::RARE_POOL, id)) return ItemIconRim::rare;
    if (holds(Items::LEGENDARY_POOL, id)) return ItemIconRim::legendary;
    if (holds(Items::STARTING_ITEMS_POOL, id)) return ItemIconRim::character;
    if (holds(Items::BASIC_ITEMS_POOL, id)) return ItemIconRim::pickup;
    // An id found in none of the five pools ends here, so even an unknown id gets a rim.
    return ItemIconRim::special;
}

Color item_icon_rim_color(ItemIconRim rim) {
    switch (rim) {
        case ItemIconRim::common: return rarity_color(Rarity::common);
        case ItemIconRim::rare: return rarity_color(Rarity::rare);
        case ItemIconRim::legendary: return rarity_color(Rarity::legendary);
        case ItemIconRim::pickup: return {0.85f, 0.58f, 0.35f};
        case ItemIconRim::character: return {0.3f, 0.9f, 0.72f};
        case ItemIconRim::special: return {1.0f, 0.5f, 0.7f};
    }
    return Color::WHITE;
}

Image make_item_icon(const ItemIconRow& row, ItemIconRim rim) {
    Image image(ITEM_ICON_SIZE, ITEM_ICON_SIZE);
    Painter paint(image);
    icon_frame(paint, rim);
    // The alpha of extra_color tells whether there is an extra symbol, since extra itself defaults
    // to star, which is a real symbol.
    const bool extra = row.extra_color.a > 0.0f, badge = row.badge != IconBadge::none;
    // Corner marks push the main symbol up and left and shrink it. The extra symbol's disc is
    // larger than the badge's, so it decides the place and scale when a row has both.
    const Vec2 at = extra ? Vec2{29.0f, 29.0f} : (badge ? Vec2{30.5f, 30.5f} : CENTRE);
    const float scale = extra ? 0.86f : (badge ? 0.95f : 1.0f);
    if (!lights_itself(row.symbol)) paint.glow(at, 20.0f * scale, row.color.with_alpha(0.3f));
    on_layer(image, [&](Painter& layer) { paint_icon_symbol(layer, row.symbol, at, scale, row.color, row.count); });
    if (extra) {
        // Any alpha above 0 counts as present, yet the corner symbol is painted with alpha 1.
        const Color color = row.extra_color.with_alpha(1.0f);
        corner_disc(paint, CORNER, 11.5f, color.lerp(Color::WHITE, 0.2));
        on_layer(image, [&](Painter& layer) { paint_icon_symbol(layer, row.extra, CORNER, 0.56f, color, row.extra_count); });
    }
    if (badge) {
        // The extra symbol holds the lower right corner, so a badge beside it moves to the upper
        // right, as for item 41.
        const Vec2 place = extra ? TOP_CORNER : CORNER;
        corner_disc(paint, place, 8.0f, Color(0.6f, 0.6f, 0.7f));
        paint_icon_badge(paint, row.badge, place, Color::TRANSPARENT);
    }
    return image;
}

std::vector<ItemIconRow> item_icon_rows() {
    std::vector<ItemIconRow> rows;
    for (auto family : {pickup_icon_rows, statistic_icon_rows, weapon_icon_rows, status_icon_rows, summoner_icon_rows,
                        usable_icon_rows, starting_icon_rows}) {
        for (const ItemIconRow& row : family()) rows.push_back(row);
    }
    // Rows sharing an id would come out in unspecified order and be registered under the same
    // name, so ids must differ across the families.
    std::sort(rows.begin(), rows.end(), [](const ItemIconRow& a, const ItemIconRow& b) { return a.id < b.id; });
    return rows;
}

void register_item_icons(Pictures& pictures) {
    for (const ItemIconRow& row : item_icon_rows()) {
        // The row is captured by copy because the vector it comes from is gone after the loop, and
        // the maker may be called later.
        pictures.add(format("item_%d", row.id), [row] { return make_item_icon(row, item_icon_rim(row.id)); });
    }
    using namespace icon_colors;
    // Both coin pictures take the rim of item 134, so the two modes differ only in colour and
    // badge. The id inside their rows is not read by make_item_icon(); the rim passed in decides
    // the frame.
    const ItemIconRim coin_flip = item_icon_rim(134), hacking = item_icon_rim(145);
    pictures.add(std::string(COIN_FLIP_UP_PICTURE), [coin_flip] {
        return make_item_icon({134, IconSymbol::coin, GOLD, 1, IconBadge::up}, coin_flip);
    });
    pictures.add(std::string(COIN_FLIP_DOWN_PICTURE), [coin_flip] {
        return make_item_icon({134, IconSymbol::coin, CORAL, 1, IconBadge::down}, coin_flip);
    });
    pictures.add(std::string(HACKING_OFF_PICTURE), [hacking] {
        return make_item_icon({145, IconSymbol::chip, IRON, 1, IconBadge::cross}, hacking);
    });
}

}  // namespace qv
