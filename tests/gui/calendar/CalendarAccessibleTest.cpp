// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/calendar/ViewCalendar.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The accessibility events the view sends, as a screen reader would hear them.
struct HeardEvent {
    QAccessible::Event type;
    QString name;
};
std::vector<HeardEvent>* g_heard = nullptr;

void Hear(QAccessibleEvent* event)
{
    if (!g_heard)
        return;
    QAccessibleInterface* source = event->accessibleInterface();
    g_heard->push_back({event->type(), source ? source->text(QAccessible::Name) : QString()});
}

// December 2026: the 1st is a Tuesday, so the 13th is cell 15 (row 2, column 0).
class CalendarAccessibleTest : public test::GuiTest {
protected:
    CalendarAccessibleTest() : m_clock(2026, 12, 13, 8, 0) {}

    void SetUp() override
    {
        QAccessible::setActive(true);
        g_heard = &m_heard;
        m_previousHandler = QAccessible::installUpdateHandler(Hear);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(m_previousHandler);
        g_heard = nullptr;
        QAccessible::setActive(false);
    }

    void AddReminder(const std::string& date, const std::string& time, const std::string& text)
    {
        ReminderRecord record;
        record.recur = 0;
        record.date = date;
        record.time = time;
        record.text = text;
        record.flags = 1;
        ASSERT_EQ(Objects().reminders.Add(record), 1) << text;
    }

    std::unique_ptr<ViewCalendar> MakeFocusedView()
    {
        auto view = std::make_unique<ViewCalendar>(Objects());
        view->resize(1010, 710);
        view->show();
        view->activateWindow();
        // Under Xvfb the window becomes active, and takes the focus, a moment later.
        static_cast<void>(QTest::qWaitForWindowActive(view.get()));
        view->setFocus();
        static_cast<void>(QTest::qWaitFor([&] { return view->hasFocus(); }, 2000));
        return view;
    }

    test::FixedClock m_clock;
    // The names of the days that received the focus, in order (Qt reports the view's own
    // focus and state too).
    QStringList FocusedDays() const
    {
        QStringList days;
        for (const HeardEvent& heard : m_heard) {
            if (heard.type == QAccessible::Focus && !heard.name.startsWith(QStringLiteral("Month")))
                days << heard.name;
        }
        return days;
    }

    std::vector<HeardEvent> m_heard;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};

TEST_F(CalendarAccessibleTest, TheMonthIsATableOfDaysThatSayEverythingTheyHold)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2026, 12, 13), "Buy gifts\nand wrap them"), 1);
    AddReminder("12132026", "1248", "Water the ferns");
    AddReminder("12132026", "0930", "Standup");
    AddReminder("12142026", "0800", "Dentist");
    auto view = MakeFocusedView();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Month calendar, December 2026"));
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(grid->columnDescription(0), QStringLiteral("Sunday"));

    QAccessibleInterface* thirteenth = grid->cellAt(2, 0);
    ASSERT_NE(thirteenth, nullptr);
    EXPECT_EQ(thirteenth->role(), QAccessible::Cell);
    EXPECT_EQ(thirteenth->text(QAccessible::Name),
              QStringLiteral("Sunday, December 13, 2026, today. Buy gifts. 2 reminders: 9:30 AM "
                             "Standup, 12:48 PM Water the ferns"));
    EXPECT_EQ(thirteenth->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(thirteenth->tableCellInterface()->columnIndex(), 0);
    EXPECT_EQ(table->indexOfChild(thirteenth), 14);
    EXPECT_EQ(thirteenth->parent(), table);
    EXPECT_EQ(grid->cellAt(2, 1)->text(QAccessible::Name),
              QStringLiteral("Monday, December 14, 2026. 1 reminder: 8:00 AM Dentist"));
    // The first row starts with the last days of November; the last row holds two cells.
    EXPECT_EQ(grid->cellAt(0, 0)->text(QAccessible::Name),
              QStringLiteral("Sunday, November 29, 2026"));
    EXPECT_EQ(grid->cellAt(5, 2), nullptr);

    // The cell under a point, and the cell's place on the screen.
    const QRect place = thirteenth->rect();
    EXPECT_EQ(table->childAt(place.center().x(), place.center().y()), thirteenth);
}

