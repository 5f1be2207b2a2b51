// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/desktop/DeskletWindow.h"

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/ElidedText.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/WallClock.h"
#include "gui/platform/WindowSystem.h"
#include "gui/theme/ThemeColour.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "notes/NoteCache.h"
#include "platform/Clock.h"
#include "platform/LocaleText.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"
#include "themes/ThemeContrast.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherText.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace daybrook {

namespace {

QRect ToQRect(const DeskRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A text from a weather answer, in the plain form every label shows.
QString WeatherLine(const std::string& text)
{
    return QString::fromStdString(WeatherPlainText(text));
}

// Days from today to day: negative before today.
int OffsetFromToday(const CalDate& today, const CalDate& day)
{
    return day.DaysBetween(today);
}

QDate ToQDate(const CalDate& day)
{
    return {day.Year(), day.Month(), day.Day()};
}

CalDate FromQDate(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace

DeskletWindow::DeskletWindow(AppContext& context, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_context(context),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("desklet"));
    setAccessibleName(tr("Desklet"));
    setWindowTitle(tr("Desklet"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_today = CalDate(Clock::Now());
    m_shownDay = m_today;
    CreateControls();
    const DeskRect client = DeskletLayout::ClientRect(ScaleX(), ScaleY());
    setFixedSize(client.Width(), client.Height());

    const SettingsStore& settings = m_context.settings;
    m_autoHide = settings.Get(setting::kDeskletAutoHide);
    const DeskletSections stored{settings.Get(setting::kDeskletShowCalendar),
                                 settings.Get(setting::kDeskletShowWeather),
                                 settings.Get(setting::kDeskletShowTodo)};
    m_laidOut = false;
    Layout(stored);

    // The day and the time to the next reminder change when a minute begins or the time jumps.
    connect(&m_context.wallClock, &WallClock::minuteChanged, this, &DeskletWindow::OnMinuteTick);
    QMetaObject::invokeMethod(this, &DeskletWindow::OnMinuteTick, Qt::QueuedConnection);

    // The todo list shows the shared model; the auto-hide rule follows its number of rows.
    // Queued: a change made from the list itself (a drag, a delete) is over first.
    const TodoModel& todo = m_todo->Model();
    connect(&todo, &QAbstractItemModel::modelReset, this, &DeskletWindow::ApplyAutoHide,
            Qt::QueuedConnection);
    connect(&todo, &QAbstractItemModel::rowsInserted, this, &DeskletWindow::ApplyAutoHide,
            Qt::QueuedConnection);
    connect(&todo, &QAbstractItemModel::rowsRemoved, this, &DeskletWindow::ApplyAutoHide,
            Qt::QueuedConnection);
}

DeskletWindow::~DeskletWindow()
{
    // Closing may move the focus and the activation once more; nothing is stored from here on
    // (the settings may be gone already at shutdown).
    m_closing = true;
    m_note->removeEventFilter(this);
}

void DeskletWindow::FlushNote()
{
    if (m_note->hasFocus())
        StoreNote();
}

bool DeskletWindow::LayeredAvailable()
{
    // Framebuffer platforms draw every window opaque and have no window manager to ask.
    static const QStringList opaque = {QStringLiteral("minimal"), QStringLiteral("linuxfb"),
                                       QStringLiteral("eglfs"), QStringLiteral("vnc")};
    return !opaque.contains(QGuiApplication::platformName());
}

double DeskletWindow::ScaleX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() / 96.0 : 1.0;
}

double DeskletWindow::ScaleY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

// --- controls --------------------------------------------------------------------------------

void DeskletWindow::CreateControls()
{
    // The layout is drawn for the small dialog font (8 points at 96 dots per inch).
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    const auto label = [this](int id, const char* name, const char* text, bool centred) {
        auto* control = new QLabel(QString::fromUtf8(text), this);
        control->setObjectName(QString::fromLatin1(name));
        if (centred)
            control->setAlignment(Qt::AlignCenter);
        m_controls[id] = control;
        return control;
    };
    m_longDate = label(DeskletLayout::kLongDate, "longDate", "[WEEKDAY]", true);
    QFont bold = m_longDate->font();
    bold.setBold(true);
    m_longDate->setFont(bold);
    m_temperature = label(DeskletLayout::kTemperature, "temperature", "[Temp]", true);
    m_temperature->setFont(bold);
    m_specialEvent =
        label(DeskletLayout::kSpecialEvent, "specialEvent", "[special event day]", true);
    m_reminder =
        label(DeskletLayout::kReminder, "reminderLine", "(Reminder: Time remaining)", false);
    m_icon = label(DeskletLayout::kIcon, "conditionIcon", "", true);
    m_condition = label(DeskletLayout::kCondition, "condition", "[Cur Cond]\nyyy", true);
    m_location = label(DeskletLayout::kLocation, "location", "[location]", true);
    // Weather texts are shown as written (decoded to plain text), never read as markup.
    for (QLabel* weather : {m_temperature, m_condition, m_location})
        weather->setTextFormat(Qt::PlainText);

    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("previousDay"));
    m_previous->setAccessibleName(tr("Previous day"));
    m_controls[DeskletLayout::kPrevious] = m_previous;
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("nextDay"));
    m_next->setAccessibleName(tr("Next day"));
    m_controls[DeskletLayout::kNext] = m_next;
    m_datePicker = new QDateEdit(this);
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setAccessibleName(tr("Date"));
    m_datePicker->setDisplayFormat(LocalDateFormat(QStringLiteral("MMM d, yyyy")));
    m_datePicker->setCalendarPopup(true);
    const auto followFirstWeekday = [this] {
        const int weekday = ChosenFirstWeekday(m_context.settings);
        m_datePicker->calendarWidget()->setFirstDayOfWeek(
            static_cast<Qt::DayOfWeek>(weekday == 0 ? 7 : weekday));
    };
    followFirstWeekday();
    connect(&m_context.storeSignals, &StoreSignals::settingChanged, m_datePicker,
            [followFirstWeekday](const QString& section, const QString& key) {
                if (section == QLatin1String(setting::kFirstWeekday.section) &&
                    key == QLatin1String(setting::kFirstWeekday.key))
                    followFirstWeekday();
            });
    m_datePicker->setDate(ToQDate(m_shownDay));
    m_controls[DeskletLayout::kDatePicker] = m_datePicker;
    connect(m_previous, &QPushButton::clicked, this, [this] {
        CalDate day = m_shownDay;
        day.PrevDay();
        ShowDay(day);
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        CalDate day = m_shownDay;
        day.NextDay();
        ShowDay(day);
    });
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (FromQDate(date) != m_shownDay)
            ShowDay(FromQDate(date));
    });

    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setAccessibleName(tr("Note"));
    m_note->setPlainText(QString::fromLatin1(DeskletLayout::kNotePlaceholder));
    m_note->installEventFilter(this);
    m_controls[DeskletLayout::kNote] = m_note;

    m_todo = new TodoListView(m_context.todoModel, m_context.services.prompter, this);
    m_todo->setObjectName(QStringLiteral("todoList"));
    m_controls[DeskletLayout::kTodoList] = m_todo;
    // The style's frame of a text box loses sides at fractional scales (150 %); the desklet
    // draws the boxes' borders itself, as whole logical pixels.
    m_note->setFrameShape(QFrame::NoFrame);
    m_todo->setFrameShape(QFrame::NoFrame);
    PlaceControls();
}

