// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/ViewCalendar.h"

#include "base/SettingsStore.h"
#include "calendar/DateUtils.h"
#include "gui/calendar/CalendarAccessible.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/OccurrenceCommands.h"
#include "notes/NoteCache.h"
#include "platform/LocaleText.h"
#include "reminders/ReminderStore.h"
#include "themes/ThemePack.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <algorithm>

namespace daybrook {

namespace {

// The single-shot hover timer is restarted on each mouse move, so the popup only appears after the
// pointer rests this long.
constexpr int kHoverMilliseconds = 500;

QString LongDate(const CalDate& day)
{
    return LocalLongDate(day.Year(), day.Month(), day.Day());
}

} // namespace

// Keeps references to the shared stores and services. m_control holds the month state and does the
// painting; the view turns input and store news into control calls, repaints and accessibility
// announcements.
ViewCalendar::ViewCalendar(AppContext& context, QWidget* parent)
    : CalendarViewBase(parent), m_notes(context.notes), m_prompter(context.services.prompter),
      m_settings(context.settings), m_themePack(context.themePack), m_control(context)
{
    // AnnounceSelectedCell casts this view's accessible interface to CalendarAccessible and does
    // nothing when the cast fails.
    CalendarAccessible::Install();
    setObjectName(QStringLiteral("calendarView"));
    // Paint covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves arrive without a button held, which is what drives the hover popup.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMilliseconds);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] { ShowPopupAt(m_lastMouse); });

    // The cells show notes, reminder lines, special events and forecasts: each store's news
    // repaints what it changed. Painting reads the stores, so a repaint is all it takes.
    const StoreSignals& storeSignals = context.storeSignals;
    connect(&storeSignals, &StoreSignals::notesChanged, this, &ViewCalendar::OnNotesChanged);
    connect(&storeSignals, &StoreSignals::remindersChanged, this, [this] {
        update();
        AnnounceSelectedCell(QAccessible::NameChanged);
    });
    connect(&storeSignals, &StoreSignals::specialEventsChanged, this, [this] { update(); });
    connect(&storeSignals, &StoreSignals::settingChanged, this,
            [this](const QString& section, const QString& key) {
                // Only the first-weekday setting changes this view.
                if (section == QLatin1String(setting::kFirstWeekday.section) &&
                    key == QLatin1String(setting::kFirstWeekday.key))
                    OnFirstWeekdayChanged();
            });
    connect(&storeSignals, &StoreSignals::weatherChanged, this, [this](WeatherChange::Kind kind) {
        // Only forecast changes concern the calendar.
        if (kind == WeatherChange::Kind::Forecasts)
            RefreshWeather();
    });
    CreateActions();
    UpdateAccessibleText();
}

ViewCalendar::~ViewCalendar() = default;

CalDate ViewCalendar::ShownMonth() const
{
    return CalDate(m_control.Year(), m_control.Month(), 1);
}

void ViewCalendar::ShowMonth(const CalDate& date)
{
    // Turns the date into a month count from the shown month. Example: from March 2025 to January
    // 2026 is 1 * 12 + (1 - 3) = 10 months forward.
    const int months = (date.Year() - m_control.Year()) * 12 + (date.Month() - m_control.Month());
    StepMonth(months);
}

void ViewCalendar::OnDateChanged(const CalDate& today)
{
    m_control.SetToday(today);
    update();
}

void ViewCalendar::ApplyTheme()
{
    m_control.ApplyTheme();
    update();
}

void ViewCalendar::RefreshWeather()
{
    m_control.DropForecasts();
    update();
}

void ViewCalendar::OnNotesChanged(const CalDate& day, bool manyDays)
{
    // A deleted range has been read again by the cache already.
    if (manyDays)
        update();
    else
        RepaintDate(day);
    AnnounceSelectedCell(QAccessible::NameChanged);
}

void ViewCalendar::OnFirstWeekdayChanged()
{
    // The selected date is read before the change and found again after it, because the same date
    // moves to another cell when the week starts on a different day.
    const int selected = m_control.Selected();
    const CalDate day = selected >= 0 ? m_control.Grid().DateAt(selected) : CalDate();
    m_control.SetFirstWeekday(ChosenFirstWeekday(m_settings));
    if (selected >= 0)
        m_control.Select(m_control.Grid().IndexOf(day));
    // The cached background was drawn in the old weekday order.
    m_control.DropBackground();
    UpdateAccessibleText();
    update();
}

// --- steps ---------------------------------------------------------------------------------------

void ViewCalendar::StepMonth(int months)
{
    int year = m_control.Year();
    int month = m_control.Month();
    // StepMonth carries across year boundaries, for example December plus one gives January of the
    // next year.
    MonthGrid::StepMonth(year, month, months);
    m_control.SetMonth(year, month);
    // The pack may bring another theme for the month; it comes back through ApplyTheme.
    m_themePack.OnMonthShown(CalDate(year, month, -1));
    UpdateAccessibleText();
    update();
}

void ViewCalendar::StepYear(int years)
{
    m_control.SetMonth(m_control.Year() + years, m_control.Month());
    UpdateAccessibleText();
    update();
}

void ViewCalendar::GoToToday()
{
    const CalDate today = m_control.TodayDate();
    m_control.SetMonth(today.Year(), today.Month());
    m_control.Select(m_control.Grid().IndexOf(today));
    // A zero step does the theme, accessibility and repaint work for the month just set.
    StepMonth(0);
}

void ViewCalendar::SelectDate(const CalDate& date)
{
    int index = m_control.Grid().IndexOf(date);
    // A date outside the grid, or one in a neighbouring month's padding cell, first switches to
    // its month.
    if (index < 0 || date.Month() != m_control.Month()) {
        // The step keeps the selected cell, which is another day of the new month: only the
        // day chosen here is announced.
        const QScopedValueRollback hold(m_holdSelection, true);
        ShowMonth(date);
        index = m_control.Grid().IndexOf(date);
    }
    m_control.Select(index);
    UpdateAccessibleText();
    update();
}

CalDate ViewCalendar::SelectedOrToday() const
{
    if (m_control.Selected() >= 0)
        return m_control.Grid().DateAt(m_control.Selected());
    return m_control.TodayDate();
}

void ViewCalendar::RepaintDate(const CalDate& date)
{
    // A date outside the shown grid has nothing on screen to repaint.
    const int index = m_control.Grid().IndexOf(date);
    if (index < 0)
        return;
    const MonthLayout layout({0, 0, width(), height()});
    const CalRect cell = layout.Cell(index);
    // One extra pixel each way also covers the cell's right and bottom border lines.
    update(QRect(cell.left, cell.top, cell.Width() + 1, cell.Height() + 1));
    if (index == m_control.Selected())
        update(m_control.DetailPanelRect());
}

void ViewCalendar::UpdateAccessibleText()
{
    const QString month =
        LocalMonthName(m_control.Month()) + QLatin1Char(' ') + QString::number(m_control.Year());
    // Each of these tells assistive technology of the change: only what changed is set.
    if (month != m_announcedMonth) {
        m_announcedMonth = month;
        setAccessibleName(tr("Month calendar, %1").arg(month));
    }
    QString description = month;
    if (m_control.Selected() >= 0)
        description = tr("%1, selected %2").arg(month, LongDate(SelectedOrToday()));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    // The day is announced only when the selection moved to a different date since the last
    // announcement, and not while SelectDate holds it back.
    if (!m_holdSelection && m_control.Selected() >= 0 && !(SelectedOrToday() == m_announcedDay)) {
        m_announcedDay = SelectedOrToday();
        AnnounceSelectedCell(QAccessible::Focus);
    }
}

void ViewCalendar::AnnounceSelectedCell(QAccessible::Event kind)
{
    // Cheap without a screen reader: Qt drops the event when no bridge listens.
    if (!hasFocus())
        return;
    auto* table = dynamic_cast<CalendarAccessible*>(QAccessible::queryAccessibleInterface(this));
    QAccessibleInterface* cell = table ? table->Cell(m_control.Selected()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, kind);
    QAccessible::updateAccessibility(&event);
    if (kind == QAccessible::Focus) {
        // The same cell may now stand for another day (a month on): its name changed too.
        QAccessibleEvent named(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

QString ViewCalendar::CellSpeech(int index) const
{
    // Out-of-range cells have no speech text.
    if (index < 0 || index >= MonthLayout::kDayCells)
        return {};
    return QString::fromStdString(m_control.SpeechFor(index));
}

QRect ViewCalendar::CellRect(int index) const
{
    const CalRect cell = MonthLayout({0, 0, width(), height()}).Cell(index);
    return QRect(cell.left, cell.top, cell.Width(), cell.Height());
}

int ViewCalendar::CellAt(const QPoint& pos) const
{
    return MonthLayout({0, 0, width(), height()}).HitTest(pos.x(), pos.y());
}

QString ViewCalendar::DayOfWeekName(int column) const
{
    return LocalDayName(m_control.Grid().WeekdayOfColumn(column), true);
}

// --- commands ------------------------------------------------------------------------------------

void ViewCalendar::CreateActions()
{
    // The context menu has closed by the time an item is triggered.
    const auto make = [this](const char* name, const QString& text, auto slot) {
        // Each action is named so that Action() can later find it by object name among the view's
        // direct children.
        QAction* action = NamedAction(this, name, text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    make("goToday", tr("Go to &Today"), &ViewCalendar::GoToToday);
    make("prevMonth", tr("Go to &Previous Month"), [this] { StepMonth(-1); });
    make("nextMonth", tr("Go to &Next Month"), [this] { StepMonth(1); });
    make("prevYear", tr("Go to Pre&vious Year"), [this] { StepYear(-1); });
    make("nextYear", tr("Go to Ne&xt Year"), [this] { StepYear(1); });
    // Its text is the menu day's date.
    make("showDate", QString(), [this] {
        // MenuCell is the cell the context menu was opened on, or -1 when there is none.
        if (m_control.MenuCell() >= 0) {
            m_control.Select(m_control.MenuCell());
            UpdateAccessibleText();
            update();
        }
    });
    make("editNote", tr("&Edit Note..."), [this] {
        if (m_control.MenuCell() >= 0)
            EditNote(m_control.Grid().DateAt(m_control.MenuCell()));
    });
    make("clearNote", tr("&Clear Note"), &ViewCalendar::ClearNote);
    make("toggleForecasts", tr("Show Weather &Forecasts"), [this] {
        ToggleFlag(true);
    })->setCheckable(true);
    make("toggleReminders", tr("Show &Reminders"), [this] {
        ToggleFlag(false);
    })->setCheckable(true);
}

QAction* ViewCalendar::Action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

bool ViewCalendar::EditNote(const CalDate& day)
{
    EditNotesDialog dialog(m_notes, m_prompter, day, this);
    // Reports whether OK stored the note. The view itself repaints from the cache's notesChanged
    // signal.
    return m_prompter.RunDialog(dialog) == QDialog::Accepted;
}

void ViewCalendar::ClearNote()
{
    if (m_control.MenuCell() < 0)
        return;
    const CalDate day = m_control.Grid().DateAt(m_control.MenuCell());
    // A day without a note has nothing to clear.
    if (!m_notes.HasNote(day))
        return;
    // DeleteRange reads the cached months again and announces it, also when the table refused
    // (that is logged): the view and the desklet repaint from the announcement.
    (void)m_notes.DeleteRange(day, day);
}

void ViewCalendar::ToggleFlag(bool forecasts)
{
    if (forecasts) {
        m_control.SetShowForecasts(!m_control.ShowForecasts());
        // The new state is written to the settings as well.
        m_settings.Set(setting::kCalendarForecast, m_control.ShowForecasts());
    } else {
        m_control.SetShowReminders(!m_control.ShowReminders());
        m_settings.Set(setting::kCalendarReminders, m_control.ShowReminders());
    }
    update();
}

std::unique_ptr<QMenu> ViewCalendar::PrepareContextMenu(const QPoint& pos)
{
    // A menu cell or popup left from before must not apply to this menu.
    m_control.SetMenuCell(-1);
    m_control.HidePopup();
    update();
    const MonthLayout layout({0, 0, width(), height()});
    const auto fill = [this](QMenu& menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name)
                menu.addAction(Action(name));
            else
                menu.addSeparator();
        }
    };

    // The header gets navigation items only.
    if (layout.Header().Contains(pos.x(), pos.y())) {
        auto menu = std::make_unique<QMenu>(QStringLiteral("CalHeader"), this);
        menu->setObjectName(QStringLiteral("CalHeader"));
        fill(*menu,
             {"goToday", nullptr, "prevMonth", "nextMonth", nullptr, "prevYear", "nextYear"});
        return menu;
    }
    if (!layout.Grid().Contains(pos.x(), pos.y()))
        return nullptr;
    int cell = layout.HitTest(pos.x(), pos.y());
    // A point in the grid area but on no day cell falls back to the selected day; with nothing
    // selected, no menu opens.
    if (cell < 0)
        cell = m_control.Selected();
    if (cell < 0)
        return nullptr;
    m_control.SetMenuCell(cell);
    const CalDate day = m_control.Grid().DateAt(cell);

    // The actions take the menu day's date and state as the menu opens.
    Action("showDate")->setText(LongDate(day));
    // The same actions serve every menu, so their state is set again each time one opens.
    Action("clearNote")->setEnabled(m_notes.HasNote(day));
    Action("toggleForecasts")->setChecked(m_control.ShowForecasts());
    Action("toggleReminders")->setChecked(m_control.ShowReminders());
    auto menu = std::make_unique<QMenu>(QStringLiteral("CalBody"), this);
    menu->setObjectName(QStringLiteral("CalBody"));
    fill(*menu, {"showDate", nullptr, "editNote", "clearNote", nullptr, "toggleForecasts",
                 "toggleReminders"});
    AddOccurrenceMenus(*menu, day);
    menu->setDefaultAction(Action("showDate"));
    return menu;
}

void ViewCalendar::AddOccurrenceMenus(QMenu& menu, const CalDate& day)
{
    // The repeating reminders of the day, each by its time and text; queued like the actions.
    ReminderStore& store = m_control.Reminders();
    std::vector<std::pair<int, CalDate>> occurrences;
    for (const auto& [id, entry] : store.Entries()) {
        // Each reminder with an occurrence on this day is kept with that occurrence's own date,
        // which Skip and Move receive.
        if (const std::optional<CalDate> due = OccurrenceCommands::OccurrenceOn(store, id, day))
            occurrences.emplace_back(id, *due);
    }
    if (occurrences.empty())
        return;
    menu.addSeparator();
    QMenu* skip = menu.addMenu(tr("S&kip This Occurrence"));
    skip->setObjectName(QStringLiteral("skipOccurrence"));
    QMenu* move = menu.addMenu(tr("&Move This Occurrence..."));
    move->setObjectName(QStringLiteral("moveOccurrence"));
    for (const auto& [id, due] : occurrences) {
        ReminderEntry entry;
        static_cast<void>(store.Get(id, entry));
        int hour = 0;
        int minute = 0;
        entry.TimeOn(day, hour, minute);
        const QString text =
            QString::fromStdString(TimeText(hour, minute) + " - " + entry.text).left(64);
        // Queued connections run the command after the menu's exec has returned. The lambdas
        // capture the store by reference.
        connect(
            skip->addAction(text), &QAction::triggered, this,
            [this, &store, id, due] { OccurrenceCommands::Skip(this, m_prompter, store, id, due); },
            Qt::QueuedConnection);
        connect(
            move->addAction(text), &QAction::triggered, this,
            [this, &store, id, due] { OccurrenceCommands::Move(this, m_prompter, store, id, due); },
            Qt::QueuedConnection);
    }
}

// --- printing ------------------------------------------------------------------------------------

void ViewCalendar::PrintTo(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // Lay the month out at the view's own size (or a usual window size when it has none
    // yet) and scale that onto the page, keeping its proportions.
    const QSize logical = width() > 200 && height() > 200 ? size() : QSize(1100, 780);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / static_cast<double>(logical.width()),
                                  page.height() / static_cast<double>(logical.height()));
    painter.scale(scale, scale);
    const bool popup = m_control.PopupVisible();
    // The hover popup is left out of the print, and the cached background is dropped so it is
    // drawn at the print size. It is dropped again afterwards so the screen rebuilds it at its own
    // size.
    m_control.HidePopup();
    m_control.DropBackground();
    m_control.Paint(painter, logical);
    m_control.DropBackground();
    // The popup was hidden for printing, so the screen must repaint without it.
    if (popup)
        update();
}

void ViewCalendar::PrintMonth()
{
    // Prints through the print dialog, with no preview.
    Print(false);
}

void ViewCalendar::Print(bool preview)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { PrintTo(*target); });
        m_prompter.RunDialog(dialog);
        return;
    }
    QPrintDialog dialog(&printer, this);
    if (m_prompter.RunDialog(dialog) == QDialog::Accepted)
        PrintTo(printer);
}

