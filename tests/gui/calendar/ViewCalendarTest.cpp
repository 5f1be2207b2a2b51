// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/ViewCalendar.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "gui/GuiFixture.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"
#include "reminders/ReminderStore.h"
#include "weather/WeatherFeeds.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>

namespace daybrook {
namespace {

// The text a PDF written by Qt shows, in drawing order: each content stream's glyph codes
// ("<hex> Tj") read through the ToUnicode map of the font selected before them.
std::string PdfText(const std::string& pdf)
{
    // A parsed object: the text before "stream\n" as its dictionary, and the stream's bytes,
    // inflated when the dictionary names FlateDecode.
    struct Object {
        std::string dict;
        QByteArray stream;
    };
    // Keyed by object number; the header pattern only matches generation 0.
    std::map<int, Object> objects;
    static const std::regex header(R"((\d+) 0 obj)");
    // Each header match ends where an object's body begins, and the body runs to the next
    // "endobj". A header with no "endobj" after it ends the scan.
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), header);
         it != std::sregex_iterator(); ++it) {
        const std::size_t begin = static_cast<std::size_t>(it->position()) + it->length();
        const std::size_t end = pdf.find("endobj", begin);
        if (end == std::string::npos)
            break;
        const std::string body = pdf.substr(begin, end - begin);
        Object object;
        const std::size_t streamAt = body.find("stream\n");
        // With no stream, substr(0, npos) takes the whole body as the dictionary.
        object.dict = body.substr(0, streamAt);
        if (streamAt != std::string::npos) {
            // 7 is the length of "stream\n".
            const std::size_t dataAt = streamAt + 7;
            QByteArray data(body.data() + dataAt,
                            static_cast<qsizetype>(body.find("endstream", dataAt) - dataAt));
            if (object.dict.find("FlateDecode") != std::string::npos) {
                // qUncompress wants the expected size in front, big-endian.
                const quint32 hint = static_cast<quint32>(data.size()) * 20 + 4096;
                QByteArray sized(4, '\0');
                // Byte i takes bits 24 - 8i and below, most significant first: 24096, or 0x5E20,
                // becomes 00 00 5E 20.
                for (int i = 0; i < 4; ++i)
                    sized[i] = static_cast<char>((hint >> (24 - 8 * i)) & 0xFF);
                data = qUncompress(sized + data);
            }
            object.stream = data;
        }
        // A later object with the same number replaces an earlier one.
        objects[std::stoi((*it)[1])] = object;
    }

    // Font resource names and their code-to-character maps.
    std::map<std::string, std::map<int, char32_t>> fonts;
    // fontRef finds resource entries such as "/F7 12 0 R" in any dictionary, giving the resource
    // name and the font's object number; toUnicode then finds that font's character map object.
    static const std::regex fontRef(R"(/(F\d+) (\d+) 0 R)");
    static const std::regex toUnicode(R"(/ToUnicode (\d+) 0 R)");
    // range reads the array form of a bfrange entry, "<start> <end> [<u1> <u2> ...]", giving codes
    // from start onward one target each.
    static const std::regex range(R"(<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> \[([^\]]*)\])");
    static const std::regex hex(R"(<([0-9A-Fa-f]+)>)");
    for (const auto& [number, object] : objects) {
        for (auto it = std::sregex_iterator(object.dict.begin(), object.dict.end(), fontRef);
             it != std::sregex_iterator(); ++it) {
            std::smatch unicodeRef;
            // A font number with no parsed object yields an empty dictionary, so the ToUnicode
            // search fails and that font is skipped.
            const std::string& fontDict = objects[std::stoi((*it)[2])].dict;
            if (!std::regex_search(fontDict, unicodeRef, toUnicode))
                continue;
            const QByteArray& cmapData = objects[std::stoi(unicodeRef[1])].stream;
            const std::string cmap(cmapData.constData(), static_cast<std::size_t>(cmapData.size()));
            // Maps are kept by resource name, so one name seen in several dictionaries fills a
            // single map.
            std::map<int, char32_t>& map = fonts[(*it)[1]];
            for (auto r = std::sregex_iterator(cmap.begin(), cmap.end(), range);
                 r != std::sregex_iterator(); ++r) {
                // For example, "<0003> <0005> [<0044> <0065> <0063>]" maps code 3 to 'D', 4 to 'e'
                // and 5 to 'c'.
                int code = std::stoi((*r)[1], nullptr, 16);
                const std::string targets = (*r)[3];
                for (auto h = std::sregex_iterator(targets.begin(), targets.end(), hex);
                     h != std::sregex_iterator(); ++h)
                    map[code++] = static_cast<char32_t>(std::stoi((*h)[1], nullptr, 16));
            }
        }
    }

    std::string text;
    // op matches either a font selection "/F7 12 Tf" or a hex string shown with Tj; group 1 is set
    // only for the font selection.
    static const std::regex op(R"(/(F\d+) [\d.]+ Tf|<([0-9A-Fa-f]+)> Tj)");
    for (const auto& [number, object] : objects) {
        const std::string content(object.stream.constData(),
                                  static_cast<std::size_t>(object.stream.size()));
        // Streams without " Tj", such as font programs, character maps and images, carry no shown
        // text.
        if (content.find(" Tj") == std::string::npos)
            continue;
        // Until a Tf selects a known font, shown strings add nothing.
        const std::map<int, char32_t>* font = nullptr;
        for (auto it = std::sregex_iterator(content.begin(), content.end(), op);
             it != std::sregex_iterator(); ++it) {
            if ((*it)[1].matched) {
                const auto found = fonts.find((*it)[1]);
                font = found == fonts.end() ? nullptr : &found->second;
                continue;
            }
            const std::string codes = (*it)[2];
            // Codes are read four hex digits at a time: "00030004" gives codes 3 and 4.
            for (std::size_t i = 0; font && i + 4 <= codes.size(); i += 4) {
                const auto found = font->find(std::stoi(codes.substr(i, 4), nullptr, 16));
                // Only ASCII characters are kept, so the tests search for plain English words.
                if (found != font->end() && found->second < 0x80)
                    text += static_cast<char>(found->second);
            }
        }
    }
    // The glyphs are joined without separators, so callers look for single words.
    return text;
}

