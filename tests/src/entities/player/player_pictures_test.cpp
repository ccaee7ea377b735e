/*
 * Checks that the picture registry holds a sheet for every costume and colour, the ghost included,
 * and a picture for every weapon in the character table. It then follows one player through death
 * and revival, running a frame after each change of health before comparing the body's texture.
 */
#include <gtest/gtest.h>

#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

TEST(PlayerPictures, EveryCostumeAndTheGhostWalkInEveryColourAndEveryWeaponIsDrawn) {
    std::vector<std::string_view> costumes(Game::COSTUME_NAMES.begin(), Game::COSTUME_NAMES.end());
    costumes.push_back("ghost");
    for (std::string_view costume : costumes) {
        for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) {
            std::string name = format("%s_variant_%d", costume, color);
            // An assert, not an expect: the test ends here rather than ask for a picture that
            // isn't there.
            ASSERT_TRUE(pictures().has(name)) << name;
            auto texture = pictures().get(name);
            // Four cells of 48 pixels side by side, 192 by 48 in all.
            EXPECT_EQ(texture->get_width(), 4 * 48) << name;
            EXPECT_EQ(texture->get_height(), 48) << name;
        }
    }
    for (const Game::CharacterRow& row : Game::CHARACTERS) {
        EXPECT_TRUE(pictures().has(row.weapon_name)) << row.weapon_name;
    }
}

TEST(PlayerPictures, TheBodyShowsTheCostumeOfTheStartingItemThenTheGhost) {
    test::PlayerHarness harness;
    PlayerState record;
    record.set_item_ids({item_id_v<VampireItem>});
    record.color_number = 3;
    // A single hit point, so that hurt(1) is enough to bring on the ghost.
    record.hit_points = 1;
    Player* player = harness.add_player(record);
    auto* body = player->get_node_as<Sprite>("Character");
    auto* weapon = player->get_node_as<Sprite>("Weapon/Sprite");
    EXPECT_EQ(body->get_texture(), pictures().get("vampire_variant_3"));
    EXPECT_EQ(weapon->get_texture(), pictures().get("staff"));

    harness.frames(1);
    player->hurt(1);
    harness.frames(1);
    EXPECT_EQ(body->get_texture(), pictures().get("ghost_variant_3"));
    // Any health again ends the ghost, and colour 3 must have survived the change.
    player->fill_half_red_heart();
    harness.frames(1);
    EXPECT_EQ(body->get_texture(), pictures().get("vampire_variant_3"));
}

}  // namespace
}  // namespace qv
