// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/TodoItem.h"
#include "desktop/DeskletLayout.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/theme/ThemeColour.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"
#include "weather/DailyForecast.h"
#include "weather/WeatherFeeds.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The fixture's weather is of Friday 5 October 2007, late evening.
class DeskletTest : public test::GuiTest {
protected:
    // Every date and time the desklet shows comes from this fixed clock; the reminder and midnight
    // tests count from 22:00 on 5 October 2007.
    DeskletTest() : m_clock(2007, 10, 5, 22, 0) {}

    // A setting as the last run left it, before Start.
    void Set(const char* section, const char* key, const std::string& value)
    {
        // Writes straight into the stored settings, so it only has an effect when called before
        // Start creates the program that reads them.
        StoreSettings([&](SettingsStore& settings) { settings.SetString(section, key, value); });
    }

    // A setting of the running program.
    std::string Setting(const char* section, const char* key) const
    {
        // Reads the running program's settings and gives an empty string for a missing key, so the
        // tests see what the desklet wrote back.
        return m_app->Frame()->Context().settings.GetString(section, key, "");
    }
    AppContext& Context() const { return m_app->Frame()->Context(); }

    // Starts Daybrook and returns its desklet (nullptr when it has none).
    DeskletWindow* Start()
    {
        // Assigning here destroys any program an earlier Start made before the new one is kept.
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        // Lets queued start-up work run, so the desklet window exists before it is looked for.
        QCoreApplication::processEvents();
        return Desklet();
    }

    static DeskletWindow* Desklet()
    {
        // Returns the first DeskletWindow among the top-level widgets; the hide tests rely on none
        // being found once the desklet is closed.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* desklet = qobject_cast<DeskletWindow*>(widget))
                return desklet;
        }
        return nullptr;
    }

    template <typename T>
    static T* Child(DeskletWindow* desklet, const char* name)
    {
        // A missing child is recorded as a test failure that names it, and the null pointer is
        // still handed back to the caller.
        T* child = desklet->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The weather cache folder the stored settings name, before Start.
    std::string StoredCacheFolder()
    {
        std::string folder;
        // Opens the stored settings only to resolve the weather cache folder from them.
        StoreSettings([&folder](SettingsStore& settings) { folder = CacheFolder(settings); });
        return folder;
    }

    // Current conditions without the severe-weather alert of the fixture.
    void InstallCalmConditions()
    {
        std::string xml;
        ASSERT_TRUE(ReadFile(std::string(DAYBROOK_TEST_DATA) + "/weather/current.xml", xml));
        const std::size_t begin = xml.find("<swa>");
        const std::size_t end = xml.find("</swa>");
        ASSERT_NE(begin, std::string::npos);
        // Erases from the opening tag through the closing one: 6 is the length of "</swa>", so the
        // whole alert element goes and the rest of the answer stays.
        xml.erase(begin, end + 6 - begin);
        const std::string cacheFolder = StoredCacheFolder();
        ASSERT_TRUE(CreateFolderPath(cacheFolder));
        // Written before Start, this is the current-conditions file the program finds in its
        // cache.
        ASSERT_TRUE(WriteFileAtomic(cacheFolder + "Current.xml", xml));
    }

    // Declared before m_app, so it is constructed first and destroyed last, outliving the program.
    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(DeskletTest, OpensWithTheDefaultsAtTheTopRightOfTheWorkArea)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_PLACES();
    // Without the alert the desklet keeps its normal colour, which the Colour check below depends
    // on.
    InstallCalmConditions();
    // Auto-hide off keeps every section, so the note and date picker checked below are there.
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    EXPECT_TRUE(desklet->isVisible());
    EXPECT_TRUE(desklet->windowFlags() & Qt::Tool);
    EXPECT_TRUE(desklet->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(desklet->Colour(), 16769728u);
    // 229/255 is about 0.90; the tolerance absorbs rounding of the window opacity.
    EXPECT_NEAR(desklet->windowOpacity(), 229 / 255.0, 0.01);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last pixel inside, left + width - 1, hence the +1 to compare the
    // desklet's outer right edge with the work area's.
    EXPECT_EQ(desklet->x() + desklet->width(), area.right() + 1);
    EXPECT_EQ(desklet->y(), area.top());

    // Today's weather and date.
    EXPECT_EQ(Child<QLabel>(desklet, "longDate")->text(), "Friday, October 05, 2007");
    EXPECT_EQ(Child<QLabel>(desklet, "location")->text(), "New York, NY");
    EXPECT_FALSE(Child<QLabel>(desklet, "temperature")->text().isEmpty());
    // The answer's "&amp;" shows as "&"; the text is never read as markup.
    EXPECT_EQ(Child<QLabel>(desklet, "condition")->text().replace('\n', ' '),
              "Partly Cloudy & Breezy");
    EXPECT_EQ(Child<QLabel>(desklet, "condition")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Child<QPlainTextEdit>(desklet, "note")->toPlainText(), "(Daily Notes)");
    EXPECT_EQ(Child<QDateEdit>(desklet, "datePicker")->displayFormat(), "MMM d, yyyy");

    // Moving it stores the position; the next start puts it back there.
    desklet->move(area.left() + 40, area.top() + 60);
    // A plain move is enough to store the position; nothing else has to happen before the setting
    // is read.
    EXPECT_EQ(Setting("Desklet", "Position"),
              DeskletLayout::PositionText({area.left() + 40, area.top() + 60}));
}

TEST_F(DeskletTest, DraggedByItsBackgroundAndHeldOnTheDesktop)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_PLACES();
    Set("Desklet", "AutoHide", "0");
    Set("Desklet", "Position", "100 100");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    // Builds mouse events and sends them straight to the desklet, with global positions from
    // mapToGlobal, so the drag does not depend on the real pointer.
    const auto send = [desklet](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, desklet->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(desklet, &event);
    };
    // Pressed on the background between the sections, moved by 50, 30.
    send(QEvent::MouseButtonPress, {150, 245}, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 275}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 275}, Qt::NoButton);
    // The drag from (150, 245) to (200, 275) is 50, 30; added to the stored 100, 100 that gives
    // 150, 130, which is also written back as text.
    EXPECT_EQ(desklet->pos(), QPoint(150, 130));
    EXPECT_EQ(Setting("Desklet", "Position"), "150 130");

    // Dragged far off the left and top: it stops at the edges.
    send(QEvent::MouseButtonPress, {150, 245}, Qt::LeftButton);
    // A move of over 2000 pixels would put the window far off screen; it stops at the top-left of
    // the virtual desktop, which spans all screens, not just the primary work area.
    send(QEvent::MouseMove, {-2000, -2000}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {-2000, -2000}, Qt::NoButton);
    const QRect desktop = desklet->screen()->virtualGeometry();
    EXPECT_EQ(desklet->pos(), desktop.topLeft());
}

