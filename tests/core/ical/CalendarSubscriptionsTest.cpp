// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/CalendarSubscriptions.h"

#include "calendar/SpecialEventList.h"
#include "core/ical/CalendarServer.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The X-WR-CALNAME value is the name the subscription later reports, for example "Public
// holidays".
std::string Calendar(const std::string& name, const std::string& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Holidays//EN\r\nX-WR-CALNAME:" +
           name + "\r\n" + events + "END:VCALENDAR\r\n";
}

// Writes an all-day event with a date-only start and an exclusive end. The RRULE line is added
// only when a rule is given, so AllDay("h1", "20261225", "20261227", "Christmas") covers 25 and 26
// December.
std::string AllDay(const std::string& uid, const std::string& start, const std::string& end,
                   const std::string& summary, const std::string& rule = "")
{
    return "BEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20261101T000000Z\r\nDTSTART;VALUE=DATE:" + start +
           "\r\nDTEND;VALUE=DATE:" + end + "\r\nSUMMARY:" + summary + "\r\n" +
           (rule.empty() ? "" : "RRULE:" + rule + "\r\n") + "END:VEVENT\r\n";
}

// What the days show: "YYYY-MM-DD text #colour" per event, over the given days.
std::string Shown(const SubscribedDays& days, CalDate from, int count)
{
    std::string text;
    // Advances from by one day per step. A day with no events adds nothing and a day with two adds
    // two lines, so the text lists only days that have events.
    for (int i = 0; i < count; ++i, from.NextDay()) {
        for (const SubscribedEvent& event : days.On(from))
            text += Format("%04d-%02d-%02d %s #%06X\n", from.Year(), from.Month(), from.Day(),
                           event.text.c_str(), event.rgb);
    }
    return text;
}

class CalendarSubscriptionsTest : public ::testing::Test {
protected:
    // The clock is constructed with 1 December 2026 at 08:00 for the whole fixture.
    CalendarSubscriptionsTest() : m_clock(2026, 12, 1, 8, 0) {}
    std::string Folder() const { return m_folder.Path() + "/Subscriptions"; }

    // Fetches every subscription as the worker does and applies the answers.
    void Refresh(CalendarSubscriptions& subscriptions)
    {
        // Fetch is static and takes only the id and address; Apply then takes its answer. Apply
        // succeeds even for a failed fetch, because later tests refresh after Drop and Stop under
        // the same assertion.
        for (const CalendarSubscription& s : subscriptions.List())
            ASSERT_TRUE(subscriptions.Apply(CalendarSubscriptions::Fetch(s.id, s.address)));
    }

    test::FixedClock m_clock;
    test::TempFolder m_folder;
    test::CalendarServer m_server;
};

TEST_F(CalendarSubscriptionsTest, ASubscribedCalendarIsShownInItsColourRefreshedKeptAndRemoved)
{
    m_server.Serve("/holidays.ics",
                   Calendar("Public holidays",
                            AllDay("h1", "20261225", "20261227", "Christmas") +
                                AllDay("h2", "20260101", "20260102", "New Year", "FREQ=YEARLY")));
    m_server.Serve("/school.ics", Calendar("School terms", AllDay("t1", "20261221", "20261222",
                                                                  "Last day of term")));
    CalendarSubscriptions subscriptions(Folder());
    ASSERT_TRUE(subscriptions.Load());
    std::string why;
    // Add returns the new subscription's id, or an empty string with the reason in why. The id
    // also names the kept copy, Folder()/id.ics, which is checked after Remove.
    const std::string holidays = subscriptions.Add(m_server.Url("/holidays.ics"), why);
    ASSERT_FALSE(holidays.empty()) << why;
    const std::string school = subscriptions.Add(m_server.Url("/school.ics"), why);
    ASSERT_FALSE(school.empty()) << why;
    Refresh(subscriptions);

    EXPECT_EQ(subscriptions.Find(holidays)->name, "Public holidays");
    EXPECT_EQ(subscriptions.Find(holidays)->error, "");
    // Two days of Christmas (the end is exclusive) and New Year every year, each subscription
    // in its own colour.
    EXPECT_EQ(Shown(*subscriptions.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 20), 13),
              "2026-12-21 Last day of term #1565C0\n2026-12-25 Christmas #2E7D32\n"
              "2026-12-26 Christmas #2E7D32\n2027-01-01 New Year #2E7D32\n");

    // The events reach the month views through the special events list, apart from its own.
    SpecialEventList list;
    // The list gets the subscribed days apart from its own: Events stays empty and EventTextFor
    // has no text for 25 December, while SubscribedEventFor finds the holiday.
    list.SetSubscribed(subscriptions.Days(CalDate(2026, 12, 1)));
    ASSERT_NE(list.SubscribedEventFor(CalDate(2026, 12, 25)), nullptr);
    EXPECT_EQ(list.SubscribedEventFor(CalDate(2026, 12, 25))->calendar, "Public holidays");
    EXPECT_EQ(list.EventTextFor(CalDate(2026, 12, 25)), "");
    EXPECT_TRUE(list.Events().empty());

    // A changed file is picked up on refresh.
    m_server.Serve("/holidays.ics", Calendar("Public holidays", AllDay("h3", "20261224", "20261225",
                                                                       "Christmas Eve")));
    Refresh(subscriptions);
    EXPECT_EQ(Shown(*subscriptions.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 24), 3),
              "2026-12-24 Christmas Eve #2E7D32\n");

    // An address that fails keeps the last good copy and says why.
    const std::string before =
        Shown(*subscriptions.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 1), 60);
    // After Drop the server answers with its 404 HTML page, so the error says the answer is no
    // readable calendar rather than that the fetch failed.
    m_server.Drop("/holidays.ics");
    Refresh(subscriptions);
    EXPECT_NE(
        subscriptions.Find(holidays)->error.find("the answer is no calendar Daybrook can read"),
        std::string::npos)
        << subscriptions.Find(holidays)->error;
    EXPECT_NE(CalendarSubscriptions::StatusText(*subscriptions.Find(holidays))
                  .find("the last refresh failed, the last good copy is shown"),
              std::string::npos);
    // The failed refresh leaves the last good copy in place, so the same 60 days are shown as
    // before.
    EXPECT_EQ(Shown(*subscriptions.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 1), 60), before);

    // All of it is kept in the data folder.
    CalendarSubscriptions again(Folder());
    // A second object loaded from the same folder sees both subscriptions, the error text and the
    // events, so all of them are written to the folder.
    ASSERT_TRUE(again.Load());
    ASSERT_EQ(again.List().size(), 2u);
    EXPECT_EQ(again.Find(holidays)->error, subscriptions.Find(holidays)->error);
    EXPECT_EQ(Shown(*again.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 1), 60), before);

    // Unsubscribing removes exactly that calendar's events and its copy.
    ASSERT_TRUE(again.Remove(holidays));
    EXPECT_FALSE(FileExists(Folder() + "/" + holidays + ".ics"));
    EXPECT_EQ(Shown(*again.Days(CalDate(2026, 12, 1)), CalDate(2026, 12, 1), 60),
              "2026-12-21 Last day of term #1565C0\n");
    CalendarSubscriptions reloaded(Folder());
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.List().size(), 1u);
}

