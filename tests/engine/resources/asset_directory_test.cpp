/*
 * Checks where the asset folder is looked for: in the folder named by an environment variable if
 * it is set, otherwise in "assets" under the current folder. Both are state of the whole process,
 * so the fixture saves them, moves into a temporary folder, and puts them back.
 */
#include "engine/resources/asset_directory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Runs in an empty folder with the variable unset; both come back afterwards.
class AssetDirectoryTest : public testing::Test {
protected:
    AssetDirectoryTest() : previous_folder_(std::filesystem::current_path()) {
        // The value is copied, because the pointer from getenv may no longer be valid once the
        // variable is unset.
        if (const char* named = std::getenv(ASSET_DIRECTORY_VARIABLE)) previous_setting_ = named;
        unsetenv(ASSET_DIRECTORY_VARIABLE);
        std::filesystem::current_path(folder_.path());
    }
    ~AssetDirectoryTest() override {
        // Leaves the temporary folder before folder_ is destroyed, which happens after this body
        // has run.
        std::filesystem::current_path(previous_folder_);
        if (previous_setting_) {
            setenv(ASSET_DIRECTORY_VARIABLE, previous_setting_->c_str(), 1);
        } else {
            unsetenv(ASSET_DIRECTORY_VARIABLE);
        }
    }

    test::TempDir folder_;
    std::filesystem::path previous_folder_;
    // Empty when the variable was not set, which is different from being set to an empty string.
    std::optional<std::string> previous_setting_;
};

TEST_F(AssetDirectoryTest, WithoutAnAssetFolderThereIsNone) {
    EXPECT_FALSE(find_asset_directory().has_value()) << "no folder of the source tree stands in";
}

TEST_F(AssetDirectoryTest, TheCurrentFoldersAssetsAreFound) {
    std::filesystem::create_directory(folder_.path() / "assets");
    ASSERT_TRUE(find_asset_directory().has_value());
    // Compares the folders on disk, so a relative and an absolute path to the same place are
    // equal.
    EXPECT_TRUE(std::filesystem::equivalent(*find_asset_directory(), folder_.path() / "assets"));
}

TEST_F(AssetDirectoryTest, AFolderNamedInTheVariableIsTheOnlyOneLookedAt) {
    std::filesystem::create_directory(folder_.path() / "assets");
    std::filesystem::create_directory(folder_.path() / "data");
    // The variable names the asset folder itself, not a parent that contains "assets".
    setenv(ASSET_DIRECTORY_VARIABLE, (folder_.path() / "data").c_str(), 1);
    ASSERT_TRUE(find_asset_directory().has_value());
    EXPECT_TRUE(std::filesystem::equivalent(*find_asset_directory(), folder_.path() / "data"));

    // "assets" still exists here, so finding nothing shows that there is no fallback.
    setenv(ASSET_DIRECTORY_VARIABLE, (folder_.path() / "missing").c_str(), 1);
    EXPECT_FALSE(find_asset_directory().has_value()) << "a wrong setting is not hidden by another folder";
}

}  // namespace
}  // namespace qv
