/*
 * Holds the rules the rooms share for offer counts, item draws, hacking and locks. An item draw
 * goes through draw_item(): swap the pool for a better one, filter out held and drawn classes,
 * apply the exclusions, then pick, preferring classes the run has not seen. These steps read and
 * change the run's state and advance its seeded generator, so reordering or skipping a roll
 * changes what a given seed yields.
 */
#include "battlefield/rooms/room_utils.hpp"

#include <algorithm>
#include <memory>

#include "effects/text_effect.hpp"
#include "engine/core/rng.hpp"
#include "engine/i18n/translation_server.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

using Pool = std::span<const int>;

constexpr double NON_DOT_ROLL = 0.3;
// An emptied draw falls back to the rare pool, then to the potions; never further.
constexpr int MAX_FALLBACKS = 2;
constexpr int64_t HACKING_LUCK_PASS = 3;
constexpr double HACKING_SECOND_ROLL = 0.25;
// Where a player's floating texts appear.
constexpr Vec2 TEXT_OFFSET = {0.0f, -44.0f};

constexpr int BOSS_RUSH_EXCLUDED[] = {
    item_id_v<SoulsConverterItem>,
    item_id_v<DamageWhenRichItem>,
    item_id_v<FakeCreditCardItem>,
    item_id_v<OverdraftAuthorizationItem>,
    item_id_v<BribeItem>,
    item_id_v<DualBlessingItem>,
    item_id_v<KingArmorItem>,
    item_id_v<KingHelmetItem>,
    item_id_v<KingShieldItem>,
    item_id_v<RestartFloorItem>,
    item_id_v<RestartRoomItem>,
    item_id_v<MixItem>,
    item_id_v<LotOfKeysItem>,
    item_id_v<RerollDoorsItem>,
    item_id_v<SingleUseRerollDoorsItem>,
    item_id_v<MachineBreakerItem>,
    item_id_v<VirusItem>,
};

// Compares contents in order, not addresses, so a copy of a known pool counts as that pool.
bool same_pool(Pool pool, Pool known) { return std::equal(pool.begin(), pool.end(), known.begin(), known.end()); }

bool in(Pool pool, int64_t id) { return std::find(pool.begin(), pool.end(), id) != pool.end(); }

void remove_all(std::vector<int>& kept, Pool classes) {
    kept.erase(std::remove_if(kept.begin(), kept.end(), [classes](int id) { return in(classes, id); }), kept.end());
}

// No record, no "every player": nothing should follow from an empty run.
template <typename Predicate>
bool every_player(const GameState& state, Predicate predicate) {
    return !state.players.empty() && std::all_of(state.players.begin(), state.players.end(), predicate);
}

// Each player must match one of the listed characters, not all the same one: a bomber with a
// summoner passes, a bomber with a zombie does not.
bool every_character(const GameState& state, std::initializer_list<Character> characters) {
    return every_player(state, [characters](const PlayerState& player) {
        return std::find(characters.begin(), characters.end(), player.get_character()) != characters.end();
    });
}

bool any_player_holds(const GameState& state, int64_t id) {
    return std::any_of(state.players.begin(), state.players.end(),
                       [id](const PlayerState& player) { return player.has_item(id); });
}

// A MixItem held by anybody overrides both pool and upgrade. Otherwise an upgrade of 1 turns
// common or armory into rare and rare into legendary, and 2 or more turns either into legendary.
// Other pools pass through unchanged.
Pool substitute(Pool pool, int upgrade_rarity, const GameState& state) {
    if (any_player_holds(state, item_id_v<MixItem>)) return Items::ALL_RARITY_POOL;
    const bool common = same_pool(pool, Items::COMMON_POOL) || same_pool(pool, Items::ARMORY_POOL);
    const bool rare = same_pool(pool, Items::RARE_POOL);
    if (upgrade_rarity == 1) {
        if (common) return Items::RARE_POOL;
        if (rare) return Items::LEGENDARY_POOL;
    } else if (upgrade_rarity >= 2 && (common || rare)) {
        return Items::LEGENDARY_POOL;
    }
    return pool;
}