// Under Wayland the drag is the compositor's; the place stored for an X11 session stays.
TEST_F(DeskletTest, UnderWaylandADragLeavesTheStoredPlaceAlone)
{
    // Runs only where the program does not place its own windows; elsewhere the drag test above
    // covers the move.
    if (WindowSystem::ProgramPlacesWindows())
        GTEST_SKIP() << "needs Wayland (the gui_wayland run)";
    Set("Desklet", "AutoHide", "0");
    Set("Desklet", "Position", "100 100");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    QTest::mousePress(desklet, Qt::LeftButton, {}, {150, 245});
    QTest::mouseMove(desklet->windowHandle(), {200, 275});
    QTest::mouseRelease(desklet, Qt::LeftButton, {}, {200, 275});
    QCoreApplication::processEvents();
    // After the drag and a pass of the event loop the stored 100 100 is unchanged.
    EXPECT_EQ(Setting("Desklet", "Position"), "100 100");
}

TEST_F(DeskletTest, StoredPositionIsPulledBackIntoTheWorkArea)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_PLACES();
    // Both coordinates lie off any usual screen: x is negative and y far below the bottom.
    Set("Desklet", "Position", "-400 100000");
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // x is raised to the work area's left edge and y lowered until the window's bottom sits on the
    // area's last row, the +1 again converting QRect::bottom().
    EXPECT_EQ(desklet->x(), area.left());
    EXPECT_EQ(desklet->y() + desklet->height(), area.bottom() + 1);
}

