#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/storage.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(Storage, WritesReadBackAndKeepThePreviousFileAsBackup) {
    test::TempDir dir;
    Storage storage(dir.path());
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value());
    ASSERT_TRUE(storage.write_atomic("savegame_slot_1", "first", true));
    ASSERT_TRUE(storage.write_atomic("savegame_slot_1", "second", true));
    EXPECT_EQ(storage.read_bytes("savegame_slot_1").value(), "second");
    EXPECT_EQ(storage.read_bytes("savegame_slot_1.bak").value(), "first");
    EXPECT_FALSE(storage.exists("savegame_slot_1.tmp")) << "no temporary file is left behind";
}

TEST(Storage, AFailedWriteLeavesThePreviousFileReadableAndUnchanged) {
    test::TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write_atomic("savegame_slot_1", "good progress"));
    // The temporary file cannot be created: a folder stands in its place.
    std::filesystem::create_directory(dir.path() / "savegame_slot_1.tmp");
    EXPECT_FALSE(storage.write_atomic("savegame_slot_1", "half a sa"));
    EXPECT_EQ(storage.read_bytes("savegame_slot_1").value(), "good progress");
}

TEST(Storage, RefusesNamesThatLeaveTheFolder) {
    test::TempDir dir;
    Storage storage(dir.path());
    for (const char* name : {"../escape", "a/b", "", ".hidden", "..", "/etc/passwd"}) {
        EXPECT_FALSE(storage.write_atomic(name, "x")) << name;
        EXPECT_FALSE(storage.read_bytes(name).has_value()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape"));
}

}  // namespace
}  // namespace qv
