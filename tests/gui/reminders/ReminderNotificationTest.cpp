// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/AgendaCommand.h"
#include "base/SettingsStore.h"
#include "gui/NotificationBus.h"
#include "gui/frame/AppView.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/TrayIcon.h"
#include "gui/reminders/ReminderGuiFixture.h"
#include "gui/reminders/ReminderListModel.h"
#include "gui/reminders/ViewReminders.h"
#include "reminders/ReminderStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Alarms through the desktop's notification service on a private bus, through the "Reminder"
// box, and across a restart of the program, with the test clock.
class ReminderNotificationTest : public test::ReminderGuiTest {
protected:
    // The clock starts at 2025-03-15 08:59:30, thirty seconds before the 09:00 reminders, so each
    // test's Advance(31) lands on 09:00:01, just inside the alarm minute.
    ReminderNotificationTest() : m_clock(2025, 3, 15, 8, 59, 30) {}
    // The frame is closed here as well as by tests that restart, so the fixture never outlives a
    // frame it still points to.
    ~ReminderNotificationTest() override { CloseFrame(); }

    test::TestFrame& MakeFrame()
    {
        // The frame is built over Services(), the fixture's own services, and handed to the
        // fixture at once, before any reminder is added.
        m_frame = std::make_unique<test::TestFrame>(Services());
        UseFrame(m_frame.get());
        return *m_frame;
    }
    // The program ends as it does on Exit: the alarms stop, the objects go.
    void CloseFrame()
    {
        // The order matters: the fixture lets go of the frame before the frame is destroyed, so it
        // is never left holding a pointer to a freed frame.
        UseFrame(nullptr);
        m_frame.reset();
    }

    // The first tick, as the event loop starts; then the minute timer at the clock's time.
    void RunFirstTick() { QCoreApplication::sendPostedEvents(); }
    void Tick()
    {
        // Precondition: the Reminders view must own a QTimer named "alarmTimer", or the next lines
        // dereference null.
        QTimer* timer =
            (*m_frame)->View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
        // Stopping the timer keeps it from firing on its own in real time; the test alone decides
        // when a minute passes.
        timer->stop();
        // The timeout signal is invoked directly, so the alarm check runs against whatever time
        // m_clock holds now.
        QMetaObject::invokeMethod(timer, "timeout");
    }

    QString ListDescription(int row)
    {
        auto* view = static_cast<ViewReminders*>((*m_frame)->View(ViewId::Reminders));
        // The row is read through the view's model in display order, so row 0 is whichever
        // reminder the list shows first.
        return view->List()
            ->model()
            ->index(row, ReminderListModel::kDescriptionColumn)
            .data()
            .toString();
    }

    ReminderStore& Store() { return Context().reminders; }

    test::FixedClock m_clock;
    std::unique_ptr<test::TestFrame> m_frame;
};

// The actions as the service gets them: key, label, key, label.
const QStringList kReminderActions = {"default",          "Open",      "snooze-5",
                                      "Snooze 5 minutes", "snooze-15", "Snooze 15 minutes",
                                      "dismiss",          "Dismiss"};