// The stored position is held on the screen for the layout auto-hide leaves, not for the
// stored sections the desklet was made with, and again whenever that layout changes.
TEST_F(DeskletTest, StoredPositionIsHeldForTheLayoutThatShows)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_PLACES();
    Set("Desklet", "Position", "-400 100000");
    DeskletWindow* desklet = Start(); // auto-hide, no note, no todo items
    ASSERT_NE(desklet, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // VisibleRect is in window coordinates; translating it by pos gives the shown part on screen,
    // and that part, not the whole window, is what is kept in the work area.
    const auto shown = [desklet] { return desklet->VisibleRect().translated(desklet->pos()); };
    ASSERT_EQ(desklet->Sections(), (DeskletSections{false, true, false}));
    EXPECT_EQ(shown().left(), area.left());
    EXPECT_EQ(shown().bottom(), area.bottom());

    // A note for today makes auto-hide add the calendar; the shown part changes, and it is pulled
    // back into the area again.
    ASSERT_NE(Context().notes.SetNote(CalDate(2007, 10, 5), "Dentist 3pm"), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(desklet->Sections(), (DeskletSections{true, true, false}));
    EXPECT_EQ(shown().left(), area.left());
    EXPECT_EQ(shown().bottom(), area.bottom());

    // Dragged by the user, it stays where it was put whatever shows.
    const QPoint before = desklet->pos();
    // Press, move 30 right and 20 up, release: a drag as the user would make it.
    for (const auto& [type, local] : {std::pair{QEvent::MouseButtonPress, QPoint(150, 245)},
                                      std::pair{QEvent::MouseMove, QPoint(180, 225)},
                                      std::pair{QEvent::MouseButtonRelease, QPoint(180, 225)}}) {
        QMouseEvent event(type, local, desklet->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(desklet, &event);
    }
    const QPoint placed = desklet->pos();
    // Only x is checked: the pointer starts at 150 and ends at 180.
    EXPECT_EQ(placed.x(), before.x() + 30);
    // Going back to the weather-only layout changes the shown part, yet the dragged position is
    // kept.
    desklet->Layout({false, true, false});
    EXPECT_EQ(desklet->pos(), placed);
}

TEST_F(DeskletTest, TranslucencyIsClampedAndFullMeansOpaque)
{
    Set("Desklet", "Translucency", "5");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    // 5 is below the allowed range and is raised to 10.
    EXPECT_EQ(desklet->Translucency(), 10);
    // 10 percent of 255 is about 25, so the opacity follows the clamped value, not the stored 5.
    EXPECT_NEAR(desklet->windowOpacity(), 25 / 255.0, 0.01);
    // At 100 the opacity is exactly 1.0.
    desklet->ApplyColour(desklet->Colour(), 100);
    EXPECT_DOUBLE_EQ(desklet->windowOpacity(), 1.0);
    // 150 is above the range and is lowered to 100.
    desklet->ApplyColour(255, 150);
    EXPECT_EQ(desklet->Translucency(), 100);
    // A grab two rows down at the middle already shows the new colour, without a pass of the event
    // loop; the colour value 255 is expected to paint pure red.
    EXPECT_EQ(desklet->grab().toImage().pixelColor(desklet->width() / 2, 2), QColor(255, 0, 0));
}

TEST_F(DeskletTest, SectionFlagsCutTheWindowAndAreWrittenBack)
{
    Set("Desklet", "AutoHide", "0");
    Set("Desklet", "ShowCalendar", "0");
    Set("Desklet", "ShowWeather", "0");
    Set("Desklet", "ShowTodo", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    // None asked for: all three show.
    EXPECT_EQ(desklet->Sections(), (DeskletSections{true, true, true}));
    // With every section shown the mask covers the whole window.
    EXPECT_EQ(desklet->mask().boundingRect(), desklet->rect());
    EXPECT_EQ(Setting("Desklet", "ShowTodo"), "1");

    // Calendar off takes the todo list with it.
    desklet->Layout({false, true, true});
    EXPECT_EQ(desklet->Sections(), (DeskletSections{false, true, false}));
    // isVisibleTo(desklet) checks the widget's own state relative to the desklet, whether or not
    // the window is on screen.
    EXPECT_FALSE(Child<QWidget>(desklet, "todoList")->isVisibleTo(desklet));
    EXPECT_FALSE(Child<QWidget>(desklet, "note")->isVisibleTo(desklet));
    EXPECT_TRUE(Child<QWidget>(desklet, "temperature")->isVisibleTo(desklet));
    // With sections cut the mask shrinks to the visible part, which is narrower than the window.
    EXPECT_EQ(desklet->mask().boundingRect(), desklet->VisibleRect());
    EXPECT_LT(desklet->VisibleRect().width(), desklet->width());
    // The reminder line stays inside the part that shows.
    EXPECT_TRUE(
        desklet->VisibleRect().contains(Child<QLabel>(desklet, "reminderLine")->geometry()));
    EXPECT_EQ(Setting("Desklet", "ShowCalendar"), "0");
    EXPECT_EQ(Setting("Desklet", "ShowTodo"), "0");
    // The window keeps its size; only its shape changes.
    EXPECT_EQ(desklet->size(), QSize(291, 250));
}

TEST_F(DeskletTest, AutoHideShowsOnlyTheWeatherUntilTheDeskletIsActive)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    DeskletWindow* desklet = Start(); // no note today, no todo items
    ASSERT_NE(desklet, nullptr);
    EXPECT_TRUE(desklet->AutoHide());
    EXPECT_EQ(desklet->Sections(), (DeskletSections{false, true, false}));

    desklet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desklet));
    // While active it shows every section, whether or not they have content.
    EXPECT_EQ(desklet->Sections(), (DeskletSections{true, true, true}));

    // A note typed into it keeps the calendar once the desklet is left.
    auto* note = Child<QPlainTextEdit>(desklet, "note");
    note->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(note->toPlainText(), ""); // the placeholder goes on entering
    QTest::keyClicks(note, "Dentist 3pm");
    // Activating the main window takes activation from the desklet, which then stores the typed
    // note and lays itself out again under auto-hide.
    m_app->Frame()->show();
    m_app->Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_app->Frame()));
    QCoreApplication::processEvents();
    EXPECT_EQ(Context().notes.Note(CalDate(2007, 10, 5)), "Dentist 3pm");
    EXPECT_EQ(desklet->Sections(), (DeskletSections{true, true, false}));
}

