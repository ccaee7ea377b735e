/*
 * Gives each test its own folder, named by process id and a counter.
 */
#include "tree_harness.hpp"

#include <atomic>

#include "engine/platform/os.hpp"
#include <unistd.h>

namespace qv::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("quelvaris-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

DataDirScope::DataDirScope() { OS::set_user_data_dir_override(dir_.path()); }

// Runs before dir_ is destroyed, so the override ends while the folder still exists.
DataDirScope::~DataDirScope() { OS::set_user_data_dir_override({}); }

}  // namespace qv::test
