// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/CalendarControl.h"

#include "base/SettingsStore.h"
#include "calendar/DayCellText.h"
#include "calendar/DaySpeech.h"
#include "calendar/ReminderPopup.h"
#include "calendar/SpecialEventList.h"
#include "gui/frame/AppContext.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/theme/TextVeil.h"
#include "gui/theme/ThemeColour.h"
#include "notes/NoteCache.h"
#include "platform/LocaleText.h"
#include "platform/Paths.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"
#include "themes/ThemeContrast.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace daybrook {

namespace {

// Fonts are sized in pixels as on a 96 dots-per-inch screen, so the layout's fixed pixel
// offsets hold on every screen and printer.
QFont PixelFont(const std::string& family, int points, int weight = QFont::Normal)
{
    // Points become pixels at 96 per 72, rounded to the nearest pixel: 9 points gives (864 + 36) /
    // 72 = 12 pixels. Zero or negative sizes still give 1 pixel.
    QFont font(QString::fromStdString(family));
    font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QRect ToQRect(const CalRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Path, size and modification time of an image file; empty when there is no such file.
QString ImageKey(const std::string& path)
{
    if (path.empty())
        return {};
    const QFileInfo file(Q(path));
    if (!file.isFile())
        return {};
    // The key changes when the file's path, size or modification time changes. That lets
    // ApplyTheme skip rereading a picture that has not changed.
    return file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.size()) +
           QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
}

// The picture file's bytes when they hold a picture Qt can read (its header is looked at, the
// pixels are not decoded); empty otherwise.
QByteArray ReadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The whole file is kept in memory. A QImageReader on a buffer over those bytes checks only
    // the format and size, and DecodePicture decodes the pixels later.
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // A file Qt does not recognise, or whose header gives no valid size, yields empty bytes. The
    // rest of the code treats empty bytes as no picture.
    return reader.canRead() && reader.size().isValid() ? bytes : QByteArray();
}

QImage DecodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QImage image;
    image.loadFromData(bytes);
    return image;
}

// A text from a weather answer, in the plain form the forecast lines show.
QString WeatherQ(const std::string& text)
{
    return QString::fromStdString(WeatherPlainText(text));
}

DayCellText::Measure MeasureWith(const QFontMetrics& metrics)
{
    // The lambda holds metrics by reference, so the Measure must not outlive that QFontMetrics.
    // Both callers use it within the statement that made it.
    return [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
}

} // namespace

CalendarControl::CalendarControl(AppContext& context)
    : m_settings(context.settings), m_notes(context.notes), m_reminders(context.reminders),
      m_events(context.specialEvents), m_weather(context.weather), m_theme(context.theme)
{
    // Today is taken once, here. Forecast offsets, the today frame and speech all use this stored
    // date.
    m_today = CalDate::Today();
    m_showForecasts = m_settings.Get(setting::kCalendarForecast);
    m_showReminders = m_settings.Get(setting::kCalendarReminders);
    m_firstWeekday = ChosenFirstWeekday(m_settings);
    // SetMonth runs before ApplyTheme, so the month's notes are loaded first. The caches that
    // ApplyTheme drops are rebuilt on the next paint.
    SetMonth(m_today.Year(), m_today.Month());
    ApplyTheme();
}

void CalendarControl::SetMonth(int year, int month)
{
    m_year = year;
    m_month = month;
    // The note cache is reloaded only when it holds another month, so setting the same month again
    // does no new load.
    if (m_notes.ShownYear() != year || m_notes.ShownMonth() != month)
        m_notes.LoadMonths(year, month);
    // The background holds nothing of the month: a theme of the month's own drops it when
    // applied.
}

void CalendarControl::ApplyTheme()
{
    const ThemeFields& f = m_theme.Fields();
    const QString imageKey = ImageKey(f.calendarImage);
    // The picture is reread when its key changes, and also whenever the key is empty. An empty key
    // therefore always clears m_imageFile.
    if (imageKey != m_imageKey || imageKey.isEmpty()) {
        m_imageFile = imageKey.isEmpty() ? QByteArray() : ReadPicture(Q(f.calendarImage));
        // The key is kept only when the bytes held a readable picture. An unreadable file leaves
        // the key empty, so the next ApplyTheme tries the file again.
        m_imageKey = m_imageFile.isEmpty() ? QString() : imageKey;
    }
    m_headerPart = QRect(f.headerStartX, f.headerStartY, f.headerWidth, f.headerHeight);
    m_headerBlend = f.headerBlend;
    // This invalid QColor is the fallback for every theme colour. The paint steps below skip any
    // item whose colour is not valid.
    const QColor none; // an item the theme does not draw
    m_headerBack = ToQColor(f.headerBackColor, none);
    m_monthColor = ToQColor(f.monthColor, none);
    m_yearColor = ToQColor(f.yearColor, none);
    m_miniColor = ToQColor(f.miniColor, none);
    m_miniDaysColor = ToQColor(f.miniDaysColor, none);
    m_dowBack = ToQColor(f.dowBackColor, none);
    m_dowText = ToQColor(f.dowTextColor, none);
    m_bodyBack = ToQColor(f.bodyBackColor, none);
    m_gridColor = ToQColor(f.gridColor, none);
    m_curMonthColor = ToQColor(f.curMonthColor, none);
    m_nonMonthColor = ToQColor(f.nonMonthColor, none);
    m_notesColor = ToQColor(f.notesColor, none);
    m_remindTickColor = ToQColor(f.remindTickColor, none);
    m_todayColor = ToQColor(f.hiliteTodayColor, none);
    m_selectColor = ToQColor(f.hiliteSelectColor, none);
    m_eventsColor = ToQColor(f.eventsColor, none);
    m_forecastColor = ToQColor(f.forecastColor, none);
    m_notesDateColor = ToQColor(f.notesDateColor, none);
    m_notesSepColor = ToQColor(f.notesSepColor, none);
    m_notesWxColor = ToQColor(f.notesWxColor, none);
    m_monthFont = PixelFont(f.monthFont, f.monthSize);
    m_yearFont = PixelFont(f.yearFont, f.yearSize);
    m_miniFont = PixelFont(f.miniFont, f.miniSize);
    m_eventsFont = PixelFont(f.eventsFont, f.eventsSize);
    m_forecastFont = PixelFont(f.forecastFont, f.forecastSize);
    m_dayFont = PixelFont("Arial", 10, QFont::Bold);
    m_notesFont = PixelFont("Arial", 10);
    // Every cache is dropped so nothing built for the old theme is reused. Each one is rebuilt on
    // demand during the next paint.
    m_icons.clear();
    DropForecasts();
    m_noteWidths.clear();
    DropBackground();
}

