/*
 * Checks that a registry keyed by path builds a new node tree on each instantiate, hands the same
 * resource object to repeated loads, and gives a separate object to a copying load. Factories are
 * registered first, then looked up by path. An unknown path yields a null result from the plain
 * calls and from the typed instantiate alike.
 */
#include <gtest/gtest.h>

#include "engine/resources/asset_registry.hpp"

namespace qv {
namespace {

struct SpeedResource : ResourceOf<SpeedResource> {
    double speed = 100.0;
};

class MarkerNode : public Node {};

TEST(AssetRegistry, InstantiatesFreshTreesAndSharesOrCopiesResources) {
    AssetRegistry registry;
    EXPECT_TRUE(registry.add_scene("entities/Marker", [] { return make_node<MarkerNode>(); }));
    EXPECT_TRUE(registry.add_resource("weapon/Motion", [] { return std::make_unique<SpeedResource>(); }));

    auto a = registry.instantiate_as<MarkerNode>("entities/Marker");
    auto b = registry.instantiate_as<MarkerNode>("entities/Marker");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());

    auto shared = registry.load_as<SpeedResource>("weapon/Motion");
    EXPECT_EQ(shared, registry.load_as<SpeedResource>("weapon/Motion"));
    auto copy = registry.load_copy_as<SpeedResource>("weapon/Motion");
    // A null copy has to end the test here, because the next line writes through it.
    ASSERT_TRUE(copy);
    copy->speed = 5.0;
    EXPECT_EQ(shared->speed, 100.0) << "a private copy leaves the shared one alone";
}

TEST(AssetRegistry, MissingPathsAnswerNothing) {
    AssetRegistry registry;
    EXPECT_EQ(registry.instantiate("nope"), nullptr);
    EXPECT_EQ(registry.load("nope"), nullptr);
    EXPECT_EQ(registry.load_copy("nope"), nullptr);
    EXPECT_EQ(registry.instantiate_as<MarkerNode>("nope"), nullptr);
}

}  // namespace
}  // namespace qv
