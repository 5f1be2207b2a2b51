#include "base/Announcer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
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

TEST(AnnouncerTest, AChangeReachesTheListenersThereWereWhenItWasAnnounced)
{
    Announcer<Change> changes;
    std::vector<std::string> heard;
    Subscription late;
    Subscription second;
    const Subscription first = changes.Listen([&](const Change& c) {
        heard.push_back("first " + std::to_string(c.value));
        if (c.value == 1) {
            // Subscribing and cancelling from inside a call changes the next announcement.
            late = changes.Listen(
                [&heard](const Change& d) { heard.push_back("late " + std::to_string(d.value)); });
            second.Cancel();
        }
    });
    second = changes.Listen(
        [&heard](const Change& c) { heard.push_back("second " + std::to_string(c.value)); });
    changes.Announce({1});
    changes.Announce({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
}

TEST(AnnouncerTest, ASubscriptionMayOutliveItsAnnouncer)
{
    Subscription subscription;
    {
        Announcer<Change> changes;
        subscription = changes.Listen([](const Change&) {});
    }
    // The announcer is gone: nothing to cancel, and nothing of it is touched (the sanitizer
    // build would catch a use of its freed state here or when the subscription goes).
    subscription.Cancel();
}

} // namespace
} // namespace daybrook