// The texts a paint draws, in order; onText runs at each one, in the middle of the paint.
class TextRecorder : public QPaintDevice {
public:
    // The size only feeds metric(), which tells QPainter how large the device is.
    explicit TextRecorder(const QSize& size) : m_size(size) {}

    QStringList texts;
    // onText runs during the paint, so a test can change state between two texts of one paint.
    std::function<void(const QString&)> onText;

    // paintEngine() is const, which is why the engine member is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres follow 96 dpi: pixels / 96 * 25.4, so 960 pixels give 254 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        // A ratio of 1 keeps logical coordinates equal to device pixels.
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Draws nothing but hands every text item to the recorder.
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature keeps QPainter from emulating any of them, so text arrives as
        // text items and not as paths.
        explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override
        {
            // Each text item is recorded first, then handed to onText while the paint is still
            // running.
            m_owner.texts << item.text();
            if (m_owner.onText)
                m_owner.onText(item.text());
        }
        Type type() const override { return User; }

    private:
        TextRecorder& m_owner;
    };

    QSize m_size;
    // Built from *this after m_size; the engine only keeps a reference to its owner.
    mutable Engine m_engine{*this};
};

// The regions a widget is asked to repaint.
class PaintWatcher : public QObject {
public:
    // Qt drops the filter on its own when the watcher is destroyed.
    explicit PaintWatcher(QWidget& widget) { widget.installEventFilter(this); }

    // The region repainted after change, with the events it posted handled.
    QRegion Repainted(const std::function<void()>& change)
    {
        // Paints still pending from earlier steps are handled first and then cleared, so only this
        // change's repaints count.
        QCoreApplication::processEvents();
        m_region = QRegion();
        change();
        QCoreApplication::processEvents();
        return m_region;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Regions of all paint events in the window are joined.
        if (event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the widget still receive and handle each paint.
        return false;
    }

private:
    QRegion m_region;
};

// A month view of 1010 x 710: cells of 142 x 100 starting at (5, 105).
class ViewCalendarTest : public test::GuiTest {
protected:
    // By default the clock reads 20 December 2007, 10:00; ForecastCalendarTest passes 5 October to
    // match its forecast data.
    explicit ViewCalendarTest(int month = 12, int day = 20) : m_clock(2007, month, day, 10, 0) {}

    std::unique_ptr<ViewCalendar> MakeView()
    {
        auto view = std::make_unique<ViewCalendar>(Objects());
        view->resize(1010, 710);
        view->show();
        view->grab(); // paints once: the title click areas are known from then on
        return view;
    }

    static QPoint CellCenter(int index)
    {
        // Column is index % 7 and row is index / 7. Index 36 gives column 1, row 5, centre (5 +
        // 142 + 70, 105 + 500 + 50) = (217, 655).
        return QPoint(5 + (index % 7) * 142 + 70, 105 + (index / 7) * 100 + 50);
    }

    static QRect CellRect(int index)
    {
        return QRect(5 + (index % 7) * 142, 105 + (index / 7) * 100, 142, 100);
    }

    void AddReminder(const std::string& date, int hour, int minute, const std::string& text)
    {
        ReminderRecord record;
        record.recur = 0;
        record.date = date;
        // The time is four zero-padded digits, hours then minutes: 8:10 becomes "0810".
        record.time = std::to_string(hour / 10) + std::to_string(hour % 10) +
                      std::to_string(minute / 10) + std::to_string(minute % 10);
        record.text = text;
        record.flags = 1;
        // The store's Add must report 1 for the record.
        ASSERT_EQ(Objects().reminders.Add(record), 1) << text;
    }

