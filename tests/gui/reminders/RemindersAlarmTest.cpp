// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "gui/NotificationBus.h"
#include "gui/frame/AppView.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/SegmentClock.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/TrayIcon.h"
#include "gui/reminders/ReminderGuiFixture.h"
#include "gui/reminders/ReminderListModel.h"
#include "gui/reminders/ViewReminders.h"
#include "platform/Clock.h"
#include "reminders/ReminderStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Answers the message boxes at once and notes when each came.
class TimedPrompter : public test::ScriptedPrompter {
public:
    struct Popup {
        QString text;
        QString caption;
        qint64 atMs;
    };
    std::vector<Popup> popups;
    QElapsedTimer clock;

    Answer Ask(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
               Icon icon) override
    {
        popups.push_back({text, caption, clock.elapsed()});
        return ScriptedPrompter::Ask(parent, text, caption, buttons, icon);
    }

    // The "Reminder" box counts as a popup; it is answered with OK.
    int RunDialog(QDialog& dialog) override
    {
        if (dialog.objectName() != QLatin1String("reminderBox"))
            return ScriptedPrompter::RunDialog(dialog);
        popups.push_back({dialog.findChild<QLabel*>(QStringLiteral("text"))->text(),
                          dialog.windowTitle(), clock.elapsed()});
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return dialog.result();
    }
};

// Counts its paint events: the window keeps drawing while the alarms go off.
class PaintProbe : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class RemindersAlarmTest : public test::ReminderGuiTest {
protected:
    RemindersAlarmTest() : m_clock(2025, 3, 15, 8, 59, 30) { m_timed.clock.start(); }
    ~RemindersAlarmTest() override
    {
        UseFrame(nullptr);
        m_frame.reset();
    }

    // A main window whose objects the reminders and settings of the test go to.
    test::TestFrame& MakeFrame()
    {
        m_frame = std::make_unique<test::TestFrame>(m_timedServices);
        UseFrame(m_frame.get());
        return *m_frame;
    }

    SettingsStore& Settings() { return Context().settings; }

    test::FixedClock m_clock;
    std::unique_ptr<test::TestFrame> m_frame;
    TimedPrompter m_timed;
    // The test's services with the timed prompter.
    DesktopServices m_timedServices{m_timed, m_services.shell, m_services.sound,
                                    m_services.notifications, m_services.tray};
};

// The reminders' first tick has run (as the event loop starts) and armed the minute timer.
void RunFirstTick(MainWindow& frame)
{
    QCoreApplication::sendPostedEvents();
    QTimer* timer = frame.View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
}

// "time|text" of each row of the missed-reminders window.
QStringList MissedRows(QDialog& window)
{
    QStringList rows;
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("list"));
    for (int row = 0; list && row < list->topLevelItemCount(); ++row)
        rows << list->topLevelItem(row)->text(0) + "|" + list->topLevelItem(row)->text(1);
    return rows;
}