// --- events --------------------------------------------------------------------------------------

void ViewCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_control.Paint(painter, size());
}

void ViewCalendar::resizeEvent(QResizeEvent* event)
{
    m_control.DropBackground();
    // The cached background was drawn for the old size.
    CalendarViewBase::resizeEvent(event);
    update();
}

void ViewCalendar::Click(const QPoint& pos)
{
    const MonthLayout layout({0, 0, width(), height()});
    const int x = pos.x();
    const int y = pos.y();
    // Clicks are tested in order: mini months, year title, month title, then day cells. The first
    // match wins.
    if (layout.LeftMiniMonth().Contains(x, y)) {
        StepMonth(-1);
        return;
    }
    if (layout.RightMiniMonth().Contains(x, y)) {
        StepMonth(1);
        return;
    }
    // The year title is widened by 20 px on each side. A click on its right half steps forward a
    // year, and one on its left half steps back.
    const QRect year = m_control.YearTitleRect().adjusted(-20, 0, 20, 0);
    if (year.contains(pos)) {
        StepYear(x >= year.left() + year.width() / 2 ? 1 : -1);
        return;
    }
    if (m_control.MonthTitleRect().contains(pos)) {
        GoToToday();
        return;
    }
    const int index = layout.HitTest(x, y);
    // Clicking the already selected day changes nothing and announces nothing.
    if (index >= 0 && index != m_control.Selected()) {
        m_control.Select(index);
        UpdateAccessibleText();
        update();
    }
}

