#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/reminders/ReminderGuiFixture.h"
#include "gui/reminders/ViewReminders.h"
#include "platform/Clock.h"
#include "reminders/ReminderStore.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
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

    int Ask(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
            Icon icon) override
    {
        popups.push_back({text, caption, clock.elapsed()});
        return ScriptedPrompter::Ask(parent, text, caption, buttons, icon);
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
    RemindersAlarmTest() : m_clock(2025, 3, 15, 8, 59, 30)
    {
        SetPrompter(&m_timed);
        m_timed.clock.start();
    }
    ~RemindersAlarmTest() override { SetPrompter(&m_prompter); }

    static QTimer* AlarmTimer(MainWindow& frame)
    {
        return frame.View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    }

    test::FixedClock m_clock;
    TimedPrompter m_timed;
};

// The main window's first tick has run (as the event loop starts) and armed the minute timer.
void RunFirstTick(MainWindow& frame)
{
    QCoreApplication::sendPostedEvents();
    QTimer* timer = frame.View(ViewId::Reminders)->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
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
    const int first = AddReminder(1, "00000000", "0900", "Stand-up");
    AddReminder(0, "03152025", "0900", "Call Anna");
    AddReminder(1, "00000000", "0901", "Later");
    SettingsStore::Instance().SetInt("Reminder", "Balloon", 1);
    SettingsStore::Instance().SetInt("Reminder", "Popup", 1);
    test::TestFrame frame;
    frame->show();
    ASSERT_NE(frame->TrayIcon(), nullptr);
    ASSERT_TRUE(frame->TrayIcon()->IsShown());
    struct Balloon {
        QString text;
        qint64 atMs;
    };
    std::vector<Balloon> balloons;
    QObject::connect(frame->TrayIcon(), &TrayIcon::balloonShown,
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
    QTest::qWait(300);
    EXPECT_GE(probe.paints - paintsBefore, 3);
    // Nothing more this minute; the list shows the daily one for tomorrow.
    QTest::qWait(1700);
    EXPECT_EQ(m_timed.popups.size(), 2u);
    auto* view = static_cast<ViewReminders*>(frame->View(ViewId::Reminders));
    EXPECT_EQ(view->List()->topLevelItem(0)->text(ViewReminders::kDescriptionColumn),
              QStringLiteral("Later"));
    EXPECT_EQ(view->List()->topLevelItemCount(), 2);
    EXPECT_EQ(view->List()->topLevelItem(1)->data(0, Qt::UserRole).toInt(), first);
}

TEST_F(RemindersAlarmTest, PaintsKeepComingDuringTheGapBetweenAnnouncements)
{
    AddReminder(1, "00000000", "0900", "one");
    AddReminder(1, "00000000", "0900", "two");
    SettingsStore::Instance().SetInt("Reminder", "Popup", 1);
    test::TestFrame frame;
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
    SettingsStore::Instance().SetInt("Reminder", "Popup", 1);
    test::TestFrame frame;
    RunFirstTick(*frame);
    ASSERT_TRUE(frame->Action(cmd::kQuickReminder)->isEnabled());
    m_timed.dialogScript = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("reminder"))->setText(QStringLiteral("Oven"));
        dialog.findChild<QSpinBox*>(QStringLiteral("minutes"))->setValue(2);
        dialog.accept();
        return dialog.result();
    };
    frame->RunCommand(cmd::kQuickReminder); // Ctrl+R
    ASSERT_EQ(AllStored().size(), 1u);
    EXPECT_EQ(AllStored()[0].time, "0901");
    // The main window passes the change on to the list.
    auto* view = static_cast<ViewReminders*>(frame->View(ViewId::Reminders));
    QTRY_COMPARE_WITH_TIMEOUT(view->List()->topLevelItemCount(), 1, 2000);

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
    // The next tick is armed for one second after the next minute.
    EXPECT_EQ(view->findChild<QTimer*>(QStringLiteral("alarmTimer"))->interval(), 60000);
}