// The minute timer goes off at the clock's present time.
void Tick(MainWindow& frame)
{
    QTimer* timer = frame.View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

TEST_F(RemindersAlarmTest, TwoRemindersOfOneMinuteGoOffInIdOrderWhileTheWindowKeepsDrawing)
{
    test::TestFrame& frame = MakeFrame();
    const int first = AddReminder(1, "00000000", "0900", "Stand-up");
    AddReminder(0, "03152025", "0900", "Call Anna");
    AddReminder(1, "00000000", "0901", "Later");
    Settings().Set(setting::kReminderBalloon, true);
    Settings().Set(setting::kReminderPopup, true);
    frame->show();
    ASSERT_NE(frame->Tray(), nullptr);
    ASSERT_TRUE(frame->Tray()->IsShown());
    struct Balloon {
        QString text;
        qint64 atMs;
    };
    std::vector<Balloon> balloons;
    QObject::connect(frame->Tray(), &TrayIcon::balloonShown,
                     [&](const QString& title, const QString& text) {
                         balloons.push_back({title + ": " + text, m_timed.clock.elapsed()});
                     });
    PaintProbe probe;
    probe.show();
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &probe, qOverload<>(&QWidget::update));
    repaint.start(50);
    RunFirstTick(*frame);
    EXPECT_TRUE(m_timed.popups.empty());

    m_clock.Advance(31); // 09:00:01
    Tick(*frame);
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{2}, 5000);
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].text, QStringLiteral("Reminder: Stand-up"));
    EXPECT_EQ(balloons[1].text, QStringLiteral("Reminder: Call Anna"));
    EXPECT_EQ(m_timed.popups[0].text, QStringLiteral("Stand-up"));
    EXPECT_EQ(m_timed.popups[0].caption, QStringLiteral("Reminder"));
    EXPECT_EQ(m_timed.popups[1].text, QStringLiteral("Call Anna"));
    EXPECT_LE(balloons[0].atMs, m_timed.popups[0].atMs) << "the balloon comes before the box";
    EXPECT_LE(balloons[1].atMs, m_timed.popups[1].atMs);
    const qint64 gap = m_timed.popups[1].atMs - m_timed.popups[0].atMs;
    EXPECT_GE(gap, 1450);
    EXPECT_LE(gap, 3000);
    EXPECT_EQ(m_sounds, (QStringList{"/sounds/Stand-up.wav", "/sounds/Call Anna.wav"}));
    // The event loop went on between the two: the window drew itself many times.
    const int paintsBefore = probe.paints;
    QTRY_VERIFY_WITH_TIMEOUT(probe.paints - paintsBefore >= 3, 2000);
    // Nothing more this minute; the list shows the daily one for tomorrow.
    QTest::qWait(1700);
    EXPECT_EQ(m_timed.popups.size(), 2u);
    auto* view = static_cast<ViewReminders*>(frame->View(ViewId::Reminders));
    const QAbstractItemModel& rows = *view->List()->model();
    EXPECT_EQ(rows.index(0, ReminderListModel::kDescriptionColumn).data().toString(),
              QStringLiteral("Later"));
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.index(1, 0).data(ReminderListModel::IdRole).toInt(), first);
}

TEST_F(RemindersAlarmTest, PaintsKeepComingDuringTheGapBetweenAnnouncements)
{
    test::TestFrame& frame = MakeFrame();
    AddReminder(1, "00000000", "0900", "one");
    AddReminder(1, "00000000", "0900", "two");
    Settings().Set(setting::kReminderPopup, true);
    PaintProbe probe;
    probe.show();
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &probe, qOverload<>(&QWidget::update));
    repaint.start(50);
    RunFirstTick(*frame);
    m_clock.Advance(31);
    Tick(*frame);
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{1}, 2000);
    const int paintsAtFirst = probe.paints;
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{2}, 5000);
    EXPECT_GE(probe.paints - paintsAtFirst, 10) << "1.5 s of drawing every 50 ms";
}

TEST_F(RemindersAlarmTest, QuickReminderSetWhileRunningGoesOffAtItsMinute)
{
    test::TestFrame& frame = MakeFrame();
    Settings().Set(setting::kReminderPopup, true);
    RunFirstTick(*frame);
    ASSERT_TRUE(frame->Action("quickReminder")->isEnabled());
    m_timed.dialogScript = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("reminder"))->setText(QStringLiteral("Oven"));
        dialog.findChild<QSpinBox*>(QStringLiteral("minutes"))->setValue(2);
        dialog.accept();
        return dialog.result();
    };
    test::Trigger(*frame, "quickReminder"); // Ctrl+R
    ASSERT_EQ(AllStored().size(), 1u);
    EXPECT_EQ(AllStored()[0].time, "0901");
    // The store tells the list.
    auto* view = static_cast<ViewReminders*>(frame->View(ViewId::Reminders));
    QTRY_COMPARE_WITH_TIMEOUT(view->List()->model()->rowCount(), 1, 2000);

    // The minute timer walks on with the clock: nothing at 09:00, the reminder at 09:01.
    m_clock.Advance(31);
    Tick(*frame);
    QTest::qWait(50);
    EXPECT_TRUE(m_timed.popups.empty());
    m_clock.Advance(60);
    Tick(*frame);
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{1}, 2000);
    EXPECT_EQ(m_timed.popups[0].text, QStringLiteral("Oven"));
    EXPECT_EQ(m_timed.popups[0].caption, QStringLiteral("Reminder"));
    EXPECT_EQ(m_sounds.size(), 1);
    // Nothing else is due: the timer sleeps until the next hour begins, not for a minute.
    EXPECT_EQ(view->findChild<QTimer*>(QStringLiteral("alarmTimer"))->interval(), 59 * 60000);
}

