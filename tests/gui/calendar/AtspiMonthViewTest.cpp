// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Reads the month view through the desktop's accessibility bus (AT-SPI) as a screen reader does.
// ctest runs it as "gui_atspi": under Xvfb, on a private session bus, with Qt's accessibility
// bridge switched on and a Python reader (pyatspi) in a second process. Elsewhere it skips.

#include "gui/GuiFixture.h"
#include "gui/calendar/ViewCalendar.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class AtspiMonthViewTest : public test::GuiTest {
protected:
    AtspiMonthViewTest() : m_clock(2026, 12, 13, 8, 0) {}

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("DAYBROOK_ATSPI_PYTHON") ||
            qEnvironmentVariableIsEmpty("DAYBROOK_ATSPI_READER") ||
            qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            GTEST_SKIP() << "needs Xvfb, a session bus and pyatspi (run by the gui_atspi test)";
    }

    // Runs the reader while this process keeps answering the bus; its output lines.
    static QStringList Read(const QString& note)
    {
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        QEventLoop loop;
        QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        reader.start(qEnvironmentVariable("DAYBROOK_ATSPI_PYTHON"),
                     {qEnvironmentVariable("DAYBROOK_ATSPI_READER"),
                      QString::number(QCoreApplication::applicationPid()), note});
        loop.exec();
        if (reader.state() != QProcess::NotRunning) {
            reader.kill();
            reader.waitForFinished();
        }
        const QString output = QString::fromUtf8(reader.readAll());
        return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static std::string Value(const QStringList& lines, const QString& key)
    {
        for (const QString& line : lines) {
            if (line.startsWith(key + QStringLiteral(": ")))
                return line.mid(key.size() + 2).toStdString();
        }
        return {};
    }

    test::FixedClock m_clock;
};

TEST_F(AtspiMonthViewTest, AScreenReaderHearsTheDayAndFollowsTheFocusToTheNext)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2026, 12, 13), "Buy gifts"), 1);
    ReminderRecord record;
    record.recur = 0;
    record.date = "12132026";
    record.time = "0930";
    record.text = "Standup";
    record.flags = 1;
    ASSERT_EQ(Objects().reminders.Add(record), 1);
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2026, 12, 14), "Pick up the car"), 1);

    ViewCalendar view(Objects());
    view.resize(1010, 710);
    view.show();
    view.activateWindow();
    view.setFocus();
    view.ShowMonth(CalDate(2026, 12, 1));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    view.GoToToday();
    QApplication::processEvents();
    ASSERT_TRUE(view.hasFocus());

    const QStringList heard = Read(QStringLiteral("Buy gifts"));
    const QString all = heard.join(QLatin1Char('\n'));
    EXPECT_EQ(Value(heard, QStringLiteral("table")), std::string("Month calendar, December 2026"))
        << all.toStdString();
    EXPECT_EQ(Value(heard, QStringLiteral("size")), std::string("6 x 7"));
    EXPECT_EQ(Value(heard, QStringLiteral("cell")),
              std::string("Sunday, December 13, 2026, today. Buy gifts. 1 reminder: 9:30 AM "
                          "Standup"));
    EXPECT_EQ(Value(heard, QStringLiteral("role")), std::string("table cell"));
    EXPECT_EQ(Value(heard, QStringLiteral("place")), std::string("row 2 column 0"));
    EXPECT_EQ(Value(heard, QStringLiteral("focused")), std::string("True"));
    // Right moved the focus: the reader heard the next day with its note.
    EXPECT_TRUE(heard.filter(QStringLiteral("heard: "))
                    .filter(QStringLiteral("| Monday, December 14, 2026. Pick up the car"))
                    .size() > 0)
        << all.toStdString();
    EXPECT_EQ(view.Control().Grid().DateAt(view.Control().Selected()), CalDate(2026, 12, 14));
}

} // namespace
} // namespace daybrook