    static QAction* MenuAction(QMenu& menu, const char* name)
    {
        for (QAction* action : menu.actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        // Null when the menu has no action of that name.
        return nullptr;
    }

    // Runs the next dialog with a script that works its controls, then presses OK.
    void ScriptNotes(std::function<void(EditNotesDialog&)> steps)
    {
        m_prompter.dialogScript = [steps](QDialog& dialog) {
            // A dialog other than the notes dialog makes this cast throw std::bad_cast.
            auto& notes = dynamic_cast<EditNotesDialog&>(dialog);
            steps(notes);
            // The dialog's own result is returned, so EditNote sees whether OK or a rejection
            // ended it.
            return notes.result();
        };
    }

    static QPlainTextEdit* NoteEdit(QDialog& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>("noteText");
    }

    static void PressOk(QDialog& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    }

    // The note is read straight from the database table, not from NoteCache, so the tests see what
    // was really stored; an empty string means none.
    std::string StoredNote(const CalDate& day)
    {
        NoteMap notes;
        DbNotes table(Objects().database);
        table.ReadRange(day, day, notes);
        return notes.empty() ? std::string() : notes.begin()->second;
    }

    test::FixedClock m_clock;
};

TEST_F(ViewCalendarTest, DecemberTwoThousandSevenFillsTheGridToItsLastCell)
{
    auto view = MakeView();
    EXPECT_EQ(view->ShownMonth(), CalDate(2007, 12, 1));
    const MonthGrid grid = view->Control().Grid();
    // December 2007 begins on a Saturday, so with weeks from Sunday the 1st is cell 6 and the 31st
    // is cell 6 + 30 = 36.
    EXPECT_EQ(grid.DateAt(6), CalDate(2007, 12, 1));
    EXPECT_EQ(grid.DateAt(36), CalDate(2007, 12, 31));

    // The 31st is clicked in row 5, column 1, and the panel then shows it.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCenter(36));
    // Selected() gives the cell index, not a date.
    EXPECT_EQ(view->Control().Selected(), 36);

    // A month whose 1st is a Sunday starts with that day.
    view->ShowMonth(CalDate(2007, 4, 1));
    EXPECT_EQ(view->Control().Grid().DateAt(0), CalDate(2007, 4, 1));
}

// A new user in Germany: the German holidays in German, weeks from Monday; another first day
// chosen later lays the grid out again around the same selected day.
TEST_F(ViewCalendarTest, AGermanUserSeesGermanHolidaysAndWeeksFromMonday)
{
    // The German setup is kept for the whole test; with it, the holiday setting reads "DE".
    const test::InGerman german;
    EXPECT_EQ(Objects().settings.Get(setting::kHolidays), "DE");
    auto view = MakeView();
    view->ShowMonth(CalDate(2027, 3, 1));
    // 1 March 2027 is a Monday, so a grid with weeks from Monday starts on it.
    EXPECT_EQ(view->Control().Grid().First(), CalDate(2027, 3, 1)); // a Monday
    EXPECT_EQ(view->DayOfWeekName(0), QStringLiteral("Montag"));
    // Easter Sunday 2027 is 28 March, so Easter Monday is the 29th.
    EXPECT_EQ(Objects().specialEvents.EventTextFor(CalDate(2027, 3, 29)), "Ostermontag");
    EXPECT_EQ(Objects().specialEvents.EventTextFor(CalDate(2027, 10, 3)),
              "Tag der Deutschen Einheit");
    // 25 November 2027 is the US Thanksgiving; its empty text shows that the US days are not in
    // the list.
    EXPECT_EQ(Objects().specialEvents.EventTextFor(CalDate(2027, 11, 25)), "");

    view->Control().Select(view->Control().Grid().IndexOf(CalDate(2027, 3, 29)));
    // The value 0 gives weeks from Sunday here: the grid then starts on Sunday, 28 February.
    Objects().settings.Set(setting::kFirstWeekday, 0);
    // QTRY_COMPARE processes events until the new layout arrives. The selected cell's index
    // changes, but the same date stays selected.
    QTRY_COMPARE(view->Control().Grid().First(), CalDate(2027, 2, 28));
    EXPECT_EQ(view->Control().Grid().DateAt(view->Control().Selected()), CalDate(2027, 3, 29));
    EXPECT_EQ(view->DayOfWeekName(0), QStringLiteral("Sonntag"));
}

TEST_F(ViewCalendarTest, ThePanelKeepsTheSelectionAndItsMenuUsesIt)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2007, 12, 12), "dentist"), 1);
    auto view = MakeView();
    // Cell 17 is 6 + 11, which is 12 December.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCenter(17)); // 12 December
    ASSERT_EQ(view->Control().Selected(), 17);

    // This point lies where cell 39 would be, past the 31st at cell 36: in December 2007 that area
    // holds the detail panel.
    const QPoint panel(700, 660);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, panel);
    // A click on the panel keeps the selected day.
    EXPECT_EQ(view->Control().Selected(), 17);

    std::unique_ptr<QMenu> menu = view->PrepareContextMenu(panel);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), QStringLiteral("CalBody"));
    // The menu is for the selected cell, because the click was on the panel and not on a day.
    EXPECT_EQ(view->Control().MenuCell(), 17);
    // The default action names the menu's day in full.
    EXPECT_EQ(menu->defaultAction()->text(), QStringLiteral("Wednesday, December 12, 2007"));
    EXPECT_TRUE(MenuAction(*menu, "clearNote")->isEnabled());

    // Clear Note deletes the menu day's note without asking.
    test::Trigger(*view, "clearNote");
    EXPECT_TRUE(m_prompter.asked.empty());
    EXPECT_EQ(StoredNote(CalDate(2007, 12, 12)), "");
    // A menu prepared again after clearing finds no note and greys Clear Note.
    EXPECT_FALSE(MenuAction(*view->PrepareContextMenu(panel), "clearNote")->isEnabled());

    // With no selection a click on the panel opens no menu; the header has its own.
    auto fresh = MakeView();
    // A fresh view has nothing selected, so the panel gives no menu.
    EXPECT_FALSE(fresh->PrepareContextMenu(panel));
    // (500, 40) lies in the header band, which has its own menu.
    std::unique_ptr<QMenu> header = fresh->PrepareContextMenu(QPoint(500, 40));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->objectName(), QStringLiteral("CalHeader"));
    EXPECT_EQ(header->actions().first()->text(), QStringLiteral("Go to &Today"));
}