TEST_F(RemindersAlarmTest, ASuspendDropsMissedRemindersAndListsThemOnlyWhenAsked)
{
    for (const char* setting : {"", "1"}) {
        Clock::SetFixed(test::MakeTime(2025, 3, 15, 8, 59, 30));
        AddReminder(1, "00000000", "1000", std::string("coffee") + setting);
        AddReminder(0, "03152025", "1130", std::string("dentist") + setting);
        if (*setting)
            SettingsStore::Instance().SetString("Reminder", "MissedNotice", setting);
        SettingsStore::Instance().SetInt("Reminder", "Popup", 1);
        test::TestFrame frame;
        RunFirstTick(*frame);
        m_timed.popups.clear();
        m_sounds.clear();
        // The machine sleeps for three hours; the clock jumps on.
        m_clock.Advance(3 * 3600 + 31);
        Tick(*frame);
        QTest::qWait(100);
        if (*setting) {
            ASSERT_EQ(m_timed.popups.size(), 1u);
            EXPECT_EQ(m_timed.popups[0].caption, QStringLiteral("Missed reminders"));
            EXPECT_EQ(m_timed.popups[0].text,
                      QStringLiteral("today 10:00 AM - coffee1\ntoday 11:30 AM - dentist1"));
        } else {
            EXPECT_TRUE(m_timed.popups.empty());
        }
        EXPECT_TRUE(m_sounds.isEmpty());
        // Told once: the next minute is quiet.
        m_clock.Advance(60);
        Tick(*frame);
        QTest::qWait(100);
        EXPECT_LE(m_timed.popups.size(), 1u);
        for (const ReminderRecord& row : AllStored())
            ASSERT_EQ(ReminderStore::Instance().Delete(row.id), 1);
    }
}

// A private session bus with a stand-in for the desktop's notification service.
class NotificationBus {
public:
    struct Note {
        QString app;
        QString summary;
        QString body;
        int timeoutMs;
    };

    NotificationBus()
    {
        m_bus.start(QStringLiteral("dbus-run-session"),
                    {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat")});
        if (m_bus.waitForStarted(5000) && m_bus.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    }
    ~NotificationBus()
    {
        DesktopNotification::UseBus({});
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
        m_bus.closeWriteChannel();
        if (!m_bus.waitForFinished(5000))
            m_bus.kill();
    }

    const QString& Address() const { return m_address; }

    // Puts the stand-in service on the bus.
    bool StartService()
    {
        QDBusConnection service =
            QDBusConnection::connectToBus(m_address, QStringLiteral("fake-notifications"));
        return service.isConnected() &&
               service.registerVirtualObject(QString::fromLatin1(DesktopNotification::kPath),
                                             &m_service) &&
               service.registerService(QString::fromLatin1(DesktopNotification::kService));
    }

    const std::vector<Note>& Notes() const { return m_service.notes; }

private:
    class Service : public QDBusVirtualObject {
    public:
        std::vector<Note> notes;

        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            const QList<QVariant> args = message.arguments();
            if (message.member() != QLatin1String("Notify") || args.size() != 8)
                return false;
            notes.push_back(
                {args[0].toString(), args[3].toString(), args[4].toString(), args[7].toInt()});
            connection.send(message.createReply(QVariant::fromValue(uint(notes.size()))));
            return true;
        }
    };

    QProcess m_bus;
    QString m_address;
    Service m_service;
};

TEST_F(RemindersAlarmTest, WithoutATrayTheBalloonIsADesktopNotification)
{
    NotificationBus bus;
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    DesktopNotification::UseBus(bus.Address());
    TrayIcon::SetTrayAvailability(false);
    AddReminder(1, "00000000", "0900", "Stand-up");
    test::TestFrame frame;
    RunFirstTick(*frame);

    // No notification service on the bus either: the message box speaks instead.
    m_clock.Advance(31);
    Tick(*frame);
    QTRY_COMPARE_WITH_TIMEOUT(m_timed.popups.size(), std::size_t{1}, 2000);
    EXPECT_EQ(m_timed.popups[0].text, QStringLiteral("Stand-up"));

    // With the service there, a notification replaces the balloon and no box is shown.
    ASSERT_TRUE(bus.StartService());
    EXPECT_TRUE(DesktopNotification::Available());
    AddReminder(1, "00000000", "0901", "Coffee");
    m_clock.Advance(60);
    Tick(*frame);
    QTRY_COMPARE_WITH_TIMEOUT(bus.Notes().size(), std::size_t{1}, 5000);
    EXPECT_EQ(bus.Notes()[0].app, QStringLiteral("Daybrook"));
    EXPECT_EQ(bus.Notes()[0].summary, QStringLiteral("Reminder"));
    EXPECT_EQ(bus.Notes()[0].body, QStringLiteral("Coffee"));
    EXPECT_EQ(bus.Notes()[0].timeoutMs, 3000);
    QTest::qWait(100);
    EXPECT_EQ(m_timed.popups.size(), 1u);
    EXPECT_EQ(m_sounds.size(), 2);
}

} // namespace
} // namespace daybrook
