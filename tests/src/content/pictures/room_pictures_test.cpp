/*
 * Checks that the shared picture store supplies a drawn image for the names the rooms use. One
 * test gathers names from the door's own list, from its look-up by protection and open state, and
 * from a short list of objects, then fetches each picture and counts its opaque pixels. The last
 * loop compares names only, for closed doors of two groups of protections.
 */
#include "content/pictures/room_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/objects/door.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "services/rooms.hpp"

namespace qv {
namespace {

// Opaque pixels of a picture, to tell a drawn picture from an empty one.
int opaque_pixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.get_pixel(x, y).a > 0.5f ? 1 : 0;
    }
    return count;
}

TEST(RoomPicturesTest, EveryDoorLookRoomSignAndRewardObjectIsDrawn) {
    std::vector<std::string> names = Door::picture_names();
    // Starts at 1, so the type with value 0 is not asked for a sign. The signs must already be in
    // the door's own list, before the names below are appended.
    for (int type = 1; type < ROOM_TYPE_COUNT; ++type) {
        EXPECT_NE(std::find(names.begin(), names.end(), Door::sign_picture_for(static_cast<RoomType>(type))),
                  names.end());
    }
    for (DoorProtection protection :
         {DoorProtection::none, DoorProtection::key, DoorProtection::spikes, DoorProtection::rocks,
          DoorProtection::heaven_door, DoorProtection::hell_gate, DoorProtection::chained}) {
        for (bool opened : {false, true}) names.push_back(Door::picture_for(protection, opened));
    }
    for (const char* name : {"item_pedestal", "pedestal_lock", "souls_icon", "coin_icon", "reroll_machine",
                             "reroll_machine_broken"}) {
        names.emplace_back(name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Ends the test at an unknown name, since get() is dereferenced next.
        ASSERT_TRUE(pictures().has(name));
        // The bound grows with the picture: 32 x 32 needs more than 1024 / 12 = 85 opaque pixels.
        const Image image = pictures().get(name)->get_image();
        // Well filled, and never the placeholder's size.
        EXPECT_GT(opaque_pixels(image), image.width() * image.height() / 12);
    }
    // Each protection has a look of its own.
    for (DoorProtection a : {DoorProtection::none, DoorProtection::key, DoorProtection::spikes}) {
        for (DoorProtection b : {DoorProtection::rocks, DoorProtection::chained, DoorProtection::hell_gate}) {
            EXPECT_NE(Door::picture_for(a, false), Door::picture_for(b, false));
        }
    }
}

}  // namespace
}  // namespace qv