// The character rules ask for every player to match, so a class stays in the draw as long as one
// player falls outside its rule.
void apply_exclusions(std::vector<int>& kept, const GameState& state, Rng& random_gen) {
    if (every_player(state, [](const PlayerState& player) {
            return !player.can_fire() || player.get_character() == Character::pyromaniac;
        })) {
        remove_all(kept, Items::WEAPONS_RELATED_POOL);
    }
    if (every_character(state, {Character::pyromaniac})) {
        constexpr int FIRE[] = {item_id_v<FireItem>};
        remove_all(kept, FIRE);
        // One roll per class, drawn whether or not the class is still in the list.
        for (int id : Items::NON_DOT_POOL) {
            // Rolls above 0.3 remove the class: 0.5 drops it, 0.2 leaves it in, so each class
            // stays about three times in ten.
            if (random_gen.randf() > NON_DOT_ROLL) {
                const int one[] = {id};
                remove_all(kept, one);
            }
        }
    }
    if (every_character(state, {Character::bomber, Character::summoner})) {
        constexpr int DEFENDING[] = {item_id_v<DefendingProjectilesItem>};
        remove_all(kept, DEFENDING);
    }
    if (every_character(state, {Character::zombie})) {
        constexpr int ZOMBIE[] = {item_id_v<BrokenShieldItem>, item_id_v<VampireBatAssistItem>};
        remove_all(kept, ZOMBIE);
    }
    if (every_character(state, {Character::condamned})) {
        constexpr int CONDAMNED[] = {item_id_v<ShieldBreakEffectItem>, item_id_v<ShieldMasteryItem>,
                                     item_id_v<SelfRepairingShieldItem>, item_id_v<HeartReceptacleConverterItem>};
        remove_all(kept, CONDAMNED);
        if (state.difficulty_level == DifficultyLevel::extreme) {
            constexpr int BAT[] = {item_id_v<VampireBatAssistItem>};
            remove_all(kept, BAT);
        }
    }
    const auto& keys = state.unlocked_challenge_keys;
    // The blessing stays only when the challenge key is unlocked and the gods are not offended.
    if (std::find(keys.begin(), keys.end(), "CHALLENGE_23") == keys.end() || state.gods_offended) {
        constexpr int BLESSING[] = {item_id_v<DualBlessingItem>};
        remove_all(kept, BLESSING);
    }
    if (state.game_mode == GameMode::boss_rush) remove_all(kept, BOSS_RUSH_EXCLUDED);
}

