/*
 * Checks which links the platform layer agrees to open, how its reported name is overridden, and
 * how format fills its placeholders.
 */
#include <gtest/gtest.h>

#include "engine/core/format.hpp"
#include "engine/platform/os.hpp"

namespace qv {
namespace {

TEST(OS, OpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/page", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://x.org/\"; rm -rf ~", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(OS::open_url(c.url), c.allowed) << c.url;
    OS::reset_overrides();
}

TEST(OS, PlatformNameCanBeOverriddenForTests) {
    EXPECT_EQ(OS::get_name(), "Linux");
    OS::set_name_override("Android");
    EXPECT_EQ(OS::get_name(), "Android");
    // The override belongs to no object, so one left set would still be there for later tests in
    // the same process.
    OS::reset_overrides();
    EXPECT_EQ(OS::get_name(), "Linux");
}

// A %d rounds a fractional number, 42.6 to 43. 2.25 lies exactly halfway and gives 2.2, not 2.3. A
// placeholder with no argument left stays in the text as it is.
TEST(Format, PlaceholdersOfTheTranslatedTexts) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {format("%s %d (%d/%d)", "Floor", 2, 3, 10), "Floor 2 (3/10)"},
        {format("%d%% %s", 42.6, "done"), "43% done"},
        {format("%02d:%02d:%02d", 1, 2, 3), "01:02:03"},
        {format("-%s %s", 5, "COINS"), "-5 COINS"},
        {format("%s", 2.5), "2.5"},
        {format("%.1f", 2.25), "2.2"},
        {format("%s and %s", "one"), "one and %s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace qv
