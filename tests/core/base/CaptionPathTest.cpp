// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/CaptionPath.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(CaptionPathTest, SplitsAtUnescapedSeparatorsAndUnescapesEachPart)
{
    const struct {
        const char* caption;
        std::vector<std::string> parts;
    } cases[] = {
        {"General", {"General"}},
        {"Tray Icon::Tray Tips", {"Tray Icon", "Tray Tips"}},
        {"A::B::C", {"A", "B", "C"}},
        // one backslash: the "::" belongs to the name
        {"Ratio 1\\::2", {"Ratio 1::2"}},
        // two backslashes: one literal backslash, then a separator
        {"Dir\\\\::Sub", {"Dir\\", "Sub"}},
        // three: a literal backslash and a literal "::"
        {"X\\\\\\::Y", {"X\\::Y"}},
        {"a:b", {"a:b"}},
        {"Trailing::", {"Trailing", ""}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionPath::Split(c.caption), c.parts) << c.caption;
}

} // namespace
} // namespace daybrook