void DeskletWindow::FitToWidth(QLabel* label)
{
    // Long names in a wide font: a smaller size rather than a cut-off line. Rich text is
    // measured as the label shows it.
    QString shown = label->text();
    if (label->textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    QFont fitted = label->font();
    fitted.setPixelSize(11);
    while (fitted.pixelSize() > 8 && QFontMetrics(fitted).horizontalAdvance(shown) > label->width())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    label->setFont(fitted);
}

QWidget* DeskletWindow::Control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void DeskletWindow::PlaceControls()
{
    for (const auto& [id, control] : m_controls)
        control->setGeometry(ToQRect(DeskletLayout::ControlRect(id, ScaleX(), ScaleY())));
    // Inside the border paintEvent draws around them.
    for (QWidget* framed : {static_cast<QWidget*>(m_note), static_cast<QWidget*>(m_todo)})
        framed->setGeometry(framed->geometry().adjusted(1, 1, -1, -1));
    if (!m_sections.calendar) {
        m_reminder->setGeometry(
            ToQRect(DeskletLayout::ReminderRectWithoutCalendar(ScaleX(), ScaleY())));
    }
}

// --- colour and shape ------------------------------------------------------------------------

void DeskletWindow::ApplyColour(std::uint32_t colour, int translucency)
{
    const bool changed = colour != m_colour;
    m_colour = colour;
    m_translucency = DeskletLayout::ClampTranslucency(translucency);
    ApplyControlColours();
    if (LayeredAvailable()) {
        // 100 percent is a plain opaque window.
        setWindowOpacity(m_translucency == 100 ? 1.0
                                               : DeskletLayout::Alpha(m_translucency) / 255.0);
    }
    if (changed)
        update();
}

void DeskletWindow::ApplyControlColours()
{
    const QColor back = ToQColor(m_colour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    setPalette(palette);
    setAutoFillBackground(false);
    for (QWidget* control : {static_cast<QWidget*>(m_note), static_cast<QWidget*>(m_todo),
                             static_cast<QWidget*>(m_datePicker)}) {
        QPalette own = control->palette();
        own.setColor(QPalette::Base, back);
        own.setColor(QPalette::Window, back);
        control->setPalette(own);
    }
    RefreshSpecialEvent();
}

void DeskletWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_colour));
    // One logical pixel on each side, filled rather than stroked, so that no side falls between
    // the device pixels at any scale.
    const QColor border = ToQColor(m_colour).darker(160);
    for (const QWidget* framed : {static_cast<QWidget*>(m_note), static_cast<QWidget*>(m_todo)}) {
        if (!framed->isVisible())
            continue;
        const QRect box = framed->geometry().adjusted(-1, -1, 1, 1);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), border);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), border);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), border);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), border);
    }
}