// A double click on no day (the day names, the header beside the titles, the detail panel)
// opens the selected day's note; with no day selected it opens nothing.
TEST_F(ViewCalendarTest, DoubleClickOnNoDayOpensTheSelectedDaysNote)
{
    auto view = MakeView();
    // y = 95 is the day-name row, just above the grid's first row at 105.
    const QPoint dayNames(300, 95);
    const QPoint header(300, 40);
    const QPoint panel(700, 660);
    std::vector<CalDate> opened;
    ScriptNotes([&opened](EditNotesDialog& dialog) {
        opened.push_back(dialog.Day());
        dialog.reject();
    });
    // With no day selected, a double click on the header opens nothing.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, header);
    EXPECT_TRUE(opened.empty());

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCenter(17)); // 12 December
    for (const QPoint& point : {dayNames, header, panel})
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, point);
    // Each of the three double clicks opens 12 December, and none of them changes the selection.
    EXPECT_EQ(opened, std::vector<CalDate>(3, CalDate(2007, 12, 12)));
    EXPECT_EQ(view->Control().Selected(), 17);
}

TEST_F(ViewCalendarTest, HeaderClicksStepMonthsAndYears)
{
    auto view = MakeView();
    view->ShowMonth(CalDate(2008, 1, 1));
    view->grab();
    // The year title's rectangle is known only after a paint, which is why grab() comes first.
    const QRect year = view->Control().YearTitleRect();
    // The left half (widened by 20 px) goes back a year, the right half forward.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(year.left() - 15, year.center().y()));
    EXPECT_EQ(view->ShownMonth(), CalDate(2007, 1, 1));
    // The view is painted again because the new year's title may have a different width.
    view->grab();
    QTest::mouseClick(view.get(), Qt::LeftButton, {},
                      QPoint(year.right() + 15, view->Control().YearTitleRect().center().y()));
    EXPECT_EQ(view->ShownMonth(), CalDate(2008, 1, 1));

    // A click on the left small month goes back one month, from January 2008 to December 2007; the
    // two clicks on the right one go on to February 2008.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(30, 40)); // the left small month
    EXPECT_EQ(view->ShownMonth(), CalDate(2007, 12, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(900, 40));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(900, 40));
    EXPECT_EQ(view->ShownMonth(), CalDate(2008, 2, 1));

    // The month title goes to today and selects it.
    view->grab();
    // The month title goes back to December 2007 and selects today, the 20th.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->Control().MonthTitleRect().center());
    EXPECT_EQ(view->ShownMonth(), CalDate(2007, 12, 1));
    EXPECT_EQ(view->Control().Selected(), view->Control().Grid().IndexOf(CalDate(2007, 12, 20)));
}