TEST_F(ReminderNotificationTest, TheNotificationCarriesItsActionsAndSnoozeFiveGoesOffAgain)
{
    // The bus wraps the test's notification services; an empty address means no session bus was
    // started around the test run.
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    // StartService() is called with no argument here, unlike StartService(false) in the
    // plain-notification test, whose notes arrive with no actions.
    ASSERT_TRUE(bus.StartService());
    test::TestFrame& frame = MakeFrame();
    // The tray is shown, yet the alarm still goes to the notification service and not to a tray
    // balloon.
    ASSERT_TRUE(frame->Tray()->IsShown()) << "the service goes first even beside a tray";
    const int standUp = AddReminder(1, "00000000", "0900", "Stand-up");
    RunFirstTick();

    // 08:59:30 plus 31 seconds gives 09:00:01, one second into the reminder's minute.
    m_clock.Advance(31); // 09:00:01
    Tick();
    // The bus delivers notes asynchronously, so the count is polled for up to 5000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{1}, 5000);
    const test::NotificationBus::Note note = bus.Notes()[0];
    EXPECT_EQ(note.summary, QStringLiteral("Reminder"));
    EXPECT_EQ(note.body, QStringLiteral("Stand-up"));
    EXPECT_EQ(note.actions, kReminderActions);
    EXPECT_EQ(note.hints.value("desktop-entry").toString(), QStringLiteral("daybrook"));
    // In the desktop notifications standard, urgency 2 is critical.
    EXPECT_EQ(note.hints.value("urgency").toInt(), 2) << "critical: it stays until acted on";
    EXPECT_FALSE(note.hints.contains("sound-file") || note.hints.contains("sound-name"));
    // An expire timeout of 0 asks the service never to expire the note on its own.
    EXPECT_EQ(note.timeoutMs, 0);
    // No sound hints reach the service, so the single entry in m_sounds is the only sound for this
    // alarm.
    EXPECT_EQ(m_sounds.size(), 1) << "Daybrook's own sound, once";

    // A user clicks after the service's answer (the id) has reached Daybrook.
    QTest::qWait(200);
    // Snoozing for five minutes from 09:00:01 drops the seconds: 09:00 plus 5 gives the 09:05
    // checked next.
    bus.InvokeAction(note.id, QStringLiteral("snooze-5"));
    QTRY_VERIFY_WITH_TIMEOUT(Store().SnoozedUntil(standUp) != nullptr, 5000);
    EXPECT_EQ(*Store().SnoozedUntil(standUp), CalDateTime(2025, 3, 15, 9, 5));
    // Acting on the note makes Daybrook close it, so exactly that note's id appears among the
    // closed ones.
    QTRY_COMPARE_WITH_TIMEOUT(bus.Closed(), std::vector<uint>{note.id}, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ListDescription(0),
                              QStringLiteral("Stand-up (Snoozed until 9:05 AM)"), 5000);

    // Nothing at 09:04; the snoozed alarm at 09:05 with the reminder's text and sound, once.
    m_clock.Advance(4 * 60);
    // This tick runs at 09:04:01, a minute before the snooze is due.
    Tick();
    QTest::qWait(100);
    // Still one note: the snooze did not go off early.
    EXPECT_EQ(bus.Notes().size(), 1u);
    m_clock.Advance(60);
    // This tick runs at 09:05:01, the snooze's minute.
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{2}, 5000);
    EXPECT_EQ(bus.Notes()[1].body, QStringLiteral("Stand-up"));
    EXPECT_EQ(bus.Notes()[1].actions, kReminderActions);
    // Two entries with the same path: one sound for the first alarm and one for the snoozed alarm.
    EXPECT_EQ(m_sounds, (QStringList{"/sounds/Stand-up.wav", "/sounds/Stand-up.wav"}));
    // Once a snooze has gone off, the store no longer holds it.
    EXPECT_EQ(Store().SnoozedUntil(standUp), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(ListDescription(0), QStringLiteral("Stand-up"), 5000);
    m_clock.Advance(60);
    // This tick runs at 09:06:01; the note count stays at two, so the snooze went off only once.
    Tick();
    QTest::qWait(100);
    EXPECT_EQ(bus.Notes().size(), 2u);
}

// In German the alarm still reaches the service (the bus method keeps its name) and its
// actions speak German.
TEST_F(ReminderNotificationTest, InGermanTheNotificationArrivesWithGermanActions)
{
    test::InGerman german;
    // The test stops here if the German translation could not be installed, rather than checking
    // English text.
    ASSERT_TRUE(german.Installed());
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    ASSERT_TRUE(bus.StartService());
    MakeFrame();
    AddReminder(1, "00000000", "0900", "Stand-up");
    RunFirstTick();
    m_clock.Advance(31);
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{1}, 5000);
    EXPECT_EQ(bus.Notes()[0].body, QStringLiteral("Stand-up"));
    // The German list has the same length as the English one, so only the labels are translated;
    // index 1 is the label paired with the "default" key.
    ASSERT_EQ(bus.Notes()[0].actions.size(), kReminderActions.size());
    EXPECT_EQ(bus.Notes()[0].actions[1], QStringLiteral("Öffnen"));
}