QRect DeskletWindow::VisibleRect() const
{
    return ToQRect(DeskletLayout::VisibleRect(m_sections, ScaleX(), ScaleY()));
}

void DeskletWindow::ApplyShape()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(VisibleRect()), 10, 10);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void DeskletWindow::Layout(DeskletSections asked)
{
    const DeskletSections shown = DeskletLayout::Normalized(asked);
    if (m_laidOut && shown == m_sections)
        return;
    m_laidOut = true;
    m_sections = shown;
    for (int id : {DeskletLayout::kLongDate, DeskletLayout::kSpecialEvent, DeskletLayout::kNote})
        Control(id)->setVisible(shown.calendar);
    for (int id : {DeskletLayout::kPrevious, DeskletLayout::kDatePicker, DeskletLayout::kNext})
        Control(id)->setVisible(shown.calendar && !m_locked);
    for (int id : {DeskletLayout::kTemperature, DeskletLayout::kIcon, DeskletLayout::kCondition,
                   DeskletLayout::kLocation})
        Control(id)->setVisible(shown.weather);
    m_todo->setVisible(shown.todo);
    m_reminder->setVisible(true);
    PlaceControls();
    ApplyShape();
    update(); // the borders of the boxes that came or went
    // Until the user moves it, the desklet stands where the stored position puts the part that
    // shows now: the layout at creation is rarely the one the start ends with.
    if (m_holdsRestoredPlace)
        RestorePosition();
    // The line names the reminder only while the calendar section shows.
    RefreshReminderLine();
    m_context.settings.Set(setting::kDeskletShowCalendar, shown.calendar);
    m_context.settings.Set(setting::kDeskletShowWeather, shown.weather);
    m_context.settings.Set(setting::kDeskletShowTodo, shown.todo);
}

