// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/Announcer.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace daybrook {
namespace {

struct Change {
    int value = 0;
};

TEST(AnnouncerTest, ListenersHearEachChangeInTheOrderTheySubscribedUntilTheyCancel)
{
    Announcer<Change> changes;
    std::vector<std::string> heard;
    Subscription first = changes.Listen(
        [&heard](const Change& c) { heard.push_back("first " + std::to_string(c.value)); });
    {
        const Subscription second = changes.Listen(
            [&heard](const Change& c) { heard.push_back("second " + std::to_string(c.value)); });
        changes.Announce({1});
        EXPECT_EQ(changes.ListenerCount(), 2u);
    }
    changes.Announce({2});
    Subscription moved = std::move(first); // still subscribed, once
    changes.Announce({3});
    moved.Cancel();
    moved.Cancel();
    changes.Announce({4});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "first 3"}));
    EXPECT_EQ(changes.ListenerCount(), 0u);
}

TEST(AnnouncerTest, ACancelledListenerIsNotCalledAgainEvenForTheChangeUnderWay)
{
    Announcer<Change> changes;
    std::vector<std::string> heard;
    Subscription late;
    Subscription second;
    const Subscription first = changes.Listen([&](const Change& c) {
        heard.push_back("first " + std::to_string(c.value));
        if (c.value == 1) {
            // A listener that subscribes now hears the next change; one that is cancelled
            // (its owner may be gone by now) hears nothing more, not even this change.
            late = changes.Listen(
                [&heard](const Change& d) { heard.push_back("late " + std::to_string(d.value)); });
            second.Cancel();
        }
    });
    second = changes.Listen(
        [&heard](const Change& c) { heard.push_back("second " + std::to_string(c.value)); });
    changes.Announce({1});
    changes.Announce({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

// The weather worker announces on its own thread while the gui thread may end a subscription
// and destroy what the listener uses.
TEST(AnnouncerTest, ACancelOnAnotherThreadWaitsForTheCallUnderWayAndStopsTheRest)
{
    Announcer<Change> changes;
    std::atomic<bool> inside{false};
    std::atomic<bool> released{false};
    std::atomic<bool> firstGone{false};
    std::atomic<bool> firstUsedWhenGone{false};
    std::atomic<int> secondCalls{0};
    Subscription first = changes.Listen([&](const Change&) {
        inside = true;
        while (!released)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (firstGone)
            firstUsedWhenGone = true;
    });
    Subscription second = changes.Listen([&](const Change&) { ++secondCalls; });

    std::thread worker([&] { changes.Announce({1}); });
    while (!inside)
        std::this_thread::yield();
    // The worker took both listeners before either was cancelled.
    second.Cancel();
    released = true;
    first.Cancel();
    firstGone = true;
    worker.join();

    EXPECT_FALSE(firstUsedWhenGone);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(changes.ListenerCount(), 0u);
}

TEST(AnnouncerTest, ASubscriptionMayOutliveItsAnnouncer)
{
    Subscription subscription;
    const auto capture = std::make_shared<int>(0);
    {
        Announcer<Change> changes;
        subscription = changes.Listen([capture](const Change&) { ++*capture; });
        changes.Announce({1});
        EXPECT_EQ(capture.use_count(), 2);
    }
    // The listener went with its announcer, though its subscription lives on.
    EXPECT_EQ(capture.use_count(), 1);
    // Nothing to cancel, and nothing of the announcer is touched (the sanitizer build would
    // catch a use of its freed state here or when the subscription goes).
    subscription.Cancel();
    EXPECT_EQ(*capture, 1);
}

} // namespace
} // namespace daybrook
