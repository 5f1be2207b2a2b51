// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/mainwindow/ViewNavigation.h"

#include "base/SettingsStore.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/AppView.h"
#include "gui/mainwindow/NavButton.h"
#include "gui/mainwindow/SegmentClock.h"
#include "gui/platform/ElidedText.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/WallClock.h"
#include "gui/theme/TextVeil.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "themes/ThemeContrast.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherRequest.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace daybrook {

namespace {
// The space around the panel's edges and between each pair of stacked widgets in Relayout.
constexpr int kGap = 6;
// Appended to the weather service address by OpenServicePage.
constexpr const char* kPartnerId = "1047265839";

// Labels are centred and top-aligned, with object names set so they can be found by name.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Weather texts are shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

ViewNavigation::ViewNavigation(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("navigation"));
    setMinimumWidth(110);

    const std::array<const char*, 4> names = {"calendarButton", "weatherButton", "remindersButton",
                                              "todoButton"};
    const std::array<const char*, 4> texts = {QT_TR_NOOP("Calendar"), QT_TR_NOOP("Weather"),
                                              QT_TR_NOOP("Reminders"), QT_TR_NOOP("Todo")};
    const std::array<const char*, 4> tips = {
        QT_TR_NOOP("Switch to Calendar View"), QT_TR_NOOP("Switch to Weather View"),
        QT_TR_NOOP("Switch to Reminders View"), QT_TR_NOOP("Switch to Todo View")};
    // The arrays are indexed in ViewId order, so button index and ViewIndex agree. Clicking only
    // emits viewRequested; the highlight moves when SetSelectedView is called.
    for (int index = 0; index < kViewCount; ++index) {
        const auto view = static_cast<ViewId>(index);
        auto* button = new NavButton(view, tr(texts[index]), this);
        button->setObjectName(QString::fromLatin1(names[index]));
        button->setToolTip(tr(tips[index]));
        connect(button, &QAbstractButton::clicked, this,
                [this, view] { emit viewRequested(view); });
        m_buttons[index] = button;
    }

    m_clock = new SegmentClock(this);
    m_updateButton = new QPushButton(tr("Update Weather"), this);
    m_updateButton->setObjectName(QStringLiteral("updateWeather"));
    m_updateButton->hide();
    // The panel is never narrower than its longest button text in the user's language.
    int widest = m_updateButton->sizeHint().width();
    for (NavButton* button : m_buttons)
        widest = std::max(widest, button->minimumSizeHint().width());
    setMinimumWidth(std::max(minimumWidth(), widest + 2 * kGap));
    connect(m_updateButton, &QPushButton::clicked, this, &ViewNavigation::updateWeatherRequested);

    m_icon = MakeLabel(this, QStringLiteral("conditionIcon"));
    m_condition = MakeLabel(this, QStringLiteral("condition"), QStringLiteral("[conditions]"));
    m_temperature = MakeLabel(this, QStringLiteral("temperature"), QStringLiteral("[temp]"));
    for (int line = 0; line < 4; ++line) {
        m_lines[line] = MakeLabel(this, QStringLiteral("navLine%1").arg(line + 1),
                                  tr("[Wx Line %1]").arg(line + 1));
    }
    m_alert = MakeLabel(this, QStringLiteral("alert"), tr("[Severe Weather Alert]"));
    m_separator = new QWidget(this);
    m_separator->setObjectName(QStringLiteral("separator"));
    m_logo = MakeLabel(this, QStringLiteral("logo"));
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->setAccessibleName(tr("Weather service home page"));
    m_providedBy = MakeLabel(this, QStringLiteral("providedBy"), tr("Weather data provided by"));
    m_providedBy->setWordWrap(true);
    m_serviceName = MakeLabel(this, QStringLiteral("serviceName"), tr("Daybrook Weather"));
    m_serviceName->setCursor(Qt::PointingHandCursor);
    QFont linkFont = m_serviceName->font();
    linkFont.setItalic(true);
    linkFont.setUnderline(true);
    m_serviceName->setFont(linkFont);
    // These three labels act as links; eventFilter turns their left clicks into opened pages.
    for (QLabel* link : {m_logo, m_serviceName, m_alert})
        link->installEventFilter(this);

    // The clock shows hours and minutes: it changes when a minute begins or the time jumps.
    connect(&m_context.wallClock, &WallClock::minuteChanged, this, &ViewNavigation::OnClockTick);
    // Setting today before the first tick means that tick sees no change of day, so construction
    // emits no dateChanged.
    m_today = CalDate::Today();
    OnClockTick();
    ApplyTheme();
    RefreshConditions();
    SetSelectedView(ViewId::Calendar);
}

ViewNavigation::~ViewNavigation() = default;

void ViewNavigation::SetSelectedView(ViewId view)
{
    m_selected = view;
    for (int index = 0; index < kViewCount; ++index)
        m_buttons[index]->SetSelected(index == ViewIndex(view));
}