void DeskletWindow::ApplyAutoHide()
{
    if (!m_autoHide || m_closing)
        return;
    const bool hasNote = DeskletLayout::HoldsNote(m_note->toPlainText().toStdString());
    Layout(DeskletLayout::AutoHidden(hasNote, m_todo->Model().rowCount(), isActiveWindow()));
}

// --- lock and position -----------------------------------------------------------------------

void DeskletWindow::SetLocked(bool locked)
{
    if (locked && !LayeredAvailable())
        return;
    m_locked = locked;
    m_todo->setVerticalScrollBarPolicy(locked ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    for (int id : {DeskletLayout::kPrevious, DeskletLayout::kDatePicker, DeskletLayout::kNext})
        Control(id)->setVisible(m_sections.calendar && !locked);
    // Changing the flags hides the window on most platforms; show it again where it was.
    const bool wasVisible = isVisible();
    const QPoint where = pos();
    setWindowFlag(Qt::WindowTransparentForInput, locked);
    setWindowFlag(Qt::WindowStaysOnBottomHint, locked);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, locked);
    if (wasVisible) {
        move(where);
        show();
    }
    // Where the compositor stacks and activates windows, the bottom hint is all there is.
    if (locked && WindowSystem::ProgramPlacesWindows()) {
        lower();
        if (m_mainWindow && m_mainWindow->isVisible())
            m_mainWindow->activateWindow();
    }
}

void DeskletWindow::ToggleLock()
{
    if (!LayeredAvailable())
        return;
    SetLocked(!m_locked);
    m_context.settings.Set(setting::kDeskletLock, m_locked);
}

void DeskletWindow::RestorePosition()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const DeskRect visible = DeskletLayout::VisibleRect(m_sections, ScaleX(), ScaleY());
    const DeskPoint point = DeskletLayout::RestoredPosition(
        m_context.settings.Get(setting::kDeskletPosition), visible,
        {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    m_restoring = true;
    move(point.x, point.y);
    m_restoring = false;
    m_holdsRestoredPlace = true;
}

void DeskletWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Under Wayland a window never learns where the compositor put it: the place stored from
    // an X11 session stays.
    if (!m_restoring && !m_closing && WindowSystem::ProgramPlacesWindows())
        m_context.settings.Set(setting::kDeskletPosition, DeskletLayout::PositionText({x(), y()}));
}

// --- mouse and menu --------------------------------------------------------------------------

void DeskletWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_locked) {
        // The compositor moves the window where a program may not (it keeps the stored place).
        if (!WindowSystem::ProgramPlacesWindows()) {
            if (windowHandle())
                windowHandle()->startSystemMove();
            event->accept();
            return;
        }
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DeskletWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    m_holdsRestoredPlace = false; // the user's place from now on
    const QPoint proposed = event->globalPosition().toPoint() - m_dragOffset;
    const QRect desktop = screen() ? screen()->virtualGeometry() : QRect(0, 0, 1024, 768);
    const DeskPoint held = DeskletLayout::HeldInside(
        {proposed.x(), proposed.y(), proposed.x() + width(), proposed.y() + height()},
        {desktop.left(), desktop.top(), desktop.right() + 1, desktop.bottom() + 1});
    move(held.x, held.y);
}

void DeskletWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void DeskletWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    m_dragging = false;
    BringUpMainWindow();
}

