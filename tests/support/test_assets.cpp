#include "support/test_assets.hpp"

namespace qv::test {

std::filesystem::path asset_directory() { return QUELVARIS_TEST_ASSETS; }

}  // namespace qv::test
