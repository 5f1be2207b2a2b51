// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "calendar/SubscribedDays.h"
#include "weather/DailyForecast.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;

namespace daybrook {

struct AppContext;
class NoteCache;
class ReminderStore;
class SettingsStore;
class SpecialEventList;
class Theme;
class WeatherFeeds;

// The month calendar's state and drawing: the shown month, the selection, the two display
// flags, the theme's drawing objects and the reminders pop-up. The view hands it the window's
// events; printing and the benchmark paint through it too.
class CalendarControl {
public:
    // The reminders the day cells show.
    ReminderStore& Reminders() const { return m_reminders; }
    // Reads the display flags and the theme; shows today's month.
    explicit CalendarControl(AppContext& context);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    MonthGrid Grid() const { return MonthGrid(m_year, m_month, m_firstWeekday); }
    // The day the grid's weeks start on (0 = Sunday).
    int FirstWeekday() const { return m_firstWeekday; }
    void SetFirstWeekday(int weekday) { m_firstWeekday = weekday; }
    // Shows a month and makes sure the note cache holds the months around it.
    void SetMonth(int year, int month);

    int Selected() const { return m_selected; }
    void Select(int index) { m_selected = index; }
    int MenuCell() const { return m_menuCell; }
    void SetMenuCell(int index) { m_menuCell = index; }

    bool ShowForecasts() const { return m_showForecasts; }
    bool ShowReminders() const { return m_showReminders; }
    void SetShowForecasts(bool show) { m_showForecasts = show; }
    void SetShowReminders(bool show) { m_showReminders = show; }

    const CalDate& TodayDate() const { return m_today; }
    void SetToday(const CalDate& today)
    {
        m_today = today;
        DropForecasts(); // forecasts are found by their distance from today
    }

    // Reads the current theme's fonts, colours and images.
    void ApplyTheme();
    // Drops the painted background so the next paint draws it anew.
    void DropBackground() { m_background = QPixmap(); }
    // New weather arrived: the days' forecasts are read again, from the answer current then.
    void DropForecasts();

    // Draws the whole calendar for a client area of the given size.
    void Paint(QPainter& painter, const QSize& size);

    // Remembered while painting: the click areas of the titles and the detail panel.
    const QRect& YearTitleRect() const { return m_yearRect; }
    const QRect& MonthTitleRect() const { return m_monthRect; }
    const QRect& DetailPanelRect() const { return m_panelRect; }

    // A text of the header as last painted, with the contrast it must reach over the picture.
    struct HeaderText {
        QRect box;
        QString text;
        QFont font;
        QColor color;
        int flags = 0;
        double floor = 0;
    };
    const std::vector<HeaderText>& HeaderTexts() const { return m_headerTexts; }

    // The reminders pop-up for a mouse position: shown when the point is on a day's reminder
    // corner and the day has reminders; hidden otherwise. Returns whether it shows.
    bool UpdatePopup(const QPoint& mouse, const QSize& client);
    void HidePopup() { m_popupVisible = false; }
    bool PopupVisible() const { return m_popupVisible; }
    const QString& PopupText() const { return m_popupText; }
    const QRect& PopupRect() const { return m_popupRect; }
    int PopupPoints() const { return m_popupPoints; }

    // What a cell shows, as drawn: the lines of the account's events listed in its text box,
    // then the wrapped note and reminder lines that fit below them.
    std::vector<std::string> CellLines(int index, const QSize& client) const;
    // The event of the account's calendars drawn at pos (on the event line or listed in the
    // text box), or nullptr.
    const SubscribedEvent* AccountEventAt(const QPoint& pos, const QSize& client) const;
    // Whether the cell draws a forecast (a forecast for the day and a large enough cell).
    bool CellHasForecast(int index, const QSize& client) const;

    // The day's data from the stores.
    std::string NoteFor(const CalDate& day) const;
    // At most limit lines: a day cell asks only for what its text box can hold.
    std::vector<std::string> ReminderLinesFor(const CalDate& day,
                                              std::size_t limit = SIZE_MAX) const;
    bool HasRemindersOn(const CalDate& day) const;
    std::string EventFor(const CalDate& day) const;
    // What a screen reader says for the cell: the date, today, the special event, the note's
    // first line, every reminder and the forecast, from the data the cell and the panel draw.
    std::string SpeechFor(int index) const;

private:
    struct Forecast {
        QString icon;
        QString highLow;
        QString condition;
        QString precipitation;
        QString wind;
        QString humidity;
        QString sun;
    };
    const std::optional<Forecast>& ForecastFor(const CalDate& day) const;
    // The forecast answer every shown day is read from; see m_forecastAnswer.
    const DailyForecast::Reading& ForecastAnswer() const;
    // Text widths in the notes font, each text measured once.
    int NoteTextWidth(std::string_view text) const;
    // The day's note and reminder lines wrapped to the cell's text box, as many as fit; only as
    // many reminders are read as the box could show.
    std::vector<std::string> TextBoxLines(const CalDate& day, const CalRect& box) const;
    // The account's events a cell lists at the top of its text box: the day's events but the
    // one its event line shows, as many as fit, each on one line. The note and the reminders
    // keep a line when the day has either.
    std::vector<const SubscribedEvent*> ListedEvents(const CalDate& day, const CalRect& box) const;
    // The text box below the listed events.
    static CalRect BelowListed(CalRect box, std::size_t listed, int lineHeight);
    // The forecast icon for a painter of the given device pixel ratio.
    const QPixmap& WeatherIcon(const QString& name, qreal ratio);
    static constexpr int kWeatherIconSize = 32;