void DeskletWindow::BringUpMainWindow()
{
    if (!m_mainWindow)
        return;
    if (m_mainWindow->isMinimized())
        m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void DeskletWindow::SetSharedActions(const QList<QAction*>& actions)
{
    m_sharedActions.clear();
    for (QAction* action : actions)
        m_sharedActions << action;
}

void DeskletWindow::FillMenu(QMenu& menu)
{
    menu.setObjectName(QStringLiteral("deskletMenu"));
    menu.setTitle(tr("Desklet"));
    // The desklet's own items, made for each menu; they act on the desklet that shows them.
    const auto add = [this, &menu](const QString& text, bool checked, auto slot) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("Auto-hide Calendar/Todo"), m_autoHide, &DeskletWindow::ToggleAutoHide);
    menu.addSeparator();
    add(tr("Show Weather"), m_sections.weather, [this] {
        Layout({m_sections.calendar, !m_sections.weather, m_sections.todo});
    });
    add(tr("Show Calendar"), m_sections.calendar, [this] {
        Layout({!m_sections.calendar, m_sections.weather, m_sections.todo});
    });
    add(tr("Show Todo"), m_sections.todo,
        [this] { Layout(DeskletLayout::ToggledTodo(m_sections)); });
    menu.addSeparator();
    for (const QPointer<QAction>& action : m_sharedActions) {
        if (!action)
            menu.addSeparator();
        else
            menu.addAction(action);
    }
}

void DeskletWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    FillMenu(menu);
    menu.exec(event->globalPos());
}

void DeskletWindow::ToggleAutoHide()
{
    m_autoHide = !m_autoHide;
    m_context.settings.Set(setting::kDeskletAutoHide, m_autoHide);
    if (m_autoHide)
        ApplyAutoHide();
    else
        Layout({true, m_sections.weather, true});
}

void DeskletWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow() && m_locked)
        lower();
    ApplyAutoHide();
}

// --- content ---------------------------------------------------------------------------------

void DeskletWindow::ShowDay(const CalDate& day)
{
    m_shownDay = day;
    if (FromQDate(m_datePicker->date()) != day) {
        const QSignalBlocker blocker(m_datePicker);
        m_datePicker->setDate(ToQDate(day));
    }
    RefreshContent();
}

void DeskletWindow::DayChanged()
{
    const CalDate today(Clock::Now());
    if (today == m_today)
        return;
    const bool onPreviousDay = m_shownDay == m_today;
    m_today = today;
    if (onPreviousDay)
        ShowDay(today);
    else
        RefreshContent(); // "today" moved: the weather of the shown day changes
}

void DeskletWindow::RefreshContent()
{
    m_longDate->setText(LocalLongDate(m_shownDay.Year(), m_shownDay.Month(), m_shownDay.Day()));
    FitToWidth(m_longDate);
    RefreshSpecialEvent();
    ShowStoredNote();
    RefreshWeather();
    RefreshReminderLine();
    ApplyAutoHide();
}

void DeskletWindow::ShowStoredNote()
{
    // A note being typed stays as it is; it is stored when the edit is left.
    if (m_note->hasFocus())
        return;
    const std::string note = m_context.notes.Note(m_shownDay);
    m_note->setPlainText(note.empty() ? QString::fromLatin1(DeskletLayout::kNotePlaceholder)
                                      : Text(note));
}

void DeskletWindow::RefreshNote()
{
    ShowStoredNote();
    ApplyAutoHide(); // a note keeps the calendar section
}

void DeskletWindow::RefreshSpecialEvent()
{
    // The user's own event first; else the first of the day's calendar events, in its
    // calendar's colour.
    const SpecialEventList& events = m_context.specialEvents;
    const std::string own = events.EventTextFor(m_shownDay);
    const SubscribedEvent* other = own.empty() ? events.SubscribedEventFor(m_shownDay) : nullptr;
    m_specialEvent->setText(Text(other ? other->text : own));
    // A calendar's colour is 0xRRGGBB, the theme's are stored blue first.
    const std::uint32_t colour =
        other && other->rgb
            ? ((other->rgb & 0xFFu) << 16) | (other->rgb & 0xFF00u) | ((other->rgb >> 16) & 0xFFu)
            : m_context.theme.Fields().eventsColor;
    QPalette event = m_specialEvent->palette();
    // The desklet's colour is the user's: the event's colour is made to read on it.
    event.setColor(QPalette::WindowText, ToQColor(ReadableTextColour(colour, m_colour)));
    m_specialEvent->setPalette(event);
}

