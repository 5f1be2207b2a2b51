// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventList.h"
#include "core/ical/CalendarServer.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/CalendarControl.h"
#include "gui/frame/AppContext.h"
#include "gui/ical/ManageSubscriptionsDialog.h"
#include "gui/ical/SubscribeDialog.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

std::string Holidays(const std::string& summary, const std::string& day)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\nX-WR-CALNAME:Holidays\r\n"
           "BEGIN:VEVENT\r\nUID:h-" +
           day + "\r\nDTSTAMP:20261101T000000Z\r\nDTSTART;VALUE=DATE:" + day +
           "\r\nSUMMARY:" + summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// How many pixels of the month view, painted whole, are of the colour's hue: the text is
// smoothed, so its pixels are the colour blended with the cell behind it.
int PixelsOf(AppContext& context, QRgb colour)
{
    CalendarControl control(context);
    control.SetMonth(2026, 12);
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    control.Paint(painter, image.size());
    painter.end();
    // With DAYBROOK_SHOT set, each painting is saved there as a picture (1.png, 2.png, ...).
    static int painted = 0;
    if (const char* shot = std::getenv("DAYBROOK_SHOT"))
        image.save(QString::fromUtf8(shot) + QString::number(++painted) + QStringLiteral(".png"));
    const QColor wanted(colour);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen(image.pixel(x, y));
            count += seen.hsvSaturation() > 60 && std::abs(seen.hsvHue() - wanted.hsvHue()) < 8;
        }
    }
    return count;
}

class SubscriptionsFeatureTest : public test::GuiTest {
protected:
    SubscriptionsFeatureTest() : m_clock(2026, 12, 1, 8, 0) {}

    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    // The subscribed event shown on the day, once the fetch is back ("" when none within 5 s).
    // The caller compares the text, so a wait that runs out shows there.
    std::string WaitForEvent(AppContext& context, const CalDate& day, const std::string& text)
    {
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const SubscribedEvent* event = context.specialEvents.SubscribedEventFor(day);
                return text.empty() ? event == nullptr : event && event->text == text;
            },
            5000));
        const SubscribedEvent* event = context.specialEvents.SubscribedEventFor(day);
        return event ? event->text : std::string();
    }

    test::FixedClock m_clock;
    test::CalendarServer m_server;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(SubscriptionsFeatureTest, SubscribeShowRefreshKeepTheLastCopyAndUnsubscribe)
{
    m_server.Serve("/holidays.ics", Holidays("Winter Solstice", "20261221"));
    MainWindow& frame = StartFrame();
    AppContext& context = frame.Context();
    ASSERT_TRUE(frame.Action("subscribeCalendar"));
    EXPECT_EQ(frame.Action("subscribeCalendar")->text(),
              QStringLiteral("&Subscribe to Calendar..."));
    EXPECT_TRUE(frame.Action("refreshSubscriptions")->isEnabled());
    EXPECT_TRUE(frame.Action("manageSubscriptions")->isEnabled());

    // A refused address is asked for again with the text kept; then the real one.
    QStringList typed = {QStringLiteral("ftp://example.com/x.ics"),
                         QString::fromStdString(m_server.Url("/holidays.ics"))};
    QStringList shownAgain;
    m_prompter.answers = {test::ScriptedPrompter::Answer::Ok};
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* subscribe = dynamic_cast<SubscribeDialog*>(&dialog);
        if (!subscribe || typed.isEmpty())
            return int(QDialog::Rejected);
        shownAgain << subscribe->Address();
        subscribe->findChild<QLineEdit*>(QStringLiteral("address"))->setText(typed.takeFirst());
        return int(QDialog::Accepted);
    };
    test::Trigger(frame, "subscribeCalendar");
    EXPECT_EQ(shownAgain, (QStringList{QString(), QStringLiteral("ftp://example.com/x.ics")}));
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_TRUE(m_prompter.asked[0].text.contains(QStringLiteral("must begin with webcal://")));

    // A day without a holiday of the shipped set, which would show before it.
    const CalDate solstice(2026, 12, 21);
    EXPECT_EQ(WaitForEvent(context, solstice, "Winter Solstice"), "Winter Solstice");
    // Shown in the month view in its own colour; never part of the user's own events.
    const QRgb green = 0x2E7D32;
    EXPECT_GT(PixelsOf(context, green), 0);
    EXPECT_TRUE(context.specialEvents.Events().empty());

    // A changed file is picked up on refresh.
    m_server.Serve("/holidays.ics", Holidays("Boxing Day", "20261226"));
    test::Trigger(frame, "refreshSubscriptions");
    EXPECT_EQ(WaitForEvent(context, CalDate(2026, 12, 26), "Boxing Day"), "Boxing Day");
    EXPECT_EQ(context.specialEvents.SubscribedEventFor(solstice), nullptr);

    // An address that fails keeps the last good copy and says why.
    m_server.Drop("/holidays.ics");
    m_prompter.asked.clear();
    m_prompter.answers = {test::ScriptedPrompter::Answer::Ok};
    test::Trigger(frame, "refreshSubscriptions");
    QTRY_VERIFY(!m_prompter.asked.empty());
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_TRUE(m_prompter.asked[0].text.contains(QStringLiteral("\"Holidays\" could not be "
                                                                 "refreshed")))
        << m_prompter.asked[0].text.toStdString();
    EXPECT_TRUE(m_prompter.asked[0].text.contains(QStringLiteral("last good copy is still shown")));
    ASSERT_NE(context.specialEvents.SubscribedEventFor(CalDate(2026, 12, 26)), nullptr);

    // Unsubscribing from the manage dialog removes exactly its events.
    QString status;
    m_prompter.answers = {test::ScriptedPrompter::Answer::Yes};
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* manage = dynamic_cast<ManageSubscriptionsDialog*>(&dialog);
        if (!manage)
            return int(QDialog::Rejected);
        auto* list = manage->findChild<QListWidget*>(QStringLiteral("subscriptions"));
        status = list->item(0)->text();
        QTest::mouseClick(manage->findChild<QPushButton*>(QStringLiteral("unsubscribe")),
                          Qt::LeftButton);
        EXPECT_EQ(list->count(), 0);
        return int(QDialog::Rejected);
    };
    test::Trigger(frame, "manageSubscriptions");
    EXPECT_TRUE(status.startsWith(QStringLiteral("Holidays — http://127.0.0.1:")))
        << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("the last refresh failed")));
    EXPECT_EQ(context.specialEvents.SubscribedEventFor(CalDate(2026, 12, 26)), nullptr);
    EXPECT_EQ(PixelsOf(context, green), 0);
}

} // namespace
} // namespace daybrook