// Lines are numbered 1 to 4; any other number gives an empty text.
QString ViewNavigation::LineText(int line) const
{
    if (line < 1 || line > 4)
        return {};
    return m_lineTexts[line - 1];
}

// Rebuilds the weather texts and pictures from the current conditions and then relays out, because
// text lengths and shown lines may change. With no icon name, or a file that fails to load, the
// pixmap stays null and the icon label shows nothing.
void ViewNavigation::RefreshConditions()
{
    m_conditions = ReadConditionsTexts(m_context.weather.Current());
    const QString program = QString::fromStdString(ProgramFolder());

    QPixmap icon;
    if (!m_conditions.icon.empty())
        icon.load(program + QStringLiteral("/Images/Icons64/") +
                  QString::fromStdString(m_conditions.icon) + QStringLiteral(".gif"));
    m_icon->setPixmap(icon);
    // The picture alone says nothing to a screen reader; its condition text does.
    m_icon->setAccessibleName(QString::fromStdString(m_conditions.condition));
    m_logo->setPixmap(QPixmap(program + QStringLiteral("/Images/Icons32/ZOZovor_32px.gif")));

    const SettingsStore& settings = m_context.settings;
    for (int line = 1; line <= 4; ++line) {
        // Each of the four lines shows whatever its setting's keyword selects from the conditions.
        const std::string keyword = settings.Get(setting::kNavLines[line - 1]);
        m_lineTexts[line - 1] = QString::fromStdString(NavLineText(keyword, m_conditions));
    }
    // The pointer cursor only hints; eventFilter opens a page only when the alert link is
    // non-empty.
    m_alert->setCursor(m_conditions.alertTitle.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);

    Relayout();
}

void ViewNavigation::ApplyTheme()
{
    m_theme = NavigationTheme::FromTheme(m_context.theme);
    m_clock->SetColors(m_theme.clockOn, m_theme.clockOff);
    for (NavButton* button : m_buttons)
        button->SetColors(m_theme.textColor, m_theme.hiliteColor);
    const QString text = QStringLiteral("color: %1;").arg(m_theme.textColor.name());
    for (QLabel* label : {m_condition, m_temperature, m_providedBy, m_serviceName})
        label->setStyleSheet(text);
    for (QLabel* line : m_lines)
        line->setStyleSheet(text);
    m_alert->setStyleSheet(QStringLiteral("color: %1;").arg(m_theme.severeColor.name()));
    m_separator->setStyleSheet(QStringLiteral("background: %1;").arg(m_theme.textColor.name()));
    // An empty image path means no picture, so paintEvent falls back to a flat fill. Clearing the
    // backdrop forces the next paint to scale the new picture again.
    m_background = m_theme.imagePath.isEmpty() ? QPixmap() : QPixmap(m_theme.imagePath);
    m_backdrop = QImage();
    update();
}

// Updates the clock text on each minute signal and handles a change of day. When the day passes
// into a new month and the calendar still shows the month that ended, the calendar moves to the
// first of the new month; a calendar browsed to another month stays where it is.
void ViewNavigation::OnClockTick()
{
    const SystemTime now = Clock::Now();
    m_clock->SetText(QString::asprintf("%02d:%02d", now.hour, now.minute));

    const CalDate today(now);
    if (today == m_today)
        return;
    const CalDate ended = m_today;
    m_today = today;
    emit dateChanged(today);
    // dateChanged is emitted even before a calendar is attached; only the calendar's own update is
    // skipped.
    if (!m_calendar)
        return;
    const CalDate shown = m_calendar->ShownMonth();
    if ((today.Month() != ended.Month() || today.Year() != ended.Year()) &&
        shown.Month() == ended.Month() && shown.Year() == ended.Year()) {
        m_calendar->ShowMonth(CalDate(today.Year(), today.Month(), 1));
    }
    m_calendar->OnDateChanged(today);
}

// The scaled picture is cached in m_backdrop and redrawn only when the widget's size changes or
// ApplyTheme clears it, since a null image's size never matches.
void ViewNavigation::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.fillRect(rect(), m_theme.backColor);
        return;
    }
    // The picture as drawn at this size, kept to read what lies behind each text.
    if (m_backdrop.size() != size()) {
        m_backdrop = QImage(size(), QImage::Format_RGB32);
        QPainter backdrop(&m_backdrop);
        backdrop.drawPixmap(m_backdrop.rect(), m_background);
    }
    painter.drawImage(0, 0, m_backdrop);
    // Veils are painted over the backdrop before the child widgets paint their texts on top of
    // them.
    VeilTexts(painter, event->rect());
}