void DeskletWindow::RefreshForecast()
{
    if (OffsetFromToday(m_today, m_shownDay) > 0)
        RefreshWeather();
}

void DeskletWindow::RefreshWeather()
{
    m_temperature->clear();
    m_condition->clear();
    m_icon->clear();
    WeatherFeeds& feeds = m_context.weather;
    // One reading of each answer, so that the texts never mix two downloads.
    const CurrentConditions::Reading current = feeds.Current().Read();
    const QString location = WeatherLine(current.LocationName());
    m_location->setText(location);
    const int offset = OffsetFromToday(m_today, m_shownDay);
    std::string icon;
    QString condition;
    if (offset == 0) {
        m_temperature->setText(WeatherLine(current.Temperature(true)));
        condition = WeatherLine(current.Condition());
        icon = current.Icon();
    } else if (offset > 0) {
        const DailyForecast::Reading daily = feeds.Daily().Read();
        m_temperature->setText(WeatherLine(daily.HighLow(offset, false)));
        condition = WeatherLine(daily.Condition(offset));
        icon = daily.Icon(offset);
    }
    // A long name first shrinks, then is elided with the full text in the tool tip; the
    // condition takes the lines its box holds.
    FitToWidth(m_location);
    SetElidedText(m_location, location, 1);
    FitToWidth(m_temperature);
    const int lineHeight = m_condition->fontMetrics().lineSpacing();
    SetElidedText(m_condition, condition,
                  std::max(1, m_condition->contentsRect().height() / std::max(1, lineHeight)));
    if (!icon.empty()) {
        const QPixmap picture(Text(ProgramFolder() + "/Images/Icons64/" + icon + ".gif"));
        // The picture says nothing to a screen reader; the condition does.
        m_icon->setAccessibleName(condition);
        if (!picture.isNull()) {
            // Scaled to the screen's pixels, not to points, so that it stays sharp at 200 %.
            const qreal ratio = m_icon->devicePixelRatioF();
            QPixmap fitted = picture.scaled(m_icon->size() * ratio, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(ratio);
            m_icon->setPixmap(fitted);
        }
    }
}

void DeskletWindow::RefreshReminderLine()
{
    const ReminderStore& store = m_context.reminders;
    if (store.Pending().empty()) {
        m_reminder->clear();
        return;
    }
    const QString remaining = Text(store.TimeRemainingText(false));
    const QString first = m_sections.calendar ? Text(store.Pending().front().text) : tr("Reminder");
    m_reminder->setText(
        tr("%1: %2", "the next reminder and the time until it").arg(first, remaining));
    FitToWidth(m_reminder);
}

void DeskletWindow::OnMinuteTick()
{
    DayChanged();
    RefreshReminderLine();
}

// --- note edit -------------------------------------------------------------------------------

bool DeskletWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_note && event->type() == QEvent::FocusIn &&
        !DeskletLayout::HoldsNote(m_note->toPlainText().toStdString()) &&
        !m_note->toPlainText().isEmpty()) {
        m_note->clear();
    } else if (watched == m_note && event->type() == QEvent::FocusOut) {
        StoreNote();
    }
    return QWidget::eventFilter(watched, event);
}

void DeskletWindow::StoreNote()
{
    const std::string text = m_note->toPlainText().toStdString();
    const std::string stored = m_context.notes.Note(m_shownDay);
    // A change of letter case alone is a change the user made: it is stored too.
    if (text == stored || EqualsIgnoreCase(text, DeskletLayout::kNotePlaceholder))
        return;
    // Stored, the note reaches the calendar and this desklet through the cache's announcement.
    if (m_context.notes.SetNote(m_shownDay, text) == 0) {
        // The text stays in the edit, so nothing typed is lost.
        m_context.services.prompter.Ask(this,
                                        tr("The note could not be saved.\n\nThe Log (Ctrl+F11) "
                                           "tells why."),
                                        tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    if (text.empty())
        m_note->setPlainText(QString::fromLatin1(DeskletLayout::kNotePlaceholder));
}

} // namespace daybrook