// --- the day's data ----------------------------------------------------------------------------

std::string CalendarControl::NoteFor(const CalDate& day) const
{
    return m_notes.Note(day);
}

std::vector<std::string> CalendarControl::ReminderLinesFor(const CalDate& day,
                                                           std::size_t limit) const
{
    std::vector<std::string> lines;
    m_reminders.RemindersOnDay(day, lines, limit);
    return lines;
}

bool CalendarControl::HasRemindersOn(const CalDate& day) const
{
    return m_reminders.HasRemindersOn(day);
}

std::string CalendarControl::EventFor(const CalDate& day) const
{
    return m_events.EventTextFor(day);
}

std::string CalendarControl::SpeechFor(int index) const
{
    DaySpeech speech;
    speech.day = Grid().DateAt(index);
    speech.today = speech.day == m_today;
    // The day's own event, then every event of the account's calendars, as the cell shows them;
    // a subscribed calendar's where the cell shows one.
    speech.event = EventFor(speech.day);
    // A static empty list lets the loop run over nothing when there are no account events. It also
    // gives both branches of the conditional the same lasting type.
    static const std::vector<SubscribedEvent> none;
    const SubscribedDays* account = m_events.AccountEvents();
    for (const SubscribedEvent& event : account ? account->On(speech.day) : none)
        speech.event += (speech.event.empty() ? "" : ", ") + event.text;
    const SubscribedEvent* subscribed = m_events.SubscribedEventFor(speech.day);
    // The subscribed calendar's event is spoken only when neither the day's own event nor any
    // account event gave text.
    if (speech.event.empty() && subscribed)
        speech.event = subscribed->text;
    speech.note = NoteFor(speech.day);
    speech.reminders = ReminderLinesFor(speech.day);
    // The panel shows the forecast whatever the cells show, and so is it said.
    if (const std::optional<Forecast>& forecast = ForecastFor(speech.day)) {
        speech.condition = forecast->condition.toStdString();
        speech.highLow = forecast->highLow.toStdString();
    }
    return speech.Text();
}

void CalendarControl::DropForecasts()
{
    m_forecastAnswer.reset();
    m_forecasts.clear();
}

const DailyForecast::Reading& CalendarControl::ForecastAnswer() const
{
    // The daily answer is read once and kept until DropForecasts. It is mutable so const readers
    // such as ForecastFor can fill it.
    if (!m_forecastAnswer)
        m_forecastAnswer.emplace(m_weather.Daily().Read());
    return *m_forecastAnswer;
}

const std::optional<CalendarControl::Forecast>&
CalendarControl::ForecastFor(const CalDate& day) const
{
    // Each text is read from the parsed answer on demand; a repaint asks for the same days
    // again and again, so they are kept until the weather or the day changes.
    const int key = day.Year() * 10000 + day.Month() * 100 + day.Day();
    // Days are keyed by year * 10000 + month * 100 + day, which is distinct for every date. For
    // example, year 5, month 3, day 14 gives 50314.
    const auto found = m_forecasts.find(key);
    if (found != m_forecasts.end())
        return found->second;
    // The slot is made before the answer is read. A day with no forecast is therefore cached as
    // empty too, and is not looked up again.
    std::optional<Forecast>& slot = m_forecasts[key];
    const DailyForecast::Reading& daily = ForecastAnswer();
    // A negative offset, or one the answer has no entry for, leaves the slot empty, and the day
    // shows no forecast.
    const int offset = day.DaysBetween(m_today);
    if (offset < 0 || !daily.Has(offset))
        return slot;
    Forecast& forecast = slot.emplace();
    forecast.icon = Q(daily.Icon(offset));
    forecast.highLow = WeatherQ(daily.HighLow(offset, false));
    forecast.condition = WeatherQ(daily.Condition(offset));
    forecast.precipitation = WeatherQ(daily.Precipitation(offset));
    forecast.wind = WeatherQ(daily.Wind(offset, false));
    forecast.humidity = WeatherQ(daily.Humidity(offset));
    forecast.sun = WeatherQ(daily.SunTimes(offset));
    return slot;
}

