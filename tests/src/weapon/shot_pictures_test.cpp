/*
 * Collects the picture names of the projectile looks and the bombs, fetches each picture as an
 * image and counts its visible pixels to tell a drawn shape from a blank or a filled square.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/pictures/pictures.hpp"
#include "content/pictures/shot_gallery.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "weapon/projectile_emitters/bullet_projectiles.hpp"
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"

namespace qv {
namespace {

// Only alpha above 0.3 counts, so nearly transparent pixels are treated as empty.
int opaque_pixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.get_pixel(x, y).a > 0.3f ? 1 : 0;
    }
    return count;
}

TEST(ShotPicturesTest, EveryBulletAndBombPictureIsDrawn) {
    std::vector<std::string_view> names = {"bomb", "enemy_lit_bomb", "bomb_spark"};
    for (const BulletLook* look :
         {&BasicProjectile::LOOK, &BoneProjectile::LOOK, &BoomerangProjectile::LOOK, &BubbleProjectile::LOOK,
          &CoinProjectile::LOOK, &EnergyBallProjectile::LOOK, &FireArrowProjectile::LOOK, &NailProjectile::LOOK,
          &RubberDuckProjectile::LOOK, &ShurikenProjectile::LOOK}) {
        names.push_back(look->picture);
        if (!look->enemy_picture.empty()) names.push_back(look->enemy_picture);
    }
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        // ASSERT ends the test at the first unknown name, before get() is dereferenced for it.
        ASSERT_TRUE(pictures().has(name));
        const Image image = pictures().get(name)->get_image();
        // Integer division: a 64x64 image has 4096 pixels, 4096 / 20 is 204, so at least 205 must
        // be visible.
        EXPECT_GT(opaque_pixels(image), image.width() * image.height() / 20);
        EXPECT_LT(opaque_pixels(image), image.width() * image.height()) << "a shape, not a square";
    }
}

}  // namespace
}  // namespace qv