TEST_F(ViewCalendarTest, KeysAndTheWheelMoveTheSelectionAndTheMonth)
{
    auto view = MakeView();
    auto selected = [&] { return view->Control().Grid().DateAt(view->Control().Selected()); };
    // With nothing selected, Right starts from today: 20 December moves to the 21st.
    QTest::keyClick(view.get(), Qt::Key_Right); // from today
    EXPECT_EQ(selected(), CalDate(2007, 12, 21));
    // Two steps down add 14 days, from 21 December to 4 January 2008, and the view follows into
    // January.
    QTest::keyClick(view.get(), Qt::Key_Down);
    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(selected(), CalDate(2008, 1, 4));
    EXPECT_EQ(view->ShownMonth(), CalDate(2008, 1, 1));
    // PageUp goes back one month and keeps the day number: 4 January becomes 4 December.
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    EXPECT_EQ(selected(), CalDate(2007, 12, 4));
    // Up takes 7 days (27 November) and Left 1 more (26 November); the view follows into November.
    QTest::keyClick(view.get(), Qt::Key_Up);
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(selected(), CalDate(2007, 11, 26));
    EXPECT_EQ(view->ShownMonth(), CalDate(2007, 11, 1));
    // Home selects today again, which shows December once more.
    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_EQ(selected(), CalDate(2007, 12, 20));

    // Enter opens the selected day's note.
    CalDate opened;
    m_prompter.dialogScript = [&opened](QDialog& dialog) {
        opened = dynamic_cast<EditNotesDialog&>(dialog).Day();
        return static_cast<int>(QDialog::Rejected);
    };
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(opened, CalDate(2007, 12, 20));

    // An angle delta of -120 on the y axis is one wheel notch down, which shows the next month,
    // from December 2007 to January 2008.
    QWheelEvent down(QPointF(500, 300), view->mapToGlobal(QPointF(500, 300)), {}, {0, -120},
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &down);
    EXPECT_EQ(view->ShownMonth(), CalDate(2008, 1, 1));
}

TEST_F(ViewCalendarTest, ReminderPopupFollowsTheFontSettingAndCutsLongLists)
{
    // Twenty reminders on 21 December, at 8:10 through 8:29.
    for (int i = 0; i < 20; ++i)
        AddReminder("12212007", 8, 10 + i, "call " + std::to_string(i + 1));
    auto view = MakeView();
    const int index = view->Control().Grid().IndexOf(CalDate(2007, 12, 21));
    // The corner point is 10 pixels in from the cell's left and top edges, since the centre is 70
    // and 50 pixels from them.
    const QPoint corner = CellCenter(index) - QPoint(60, 40);

    // A font setting of 9 gives a popup of 10 points.
    Objects().settings.SetInt("Calendar", "PopupFontSize", 9);
    view->ShowPopupAt(corner);
    ASSERT_TRUE(view->Control().PopupVisible());
    EXPECT_EQ(view->Control().PopupPoints(), 10);
    const QStringList lines = view->Control().PopupText().split('\n');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.first(), QStringLiteral("Reminders for December 21, 2007"));
    EXPECT_EQ(lines.at(15), QString::fromStdString(TimeText(8, 24) + " - call 15"));
    EXPECT_EQ(lines.last(), QStringLiteral("..."));
    const QRect box = view->Control().PopupRect();
    // The popup's left edge is placed 16 pixels right of the point and kept at least 5 pixels
    // above the view's bottom.
    EXPECT_EQ(box.left(), corner.x() + 16);
    EXPECT_LE(box.bottom(), view->height() - 5);

    // Moving the mouse hides it; off the corner, or with the size 0, none shows. The move goes
    // to the window, as a window system reports it (Wayland lets no program move the pointer).
    QTest::mouseMove(view->window()->windowHandle(),
                     view->mapTo(view->window(), corner + QPoint(1, 1)));
    // The popup closes as soon as the mouse moves.
    EXPECT_FALSE(view->Control().PopupVisible());
    // At the cell's centre, away from the corner, no popup opens.
    view->ShowPopupAt(CellCenter(index));
    EXPECT_FALSE(view->Control().PopupVisible());
    // Size 0 turns the popup off.
    Objects().settings.SetInt("Calendar", "PopupFontSize", 0);
    view->ShowPopupAt(corner);
    EXPECT_FALSE(view->Control().PopupVisible());
}