TEST_F(DeskletTest, NotesStoredElsewhereShowOnTheDayShown)
{
    DeskletWindow* desklet = Start(); // auto-hide, no note today
    ASSERT_NE(desklet, nullptr);
    EXPECT_FALSE(desklet->Sections().calendar);
    auto* note = Child<QPlainTextEdit>(desklet, "note");

    // Stored as the month view stores it: shown, and the note brings the calendar back.
    ASSERT_NE(Context().notes.SetNote(CalDate(2007, 10, 5), "Dentist 3pm"), 0);
    // Changes made through the note cache reach the desklet through the event loop, hence
    // processEvents before checking.
    QCoreApplication::processEvents();
    EXPECT_EQ(note->toPlainText(), "Dentist 3pm");
    EXPECT_TRUE(desklet->Sections().calendar);

    // "Delete All Notes" empties it again.
    ASSERT_GT(Context().notes.DeleteRange(CalDate(), CalDate()), 0);
    QCoreApplication::processEvents();
    // With no note the placeholder text returns.
    EXPECT_EQ(note->toPlainText(), "(Daily Notes)");
    EXPECT_FALSE(desklet->Sections().calendar);
}

TEST_F(DeskletTest, NoteBeingTypedIsStoredWhenTheDeskletCloses)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    desklet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desklet));
    auto* note = Child<QPlainTextEdit>(desklet, "note");
    note->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(note, "Pick up the parcel");
    // Closes the desklet while the note still has focus and has never been left.
    test::Trigger(*m_app->Frame(), "showDesklet"); // "Hide Desklet"
    EXPECT_EQ(Desklet(), nullptr);
    // The unsaved typing is stored on closing, not lost with the window.
    EXPECT_EQ(Context().notes.Note(CalDate(2007, 10, 5)), "Pick up the parcel");
}