void ViewCalendar::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        Click(pos);
    } else if (event->button() == Qt::RightButton) {
        // A null menu means there was nothing to offer at that point.
        if (std::unique_ptr<QMenu> menu = PrepareContextMenu(pos))
            menu->exec(event->globalPosition().toPoint());
    }
}

void ViewCalendar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // Click runs first, so a double-clicked day is already selected when its note opens.
    Click(pos);
    // On no day (the header, the day names, the detail panel) the selected day's note opens.
    const MonthLayout layout({0, 0, width(), height()});
    const int index = layout.HitTest(pos.x(), pos.y());
    // An account event under the pointer takes precedence over the note editor.
    if (const SubscribedEvent* account = m_control.AccountEventAt(pos, size())) {
        emit accountEventActivated(account->calendarId, QString::fromStdString(account->uid),
                                   m_control.Grid().DateAt(index));
        return;
    }
    if (index >= 0)
        EditNote(m_control.Grid().DateAt(index));
    else if (m_control.Selected() >= 0)
        EditNote(m_control.Grid().DateAt(m_control.Selected()));
}

void ViewCalendar::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    if (m_control.PopupVisible()) {
        m_control.HidePopup();
        update();
    }
    // Every move restarts the timer, so the popup waits for the pointer to rest.
    m_hoverTimer.start();
}

