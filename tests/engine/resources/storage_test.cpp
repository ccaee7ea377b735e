/*
 * Exercises a Storage rooted in a temporary folder: atomic writes with an optional backup, bounded
 * reads, renames, and refusal of names or files that lead elsewhere. Several tests plant obstacles
 * directly through the file system, such as a folder, link or pipe at a name Storage will use,
 * then check its answers. put_file and file_bytes go around Storage, so a wrong answer from it
 * cannot hide a changed file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/storage.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(Storage, WritesReadBackAndKeepThePreviousFileAsBackup) {
    test::TempDir dir;
    Storage storage(dir.path());
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value());
    // The first write asks for a backup while there is nothing to back up, and it still has to
    // succeed.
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
    // Joining an absolute name such as /etc/passwd to a folder with std::filesystem drops the
    // folder, and ../escape climbs out of it, so the join alone does not confine a name.
    for (const char* name : {"../escape", "a/b", "", ".hidden", "..", "/etc/passwd"}) {
        EXPECT_FALSE(storage.write_atomic(name, "x")) << name;
        EXPECT_FALSE(storage.read_bytes(name).has_value()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape"));
}

void put_file(const std::filesystem::path& path, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are written before the
    // caller goes on. The folder must already exist, since a failed open raises no error here.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs in another working folder, since a storage without a folder of its own must not use it.
class InWorkingFolder {
public:
    // The old folder is read in the initialiser list, before the body changes it. The working
    // folder belongs to the whole process, so the destructor has to put it back for later tests.
    explicit InWorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InWorkingFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(Storage, WithoutAFolderOfItsOwnNothingIsReadWrittenOrRenamed) {
    test::TempDir working;
    // Declared after working, so it is destroyed first and the process has left the temporary
    // folder before working ends.
    InWorkingFolder in(working.path());
    put_file(working.path() / "savegame_slot_1", "progress in the working folder");
    std::filesystem::create_directory(working.path() / "relative");
    put_file(working.path() / "relative" / "savegame_slot_1", "progress in a relative folder");
    for (const char* folder : {"", "relative"}) {
        // Braces matter: with parentheses this line would declare a function taking a path named
        // folder.
        Storage storage{std::filesystem::path(folder)};
        EXPECT_FALSE(storage.has_directory()) << folder;
        EXPECT_FALSE(storage.exists("savegame_slot_1")) << folder;
        EXPECT_FALSE(storage.is_taken("savegame_slot_1")) << folder;
        EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value()) << folder;
        EXPECT_FALSE(storage.rename("savegame_slot_1", "moved")) << folder;
        EXPECT_FALSE(storage.write_atomic("savegame_slot_1", "overwritten", true)) << folder;
        EXPECT_FALSE(storage.remove("savegame_slot_1")) << folder;
    }
    EXPECT_EQ(file_bytes(working.path() / "savegame_slot_1"), "progress in the working folder");
    EXPECT_EQ(file_bytes(working.path() / "relative" / "savegame_slot_1"), "progress in a relative folder");
    EXPECT_FALSE(std::filesystem::exists(working.path() / "moved"));
    EXPECT_FALSE(std::filesystem::exists(working.path() / "savegame_slot_1.bak"));
}

TEST(Storage, AFolderThatCannotBeMadeRefusesWrites) {
    test::TempDir dir;
    // Root may write anywhere, but no one can make a folder inside a file.
    put_file(dir.path() / "a_file", "x");
    Storage storage(dir.path() / "a_file" / "Quelvaris");
    EXPECT_FALSE(storage.write_atomic("savegame_slot_1", "progress", true));
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value());
    EXPECT_EQ(file_bytes(dir.path() / "a_file"), "x");
}

TEST(Storage, LinksAreNotFollowedOutOfTheFolder) {
    test::TempDir outside;
    test::TempDir dir;
    put_file(outside.path() / "secret", "outside");
    // The file, temporary and backup names are all links to one outside file, so writing through
    // any of them would change its bytes.
    std::filesystem::create_symlink(outside.path() / "secret", dir.path() / "savegame_slot_1");
    std::filesystem::create_symlink(outside.path() / "secret", dir.path() / "savegame_slot_1.tmp");
    std::filesystem::create_symlink(outside.path() / "secret", dir.path() / "savegame_slot_1.bak");
    Storage storage(dir.path());
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value());
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1.bak").has_value());
    EXPECT_FALSE(storage.exists("savegame_slot_1"));
    // The two questions differ: exists is false for this link, while is_taken is true because
    // something stands at the name.
    EXPECT_TRUE(storage.is_taken("savegame_slot_1"));
    EXPECT_TRUE(storage.write_atomic("savegame_slot_1", "new", true));
    EXPECT_EQ(storage.read_bytes("savegame_slot_1").value(), "new");
    EXPECT_EQ(file_bytes(outside.path() / "secret"), "outside");
}

TEST(Storage, APipeAtTheNameIsNoFileAndDoesNotHoldTheRead) {
    test::TempDir dir;
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir.path() / "savegame_slot_1").c_str(), 0644), 0);
    Storage storage(dir.path());
    EXPECT_FALSE(storage.exists("savegame_slot_1"));
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1").has_value());
}

TEST(Storage, AFileOverTheReadLimitIsNotRead) {
    test::TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write_atomic("savegame_slot_1", std::string(1000, 'x')));
    // The limit is inclusive: 1000 bytes pass a limit of 1000, while a limit of 999 gives no value
    // rather than the first 999 bytes.
    EXPECT_EQ(storage.read_bytes("savegame_slot_1", 1000).value_or("").size(), 1000u);
    EXPECT_FALSE(storage.read_bytes("savegame_slot_1", 999).has_value());
}

TEST(Storage, ARenameNeverReplacesWhatStandsAtTheNewName) {
    test::TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write_atomic("first", "one"));
    ASSERT_TRUE(storage.write_atomic("second", "two"));
    // A plain POSIX rename would silently replace second. The refusal must also leave first in
    // place, as the next rename moves it to third.
    EXPECT_FALSE(storage.rename("first", "second"));
    EXPECT_EQ(storage.read_bytes("second").value(), "two");
    EXPECT_TRUE(storage.rename("first", "third"));
    EXPECT_EQ(storage.read_bytes("third").value(), "one");
}

}  // namespace
}  // namespace qv