TEST_F(RemindersAlarmTest, AJumpOfTheClockShowsAtOnceAndSetsOffTheAlarmsItReached)
{
    test::TestFrame& frame = MakeFrame();
    AddReminder(1, "00000000", "0900", "Stand-up");
    Settings().Set(setting::kReminderPopup, true);
    frame->show();
    RunFirstTick(*frame);
    const auto clockText = [&] {
        return frame->Navigation()->findChild<SegmentClock*>(QStringLiteral("clock"))->Text();
    };
    EXPECT_EQ(clockText(), QStringLiteral("08:59"));
    // Asleep: the alarm timer aims at 09:00:01, and nothing in the window ticks more often
    // than twice a minute.
    QTimer* alarm =
        frame->View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    EXPECT_EQ(alarm->interval(), 31000);
    for (const QTimer* timer : frame->findChildren<QTimer*>()) {
        if (timer->isActive()) {
            EXPECT_GE(timer->interval(), 30000) << timer->parent()->metaObject()->className() << " "
                                                << timer->objectName().toStdString();
        }
    }

    // The clock is set on by 31 seconds: no timer has to come round first.
    m_clock.Advance(31);
    EXPECT_EQ(clockText(), QStringLiteral("09:00"));
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{1}, 2000);
    EXPECT_EQ(m_timed.popups[0].text, QStringLiteral("Stand-up"));

    // A day later (a resume, say): the clock, the today frame and the day's alarm follow.
    m_clock.Advance(24 * 3600);
    EXPECT_EQ(clockText(), QStringLiteral("09:00"));
    EXPECT_EQ(frame->Calendar()->Today(), CalDate(2025, 3, 16));
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{2}, 2000);
    EXPECT_EQ(m_timed.popups[1].text, QStringLiteral("Stand-up"));
    // Nothing more is due today: the next tick comes with the next hour.
    EXPECT_EQ(alarm->interval(), 3600 * 1000);
}

TEST_F(RemindersAlarmTest, ASuspendDropsMissedRemindersAndListsThemOnlyWhenAsked)
{
    for (const char* setting : {"", "1"}) {
        Clock::SetFixed(test::MakeTime(2025, 3, 15, 8, 59, 30));
        test::TestFrame& frame = MakeFrame();
        AddReminder(1, "00000000", "1000", std::string("coffee") + setting);
        AddReminder(0, "03152025", "1130", std::string("dentist") + setting);
        if (*setting)
            Settings().Set(setting::kMissedNotice, true);
        Settings().Set(setting::kReminderPopup, true);
        RunFirstTick(*frame);
        m_timed.popups.clear();
        m_sounds.clear();
        // The machine sleeps for three hours; the clock jumps on.
        m_clock.Advance(3 * 3600 + 31);
        Tick(*frame);
        const auto missedDialog = [&frame] {
            return frame->View(ViewId::Reminders)
                ->findChild<QDialog*>(QStringLiteral("missedReminders"));
        };
        if (*setting)
            QTRY_VERIFY_WITH_TIMEOUT(missedDialog() && missedDialog()->isVisible(), 2000);
        else
            QTest::qWait(100); // time enough for a dialog that should not come
        QDialog* missed = missedDialog();
        EXPECT_TRUE(m_timed.popups.empty());
        if (*setting) {
            ASSERT_NE(missed, nullptr);
            EXPECT_EQ(missed->windowTitle(), QStringLiteral("Missed Reminders"));
            EXPECT_EQ(MissedRows(*missed),
                      (QStringList{"today 10:00 AM|coffee1", "today 11:30 AM|dentist1"}));
        } else {
            EXPECT_EQ(missed, nullptr);
        }
        EXPECT_TRUE(m_sounds.isEmpty());
        // Told once: the next minute is quiet.
        m_clock.Advance(60);
        Tick(*frame);
        QTest::qWait(100);
        EXPECT_TRUE(m_timed.popups.empty());
        if (missed) {
            EXPECT_EQ(MissedRows(*missed).size(), 2);
        }
        for (const ReminderRecord& row : AllStored())
            ASSERT_EQ(Context().reminders.Delete(row.id), 1);
        UseFrame(nullptr);
        m_frame.reset();
    }
}

} // namespace
} // namespace daybrook