TEST_F(ViewCalendarTest, HidingRemindersKeepsTheirMarks)
{
    AddReminder("12212007", 9, 0, "dentist");
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2007, 12, 21), "buy milk"), 1);
    auto view = MakeView();
    const int index = view->Control().Grid().IndexOf(CalDate(2007, 12, 21));
    const QColor tick = QColor(0, 0, 255); // the default theme's reminder mark
    // The mark pixel is 3 pixels in from the cell's top-left corner.
    const QPoint markPixel = CellCenter(index) - QPoint(70 - 3, 50 - 3);

    // The note comes first, then each reminder as its time, " - " and its text.
    EXPECT_EQ(view->Control().CellLines(index, view->size()),
              (std::vector<std::string>{"buy milk", TimeText(9, 0) + " - dentist"}));
    EXPECT_EQ(view->grab().toImage().pixelColor(markPixel), tick);

    // Hiding reminders takes their lines out of the cell but keeps the mark; the choice is stored
    // as Reminders = 0.
    test::Trigger(*view, "toggleReminders");
    EXPECT_EQ(view->Control().CellLines(index, view->size()),
              (std::vector<std::string>{"buy milk"}));
    EXPECT_EQ(view->grab().toImage().pixelColor(markPixel), tick);
    // The default of 1 here means a stored 0 is really written.
    EXPECT_EQ(Objects().settings.GetInt("Calendar", "Reminders", 1), 0);
    std::unique_ptr<QMenu> menu = view->PrepareContextMenu(CellCenter(index));
    EXPECT_FALSE(MenuAction(*menu, "toggleReminders")->isChecked());
    EXPECT_TRUE(MenuAction(*menu, "toggleForecasts")->isChecked());

    // A new view reads the stored flag.
    EXPECT_FALSE(ViewCalendar(Objects()).Control().ShowReminders());
}

TEST_F(ViewCalendarTest, SteppingPastTheYearEndStoresOnlyTheDayShownAtOk)
{
    auto view = MakeView();
    ScriptNotes([](EditNotesDialog& dialog) {
        // The dialog opens on the day passed to EditNote below.
        EXPECT_EQ(dialog.findChild<QLabel*>("fullDate")->text(),
                  QStringLiteral("Monday, December 31, 2007"));
        NoteEdit(dialog)->setPlainText("typed for the 31st");
        // Stepping to the next day drops the text typed for the 31st, and the field is empty for 1
        // January.
        QTest::mouseClick(dialog.findChild<QPushButton*>("nextDay"), Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<QLabel*>("fullDate")->text(),
                  QStringLiteral("Tuesday, January 01, 2008"));
        EXPECT_EQ(NoteEdit(dialog)->toPlainText(), QString());
        NoteEdit(dialog)->setPlainText("Happy new year");
        PressOk(dialog);
    });
    bool told = false;
    // Each notification overwrites told, so it ends true only if the last one was for 1 January.
    QObject::connect(&Objects().storeSignals, &StoreSignals::notesChanged,
                     [&](const CalDate& day, bool) { told = day == CalDate(2008, 1, 1); });
    EXPECT_TRUE(view->EditNote(CalDate(2007, 12, 31)));
    EXPECT_TRUE(told);
    EXPECT_EQ(StoredNote(CalDate(2007, 12, 31)), "");
    EXPECT_EQ(StoredNote(CalDate(2008, 1, 1)), "Happy new year");
    // Cell 36, the 31st, shows no lines.
    EXPECT_EQ(view->Control().CellLines(36, view->size()).size(), 0u);

    // Back at the 31st nothing was kept of the text typed there.
    ScriptNotes([](EditNotesDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("previousDay"), Qt::LeftButton);
        EXPECT_EQ(NoteEdit(dialog)->toPlainText(), QString());
        dialog.reject();
    });
    // EditNote gives false when the dialog is rejected; stepping back from 1 January shows the
    // 31st still empty.
    EXPECT_FALSE(view->EditNote(CalDate(2008, 1, 1)));
}

TEST_F(ViewCalendarTest, ClearingTheTextRemovesTheNoteAndGreysClearNote)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2007, 12, 24), "wrap presents"), 1);
    auto view = MakeView();
    const int index = view->Control().Grid().IndexOf(CalDate(2007, 12, 24));
    EXPECT_EQ(view->Control().CellLines(index, view->size()),
              (std::vector<std::string>{"wrap presents"}));

    // A double click on the day opens it with its note.
    ScriptNotes([](EditNotesDialog& dialog) {
        EXPECT_EQ(NoteEdit(dialog)->toPlainText(), QStringLiteral("wrap presents"));
        NoteEdit(dialog)->clear();
        PressOk(dialog);
    });
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, CellCenter(index));
    // OK with empty text removes the stored note instead of saving an empty one.
    EXPECT_EQ(StoredNote(CalDate(2007, 12, 24)), "");
    EXPECT_TRUE(view->Control().CellLines(index, view->size()).empty());
    std::unique_ptr<QMenu> menu = view->PrepareContextMenu(CellCenter(index));
    // A menu prepared after that finds no note and greys Clear Note.
    EXPECT_FALSE(MenuAction(*menu, "clearNote")->isEnabled());
}