// A change of the letter case alone is a change: "buy milk" becomes "Buy milk".
TEST_F(DeskletTest, NoteKeepsAChangeOfLetterCase)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    ASSERT_NE(Context().notes.SetNote(CalDate(2007, 10, 5), "buy milk"), 0);
    QCoreApplication::processEvents();
    desklet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desklet));
    auto* note = Child<QPlainTextEdit>(desklet, "note");
    note->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(note->toPlainText(), "buy milk");
    note->setPlainText("Buy milk");
    // FlushNote stores the text at once, without the desklet being left.
    desklet->FlushNote();
    EXPECT_EQ(Context().notes.Note(CalDate(2007, 10, 5)), "Buy milk");
}

// The reminder line names the reminder while the calendar section shows and says "Reminder"
// while it is cut off, as soon as auto-hide changes the layout.
TEST_F(DeskletTest, ReminderLineFollowsTheLayoutAtOnce)
{
    DeskletWindow* desklet = Start(); // auto-hide, no note, no todo items
    ASSERT_NE(desklet, nullptr);
    ReminderRecord record;
    record.recur = 0;
    // The date and time name 5 October 2007 at 23:00, one hour after the fixture clock, hence the
    // 1h 0m expected below.
    record.date = "10052007";
    record.time = "2300";
    record.text = "Call Anna";
    ASSERT_EQ(Context().reminders.Add(record), 1);
    QCoreApplication::processEvents();
    auto* line = Child<QLabel>(desklet, "reminderLine");
    ASSERT_FALSE(desklet->Sections().calendar);
    EXPECT_EQ(line->text(), "Reminder: 1h 0m");

    ASSERT_NE(Context().notes.SetNote(CalDate(2007, 10, 5), "Dentist 3pm"), 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(desklet->Sections().calendar);
    EXPECT_EQ(line->text(), "Call Anna: 1h 0m");

    ASSERT_GT(Context().notes.DeleteRange(CalDate(), CalDate()), 0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(desklet->Sections().calendar);
    EXPECT_EQ(line->text(), "Reminder: 1h 0m");
}

TEST_F(DeskletTest, TodoListShowsTheItemsAndTheirChanges)
{
    DeskletWindow* desklet = Start(); // auto-hide, no note, no items
    ASSERT_NE(desklet, nullptr);
    auto* list = desklet->findChild<TodoListView*>(QStringLiteral("todoList"));
    ASSERT_NE(list, nullptr);
    // The list is a direct child of the desklet, not of one of its sections.
    EXPECT_EQ(list->parentWidget(), desklet);
    // The desklet shows the program's one todo model, the one the todo view shows.
    EXPECT_EQ(&list->Model(), &Context().todoModel);
    EXPECT_EQ(list->Model().rowCount(), 0);
    EXPECT_FALSE(desklet->Sections().todo);

    // An item stored anywhere reaches the list through the store.
    TodoItem item;
    item.desc = "Buy winter tyres";
    ASSERT_EQ(Context().todo.Add(item), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->Model().rowCount(), 1);
    // Column 1 of the model holds the item's description.
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Buy winter tyres");
    // An item: the auto-hide rule shows the calendar and the todo list again.
    EXPECT_EQ(desklet->Sections(), (DeskletSections{true, true, true}));
    EXPECT_TRUE(list->isVisibleTo(desklet));
}

TEST_F(DeskletTest, StepsThroughDaysWithTheirForecast)
{
    // Copied into the cache before Start, so the days ahead have a forecast to show.
    CopyTestData("weather/forecast.xml", StoredCacheFolder() + "Forecast.xml");
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    Child<QPushButton>(desklet, "nextDay")->click();
    EXPECT_EQ(desklet->ShownDay(), CalDate(2007, 10, 6));
    EXPECT_EQ(Child<QDateEdit>(desklet, "datePicker")->date(), QDate(2007, 10, 6));
    EXPECT_EQ(Child<QLabel>(desklet, "longDate")->text(), "Saturday, October 06, 2007");
    EXPECT_EQ(Child<QLabel>(desklet, "temperature")->text(),
              QString::fromStdString(Context().weather.Daily().HighLow(1, false)));
    EXPECT_EQ(Child<QLabel>(desklet, "condition")->text(), "Partly Cloudy");
    Child<QPushButton>(desklet, "previousDay")->click();
    // Two steps back from the 6th reach the 4th, a day before the clock's today.
    Child<QPushButton>(desklet, "previousDay")->click();
    // Days gone by show no weather, only the place.
    EXPECT_EQ(Child<QLabel>(desklet, "temperature")->text(), "");
    EXPECT_EQ(Child<QLabel>(desklet, "condition")->text(), "");

    // At midnight a desklet on another day than today stays there; on today it moves on.
    desklet->ShowDay(CalDate(2007, 10, 5));
    // 22:00 plus three hours is 01:00 on the 6th.
    m_clock.Advance(3 * 3600);
    // Called directly rather than waiting for the program to notice the new day.
    desklet->DayChanged();
    EXPECT_EQ(desklet->ShownDay(), CalDate(2007, 10, 6));
}

TEST_F(DeskletTest, LockedDeskletLetsInputThroughAndHidesTheDateControls)
{
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    // The lock needs layered windows; the test fails where they are not available.
    ASSERT_TRUE(DeskletWindow::LayeredAvailable());
    // The same action toggles the lock on and, further down, off again.
    test::Trigger(*m_app->Frame(), "lockDesklet");
    // Polls until the lock takes effect, which may need a pass of the event loop.
    QTRY_VERIFY(desklet->Locked());
    EXPECT_EQ(Setting("Desklet", "Lock"), "1");
    EXPECT_TRUE(desklet->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(desklet->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_TRUE(desklet->isVisible());
    for (const char* name : {"previousDay", "nextDay", "datePicker"})
        EXPECT_FALSE(Child<QWidget>(desklet, name)->isVisibleTo(desklet)) << name;

    // A press does not start a drag while locked.
    const QPoint before = desklet->pos();
    // QTest hands these events to the widget despite WindowTransparentForInput, so the desklet
    // itself must refuse to start a drag.
    QTest::mousePress(desklet, Qt::LeftButton, {}, QPoint(150, 245));
    QTest::mouseMove(desklet, QPoint(100, 200));
    QTest::mouseRelease(desklet, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(desklet->pos(), before);

    test::Trigger(*m_app->Frame(), "lockDesklet");
    QTRY_VERIFY(!desklet->Locked());
    EXPECT_FALSE(desklet->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(Child<QWidget>(desklet, "datePicker")->isVisibleTo(desklet));
}

TEST_F(DeskletTest, SevereAlertPaintsTheAlertColour)
{
    InstallCurrentConditions(); // carries a flood watch
    // Translucency 100 gives full opacity, as the translucency test shows.
    Set("Desklet", "Translucency", "100");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    EXPECT_EQ(desklet->Colour(), 2105599u);
    const QImage picture = desklet->grab().toImage();
    // Sampled three rows above the bottom, at the middle of the shown part.
    EXPECT_EQ(picture.pixelColor(desklet->VisibleRect().center().x(), desklet->height() - 3),
              QColor(255, 32, 32));
}

// The note and the todo list keep a border on all four sides at 150 % and 200 % as at 100 %:
// no side falls between the device pixels.
TEST_F(DeskletTest, TextBoxesKeepEveryBorderAtFractionalScales)
{
    Set("Desklet", "AutoHide", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    // The images are filled with the desklet's colour, so a side shows only where render paints
    // something darker.
    const QColor background = ToQColor(desklet->Colour());
    for (const char* name : {"note", "todoList"}) {
        auto* box = Child<QWidget>(desklet, name);
        ASSERT_TRUE(box->isVisibleTo(desklet)) << name;
        // One pixel outside each side of the widget's geometry, where its border is looked for.
        const QRect frame = box->geometry().adjusted(-1, -1, 1, 1);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            // The image holds the logical size times the ratio in device pixels; the ratio set on
            // it lets render draw in logical coordinates.
            QImage image((QSizeF(desklet->size()) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(background);
            desklet->render(&image);
            // A side is there where, along its middle, the band of device pixels around it holds
            // a pixel clearly darker than the background.
            const auto darker = [&](int x, int y) {
                // Darker means more than 24 grey levels below the background, so faint
                // anti-aliased traces do not count.
                return qGray(image.pixel(x, y)) < qGray(background.rgb()) - 24;
            };
            // The band reaches half a pixel past the edge on each side: at ratio 1.5 and edge 10
            // it spans device pixels 14 to 17, from 9.5 × 1.5 = 14.25 and 11.5 × 1.5 = 17.25
            // truncated.
            const auto band = [ratio](int edge) {
                return std::pair{static_cast<int>((edge - 0.5) * ratio),
                                 static_cast<int>((edge + 1.5) * ratio)};
            };
            const auto sideShown = [&](bool vertical, int edge, int from, int to) {
                int shown = 0, total = 0;
                const auto [low, high] = band(edge);
                // Walks the device pixels along the side; at each, one darker pixel across the
                // band is enough.
                for (int along = static_cast<int>(from * ratio); along < to * ratio; ++along) {
                    ++total;
                    for (int across = low; across <= high; ++across) {
                        if (vertical ? darker(across, along) : darker(along, across)) {
                            ++shown;
                            break;
                        }
                    }
                }
                // At least nine tenths of the positions must show the border, and an empty range
                // never counts as shown.
                return total > 0 && shown * 10 >= total * 9;
            };
            // A tenth is left off each end of a side, so the corners are not tested.
            const int insetX = frame.width() / 10, insetY = frame.height() / 10;
            EXPECT_TRUE(
                sideShown(false, frame.top(), frame.left() + insetX, frame.right() - insetX))
                << name << " top at " << ratio;
            EXPECT_TRUE(
                sideShown(false, frame.bottom(), frame.left() + insetX, frame.right() - insetX))
                << name << " bottom at " << ratio;
            EXPECT_TRUE(
                sideShown(true, frame.left(), frame.top() + insetY, frame.bottom() - insetY))
                << name << " left at " << ratio;
            EXPECT_TRUE(
                sideShown(true, frame.right(), frame.top() + insetY, frame.bottom() - insetY))
                << name << " right at " << ratio;
        }
    }
}

TEST_F(DeskletTest, AlertColourIsOnlyUsedWhenAskedFor)
{
    InstallCurrentConditions();
    // With the Severe/Desklet setting off, the flood watch leaves the normal colour.
    Set("Severe", "Desklet", "0");
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    EXPECT_EQ(desklet->Colour(), 16769728u);
}

TEST_F(DeskletTest, ShowDeskletCommandAndMenuOpenAndCloseIt)
{
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    MainWindow* frame = m_app->Frame();
    // Checked, as the desklet is open.
    EXPECT_TRUE(frame->Action("showDesklet")->isChecked());

    QMenu menu;
    desklet->FillMenu(menu);
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"Auto-hide Calendar/Todo", "-", "Show Weather", "Show Calendar",
                                  "Show Todo", "-", "New from &Text...", "-", "&Update Weather",
                                  "Hide &Desklet", "&Lock Desklet", "-", "E&xit Daybrook"}));
    // Index 0 is the auto-hide entry, on by default.
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    menu.actions()[9]->trigger(); // Hide Desklet
    QCoreApplication::processEvents();
    // Hiding removes the desklet, stores Enabled as 0 and unchecks the main window's action,
    // keeping the three in step.
    EXPECT_EQ(Desklet(), nullptr);
    EXPECT_EQ(Setting("Desklet", "Enabled"), "0");
    EXPECT_FALSE(frame->Action("showDesklet")->isChecked());

    // Triggering the action again recreates the desklet at once, without a pass of the event loop.
    frame->Action("showDesklet")->trigger();
    EXPECT_NE(Desklet(), nullptr);
    EXPECT_EQ(Setting("Desklet", "Enabled"), "1");
}

TEST_F(DeskletTest, DoubleClickBringsUpTheMainWindow)
{
    DeskletWindow* desklet = Start();
    ASSERT_NE(desklet, nullptr);
    MainWindow* frame = m_app->Frame();
    frame->hide();
    // A double click on the desklet shows a hidden main window.
    QTest::mouseDClick(desklet, Qt::LeftButton, {}, QPoint(250, 140));
    EXPECT_TRUE(frame->isVisible());
    frame->showMinimized();
    // It also restores a minimized one.
    QTest::mouseDClick(desklet, Qt::LeftButton, {}, QPoint(250, 140));
    EXPECT_FALSE(frame->isMinimized());
}

} // namespace
} // namespace daybrook
