/*
 * Returns two folder paths that macros fix at compile time.
 */
#include "support/test_assets.hpp"

namespace qv::test {

std::filesystem::path asset_directory() { return QUELVARIS_TEST_ASSETS; }

std::filesystem::path fuzz_corpus_directory() { return QUELVARIS_TEST_FUZZ_CORPUS; }

}  // namespace qv::test
