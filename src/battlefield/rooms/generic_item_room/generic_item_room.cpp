/*
 * Sets out the free item pedestals of a reward room. ready() reads the room type and game mode
 * from the run's state, takes a pool from pool_for(), a number from offer_count() and positions
 * from offer_offsets(), then makes one pedestal per position. In boss rush the ids saved by the
 * boss choice decide the number of pedestals and what they are forced to show.
 */
#include "battlefield/rooms/generic_item_room/generic_item_room.hpp"

#include <algorithm>
#include <memory>

#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/objects/reroll_machine.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr float HALF_SPACING_X = 130.0f;
constexpr float HALF_SPACING_Y = 65.0f;

// One lasting array per class, so that the span returned by one_of() points at storage that
// outlives the call.
template <typename T>
constexpr int ONE_CLASS[] = {item_id_v<T>};

template <typename T>
std::span<const int> one_of() {
    return ONE_CLASS<T>;
}

bool is_horsemen_reward(const GameState& state) {
    return state.room_type == RoomType::boss && state.beaten_horsemen.size() >= 4 && state.get_floor_number() == 4;
}

}  // namespace

// The machine is made for every room, because the room type is only looked at in ready(), which
// frees it outside item rooms.
GenericItemRoom::GenericItemRoom() {
    set_name("GenericItemRoom");
    auto machine = make_node<RerollMachine>();
    machine->set_position(REROLL_MACHINE_POSITION);
    machine_ = add_child(std::move(machine));
}

// Three offers are the pair plus the centre, and five are the four corners plus the centre, which
// comes last. Counts outside 1 to 5 give no positions and so no pedestals.
std::vector<Vec2> GenericItemRoom::offer_offsets(int count) {
    const Vec2 left{-HALF_SPACING_X, 0.0f};
    const Vec2 right{HALF_SPACING_X, 0.0f};
    const std::vector<Vec2> four{{-HALF_SPACING_X, -HALF_SPACING_Y}, {HALF_SPACING_X, -HALF_SPACING_Y},
                                 {-HALF_SPACING_X, HALF_SPACING_Y}, {HALF_SPACING_X, HALF_SPACING_Y}};
    switch (count) {
        case 1: return {{0.0f, 0.0f}};
        case 2: return {left, right};
        case 3: return {left, right, {0.0f, 0.0f}};
        case 4: return four;
        case 5: {
            std::vector<Vec2> five = four;
            five.push_back({0.0f, 0.0f});
            return five;
        }
        default: return {};
    }
}

std::span<const int> GenericItemRoom::pool_for(const GameState& state) {
    switch (state.room_type) {
        case RoomType::keys: return one_of<KeysItem>();
        case RoomType::bombs: return one_of<BombsItem>();
        case RoomType::coins: return one_of<CoinsItem>();
        case RoomType::heart: return one_of<HeartItem>();
        case RoomType::shield: return one_of<ShieldItem>();
        case RoomType::heart_receptacle: return one_of<HeartReceptacleItem>();
        case RoomType::item: return Items::COMMON_POOL;
        case RoomType::boss: return is_horsemen_reward(state) ? one_of<CrownItem>() : std::span<const int>(Items::RARE_POOL);
        case RoomType::start: return Items::RARE_POOL;
        // A room whose own kind is not built yet stands in as an item room, so its door still rewards.
        default: return Items::COMMON_POOL;
    }
}

int GenericItemRoom::offer_count(const GameState& state) const {
    // Runs before the boss-rush override, so in a shared room its luck roll is made even when the
    // result is replaced. Moving it would shift the later rolls.
    int count = is_horsemen_reward(state) ? 1 : RoomUtils::get_nb_items(players);
    if (state.game_mode == GameMode::boss_rush) {
        count = static_cast<int>(std::min<size_t>(state.boss_rush_selected_boss_item_ids.size(), MAX_OFFERS));
    }
    if (state.room_type == RoomType::heart) ++count;
    // The room type is tested first, so other rooms make no roll. A heart room with two base
    // offers has three after the line above, and four if this roll gives 4.
    if ((state.room_type == RoomType::heart || state.room_type == RoomType::shield) &&
        game().luck_based_randi_range(1, 4) == 4) {
        ++count;
    }
    // Keeps the count within what offer_offsets() can place; zero living players can give zero
    // offers.
    return std::clamp(count, 0, MAX_OFFERS);
}

void GenericItemRoom::ready() {
    Node2D::ready();
    const GameState& state = game().state;
    if (state.room_type != RoomType::item) {
        if (RerollMachine* machine = machine_.get()) machine->queue_free();
    }
    const std::span<const int> pool = pool_for(state);
    const int count = offer_count(state);
    if (pool.empty()) return;
    // The pedestals hold one common list through the shared pointer, so an id that one adds is
    // visible to its siblings.
    auto previous = std::make_shared<std::vector<int>>();
    const std::vector<Vec2> offsets = offer_offsets(count);
    const bool boss_rush = state.game_mode == GameMode::boss_rush;
    for (size_t i = 0; i < offsets.size(); ++i) {
        auto pedestal = make_node<ItemPedestal>();
        pedestal->previous_item_classes = previous;
        pedestal->set_position(offsets[i]);
        if (boss_rush) {
            // The saved items were drawn from all rarities, so the pedestals get that same pool
            // instead of the one for the room type.
            pedestal->item_pool.assign(Items::ALL_RARITY_POOL.begin(), Items::ALL_RARITY_POOL.end());
            const auto& primary = state.boss_rush_selected_boss_item_ids;
            const auto& secondary = state.boss_rush_selected_boss_secondary_item_ids;
            // Saved ids are bounded: an unknown one forces nothing.
            if (i < primary.size() && is_item_id(primary[i])) {
                pedestal->initial_force_item_class = static_cast<int>(primary[i]);
            }
            if (i < secondary.size() && is_item_id(secondary[i])) {
                pedestal->initial_force_secondary_item_class = static_cast<int>(secondary[i]);
            }
        } else {
            pedestal->item_pool.assign(pool.begin(), pool.end());
        }
        offers_.push_back(add_child(std::move(pedestal)));
    }
}

}  // namespace qv