void ViewCalendar::ShowPopupAt(const QPoint& pos)
{
    m_hoverTimer.stop();
    const bool was = m_control.PopupVisible();
    // Repaints when the popup appeared or changed, or when it was showing before.
    if (m_control.UpdatePopup(pos, size()) || was)
        update();
}

void ViewCalendar::leaveEvent(QEvent* event)
{
    m_hoverTimer.stop();
    if (m_control.PopupVisible()) {
        m_control.HidePopup();
        update();
    }
    CalendarViewBase::leaveEvent(event);
}

void ViewCalendar::focusOutEvent(QFocusEvent* event)
{
    m_hoverTimer.stop();
    if (m_control.PopupVisible()) {
        m_control.HidePopup();
        update();
    }
    CalendarViewBase::focusOutEvent(event);
}

void ViewCalendar::focusInEvent(QFocusEvent* event)
{
    CalendarViewBase::focusInEvent(event);
    // Qt announces the view itself once the focus has arrived; the day within it comes after.
    QTimer::singleShot(0, this, [this] { AnnounceSelectedCell(QAccessible::Focus); });
}

void ViewCalendar::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units, and integer division drops smaller deltas. Scrolling up goes
    // back in time: a delta of 240 gives StepMonth(-2).
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        StepMonth(-steps);
    event->accept();
}