TEST_F(ReminderNotificationTest, DismissAndDefaultDoWhatTheySay)
{
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    ASSERT_TRUE(bus.StartService());
    test::TestFrame& frame = MakeFrame();
    const int dismissed = AddReminder(0, "04202025", "0900", "Dentist");
    const int opened = AddReminder(0, "04202025", "0900", "Pay rent");
    // From 03-15 08:59:30 to 04-20 08:59:30 is 16 days to the end of March plus 20 more, 36 days
    // in all.
    m_clock.Advance(36 * 86400); // 2025-04-20 08:59:30
    RunFirstTick();
    frame->ShowView(ViewId::Todo);
    // The frame is hidden, showing the To-do view, so what "dismiss" and "default" do to the
    // window can be seen apart.
    frame->hide();
    m_clock.Advance(31);
    Tick();
    // Both reminders fall due at 09:00 on 04-20, so one tick sends two notes.
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{2}, 5000);

    bus.InvokeAction(bus.Notes()[0].id, QStringLiteral("dismiss"));
    QTRY_COMPARE_WITH_TIMEOUT(bus.Closed().size(), std::size_t{1}, 5000);
    EXPECT_EQ(Store().SnoozedUntil(dismissed), nullptr);
    // Dismiss closes the note and leaves the window hidden, with no snooze stored.
    EXPECT_FALSE(frame->isVisible());

    bus.InvokeAction(bus.Notes()[1].id, QStringLiteral("default"));
    // "default" brings the hidden window back, so visibility is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(frame->isVisible(), 5000);
    EXPECT_EQ(frame->ShownView(), ViewId::Calendar);
    // The calendar switches to April 2025, the month of the reminder that was opened.
    EXPECT_EQ(frame->Calendar()->ShownMonth(), CalDate(2025, 4, 1));
    EXPECT_EQ(Store().SnoozedUntil(opened), nullptr);
    // Neither action left a snooze behind in the store.
    EXPECT_TRUE(Store().Snoozes().empty());
}

TEST_F(ReminderNotificationTest, AServiceWithoutActionsGetsAPlainNotification)
{
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    // With StartService(false), the service reports no action support, so notes must be sent
    // without actions.
    ASSERT_TRUE(bus.StartService(false));
    MakeFrame();
    AddReminder(1, "00000000", "0900", "Stand-up");
    RunFirstTick();
    m_clock.Advance(31);
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{1}, 5000);
    EXPECT_EQ(bus.Notes()[0].body, QStringLiteral("Stand-up"));
    EXPECT_TRUE(bus.Notes()[0].actions.isEmpty());
    // Even without actions, the desktop-entry hint is still sent.
    EXPECT_EQ(bus.Notes()[0].hints.value("desktop-entry").toString(), QStringLiteral("daybrook"));
}