    void PaintBackground(QPainter& painter, const QSize& size);
    void PaintHeader(QPainter& painter, const MonthLayout& layout);
    void PaintMiniMonth(QPainter& painter, const CalRect& box, int year, int month);
    // Lays a veil of the header's colour behind a box of text, as opaque as the picture there
    // needs for each of the colours to reach the floor.
    void VeilBehind(QPainter& painter, const QRect& box, std::initializer_list<QColor> colors,
                    double floor);
    void DrawHeaderText(QPainter& painter, const QRect& box, int flags, const QString& text,
                        double floor);
    void PaintGridLines(QPainter& painter, const MonthLayout& layout);
    void PaintCell(QPainter& painter, const MonthLayout& layout, const MonthGrid& grid, int index,
                   const CalDate& day);
    void PaintDaysOfWeek(QPainter& painter, const MonthLayout& layout);
    void PaintDetailPanel(QPainter& painter, const MonthLayout& layout, const MonthGrid& grid);
    void PaintPopup(QPainter& painter);

    SettingsStore& m_settings;
    NoteCache& m_notes;
    ReminderStore& m_reminders;
    SpecialEventList& m_events;
    WeatherFeeds& m_weather;
    Theme& m_theme;

    int m_year = 0;
    int m_month = 0;
    int m_firstWeekday = 0;
    int m_selected = -1;
    int m_menuCell = -1;
    bool m_showForecasts = true;
    bool m_showReminders = true;
    CalDate m_today;

    // The theme's drawing objects; an invalid colour is an item not drawn.
    // The theme's picture as its file holds it, compressed: it is decoded only to make the
    // background, which is all that is drawn from it, so the decoded pixels are not kept.
    QByteArray m_imageFile;
    // The file the picture was read from, its size and time: a theme applied again with the
    // same unchanged file keeps it (the views apply the theme twice at start-up).
    QString m_imageKey;
    QRect m_headerPart;
    int m_headerBlend = 0;
    QColor m_headerBack, m_monthColor, m_yearColor, m_miniColor, m_miniDaysColor;
    QColor m_dowBack, m_dowText;
    QColor m_bodyBack, m_gridColor, m_curMonthColor, m_nonMonthColor, m_notesColor;
    QColor m_remindTickColor, m_todayColor, m_selectColor, m_eventsColor, m_forecastColor;
    QColor m_notesDateColor, m_notesSepColor, m_notesWxColor;
    QFont m_monthFont, m_yearFont, m_miniFont, m_eventsFont, m_forecastFont;
    QFont m_dayFont;   // Arial bold 10 pt: the day numbers
    QFont m_notesFont; // Arial 10 pt: notes, reminders, the panel

    QPixmap m_background;
    QImage m_backgroundPixels; // the same, read for the veils behind the header's texts
    std::vector<HeaderText> m_headerTexts;
    QSize m_backgroundSize; // in points: at a fractional ratio the pixels do not say it exactly
    QHash<QString, QPixmap> m_icons;
    // The daily forecast as one answer, taken when a day's forecast is first wanted after the
    // weather or the day changed. The worker swaps new answers in while the view paints: every
    // cell, the panel and every value of one day come from this answer until DropForecasts, so
    // no cell ever shows one download's temperatures with another's sky.
    mutable std::optional<DailyForecast::Reading> m_forecastAnswer;
    mutable std::map<int, std::optional<Forecast>>
        m_forecasts; // by year * 10000 + month * 100 + day
    mutable std::unordered_map<std::string, int> m_noteWidths;

    QRect m_yearRect;
    QRect m_monthRect;
    QRect m_panelRect;

    bool m_popupVisible = false;
    QString m_popupText;
    QRect m_popupRect;
    int m_popupPoints = 10;
};

} // namespace daybrook