TEST_F(ViewCalendarTest, ANoteTheDatabaseRefusesStaysInTheDialog)
{
    auto view = MakeView();
    // With the database closed, saving the note fails.
    Objects().database.Close();
    int stillOpen = -1;
    ScriptNotes([&stillOpen](EditNotesDialog& dialog) {
        NoteEdit(dialog)->setPlainText("important");
        // The dialog is shown first, so isVisible after OK tells whether the failed save closed
        // it.
        dialog.open();
        PressOk(dialog);
        stillOpen = dialog.isVisible() ? 1 : 0;
        EXPECT_EQ(NoteEdit(dialog)->toPlainText(), QStringLiteral("important"));
        // The rejection ends the dialog, so EditNote returns false.
        dialog.reject();
    });
    EXPECT_FALSE(view->EditNote(CalDate(2007, 12, 22)));
    EXPECT_EQ(stillOpen, 1);
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    // The failure is reported once, with this message.
    EXPECT_EQ(m_prompter.asked[0].text, QStringLiteral("The note could not be saved."));
}

TEST_F(ViewCalendarTest, NotesChangedBehindTheCacheShowOnceTheCacheReadsThemAgain)
{
    auto view = MakeView();
    DbNotes table(Objects().database);
    // The row is written through the table, bypassing the cache, so the view does not know it yet.
    ASSERT_EQ(table.WriteDay(CalDate(2007, 12, 5), "written elsewhere"), 1);
    const int index = view->Control().Grid().IndexOf(CalDate(2007, 12, 5));
    EXPECT_TRUE(view->Control().CellLines(index, view->size()).empty());
    Objects().notes.Reload(); // as after an import
    // The reload's news reaches the view only once events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->Control().CellLines(index, view->size()),
              (std::vector<std::string>{"written elsewhere"}));
}

// One note repaints its own cell (and the panel when its day is selected), not the month and
// without reading the cached notes again; what else the cells show repaints the whole view.
TEST_F(ViewCalendarTest, EachStoresNewsRepaintsWhatItChanged)
{
    if (!WindowSystem::ProgramPlacesWindows())
        GTEST_SKIP() << "a Wayland compositor may have the whole window painted again";
    auto view = MakeView();
    AppContext& context = Objects();
    PaintWatcher watcher(*view);
    const MonthGrid grid = view->Control().Grid();
    const int index = grid.IndexOf(CalDate(2007, 12, 12));

    // Written behind the cache: a repaint of one day's note must not read it in.
    DbNotes table(context.database);
    // 13 December is the cell after the 12th; it stays empty below only if repainting the 12th did
    // not read the cache again.
    ASSERT_EQ(table.WriteDay(CalDate(2007, 12, 13), "written elsewhere"), 1);
    QRegion region = watcher.Repainted(
        [&] { ASSERT_EQ(context.notes.SetNote(CalDate(2007, 12, 12), "dentist"), 1); });
    // The 12th's whole cell is repainted, but not its neighbour's centre, and not the panel while
    // nothing is selected.
    EXPECT_TRUE(region.contains(CellRect(index)));
    EXPECT_FALSE(region.contains(CellCenter(index + 1)));
    EXPECT_FALSE(region.contains(view->Control().DetailPanelRect().center()));
    EXPECT_EQ(view->Control().CellLines(index, view->size()),
              (std::vector<std::string>{"dentist"}));
    EXPECT_TRUE(view->Control().CellLines(index + 1, view->size()).empty());

    // Once the 12th is selected, a new note for it repaints the whole panel as well as the cell.
    view->Control().Select(index);
    region = watcher.Repainted(
        [&] { ASSERT_EQ(context.notes.SetNote(CalDate(2007, 12, 12), "dentist at 9"), 1); });
    EXPECT_TRUE(region.contains(CellRect(index)));
    EXPECT_TRUE(region.contains(view->Control().DetailPanelRect()));

    // A day the grid does not show repaints nothing.
    region = watcher.Repainted(
        [&] { ASSERT_EQ(context.notes.SetNote(CalDate(2008, 2, 12), "far ahead"), 1); });
    EXPECT_TRUE(region.isEmpty());

    const std::pair<const char*, std::function<void()>> wholeView[] = {
        {"notes deleted", [&] { EXPECT_EQ(context.notes.DeleteRange(CalDate(), CalDate()), 1); }},
        {"notes read again", [&] { context.notes.Reload(); }},
        {"reminder added", [&] { AddReminder("12212007", 9, 0, "dentist"); }},
        {"special events read", [&] { context.specialEvents.Reload(); }},
    };
    // Each of these changes must repaint the whole view; the name marks which one failed.
    for (const auto& [name, change] : wholeView) {
        region = watcher.Repainted(change);
        EXPECT_TRUE(region.contains(view->rect())) << name;
    }
}