int CalendarControl::NoteTextWidth(std::string_view text) const
{
    // A crude size bound: past 20000 distinct strings the whole cache is emptied at once, rather
    // than evicting entries one by one.
    if (m_noteWidths.size() > 20000)
        m_noteWidths.clear();
    // try_emplace inserts a zero placeholder only for text not yet seen. The width is then
    // measured once with the notes font and reused.
    const auto [found, added] = m_noteWidths.try_emplace(std::string(text), 0);
    if (added) {
        found->second = QFontMetrics(m_notesFont)
                            .horizontalAdvance(QString::fromUtf8(
                                text.data(), static_cast<qsizetype>(text.size())));
    }
    return found->second;
}

const QPixmap& CalendarControl::WeatherIcon(const QString& name, qreal ratio)
{
    // Above one device pixel per point the 64-pixel picture is drawn in the 32-point place, so
    // the icon keeps its detail instead of being blown up.
    const bool sharp = ratio > 1.0;
    // The "@64" suffix keeps the sharp and the normal picture of the same icon apart in the cache.
    const QString key = sharp ? name + QStringLiteral("@64") : name;
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        const QString folder = Q(ProgramFolder()) + QStringLiteral("/Images/");
        QPixmap icon;
        // The 64-pixel file gets a pixel ratio of its width over kWeatherIconSize, so it draws in
        // that many logical pixels; 64 over 32 gives 2. If it cannot be loaded, the 32-pixel file
        // is used.
        if (sharp && icon.load(folder + QStringLiteral("Icons64/") + name + QStringLiteral(".gif")))
            icon.setDevicePixelRatio(icon.width() / static_cast<qreal>(kWeatherIconSize));
        else
            icon.load(folder + QStringLiteral("Icons32/") + name + QStringLiteral(".gif"));
        // A failed load still caches a null pixmap, so a missing file is not retried on every
        // paint. PaintCell skips null icons.
        found = m_icons.insert(key, icon);
    }
    return *found;
}

// --- painting ----------------------------------------------------------------------------------