void ViewNavigation::VeilTexts(QPainter& painter, const QRect& dirty)
{
    // The picture may be light behind light text (a cloud, a leaf): a veil of the panel's
    // colour behind each text, as opaque as the picture there needs, keeps it readable.
    const auto veil = [&](const QWidget* widget, std::initializer_list<QColor> colors,
                          double floor) {
        // Hidden widgets and those outside the repainted area are skipped. An invalid colour from
        // TextVeil means the picture needs no veil there.
        if (!widget->isVisible() || !widget->geometry().intersects(dirty))
            return;
        const QColor colour =
            TextVeil(m_backdrop, widget->geometry(), colors, m_theme.backColor, floor);
        if (!colour.isValid())
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // A little wider than the text's place, so the rounded corners leave none of it bare.
        painter.drawRoundedRect(widget->geometry().adjusted(-2, -2, 2, 2), 4, 4);
        painter.restore();
    };
    for (const NavButton* button : m_buttons)
        veil(button, {m_theme.textColor, m_theme.hiliteColor}, kTextContrast);
    // The clock is held to the large-text contrast floor and the other texts to the normal one.
    veil(m_clock, {m_theme.clockOn}, kLargeTextContrast);
    // Labels with no text get no veil, so the picture behind them stays bare.
    for (const QLabel* label : {m_condition, m_temperature, m_providedBy, m_serviceName}) {
        if (!label->text().isEmpty())
            veil(label, {m_theme.textColor}, kTextContrast);
    }
    for (const QLabel* line : m_lines) {
        if (!line->text().isEmpty())
            veil(line, {m_theme.textColor}, kTextContrast);
    }
    if (!m_alert->text().isEmpty())
        veil(m_alert, {m_theme.severeColor}, kTextContrast);
}

void ViewNavigation::resizeEvent(QResizeEvent*)
{
    Relayout();
}

// Only a left-button release counts. A click on the logo or service name always opens the service
// page and is consumed, while a click on the alert is consumed only when a link exists; everything
// else goes on to the label.
bool ViewNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_logo || watched == m_serviceName) {
            OpenServicePage();
            return true;
        }
        if (watched == m_alert && !m_conditions.alertLink.empty()) {
            m_context.services.shell.Open(QString::fromStdString(m_conditions.alertLink));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ViewNavigation::OpenServicePage()
{
    std::string host = WeatherHost(m_context.settings);
    // Trailing slashes are trimmed so the join never gives a doubled slash: a host ending in "//"
    // loses both.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    m_context.services.shell.Open(QString::fromStdString(host + "/?prod=xoap&par=" + kPartnerId));
}

// Stacks every widget top-down at the full inner width, each followed by kGap. At width 110 the
// inner width is 98, the buttons sit at y 6, 40, 74 and 108, and the clock at 142.
void ViewNavigation::Relayout()
{
    const int inner = width() - 2 * kGap;
    int y = kGap;
    const auto place = [&](QWidget* widget, int height) {
        widget->setGeometry(kGap, y, inner, height);
        y += height + kGap;
    };
    for (NavButton* button : m_buttons)
        place(button, 28);
    place(m_clock, 34);
    place(m_icon, 64);
    // Weather texts are elided at the panel's width, the full text in the tool tip, so a long
    // answer neither widens the panel nor pushes the controls below out of sight.
    const auto placeText = [&](QLabel* label, const std::string& text, int maxLines) {
        // The width is set before eliding so the text is cut at the width it will be shown at.
        // Empty text is placed with height 0 but still takes a gap.
        label->resize(inner, label->height());
        SetElidedText(label, QString::fromStdString(text), maxLines);
        place(label, label->text().isEmpty() ? 0 : label->sizeHint().height());
    };
    placeText(m_condition, m_conditions.condition, 2);
    placeText(m_temperature, m_conditions.temperature, 1);
    // Empty detail lines and an empty alert give their room to the controls below.
    for (int index = 0; index < 4; ++index) {
        QLabel* line = m_lines[index];
        const bool shown = !m_lineTexts[index].isEmpty();
        // A hidden line is never passed to place, so it takes neither height nor gap.
        line->setVisible(shown);
        if (shown)
            placeText(line, m_lineTexts[index].toStdString(), 1);
    }
    const bool alert = !m_conditions.alertTitle.empty();
    m_alert->setVisible(alert);
    if (alert)
        placeText(m_alert, m_conditions.alertTitle, 3);
    // isHidden reflects the explicit hide in the constructor, so the button takes room only after
    // something shows it.
    if (!m_updateButton->isHidden())
        place(m_updateButton, m_updateButton->sizeHint().height());
    place(m_separator, 1);
    place(m_logo, 32);
    // The attribution wraps, so its height is asked for at the inner width rather than taken from
    // its size hint.
    place(m_providedBy, m_providedBy->heightForWidth(inner));
    place(m_serviceName, m_serviceName->sizeHint().height());
}

} // namespace daybrook