// A German user hears the day in German: the words, the date's order and the 24-hour times
// come from the translation and the locale, the note and the reminders' texts as typed.
TEST_F(CalendarAccessibleTest, InGermanADayIsSaidInGerman)
{
    const test::InGerman german;
    ASSERT_TRUE(german.Installed());
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2026, 12, 13), "Geschenke kaufen"), 1);
    AddReminder("12132026", "1248", "Farn gießen");
    AddReminder("12132026", "0930", "Standup");
    AddReminder("12142026", "2000", "Zahnarzt");
    auto view = MakeFocusedView();

    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(view.get())->tableInterface();
    ASSERT_NE(grid, nullptr);
    // German weeks start on Monday: Sunday the 13th ends the second row.
    EXPECT_EQ(grid->columnDescription(0), QStringLiteral("Montag"));
    QAccessibleInterface* thirteenth = grid->cellAt(1, 6);
    EXPECT_EQ(thirteenth->text(QAccessible::Name),
              QStringLiteral("Sonntag, 13. Dezember 2026, heute. Geschenke kaufen. 2 Erinnerungen: "
                             "09:30 Standup, 12:48 Farn gießen"));
    EXPECT_EQ(grid->cellAt(2, 0)->text(QAccessible::Name),
              QStringLiteral("Montag, 14. Dezember 2026. 1 Erinnerung: 20:00 Zahnarzt"));

    view->ShowPopupAt(view->mapFromGlobal(thirteenth->rect().topLeft()) + QPoint(10, 10));
    ASSERT_TRUE(view->Control().PopupVisible());
    EXPECT_EQ(
        view->Control().PopupText(),
        QStringLiteral("Erinnerungen für 13. Dezember 2026\n09:30 - Standup\n12:48 - Farn gießen"));
}

TEST_F(CalendarAccessibleTest, KeysMoveTheFocusedDayAndAnnounceItAndTheMonth)
{
    // Qt delivers accessibility events only with a bridge, which the offscreen platform lacks.
    if (!QAccessible::isActive())
        GTEST_SKIP() << "needs an accessibility bridge (run by the gui_atspi test)";
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2026, 12, 14), "Pick up the car"), 1);
    auto view = MakeFocusedView();
    ASSERT_TRUE(view->hasFocus());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.get());
    QTest::keyClick(view.get(), Qt::Key_Home);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_TRUE(table->focusChild()->state().focused);
    m_heard.clear();

    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(FocusedDays(),
              QStringList{QStringLiteral("Monday, December 14, 2026. Pick up the car")});
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name),
              QStringLiteral("Monday, December 14, 2026. Pick up the car"));
    EXPECT_FALSE(table->child(14)->state().focused);
    EXPECT_TRUE(table->child(15)->state().focused);
    EXPECT_EQ(table->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{table->child(15)});

    // A month on: the view's new name is announced, then the day that has the focus.
    m_heard.clear();
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    const auto named = std::find_if(m_heard.begin(), m_heard.end(), [](const HeardEvent& heard) {
        return heard.type == QAccessible::NameChanged &&
               heard.name == QStringLiteral("Month calendar, January 2027");
    });
    EXPECT_NE(named, m_heard.end());
    // Only the day chosen is heard, not the day the cell held on the way.
    EXPECT_EQ(FocusedDays(), QStringList{QStringLiteral("Thursday, January 14, 2027")});

    // A note stored for the focused day is heard as the cell's new name.
    m_heard.clear();
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2027, 1, 14), "New year's plan"), 1);
    QApplication::processEvents();
    ASSERT_FALSE(m_heard.empty());
    EXPECT_EQ(m_heard.back().type, QAccessible::NameChanged);
    EXPECT_EQ(m_heard.back().name, QStringLiteral("Thursday, January 14, 2027. New year's plan"));
}

} // namespace
} // namespace daybrook
