// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The password in a real Secret Service: gnome-keyring on a private session bus, as the test
// "core_sync_secret_store" runs it (tests/core/sync/with-keyring.sh).
#include "platform/FileSystem.h"
#include "platform/SecretService.h"
#include "support/TestSupport.h"
#include "sync/SyncPassword.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(SecretStoreTest, ThePasswordIsKeptInTheStoreForItsAccountAndNotInTheFile)
{
    if (!std::getenv("DAYBROOK_TEST_KEYRING"))
        GTEST_SKIP() << "runs in a keyring of its own (ctest -R core_sync_secret_store)";
    ASSERT_TRUE(SecretService::Answers());
    const test::TempFolder data;
    const SyncAccount account{"http://127.0.0.1:1/", "http://127.0.0.1:1/alice/daybrook/", "alice"};
    SyncPassword::Place place = SyncPassword::Place::File;
    std::string error;

    // A copy left in the file by a setup without the store goes once the store has it.
    ASSERT_TRUE(SyncPassword(data.Path() + "/", false).Store(account, "old", place, error));
    ASSERT_EQ(place, SyncPassword::Place::File);
    const SyncPassword passwords(data.Path() + "/", true);
    ASSERT_TRUE(FileExists(passwords.FilePath()));
    ASSERT_TRUE(passwords.Store(account, "s3cret with spaces\nand a line", place, error)) << error;
    EXPECT_EQ(place, SyncPassword::Place::SecretService);
    EXPECT_FALSE(FileExists(passwords.FilePath()));
    EXPECT_EQ(passwords.Read(account), "s3cret with spaces\nand a line");
    EXPECT_EQ(SecretService::Lookup(account.collection, account.user),
              "s3cret with spaces\nand a line");

    // Another user or another collection gets nothing.
    SyncAccount other = account;
    other.user = "bob";
    EXPECT_FALSE(passwords.Read(other));
    other = account;
    other.collection = "http://127.0.0.1:2/alice/daybrook/";
    EXPECT_FALSE(passwords.Read(other));

    ASSERT_TRUE(passwords.Store(account, "new", place, error)) << error;
    EXPECT_EQ(passwords.Read(account), "new");
    passwords.Forget(account);
    EXPECT_FALSE(passwords.Read(account));
    EXPECT_FALSE(SecretService::Lookup(account.collection, account.user));
}

} // namespace
} // namespace daybrook