int draw_item(Pool item_pool, int upgrade_rarity, Pool previous_items, int fallbacks_left) {
    if (item_pool.empty()) return 0;
    // A pool with a single distinct id skips the filters and the rolls. That is how a keys or
    // coins room gives its item whatever the players hold.
    if (std::all_of(item_pool.begin(), item_pool.end(), [&item_pool](int id) { return id == item_pool.front(); })) {
        return item_pool.front();
    }
    Game& run = game();
    GameState& state = run.state;
    Pool pool = substitute(item_pool, upgrade_rarity, state);

    std::vector<int> kept;
    for (int id : pool) {
        // Stats classes may come up again and again; any other class is dropped once a player
        // holds it or a sibling offer drew it.
        if (in(Items::STATS_POOL, id) || (!any_player_holds(state, id) && !in(previous_items, id))) kept.push_back(id);
    }
    apply_exclusions(kept, state, run.random_gen);

    if (kept.empty()) {
        if (fallbacks_left <= 0) return 0;
        // An emptied legendary pool falls to rare, any other to stats. From legendary the
        // allowance runs 2, 1, 0, and an empty list at 0 yields id 0. The retry drops the upgrade
        // and the sibling list.
        Pool fallback = same_pool(pool, Items::LEGENDARY_POOL) ? Pool(Items::RARE_POOL) : Pool(Items::STATS_POOL);
        return draw_item(fallback, 0, {}, fallbacks_left - 1);
    }
    if (kept.size() == 1) return kept.front();

    std::vector<int> unseen;
    for (int id : kept) {
        if (std::find(state.seen_item_ids.begin(), state.seen_item_ids.end(), id) == state.seen_item_ids.end()) {
            unseen.push_back(id);
        }
    }
    // With 3, 7 and 9 kept and 3 and 9 already seen, only 7 can be picked. Once all are seen, the
    // whole kept list is used again.
    const std::vector<int>& choices = unseen.empty() ? kept : unseen;
    const int64_t last = static_cast<int64_t>(choices.size()) - 1;
    const int chosen = choices[static_cast<size_t>(std::clamp<int64_t>(run.random_gen.randi_range(0, last), 0, last))];

    bool recorded = true;
    if (in(Items::STATS_POOL, chosen)) {
        std::unique_ptr<BaseItem> item = create_item(chosen);
        // A stats item counts as seen only if it stays in the item list; one that cannot be
        // created is not recorded.
        recorded = item && item->keep_in_item_list;
    }
    // Once is enough to count as seen; repeats would only grow the saved list.
    if (recorded &&
        std::find(state.seen_item_ids.begin(), state.seen_item_ids.end(), chosen) == state.seen_item_ids.end()) {
        state.seen_item_ids.push_back(chosen);
    }
    return chosen;
}

void float_text(Player& player, const char* key) {
    auto effect = make_node<TextEffect>(key);
    effect->set_position(TEXT_OFFSET);
    player.add_child(std::move(effect));
}

}  // namespace

int RoomUtils::get_nb_items(const std::vector<WeakRef<Player>>& players) {
    const RoomType room_type = game().state.room_type;
    if (room_type == RoomType::keys || room_type == RoomType::bombs || room_type == RoomType::coins) return 1;
    // Players whose weak reference has expired are not counted. Three living players get three
    // offers, or two when the roll below gives 1.
    int living = 0;
    for (const WeakRef<Player>& player : players) {
        if (player && !player->is_really_dead()) ++living;
    }
    // Only a shared room rolls, so a lone player's run draws nothing here.
    if (living > 1 && game().luck_based_randi_range(1, 2) == 1) return living - 1;
    return living;
}

int RoomUtils::get_random_item(std::span<const int> item_pool, int upgrade_rarity,
                               std::span<const int> previous_items) {
    return draw_item(item_pool, upgrade_rarity, previous_items, MAX_FALLBACKS);
}

bool RoomUtils::try_hacking(Player& player, bool damage_when_fail, bool display_hurt_message) {
    // The second roll is made only when the first passes.
    if (game().luck_based_randi_range(1, 10) > HACKING_LUCK_PASS && global_rng().randf() > HACKING_SECOND_ROLL) {
        float_text(player, "HACKED");
        return true;
    }
    if (damage_when_fail) player.hurt(1, {.display_hurt_message = display_hurt_message});
    return false;
}

// The run's keys are common to all players and are spent first. The dark key is tried only at zero
// keys, and paying with it does not raise used_keys.
bool RoomUtils::use_key(Player& player) {
    GameState& state = game().state;
    if (state.nb_keys >= 1) {
        --state.nb_keys;
        float_text(player, "KEY_USED");
        ++state.used_keys;
        // Sent after both counters have changed, so listeners read the new values.
        event_bus().update_battlefield_ui.emit();
        return true;
    }
    if (player.state->has_item<DarkKeyItem>()) {
        // A hurt that does not land pays nothing, so the lock stays shut.
        if (player.hurt(1, {.bypass_invulnerability = true, .bypass_evasion = true, .display_hurt_message = true})) {
            return true;
        }
    }
    float_text(player, "NO_KEY");
    return false;
}

std::vector<std::string> RoomUtils::get_all_message_keys(std::string_view msg_base_key) {
    return TranslationServer::instance().conversation_keys(msg_base_key);
}

}  // namespace qv
