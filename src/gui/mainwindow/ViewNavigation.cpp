#include "gui/mainwindow/ViewNavigation.h"

#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/AppView.h"
#include "gui/mainwindow/SegmentClock.h"
#include "gui/platform/ShellOpen.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherUpdater.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace daybrook {

// An owner-drawn view button: a small picture and the view's name, in the highlight colour
// when its view is shown.
class NavButton : public QAbstractButton {
public:
    NavButton(int kind, const QString& text, QWidget* parent)
        : QAbstractButton(parent), m_kind(kind)
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

    void SetSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool IsSelected() const { return m_selected; }
    void SetColors(const QColor& text, const QColor& hilite)
    {
        m_text = text;
        m_hilite = hilite;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = m_selected ? m_hilite : m_text;
        if (m_selected || underMouse()) {
            QColor fill = color;
            fill.setAlpha(m_selected ? 48 : 24);
            painter.setPen(QPen(color, 1));
            painter.setBrush(fill);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        DrawPicture(painter, QRectF(6, (height() - 16) / 2.0, 16, 16), color);
        QFont font = this->font();
        font.setBold(m_selected);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(rect().adjusted(28, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    void DrawPicture(QPainter& painter, const QRectF& box, const QColor& color) const
    {
        painter.setPen(QPen(color, 1.4));
        painter.setBrush(Qt::NoBrush);
        switch (m_kind) {
        case 0: // calendar page
            painter.drawRect(box.adjusted(1, 2, -1, -1));
            painter.fillRect(QRectF(box.left() + 1, box.top() + 2, box.width() - 2, 4), color);
            for (int i = 0; i < 3; ++i)
                painter.drawPoint(QPointF(box.left() + 4 + i * 4, box.top() + 10));
            break;
        case 1: // sun
            painter.drawEllipse(box.center(), 4, 4);
            for (int i = 0; i < 8; ++i) {
                painter.save();
                painter.translate(box.center());
                painter.rotate(i * 45);
                painter.drawLine(QPointF(0, 6), QPointF(0, 8));
                painter.restore();
            }
            break;
        case 2: // alarm clock
            painter.drawEllipse(box.center() + QPointF(0, 1), 6, 6);
            painter.drawLine(box.center() + QPointF(0, 1), box.center() + QPointF(0, -3));
            painter.drawLine(box.center() + QPointF(0, 1), box.center() + QPointF(3, 2));
            break;
        default: // check list
            painter.drawRect(box.adjusted(1, 1, -1, -1));
            painter.drawPolyline(
                QPolygonF({box.topLeft() + QPointF(4, 8), box.topLeft() + QPointF(7, 11),
                           box.topLeft() + QPointF(12, 4)}));
            break;
        }
    }

    int m_kind;
    bool m_selected = false;
    QColor m_text{255, 255, 255};
    QColor m_hilite{255, 255, 0};
};

namespace {
constexpr int kGap = 6;
constexpr const char* kPartnerId = "1047265839";

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
} // namespace

ViewNavigation::ViewNavigation(QWidget* frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("navigation"));
    setMinimumWidth(110);

    const std::array<const char*, 4> names = {"calendarButton", "weatherButton", "remindersButton",
                                              "todoButton"};
    const std::array<const char*, 4> texts = {"Calendar", "Weather", "Reminders", "Todo"};
    const std::array<const char*, 4> tips = {"Switch to Calendar View", "Switch to Weather View",
                                             "Switch to Reminders View", "Switch to Todo View"};
    for (int view = 0; view < 4; ++view) {
        auto* button = new NavButton(view, QString::fromLatin1(texts[view]), this);
        button->setObjectName(QString::fromLatin1(names[view]));
        button->setToolTip(QString::fromLatin1(tips[view]));
        connect(button, &QAbstractButton::clicked, this,
                [this, view] { emit viewRequested(view); });
        m_buttons[view] = button;
    }

    m_clock = new SegmentClock(this);
    m_updateButton = new QPushButton(QStringLiteral("Update Weather"), this);
    m_updateButton->setObjectName(QStringLiteral("updateWeather"));
    m_updateButton->hide();
    connect(m_updateButton, &QPushButton::clicked, this, [this] { BeginUpdate(false); });

    m_icon = MakeLabel(this, QStringLiteral("conditionIcon"));
    m_condition = MakeLabel(this, QStringLiteral("condition"), QStringLiteral("[conditions]"));
    m_condition->setWordWrap(true);
    m_temperature = MakeLabel(this, QStringLiteral("temperature"), QStringLiteral("[temp]"));
    for (int line = 0; line < 4; ++line) {
        m_lines[line] = MakeLabel(this, QStringLiteral("navLine%1").arg(line + 1),
                                  QStringLiteral("[Wx Line %1]").arg(line + 1));
    }
    m_alert = MakeLabel(this, QStringLiteral("alert"), QStringLiteral("[Severe Weather Alert]"));
    m_alert->setWordWrap(true);
    m_separator = new QWidget(this);
    m_separator->setObjectName(QStringLiteral("separator"));
    m_logo = MakeLabel(this, QStringLiteral("logo"));
    m_logo->setCursor(Qt::PointingHandCursor);
    m_providedBy =
        MakeLabel(this, QStringLiteral("providedBy"), QStringLiteral("Weather data provided by"));
    m_providedBy->setWordWrap(true);
    m_serviceName = MakeLabel(this, QStringLiteral("serviceName"), WeatherServiceName());
    m_serviceName->setCursor(Qt::PointingHandCursor);
    QFont linkFont = m_serviceName->font();
    linkFont.setItalic(true);
    linkFont.setUnderline(true);
    m_serviceName->setFont(linkFont);
    for (QLabel* link : {m_logo, m_serviceName, m_alert})
        link->installEventFilter(this);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &ViewNavigation::OnClockTick);
    m_clockTimer->start();
    m_weatherTimer = new QTimer(this);
    connect(m_weatherTimer, &QTimer::timeout, this, [this] { BeginUpdate(true); });

    // Called on the worker thread too: only posts.
    CreateWeatherFeeds();
    m_updater = std::make_unique<WeatherUpdater>(
        *WeatherFeeds::Held(), [this, frame = m_frame](const WeatherNotice& notice) {
            const QString text = QString::fromStdString(notice.text);
            switch (notice.kind) {
            case WeatherNotice::Kind::StatusText:
                PostAppMessage(frame, msg::kStatusText, 0, text);
                break;
            case WeatherNotice::Kind::Message:
                if (notice.number == kMsgReArmWeatherTimer)
                    PostAppMessage(this, msg::kRescheduleWeather, notice.param);
                else
                    PostAppMessage(frame,
                                   notice.number == kMsgWeatherAlert ? msg::kSevereAlert
                                                                     : msg::kWeatherArrived,
                                   notice.param);
                break;
            case WeatherNotice::Kind::Command:
                PostCommand(notice.number == cmd::kNavUpdateWeather ? this : frame, notice.number);
                break;
            }
        });

    m_today = CalDate::Today();
    OnClockTick();
    ArmWeatherTimer();
    ApplyTheme();
    RefreshConditions();
    SetSelectedView(0);
}

ViewNavigation::~ViewNavigation()
{
    StopWeather();
}

void ViewNavigation::StopWeather()
{
    m_updater.reset(); // stops a running download and waits for the worker
}

void ViewNavigation::BeginUpdate(bool quiet)
{
    if (m_updater)
        m_updater->BeginUpdate(quiet);
}

void ViewNavigation::SetSelectedView(int view)
{
    m_selected = view;
    for (int index = 0; index < 4; ++index)
        m_buttons[index]->SetSelected(index == view);
}

QString ViewNavigation::LineText(int line) const
{
    if (line < 1 || line > 4)
        return {};
    return m_lines[line - 1]->text();
}

void ViewNavigation::RefreshConditions()
{
    m_conditions = ReadConditions();
    const QString program = QString::fromStdString(ProgramFolder());

    QPixmap icon;
    if (!m_conditions.icon.empty())
        icon.load(program + QStringLiteral("/Images/Icons64/") +
                  QString::fromStdString(m_conditions.icon) + QStringLiteral(".gif"));
    m_icon->setPixmap(icon);
    m_logo->setPixmap(QPixmap(program + QStringLiteral("/Images/Icons32/ZOZovor_32px.gif")));

    m_condition->setText(QString::fromStdString(m_conditions.condition));
    m_temperature->setText(QString::fromStdString(m_conditions.temperature));
    const SettingsStore& settings = SettingsStore::Instance();
    for (int line = 1; line <= 4; ++line) {
        const std::string keyword =
            settings.GetString("CustomUI", "NavLine" + std::to_string(line), DefaultNavLine(line));
        m_lines[line - 1]->setText(QString::fromStdString(NavLineText(keyword, m_conditions)));
    }
    m_alert->setText(QString::fromStdString(m_conditions.alertTitle));
    m_alert->setCursor(m_conditions.alertTitle.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);

    const std::string location = settings.GetString("Weather", "LocId");
    m_updateButton->setVisible(!location.empty() && location != "0");
    Relayout();
}

void ViewNavigation::ApplyTheme()
{
    m_theme = ReadNavigationTheme();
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
    m_background = m_theme.imagePath.isEmpty() ? QPixmap() : QPixmap(m_theme.imagePath);
    update();
}

void ViewNavigation::OnClockTick()
{
    const SystemTime now = Clock::Now();
    m_clock->SetText(QString::asprintf("%02d:%02d", now.hour, now.minute));

    const CalDate today(now);
    if (today == m_today)
        return;
    const CalDate ended = m_today;
    m_today = today;
    DeskletDateChanged();
    if (!m_calendar)
        return;
    const CalDate shown = m_calendar->ShownMonth();
    if ((today.Month() != ended.Month() || today.Year() != ended.Year()) &&
        shown.Month() == ended.Month() && shown.Year() == ended.Year()) {
        m_calendar->ShowMonth(CalDate(today.Year(), today.Month(), 1));
    }
    m_calendar->OnDateChanged(today);
}

void ViewNavigation::ArmWeatherTimer()
{
    const int minutes = SettingsStore::Instance().GetInt("Weather", "UpdateTime", 30);
    if (minutes > 0)
        m_weatherTimer->start(minutes * 60000);
    else
        m_weatherTimer->stop();
}

void ViewNavigation::customEvent(QEvent* event)
{
    if (event->type() != AppMessage::EventType())
        return QWidget::customEvent(event);
    const auto* message = static_cast<AppMessage*>(event);
    if (message->Message() == msg::kRescheduleWeather)
        ArmWeatherTimer();
    else if (message->Message() == msg::kCommand && message->WParam() == cmd::kNavUpdateWeather)
        BeginUpdate(false);
}

void ViewNavigation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    else
        painter.fillRect(rect(), m_theme.backColor);
}

void ViewNavigation::resizeEvent(QResizeEvent*)
{
    Relayout();
}

bool ViewNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_logo || watched == m_serviceName) {
            OpenServicePage();
            return true;
        }
        if (watched == m_alert && !m_conditions.alertLink.empty()) {
            ShellOpen(QString::fromStdString(m_conditions.alertLink));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ViewNavigation::OpenServicePage()
{
    std::string host = WeatherServiceHost();
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    ShellOpen(QString::fromStdString(host + "/?prod=xoap&par=" + kPartnerId));
}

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
    m_condition->setFixedHeight(m_condition->heightForWidth(inner));
    place(m_condition, m_condition->height());
    place(m_temperature, m_temperature->sizeHint().height());
    // Empty detail lines and an empty alert give their room to the controls below.
    for (QLabel* line : m_lines) {
        const bool shown = !line->text().isEmpty();
        line->setVisible(shown);
        if (shown)
            place(line, line->sizeHint().height());
    }
    const bool alert = !m_alert->text().isEmpty();
    m_alert->setVisible(alert);
    if (alert)
        place(m_alert, m_alert->heightForWidth(inner));
    if (!m_updateButton->isHidden())
        place(m_updateButton, m_updateButton->sizeHint().height());
    place(m_separator, 1);
    place(m_logo, 32);
    place(m_providedBy, m_providedBy->heightForWidth(inner));
    place(m_serviceName, m_serviceName->sizeHint().height());
}

} // namespace daybrook