TEST_F(ViewCalendarTest, PrintsTheMonthOnOneLandscapePage)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2007, 12, 24), "wrap presents"), 1);
    auto view = MakeView();
    const std::string pdf = m_sandbox.Program().File("month.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // After PrintTo, the printer's layout is landscape and the month fits on one page.
    view->PrintTo(printer);

    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(bytes.starts_with("%PDF"));
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const std::string text = PdfText(bytes);
    EXPECT_NE(text.find("December"), std::string::npos) << text;
    // "presents" comes from the note "wrap presents" on the 24th, which shows that cell text
    // reaches the page.
    EXPECT_NE(text.find("presents"), std::string::npos) << text;
}

class ForecastCalendarTest : public ViewCalendarTest {
protected:
    // By the checks below, the test forecast covers 5 to 14 October 2007, so October is shown.
    ForecastCalendarTest() : ViewCalendarTest(10, 5)
    {
        // In place before the feeds are made: they read their cache files then.
        SettingsStore settings;
        CopyTestData("weather/forecast.xml", CacheFolder(settings) + "Forecast.xml");
    }

    // The texts of one paint of the view's calendar.
    static QStringList PaintedTexts(ViewCalendar& view,
                                    std::function<void(const QString&)> onText = {})
    {
        // The recorder collects texts and draws no pixels, so a paint costs little and its order
        // can be checked.
        TextRecorder recorder(view.size());
        recorder.onText = std::move(onText);
        QPainter painter(&recorder);
        view.Control().Paint(painter, view.size());
        // The painter is ended before texts are read, so every text item has been handed to the
        // recorder.
        painter.end();
        return recorder.texts;
    }

    static QStringList WithDegrees(const QStringList& texts)
    {
        // Only forecast temperatures carry the degree sign, so this picks the forecast texts.
        return texts.filter(QString(QChar(0x00B0)));
    }
};

TEST_F(ForecastCalendarTest, ForecastDaysDrawTheirIconAndMakeRoomForIt)
{
    auto view = MakeView();
    const MonthGrid grid = view->Control().Grid();
    // 5 and 14 October have a forecast, 4 and 15 do not: ten forecast days.
    EXPECT_TRUE(view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 5)), view->size()));
    EXPECT_TRUE(view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 14)), view->size()));
    EXPECT_FALSE(view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 4)), view->size()));
    EXPECT_FALSE(
        view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 15)), view->size()));
    // Small cells go without.
    EXPECT_FALSE(
        view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 5)), QSize(300, 300)));

    // Turning forecasts off removes them from every cell and stores Forecast = 0.
    test::Trigger(*view, "toggleForecasts");
    EXPECT_FALSE(view->Control().CellHasForecast(grid.IndexOf(CalDate(2007, 10, 5)), view->size()));
    EXPECT_EQ(Objects().settings.GetInt("Calendar", "Forecast", 1), 0);
}

// The worker replaces the forecast while the view paints: one paint shows one answer in every
// cell and in the panel, and the next answer shows once its arrival is announced.
TEST_F(ForecastCalendarTest, APaintShowsOneForecastAnswerWhileTheWorkerReplacesIt)
{
    auto view = MakeView();
    view->hide(); // only the paints below read the forecasts
    AppContext& context = Objects();
    view->Control().Select(view->Control().Grid().IndexOf(CalDate(2007, 10, 9)));
    const QStringList whole = PaintedTexts(*view);
    // Ten forecast days, and the selected day's forecast in the panel.
    ASSERT_GE(WithDegrees(whole).size(), 11) << whole.join('|').toStdString();

    // New weather: the forecasts are read afresh from the answer current at the next paint.
    context.weather.Changes().Announce({WeatherChange::Kind::Forecasts});
    // Processing events delivers the announcement, so the next paint reads the current answer.
    QCoreApplication::processEvents();
    bool replaced = false;
    // The feed is emptied as soon as the first forecast text is drawn. Texts equal to the full
    // paint show that this paint keeps the answer it started with.
    const QStringList painted = PaintedTexts(*view, [&](const QString& text) {
        // Once the first forecast is drawn the feed is emptied, as a new location does.
        if (!replaced && text.contains(QChar(0x00B0))) {
            context.weather.Daily().Clear();
            replaced = true;
        }
    });
    ASSERT_TRUE(replaced);
    EXPECT_EQ(painted.join('|').toStdString(), whole.join('|').toStdString());
    // Until the empty answer is announced, the view still shows the old forecast.
    EXPECT_TRUE(view->Control().CellHasForecast(view->Control().Selected(), view->size()));

    // The announcement of the empty answer takes the forecasts off.
    context.weather.Changes().Announce({WeatherChange::Kind::Forecasts});
    QCoreApplication::processEvents();
    // Once the announcement is handled, the empty answer removes the forecast from the selected
    // day, and a paint draws no temperatures.
    EXPECT_FALSE(view->Control().CellHasForecast(view->Control().Selected(), view->size()));
    EXPECT_TRUE(WithDegrees(PaintedTexts(*view)).isEmpty());
}

} // namespace
} // namespace daybrook