// Snoozed for 30 minutes from its box; the choice is remembered for the next box. Daybrook is
// closed and started again: the snooze shows in the list and the agenda and still goes off,
// and with the notice on, the alarm missed while closed is listed once.
TEST_F(ReminderNotificationTest, ABoxSnoozeOutlivesARestartAndTheMissedAlarmIsListed)
{
    // No notification bus is started in this test; with the popup setting on, each alarm shows the
    // "Reminder" box that dialogScript answers.
    m_services.tray.Decide(false);
    // The settings are stored before the frame is made.
    StoreSettings([](SettingsStore& settings) {
        settings.Set(setting::kReminderPopup, true);
        settings.Set(setting::kReminderBalloon, false);
        settings.Set(setting::kMissedNotice, true);
    });
    MakeFrame();
    const int call = AddReminder(1, "00000000", "0900", "Call Anna");
    AddReminder(0, "03152025", "0910", "Feed the cat");
    QStringList boxes;
    // The first box expects the 10-minute default, picks 30 and snoozes; the second expects the
    // remembered 30 and presses OK. The number of boxes seen so far tells the two apart.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        boxes << dialog.findChild<QLabel*>(QStringLiteral("text"))->text();
        auto* minutes = dialog.findChild<QComboBox*>(QStringLiteral("snoozeMinutes"));
        if (boxes.size() == 1) {
            EXPECT_EQ(minutes->currentText(), QStringLiteral("10 minutes"));
            minutes->setCurrentIndex(minutes->findText(QStringLiteral("30 minutes")));
            dialog.findChild<QPushButton*>(QStringLiteral("snooze"))->click();
        } else {
            EXPECT_EQ(minutes->currentText(), QStringLiteral("30 minutes"));
            dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        }
        return dialog.result();
    };
    RunFirstTick();
    m_clock.Advance(31);
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(Store().SnoozedUntil(call) != nullptr, 2000);
    // The 30-minute choice was written to the settings, which outlive the frame.
    EXPECT_EQ(Context().settings.Get(setting::kSnoozeMinutes), 30);

    // Closed at 09:01; started again at 09:12 (the cat was missed meanwhile).
    m_clock.Advance(30);
    // The clock is at 08:59:30 + 31 + 30 = 09:00:31 when the frame is torn down.
    CloseFrame();
    // Eleven minutes on gives 09:11:31, past the cat's 09:10 while no frame exists.
    m_clock.Advance(11 * 60);
    // The new frame runs over the same store and settings, so the earlier snooze must come back
    // from the store.
    test::TestFrame& again = MakeFrame();
    RunFirstTick();
    // The snooze was set at 09:00:01 for 30 minutes; with seconds dropped, that is 09:30.
    EXPECT_EQ(*Store().SnoozedUntil(call), CalDateTime(2025, 3, 15, 9, 30));
    QTRY_COMPARE_WITH_TIMEOUT(ListDescription(0),
                              QStringLiteral("Call Anna (Snoozed until 9:30 AM)"), 5000);
    std::string agenda;
    // The agenda command reads the same settings, with no window involved, and must return 0.
    ASSERT_EQ(RunAgendaCommand(Context().settings, "1", false, agenda), 0);
    EXPECT_NE(agenda.find("9:30 AM  Call Anna (snoozed)\n"), std::string::npos) << agenda;

    const auto missedDialog = [&] {
        return again->View(ViewId::Reminders)
            ->findChild<QDialog*>(QStringLiteral("missedReminders"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(missedDialog() && missedDialog()->isVisible(), 5000);
    QDialog* missed = missedDialog();
    auto* rows = missed->findChild<QTreeWidget*>(QStringLiteral("list"));
    // Only the cat is listed: Call Anna was snoozed, not missed.
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("Feed the cat"));
    // Snoozed from the window at 09:11 with the last choice (30 minutes): 09:41, once.
    missed->findChild<QPushButton*>(QStringLiteral("snooze"))->click();
    // Snoozing from the missed-reminders window closes it.
    EXPECT_FALSE(missed->isVisible());
    ASSERT_EQ(Store().Snoozes().size(), 2u);
    // The last entry of Snoozes holds 09:11 plus the remembered 30 minutes, which is 09:41.
    EXPECT_EQ(Store().Snoozes().rbegin()->second, CalDateTime(2025, 3, 15, 9, 41));

    // 09:11:31 plus 18 minutes 30 seconds gives 09:30:01, the call's snooze minute.
    m_clock.Advance(18 * 60 + 30); // 09:30:01
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 2, 5000);
    EXPECT_EQ(boxes[1], QStringLiteral("Call Anna"));
    // The call's snooze is cleared once its box has shown.
    EXPECT_EQ(Store().SnoozedUntil(call), nullptr);
    // 09:30:01 plus 11 minutes gives 09:41:01, the cat's snooze minute.
    m_clock.Advance(11 * 60); // 09:41:01
    Tick();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 3, 5000);
    EXPECT_EQ(boxes[2], QStringLiteral("Feed the cat"));
    // Both snoozes have gone off, so none remain.
    EXPECT_TRUE(Store().Snoozes().empty());
}

} // namespace
} // namespace daybrook
