/*
 * Checks the room tables against expected values written out by hand. For each listed type the
 * test looks up the door text by enum number and searches the two rule lists, then compares the
 * lists' lengths.
 */
#include "services/rooms.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

// Saves hold the member numbers.
static_assert(static_cast<int>(RoomType::heart_receptacle) == 9 && static_cast<int>(RoomType::oblivion) == 21);
static_assert(static_cast<int>(DoorProtection::rocks) == 3 && static_cast<int>(DoorProtection::chained) == 6);

template <typename List>
bool holds(const List& list, RoomType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

TEST(Rooms, PerTypeRules) {
    struct Case {
        RoomType type;
        const char* door_text;
        bool once_per_floor;
        bool without_enemies;
    };
    const Case cases[] = {
        {RoomType::none, "", false, false},
        {RoomType::start, "DOOR_START", false, true},
        {RoomType::item, "DOOR_ITEM", false, false},
        {RoomType::heart_receptacle, "DOOR_HEART_RECEPTACLE", true, false},
        {RoomType::shop, "DOOR_SHOP", true, true},
        {RoomType::blood_donation, "BLOOD_DONATION_MACHINE", true, false},
        {RoomType::newspaper, "", false, false},
        {RoomType::offering, "DOOR_OFFERING", true, false},
        {RoomType::crypt, "DOOR_CRYPT", true, true},
        {RoomType::trial, "DOOR_TRIAL", true, false},
        {RoomType::oblivion, "DOOR_OBLIVION", true, true},
    };
    for (const Case& c : cases) {
        // DOOR_DESCRIPTIONS is indexed by the enum number, so its entries must stand in enum
        // order: heart_receptacle, number 9, has to find its text at index 9.
        int number = static_cast<int>(c.type);
        EXPECT_EQ(Rooms::DOOR_DESCRIPTIONS[static_cast<size_t>(number)], c.door_text) << number;
        EXPECT_EQ(holds(Rooms::SINGLE_OCCURENCE_ROOMS, c.type), c.once_per_floor) << number;
        EXPECT_EQ(holds(Rooms::ROOMS_WITHOUT_ENEMIES, c.type), c.without_enemies) << number;
    }
    // The cases cover seven of the twelve once-per-floor types and four of the eight without
    // enemies, so the lengths catch an entry added or dropped among the types not listed.
    EXPECT_EQ(Rooms::SINGLE_OCCURENCE_ROOMS.size(), 12u);
    EXPECT_EQ(Rooms::ROOMS_WITHOUT_ENEMIES.size(), 8u);
}

}  // namespace
}  // namespace qv