void CalendarControl::Paint(QPainter& painter, const QSize& size)
{
    // The layout is built from the size given on each call. All positions below follow from that
    // size, not from the widget.
    const MonthLayout layout({0, 0, size.width(), size.height()});
    const MonthGrid grid = Grid();
    // The drawing order matters. It runs background, header, grid lines, today and selection
    // frames, cells, day names, panel, and last the pop-up, which lies over everything.
    PaintBackground(painter, size);
    PaintHeader(painter, layout);
    PaintGridLines(painter, layout);

    // A negative IndexOf means today is not among the shown cells, and then no today frame is
    // drawn.
    const int todayIndex = grid.IndexOf(m_today);
    if (todayIndex >= 0 && m_todayColor.isValid()) {
        painter.setPen(QPen(m_todayColor, 1));
        painter.setBrush(Qt::NoBrush);
        // The -1 adjustment keeps the one-pixel outline inside the cell. Otherwise drawRect would
        // reach one pixel into the next cell.
        painter.drawRect(ToQRect(layout.Cell(todayIndex)).adjusted(0, 0, -1, -1));
    }
    if (m_selected >= 0 && m_selected < MonthGrid::kCells && m_selectColor.isValid()) {
        painter.setPen(QPen(m_selectColor, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ToQRect(layout.Cell(m_selected)).adjusted(0, 0, -1, -1));
    }

    // One date is stepped a day at a time from the grid's first cell, so index and day stay
    // matched through the loop.
    CalDate day = grid.First();
    for (int index = 0; index < MonthGrid::kCells; ++index, day.NextDay())
        PaintCell(painter, layout, grid, index, day);

    PaintDaysOfWeek(painter, layout);
    PaintDetailPanel(painter, layout, grid);
    if (m_popupVisible)
        PaintPopup(painter);
}

void CalendarControl::PaintBackground(QPainter& painter, const QSize& size)
{
    // The background is kept at the device's resolution: on a screen of two pixels per point
    // it is made at twice the size, not blown up from a small one.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The cached pixmap is rebuilt only when it is null, or when the paint size or the device
    // pixel ratio has changed.
    if (m_background.isNull() || m_backgroundSize != size ||
        m_background.devicePixelRatio() != ratio) {
        m_backgroundSize = size;
        // The physical size is the logical size times the ratio. At 2.0, an 800x600 paint gives a
        // 1600x1200 pixmap that still draws as 800x600.
        m_background = QPixmap((QSizeF(size) * ratio).toSize());
        m_background.setDevicePixelRatio(ratio);
        // A theme without picture or body colour is drawn light on dark, as its defaults are.
        m_background.fill(Qt::black);
        QPainter back(&m_background);
        const QImage image = DecodePicture(m_imageFile);
        if (!image.isNull())
            back.drawImage(QRect(QPoint(0, 0), size), image);
        else if (m_bodyBack.isValid())
            back.fillRect(QRect(QPoint(0, 0), size), m_bodyBack);
        // The header's fill and blended picture depend on nothing but the size and the
        // theme either: they are kept with the background.
        const QRect header = ToQRect(MonthLayout({0, 0, size.width(), size.height()}).Header());
        if (m_headerBack.isValid())
            back.fillRect(header, m_headerBack);
        if (!image.isNull() && m_headerPart.width() > 0 && m_headerPart.height() > 0) {
            // headerBlend is taken over 255 as an opacity, so 128 draws the picture's header part
            // at about half strength over the header fill.
            back.setOpacity(m_headerBlend / 255.0);
            back.drawImage(header, image, m_headerPart);
        }
        back.end();
        // A 32-bit copy of the finished background is kept. VeilBehind reads the pixels behind
        // each header text from it.
        m_backgroundPixels = m_background.toImage().convertToFormat(QImage::Format_RGB32);
    }
    painter.drawPixmap(0, 0, m_background);
}

void CalendarControl::PaintHeader(QPainter& painter, const MonthLayout& layout)
{
    const QRect header = ToQRect(layout.Header());
    // The list of header texts is refilled on every paint, through DrawHeaderText.
    m_headerTexts.clear();

    const CalDate shown(m_year, m_month, 1);
    const QString monthName = LocalMonthName(shown.Month());
    QFontMetrics monthMetrics(m_monthFont);
    const int monthWidth = monthMetrics.horizontalAdvance(monthName);
    // The month name is centred across the header width at the header's top. Its box is kept in
    // m_monthRect.
    m_monthRect = QRect(header.left() + (header.width() - monthWidth) / 2, header.top(), monthWidth,
                        monthMetrics.height());
    painter.setFont(m_monthFont);
    if (m_monthColor.isValid()) {
        VeilBehind(painter, m_monthRect, {m_monthColor}, kLargeTextContrast);
        painter.setPen(m_monthColor);
        DrawHeaderText(painter, m_monthRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       monthName, kLargeTextContrast);
    }

    const QString year = Q(FormatDateText("%Y", m_year, m_month, 1));
    QFontMetrics yearMetrics(m_yearFont);
    const int yearWidth = yearMetrics.horizontalAdvance(year);
    // The year is centred the same way, 50 pixels below the header's top.
    m_yearRect = QRect(header.left() + (header.width() - yearWidth) / 2, header.top() + 50,
                       yearWidth, yearMetrics.height());
    painter.setFont(m_yearFont);
    if (m_yearColor.isValid()) {
        VeilBehind(painter, m_yearRect, {m_yearColor}, kLargeTextContrast);
        painter.setPen(m_yearColor);
        DrawHeaderText(painter, m_yearRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, year,
                       kLargeTextContrast);
    }

    int prevYear = m_year, prevMonth = m_month;
    // The two mini months show the months just before and just after the shown one.
    MonthGrid::StepMonth(prevYear, prevMonth, -1);
    int nextYear = m_year, nextMonth = m_month;
    MonthGrid::StepMonth(nextYear, nextMonth, 1);
    PaintMiniMonth(painter, layout.LeftMiniMonth(), prevYear, prevMonth);
    PaintMiniMonth(painter, layout.RightMiniMonth(), nextYear, nextMonth);
}

void CalendarControl::PaintMiniMonth(QPainter& painter, const CalRect& box, int year, int month)
{
    painter.setFont(m_miniFont);
    const QRect area = ToQRect(box);
    // The veil covers the weeks drawn: a month of six weeks runs below the box.
    const MonthGrid grid(year, month, m_firstWeekday);
    // weeks ends as the row of the month's last cell plus one. If that last day sits in cell 33,
    // weeks = 33 / 7 + 1 = 5.
    int weeks = 0;
    CalDate day = grid.First();
    for (int index = 0; index < 42; ++index, day.NextDay()) {
        if (day.Month() == month)
            weeks = index / 7 + 1;
    }
    // The veil covers the title row and the week rows, each 13 pixels high; 5 weeks give 13 * 6 =
    // 78 pixels.
    VeilBehind(painter, QRect(area.left(), area.top(), area.width(), 13 * (weeks + 1)),
               {m_miniColor, m_miniDaysColor}, kTextContrast);
    if (m_miniColor.isValid()) {
        painter.setPen(m_miniColor);
        DrawHeaderText(painter, QRect(area.left(), area.top(), area.width(), 13),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, LocalMonthName(month),
                       kTextContrast);
    }
    if (!m_miniDaysColor.isValid())
        return;
    painter.setPen(m_miniDaysColor);
    // The box is split into seven equal columns. Any remainder of the width is left empty at the
    // right.
    const int columnWidth = area.width() / 7;
    day = grid.First();
    for (int index = 0; index < 42; ++index, day.NextDay()) {
        if (day.Month() != month)
            continue;
        // Row 0 holds the month title, so the day at grid index i sits on row i / 7 + 1.
        const QRect cell(area.left() + (index % 7) * columnWidth, area.top() + 13 * (index / 7 + 1),
                         columnWidth, 13);
        DrawHeaderText(painter, cell, Qt::AlignCenter | Qt::TextDontClip,
                       QString::number(day.Day()), kTextContrast);
    }
}

// Themes without a picture, or a paint before the first background was made, get no veil at all.
void CalendarControl::VeilBehind(QPainter& painter, const QRect& box,
                                 std::initializer_list<QColor> colors, double floor)
{
    // The header's picture may be light where its text is light (clouds behind a white title):
    // the veil gives the text back what the picture took, and nothing where it took nothing.
    if (m_imageFile.isEmpty() || m_backgroundPixels.isNull())
        return;
    // The veil reaches 3 pixels past the text at each side and 1 pixel above and below, with
    // rounded corners.
    const QRect area = box.adjusted(-3, -1, 3, 1);
    const qreal ratio = m_background.devicePixelRatio();
    // The area is scaled into the background's device pixels, because m_backgroundPixels is stored
    // at that resolution.
    const QRect pixels((QRectF(area).topLeft() * ratio).toPoint(),
                       (QSizeF(area.size()) * ratio).toSize());
    const QColor veil = TextVeil(m_backgroundPixels, pixels, colors, m_headerBack, floor);
    // An invalid colour from TextVeil means no veil is drawn for this box.
    if (!veil.isValid())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(veil);
    painter.drawRoundedRect(area, 4, 4);
    painter.restore();
}

void CalendarControl::DrawHeaderText(QPainter& painter, const QRect& box, int flags,
                                     const QString& text, double floor)
{
    painter.drawText(box, flags, text);
    // Each header text drawn is recorded with its box, font, pen colour, flags and contrast floor
    // in m_headerTexts.
    m_headerTexts.push_back({box, text, painter.font(), painter.pen().color(), flags, floor});
}

void CalendarControl::PaintGridLines(QPainter& painter, const MonthLayout& layout)
{
    if (!m_gridColor.isValid())
        return;
    painter.setPen(QPen(m_gridColor, 2, Qt::SolidLine, Qt::FlatCap));
    const CalRect& g = layout.Grid();
    // Horizontal lines sit at the tops of rows 1 to 5 (cells 7, 14, ..., 35) and are inset 5
    // pixels at each end.
    for (int row = 1; row <= 5; ++row) {
        const int y = layout.Cell(7 * row).top;
        painter.drawLine(g.left + 5, y, g.right - 5, y);
    }
    // Columns 1 and 2 run down to the grid's bottom. Columns 3 to 6 stop at panelTop, the top of
    // the sixth row.
    const int panelTop = layout.Cell(35).top;
    for (int column = 1; column <= 6; ++column) {
        const int x = layout.Cell(column).left;
        painter.drawLine(x, g.top + 5, x, column <= 2 ? g.bottom - 5 : panelTop);
    }
}

void CalendarControl::PaintCell(QPainter& painter, const MonthLayout& layout, const MonthGrid& grid,
                                int index, const CalDate& day)
{
    const CalRect cell = layout.Cell(index);

    if (m_remindTickColor.isValid() && HasRemindersOn(day)) {
        // The reminder tick is a filled triangle in the cell's top-left corner, with two sides of
        // 10 pixels.
        const QPoint tick[3] = {QPoint(cell.left + 11, cell.top + 1),
                                QPoint(cell.left + 1, cell.top + 1),
                                QPoint(cell.left + 1, cell.top + 11)};
        painter.setPen(m_remindTickColor);
        painter.setBrush(m_remindTickColor);
        painter.drawPolygon(tick, 3);
        painter.setBrush(Qt::NoBrush);
    }

    // Days that belong to the neighbouring months are drawn in the non-month colour.
    const QColor& numberColor = grid.InShownMonth(index) ? m_curMonthColor : m_nonMonthColor;
    if (numberColor.isValid()) {
        painter.setFont(m_dayFont);
        painter.setPen(numberColor);
        painter.drawText(ToQRect(MonthLayout::NumberBox(cell)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::number(day.Day()));
    }

    bool forecastDrawn = false;
    if (m_showForecasts && MonthLayout::ForecastFits(cell)) {
        if (const std::optional<Forecast>& forecast = ForecastFor(day)) {
            forecastDrawn = true;
            const int iconLeft = MonthLayout::ForecastIconLeft(cell);
            const int iconTop = MonthLayout::ForecastIconTop(cell);
            const QPixmap& icon =
                WeatherIcon(forecast->icon, painter.device()->devicePixelRatioF());
            if (!icon.isNull())
                painter.drawPixmap(iconLeft, iconTop, icon);
            QFontMetrics metrics(m_forecastFont);
            const QRect text(cell.left, iconTop - metrics.height(), cell.Width() - 3,
                             metrics.height());
            // The high/low line sits just above the icon. It is dropped when it would start within
            // 20 pixels of the cell's top.
            if (m_forecastColor.isValid() && text.top() >= cell.top + 20) {
                painter.setFont(m_forecastFont);
                painter.setPen(m_forecastColor);
                painter.drawText(text, Qt::AlignRight | Qt::AlignTop, forecast->highLow);
            }
        }
    }

    // Room for the forecast is left only when one was drawn. CellHasForecast tests the same three
    // conditions, so hit tests and CellLines see the same text box.
    const CalRect box = MonthLayout::TextBox(cell, forecastDrawn);
    const QFontMetrics metrics(m_notesFont);
    // Account events come first, one per line, and the note and reminder lines fill the room left
    // below them.
    const std::vector<const SubscribedEvent*> listed = ListedEvents(day, box);
    painter.setFont(m_notesFont);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Each in its calendar's colour, cut to the cell's width.
        painter.setPen(QColor::fromRgb(listed[i]->rgb));
        const int y = box.top + static_cast<int>(i) * metrics.height();
        painter.drawText(QPoint(box.left, y + metrics.ascent()),
                         metrics.elidedText(Q(listed[i]->text), Qt::ElideRight, box.Width()));
    }
    // BelowListed moves the box's top below the listed events, but never past its bottom.
    const std::vector<std::string> lines =
        TextBoxLines(day, BelowListed(box, listed.size(), metrics.height()));
    if (!lines.empty() && m_notesColor.isValid()) {
        painter.setFont(m_notesFont);
        painter.setPen(m_notesColor);
        int y = BelowListed(box, listed.size(), metrics.height()).top;
        for (const std::string& line : lines) {
            painter.drawText(QPoint(box.left, y + metrics.ascent()), Q(line));
            y += metrics.height();
        }
    }

    if (m_eventsColor.isValid()) {
        const std::string event = EventFor(day);
        // A subscribed calendar's event shows, in its own colour, where the user has none.
        const SubscribedEvent* subscribed =
            event.empty() ? m_events.SubscribedEventFor(day) : nullptr;
        if (!event.empty() || subscribed) {
            painter.setFont(m_eventsFont);
            painter.setPen(subscribed ? QColor::fromRgb(subscribed->rgb) : m_eventsColor);
            painter.drawText(ToQRect(MonthLayout::EventBox(cell)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             Q(subscribed ? subscribed->text : event));
        }
    }
}

void CalendarControl::PaintDaysOfWeek(QPainter& painter, const MonthLayout& layout)
{
    const QRect row = ToQRect(layout.DayOfWeekRow());
    if (m_dowBack.isValid())
        painter.fillRect(row, m_dowBack);
    if (!m_dowText.isValid())
        return;
    painter.setFont(m_notesFont);
    painter.setPen(m_dowText);
    QFontMetrics metrics(m_notesFont);
    // Full day names are used when a cell is wide enough for "Wednesday" in the notes font.
    const bool full = MonthLayout::UseFullDayNames(
        metrics.horizontalAdvance(QStringLiteral("Wednesday")), layout.CellWidth());
    for (int column = 0; column < 7; ++column) {
        // Column 0 shows the chosen first weekday, and the modulo wraps the rest. With a first
        // weekday of 3, column 5 names day (3 + 5) % 7 = 1.
        const QString name = LocalDayName((m_firstWeekday + column) % 7, full);
        const CalRect cell = layout.Cell(column);
        painter.drawText(QRect(cell.left, row.top(), cell.Width(), row.height()), Qt::AlignCenter,
                         name);
    }
}

void CalendarControl::PaintDetailPanel(QPainter& painter, const MonthLayout& layout,
                                       const MonthGrid& grid)
{
    const CalRect panel = layout.DetailPanel();
    m_panelRect = ToQRect(panel);
    // m_panelRect is updated even when nothing is selected, so it always matches the last paint.
    if (m_selected < 0 || m_selected >= MonthGrid::kCells || panel.Width() <= 0)
        return;
    const CalDate day = grid.DateAt(m_selected);
    const std::optional<Forecast>& forecast = ForecastFor(day);
    const int blockLeft = MonthLayout::WeatherBlockLeft(panel);
    // Without a forecast the text runs to 10 pixels from the panel's right edge. With one, it
    // stops 10 pixels before the weather block.
    const int textRight = forecast ? blockLeft - 10 : panel.right - 10;
    QFontMetrics metrics(m_notesFont);
    const int lineHeight = metrics.height();
    const int left = panel.left + 8;
    int y = panel.top + 6;

    painter.save();
    // The clip keeps long notes and names inside the panel.
    painter.setClipRect(m_panelRect);
    if (m_notesDateColor.isValid()) {
        painter.setFont(m_dayFont);
        painter.setPen(m_notesDateColor);
        painter.drawText(QRect(left, y, textRight - left, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                         LocalLongDate(day.Year(), day.Month(), day.Day()));
    }
    // The cursor steps past each line even when that line's colour is invalid. The note text
    // therefore always starts at the same height.
    y += lineHeight + 1;
    const std::string event = EventFor(day);
    const SubscribedEvent* subscribed = event.empty() ? m_events.SubscribedEventFor(day) : nullptr;
    if ((!event.empty() || subscribed) && m_eventsColor.isValid()) {
        painter.setFont(m_notesFont);
        painter.setPen(subscribed ? QColor::fromRgb(subscribed->rgb) : m_eventsColor);
        painter.drawText(QRect(left, y, textRight - left, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                         Q(subscribed ? subscribed->text : event));
    }
    y += lineHeight + 2;
    if (m_notesSepColor.isValid()) {
        painter.setPen(QPen(m_notesSepColor, 1));
        painter.drawLine(left, y, textRight, y);
    }
    y += 4;
    if (m_notesColor.isValid()) {
        painter.setFont(m_notesFont);
        painter.setPen(m_notesColor);
        // FittingLines wraps the note to the text width and keeps only the lines that fit above 4
        // pixels from the panel's bottom. Widths come from the shared cache.
        for (const std::string& line : DayCellText::FittingLines(
                 NoteFor(day), textRight - left, panel.bottom - 4 - y, lineHeight,
                 [this](std::string_view part) { return NoteTextWidth(part); })) {
            painter.drawText(QPoint(left, y + metrics.ascent()), Q(line));
            y += lineHeight;
        }
    }

    if (forecast && m_notesWxColor.isValid()) {
        const QString lines[6] = {
            forecast->condition,
            forecast->highLow,
            QCoreApplication::translate("CalendarControl", "%1 Precipitation")
                .arg(forecast->precipitation),
            QCoreApplication::translate("CalendarControl", "Wind: %1").arg(forecast->wind),
            QCoreApplication::translate("CalendarControl", "Humidity: %1").arg(forecast->humidity),
            QCoreApplication::translate("CalendarControl", "Sun: %1").arg(forecast->sun)};
        painter.setFont(m_notesFont);
        painter.setPen(m_notesWxColor);
        // The weather lines start at the panel's top, each at its fixed offset from
        // kWeatherLineOffsets, independent of the note column.
        const int top = panel.top + 6;
        const int width = panel.right - blockLeft - 4;
        const QFontMetrics lineMetrics(m_notesFont);
        for (int i = 0; i < 6; ++i) {
            painter.drawText(
                QRect(blockLeft, top + MonthLayout::kWeatherLineOffsets[i], width, lineHeight),
                Qt::AlignLeft | Qt::AlignTop,
                lineMetrics.elidedText(lines[i], Qt::ElideRight, width));
        }
    }
    painter.restore();
}

// --- the reminders pop-up ----------------------------------------------------------------------

bool CalendarControl::UpdatePopup(const QPoint& mouse, const QSize& client)
{
    // The pop-up is hidden first, so every early return below leaves it hidden.
    m_popupVisible = false;
    m_popupPoints = ReminderPopup::FontPoints(m_settings.Get(setting::kPopupFontSize));
    // A size of zero from FontPoints means the pop-up is turned off.
    if (m_popupPoints == 0)
        return false;
    const MonthLayout layout({0, 0, client.width(), client.height()});
    // Only a cell's reminder corner opens the pop-up. Anywhere else the index is negative.
    const int index = layout.ReminderCornerAt(mouse.x(), mouse.y());
    if (index < 0)
        return false;
    const CalDate day = Grid().DateAt(index);
    const std::vector<std::string> lines = ReminderLinesFor(day);
    if (lines.empty())
        return false;

    m_popupText = Q(ReminderPopup::Text(day, lines));
    const QFont font = PixelFont("MS Sans Serif", m_popupPoints);
    QFontMetrics metrics(font);
    int widest = 0;
    const QStringList textLines = m_popupText.split(QLatin1Char('\n'));
    for (const QString& line : textLines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The width is the widest unwrapped line plus 4 pixels of margin, capped at kMaxWidth. Text
    // wider than the cap is then wrapped to width - 4.
    const int width = std::min(widest + 4, ReminderPopup::kMaxWidth);
    // wrapped is the height of the text after wrapping at the capped width; 3 wrapped lines at 16
    // pixels give 48.
    const int wrapped = static_cast<int>(DayCellText::WrapAll(m_popupText.toStdString(), width - 4,
                                                              MeasureWith(metrics))
                                             .size()) *
                        metrics.height();
    // Place receives both the unwrapped and the wrapped height, the mouse point and the client
    // area as its bounds.
    const CalRect box =
        ReminderPopup::Place(mouse.x(), mouse.y(), widest, static_cast<int>(textLines.size()),
                             wrapped, {0, 0, client.width(), client.height()}, metrics.height());
    m_popupRect = ToQRect(box);
    m_popupVisible = true;
    return true;
}

void CalendarControl::PaintPopup(QPainter& painter)
{
    // A raised edge is drawn 2 pixels outside the text box: white along the top and left, grey
    // along the bottom and right.
    const QRect edge = m_popupRect.adjusted(-2, -2, 2, 2);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.fillRect(m_popupRect, Qt::white);

    const QFont font = PixelFont("MS Sans Serif", m_popupPoints);
    QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int inner = m_popupRect.width() - 4;
    // The text is wrapped again with the same font and inner width as in UpdatePopup, so the line
    // breaks match the box that was sized.
    const std::vector<std::string> lines =
        DayCellText::WrapAll(m_popupText.toStdString(), inner, MeasureWith(metrics));
    // At least one line is drawn, even when the box is shorter than a line.
    const int fitting = std::max(1, m_popupRect.height() / std::max(1, metrics.height()));
    int y = m_popupRect.top();
    for (int i = 0; i < static_cast<int>(lines.size()) && i < fitting; ++i) {
        QString line = Q(lines[static_cast<std::size_t>(i)]);
        // When lines are cut off, "..." is added to the last line that fits, and the result is
        // elided to the inner width.
        if (i == fitting - 1 && static_cast<int>(lines.size()) > fitting)
            line = metrics.elidedText(line + QStringLiteral("..."), Qt::ElideRight, inner);
        painter.drawText(QPoint(m_popupRect.left() + 2, y + metrics.ascent()), line);
        y += metrics.height();
    }
}

// --- what cells show ---------------------------------------------------------------------------

bool CalendarControl::CellHasForecast(int index, const QSize& client) const
{
    const MonthLayout layout({0, 0, client.width(), client.height()});
    // This repeats PaintCell's test for forecastDrawn, so hit tests and cell text use the same
    // text box as painting.
    return m_showForecasts && MonthLayout::ForecastFits(layout.Cell(index)) &&
           ForecastFor(Grid().DateAt(index)).has_value();
}

// Gives the lines a cell shows, in painting order: the listed account events first, then the note
// and reminder lines.
std::vector<std::string> CalendarControl::CellLines(int index, const QSize& client) const
{
    const MonthLayout layout({0, 0, client.width(), client.height()});
    const CalDate day = Grid().DateAt(index);
    const CalRect box = MonthLayout::TextBox(layout.Cell(index), CellHasForecast(index, client));
    const std::vector<const SubscribedEvent*> listed = ListedEvents(day, box);
    std::vector<std::string> lines;
    for (const SubscribedEvent* event : listed)
        lines.push_back(event->text);
    for (std::string& line :
         TextBoxLines(day, BelowListed(box, listed.size(), QFontMetrics(m_notesFont).height())))
        lines.push_back(std::move(line));
    return lines;
}

const SubscribedEvent* CalendarControl::AccountEventAt(const QPoint& pos, const QSize& client) const
{
    const MonthLayout layout({0, 0, client.width(), client.height()});
    const int index = layout.HitTest(pos.x(), pos.y());
    if (index < 0)
        return nullptr;
    const CalDate day = Grid().DateAt(index);
    const CalRect cell = layout.Cell(index);
    const CalRect eventBox = MonthLayout::EventBox(cell);
    // A point on the event line gives the subscribed event shown there, but only when it has a
    // non-zero calendarId.
    if (pos.y() >= eventBox.top && pos.y() < eventBox.bottom && pos.x() >= eventBox.left) {
        const SubscribedEvent* shown =
            EventFor(day).empty() ? m_events.SubscribedEventFor(day) : nullptr;
        return shown && shown->calendarId != 0 ? shown : nullptr;
    }
    const CalRect box = MonthLayout::TextBox(cell, CellHasForecast(index, client));
    const std::vector<const SubscribedEvent*> listed = ListedEvents(day, box);
    // Turns the point into a row of the text box. Listed events fill the first rows, so a row past
    // them, or a point above the box, hits nothing.
    const int line = (pos.y() - box.top) / QFontMetrics(m_notesFont).height();
    if (pos.y() < box.top || line >= static_cast<int>(listed.size()))
        return nullptr;
    return listed[static_cast<std::size_t>(line)];
}

std::vector<const SubscribedEvent*> CalendarControl::ListedEvents(const CalDate& day,
                                                                  const CalRect& box) const
{
    std::vector<const SubscribedEvent*> listed;
    const SubscribedDays* account = m_events.AccountEvents();
    if (!account)
        return listed;
    const SubscribedEvent* onEventLine =
        EventFor(day).empty() ? m_events.SubscribedEventFor(day) : nullptr;
    const int lineHeight = QFontMetrics(m_notesFont).height();
    // One line is held back for the note and reminders whenever the day has either, so account
    // events never take the whole box.
    std::size_t room = DayCellText::MaxLines(box.Width(), box.Height(), lineHeight);
    if (room > 0 && (!NoteFor(day).empty() || (m_showReminders && HasRemindersOn(day))))
        --room;
    for (const SubscribedEvent& event : account->On(day)) {
        if (listed.size() >= room)
            break;
        // The event already shown on the event line is skipped, so it is not listed twice.
        if (&event != onEventLine)
            listed.push_back(&event);
    }
    return listed;
}

CalRect CalendarControl::BelowListed(CalRect box, std::size_t listed, int lineHeight)
{
    // For example, top 40, two events at 14 pixels and bottom 60: top becomes min(60, 68) = 60,
    // which leaves an empty box.
    box.top = std::min(box.bottom, box.top + static_cast<int>(listed) * lineHeight);
    return box;
}

std::vector<std::string> CalendarControl::TextBoxLines(const CalDate& day, const CalRect& box) const
{
    const int lineHeight = QFontMetrics(m_notesFont).height();
    const std::size_t maxLines = DayCellText::MaxLines(box.Width(), box.Height(), lineHeight);
    // Reminder lines are fetched only up to the number the box can hold. With reminders hidden,
    // none are fetched.
    const std::string text = DayCellText::Compose(NoteFor(day),
                                                  m_showReminders ? ReminderLinesFor(day, maxLines)
                                                                  : std::vector<std::string>{},
                                                  m_showReminders);
    return DayCellText::FittingLines(text, box.Width(), box.Height(), lineHeight,
                                     [this](std::string_view part) { return NoteTextWidth(part); });
}

} // namespace daybrook