void ViewCalendar::keyPressEvent(QKeyEvent* event)
{
    // Arrow and page keys move from the selected day, or from today when no day is selected.
    CalDate day = SelectedOrToday();
    switch (event->key()) {
    case Qt::Key_Left:
        day.PrevDay();
        SelectDate(day);
        break;
    case Qt::Key_Right:
        day.NextDay();
        SelectDate(day);
        break;
    case Qt::Key_Up:
        for (int i = 0; i < 7; ++i)
            day.PrevDay();
        SelectDate(day);
        break;
    case Qt::Key_Down:
        for (int i = 0; i < 7; ++i)
            day.NextDay();
        SelectDate(day);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        int year = day.Year();
        int month = day.Month();
        MonthGrid::StepMonth(year, month, event->key() == Qt::Key_PageUp ? -1 : 1);
        // The day is clamped to the target month's length; for example, 31 January with PageDown
        // gives 28 or 29 February.
        SelectDate(CalDate(year, month, std::min(day.Day(), DaysInMonth(month, year))));
        break;
    }
    case Qt::Key_Home:
        GoToToday();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no selection, Enter first selects the day (today), then opens its note.
        if (m_control.Selected() < 0)
            SelectDate(day);
        EditNote(day);
        break;
    default:
        // Other keys go to the base class and are not accepted here.
        CalendarViewBase::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace daybrook
