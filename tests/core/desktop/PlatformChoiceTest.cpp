/*
 * Checks PlatformChoice::Preferred, which turns a SessionEnvironment into a platform name: "xcb",
 * or the empty string for no preference. All cases run through one table, and a failure prints the
 * four fields of its session.
 */
#include "desktop/PlatformChoice.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(PlatformChoiceTest, AsksForX11OnlyInAWaylandSessionWithAnXServerAndNoChoice)
{
    struct Case {
        SessionEnvironment session;
        const char* platform;
    };
    // Either a Wayland display or a "wayland" session type alone is enough to get "xcb"; a set
    // qtPlatform or an unreachable X server gives the empty string.
    const Case cases[] = {
        {{"", "wayland-0", "wayland", true}, "xcb"},
        {{"", "", "wayland", true}, "xcb"},
        {{"", "wayland-0", "", true}, "xcb"},
        {{"", "wayland-0", "wayland", false}, ""},       // no XWayland: Wayland it is
        {{"wayland", "wayland-0", "wayland", true}, ""}, // the user's choice stands
        {{"", "", "x11", true}, ""},                     // X11 already
        {{"", "", "", false}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformChoice::Preferred(c.session), c.platform)
            << c.session.qtPlatform << "|" << c.session.waylandDisplay << "|"
            << c.session.sessionType << "|" << c.session.xServerReachable;
    }
}

} // namespace
} // namespace daybrook
