/*
 * Checks that the button hints and the character portraits lead to pictures that exist and have
 * something drawn on them. The hint test walks through each hint and device, looks up the picture
 * by the name it gets, and cuts the sheet into frames. The portrait test does the same for each
 * costume and colour. Both collect what they saw in a set, whose size then shows how many
 * different results there were.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pictures/control_hint_pictures.hpp"
#include "content/pictures/pictures.hpp"
#include "content/pictures/portrait_pictures.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "menus/button_hint_pictures.hpp"
#include "services/game.hpp"

namespace qv {
namespace {

int opaque_pixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.get_pixel(x, y).a > 0.5f ? 1 : 0;
    }
    return count;
}

// Every picture a hint can ask for is drawn, and a sheet splits into whole frames each drawn.
TEST(HintPicturesTest, EveryHintOfEveryDeviceNamesADrawnPictureOfWholeFrames) {
    std::set<std::string> asked;
    for (ButtonHint hint : {ButtonHint::action, ButtonHint::activable, ButtonHint::single_use, ButtonHint::back,
                            ButtonHint::ok, ButtonHint::start}) {
        for (JoypadType type : {JoypadType::KEYBOARD, JoypadType::XBOX, JoypadType::PLAYSTATION, JoypadType::NINTENDO,
                                JoypadType::UNINDENTIFIED}) {
            HintPicture picture = get_hint_picture(hint, type);
            SCOPED_TRACE(std::string(picture.name));
            // An empty hint has no picture to look up, so the test stops here before it uses the
            // name or divides by the number of frames.
            ASSERT_FALSE(picture.is_empty());
            ASSERT_TRUE(pictures().has(picture.name));
            const Image image = pictures().get(picture.name)->get_image();
            ASSERT_EQ(image.width() % picture.frames, 0);
            const int frame_width = image.width() / picture.frames;
            for (int frame = 0; frame < picture.frames; ++frame) {
                const Image part = image.crop(frame * frame_width, 0, frame_width, image.height());
                // Each frame must have more than a fifth of its pixels opaque; for a 64 by 64
                // frame that is more than 819.
                EXPECT_GT(opaque_pixels(part), part.width() * part.height() / 5) << "frame " << frame;
            }
            asked.emplace(picture.name);
        }
        // Touch has no buttons to show, so each hint must come back empty instead of naming a
        // picture.
        EXPECT_TRUE(get_hint_picture(hint, JoypadType::TOUCH).is_empty());
    }
    // Six hints on five devices ask 30 times, and the set folds repeated names together, so some
    // combinations share a picture.
    EXPECT_EQ(asked.size(), 16u) << "the keys and the three families' buttons, each a picture of its own";
}

TEST(PortraitPicturesTest, EachCharacterHasAPortraitInEachColour) {
    for (std::string_view costume : Game::COSTUME_NAMES) {
        SCOPED_TRACE(std::string(costume));
        std::set<std::string> looks;
        for (int color = 1; color <= 5; ++color) {
            const std::string name = portrait_picture_name(costume, color);
            ASSERT_TRUE(pictures().has(name)) << name;
            const Image image = pictures().get(name)->get_image();
            EXPECT_EQ(image.width(), PORTRAIT_SIZE);
            EXPECT_EQ(image.height(), PORTRAIT_SIZE);
            // More than half of the square must be opaque, so a small figure on a clear ground is
            // not enough.
            EXPECT_GT(opaque_pixels(image), PORTRAIT_SIZE * PORTRAIT_SIZE / 2);
            // The raw pixel bytes serve as the key. The length is passed explicitly because these
            // bytes may contain zeros, where a plain C string would end.
            looks.emplace(reinterpret_cast<const char*>(image.data()), static_cast<size_t>(image.pitch() * image.height()));
        }
        // The set drops exact copies, so five entries mean that no two colours give the same
        // pixels.
        EXPECT_EQ(looks.size(), 5u) << "the colours differ";
    }
}

}  // namespace
}  // namespace qv
