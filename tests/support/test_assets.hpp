#pragma once

#include <filesystem>

namespace qv::test {

// The source tree's data files, which the build names to the tests alone.
std::filesystem::path asset_directory();
// The fuzzer's seed saves, kept in the source tree.
std::filesystem::path fuzz_corpus_directory();

}  // namespace qv::test
