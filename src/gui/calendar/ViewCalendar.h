// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/calendar/CalendarControl.h"
#include "gui/frame/AppView.h"

#include <QAccessible>
#include <QTimer>
#include <memory>

class QAction;
class QMenu;
class QPrinter;

namespace daybrook {

struct AppContext;
class Prompter;
class NoteCache;
class SettingsStore;
class ThemePack;

// The month view: the calendar control drawn into the right pane, with its clicks, keys,
// context menus, reminders pop-up, note editing and printing. It repaints what the stores
// announce: a day's note, the reminders, the special events and new forecasts.
class ViewCalendar : public CalendarViewBase {
    Q_OBJECT

public:
    explicit ViewCalendar(AppContext& context, QWidget* parent = nullptr);
    ~ViewCalendar() override;

    CalDate ShownMonth() const override;
    void ShowMonth(const CalDate& date) override;
    CalDate Today() const override { return m_control.TodayDate(); }
    void OnDateChanged(const CalDate& today) override;
    void ApplyTheme() override;
    void RefreshWeather() override;
    void PrintMonth() override;

    CalendarControl& Control() { return m_control; }
    const CalendarControl& Control() const { return m_control; }

    // The actions of the context menus by name ("goToday", "prevMonth", "nextMonth",
    // "prevYear", "nextYear", "showDate", "editNote", "clearNote", "toggleForecasts",
    // "toggleReminders").
    QAction* Action(const char* name) const;
    // Steps the shown month (with the theme pack's switch) or year.
    void StepMonth(int months);
    void StepYear(int years);
    void GoToToday();
    // Shows the date's month when needed and selects the date.
    void SelectDate(const CalDate& date);
    // Repaints a date when the grid shows it.
    void RepaintDate(const CalDate& date);
    // Opens "Edit Notes" for a day; true when a note was stored (the note cache announces it).
    bool EditNote(const CalDate& day);

    // The context menu for a right click at pos, prepared as it would pop up (nullptr when
    // nothing pops up there), its actions set for the day under pos.
    std::unique_ptr<QMenu> PrepareContextMenu(const QPoint& pos);
    // "Skip This Occurrence" and "Move This Occurrence..." for the day's repeating reminders.
    void AddOccurrenceMenus(QMenu& menu, const CalDate& day);
    // Shows the reminders pop-up for a point, as the hover timer does.
    void ShowPopupAt(const QPoint& pos);

    // The month on one landscape page.
    void PrintTo(QPrinter& printer);

    // What assistive technology reads of a day cell (below MonthLayout::kDayCells): its text,
    // its rectangle in the view, the cell under a point (-1 for none) and a column's day name.
    QString CellSpeech(int index) const;
    QRect CellRect(int index) const;
    int CellAt(const QPoint& pos) const;
    QString DayOfWeekName(int column) const;

signals:
    // An event of the account's calendars was double-clicked on day (its first line, its
    // listed line): the feature that keeps those events opens it.
    void accountEventActivated(qint64 calendarId, const QString& uid, const daybrook::CalDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CreateActions();
    void Click(const QPoint& pos);
    void ClearNote();
    void ToggleFlag(bool forecasts);
    void Print(bool preview);
    // Names the month for assistive technology and announces a new month or selected day.
    void UpdateAccessibleText();
    void AnnounceSelectedCell(QAccessible::Event kind);
    CalDate SelectedOrToday() const;
    void OnNotesChanged(const CalDate& day, bool manyDays);
    // Lays the grid out from the chosen first day of the week, keeping the selected day.
    void OnFirstWeekdayChanged();

    NoteCache& m_notes;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    ThemePack& m_themePack;
    CalendarControl m_control;
    QTimer m_hoverTimer;
    QPoint m_lastMouse;
    // What was last announced, so that only changes are.
    QString m_announcedMonth;
    CalDate m_announcedDay;
    bool m_holdSelection = false;
};

} // namespace daybrook
