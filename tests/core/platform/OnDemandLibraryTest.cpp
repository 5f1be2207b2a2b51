// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/OnDemandLibrary.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using Cosine = double (*)(double);

// A library that is there gives its functions; a missing library or function gives nullptr
// rather than ending the program.
TEST(OnDemandLibraryTest, FindsWhatIsThereAndNothingElse)
{
    OnDemandLibrary math("libm.so.6");
    EXPECT_TRUE(math.Available());
    const Cosine cosine = math.Find<Cosine>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(math.Find<Cosine>("daybrook_no_such_function"), nullptr);

    OnDemandLibrary missing("libdaybrook-not-installed.so.0");
    EXPECT_FALSE(missing.Available());
    EXPECT_EQ(missing.Find<Cosine>("cos"), nullptr);
}

} // namespace
} // namespace daybrook