TEST_F(CalendarSubscriptionsTest, AFailingAddressSaysWhyAndAddressesAreChecked)
{
    CalendarSubscriptions subscriptions(Folder());
    std::string why;
    // Added before the path is served: Add succeeds here without the address answering, since
    // Find(big) is used afterwards.
    const std::string big = subscriptions.Add(m_server.Url("/big.ics"), why);
    // The 3000 spaces make the file larger than the 1024-byte limit set below, so this fetch fails
    // on size.
    m_server.Serve("/big.ics", Calendar("Big", std::string(3000, ' ') +
                                                   AllDay("b", "20261224", "20261225", "x")));
    HttpLimits limits;
    limits.maxBytes = 1024;
    SetHttpLimits(limits);
    Refresh(subscriptions);
    // Puts back the default limits so later fetches are not held to 1024 bytes.
    SetHttpLimits({});
    EXPECT_NE(subscriptions.Find(big)->error.find("could not be fetched"), std::string::npos)
        << subscriptions.Find(big)->error;
    // lastGood stays 0 because no fetch of this address has succeeded.
    EXPECT_EQ(subscriptions.Find(big)->lastGood, 0);

    // With the port closed the fetch cannot connect. With no good copy ever kept, no days are held
    // at all.
    m_server.Stop();
    Refresh(subscriptions);
    EXPECT_NE(subscriptions.Find(big)->error.find("could not be fetched"), std::string::npos);
    EXPECT_EQ(subscriptions.Days(CalDate(2026, 12, 1))->DayCount(), 0u);

    struct Case {
        const char* typed;
        const char* fetched; // "" when refused
    };
    for (const Case& c : {Case{"webcal://example.org/cal.ics", "https://example.org/cal.ics"},
                          Case{" https://example.org/a.ics ", "https://example.org/a.ics"},
                          Case{"HTTP://example.org/a.ics", "HTTP://example.org/a.ics"},
                          Case{"ftp://example.org/a.ics", ""}, Case{"example.org/a.ics", ""},
                          Case{"https://", ""}, Case{"https://exa mple.org/a.ics", ""}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CalendarSubscriptions::FetchAddress(c.typed, why), c.fetched);
    }
    EXPECT_TRUE(subscriptions.Add("ftp://example.org/a.ics", why).empty());
    EXPECT_NE(why.find("must begin with webcal://, https:// or http://"), std::string::npos);
    // An address already subscribed is refused a second time.
    EXPECT_TRUE(subscriptions.Add(m_server.Url("/big.ics"), why).empty());
    EXPECT_NE(why.find("You already subscribe to"), std::string::npos);

    // Due: never fetched, or a day old; a failure waits an hour before the next try.
    const std::int64_t now = subscriptions.Find(big)->lastTry;
    // lastTry counts in seconds, as the hour of 3600 shows. A minute after the failed try nothing
    // is due; an hour after it, only big is listed.
    EXPECT_TRUE(subscriptions.Due(now + 60).empty());
    EXPECT_EQ(subscriptions.Due(now + 3600), std::vector<std::string>{big});
}

} // namespace
} // namespace daybrook
