/*
 * Wraps a QSystemTrayIcon and a fixed context menu for the main window. The constructor builds the
 * menu, where each item carries a command id in its data. Triggering an item, or double-clicking
 * the icon, queues that command to MainWindow::RunCommand, so it runs only after the tray's own
 * event has returned. A file-wide override decides whether a tray counts as present; when it is
 * empty, Qt is asked. Tooltips and balloon texts are cut by grapheme clusters to fit the tray's
 * limits.
 */
#include "gui/desktop/TrayIcon.h"

#include "base/CommandIds.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ElidedText.h"

#include <QMenu>

namespace daybrook {

TrayIcon::TrayIcon(MainWindow& window, const QString& tooltip, const QIcon& icon)
    : QObject(&window), m_window(window), m_icon(new QSystemTrayIcon(icon, this)),
      m_menu(new QMenu(&window))
{
    m_icon->setToolTip(tooltip);
    BuildMenu();
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    connect(m_icon, &QSystemTrayIcon::messageClicked, &window, &MainWindow::ShowAndRaise);
}

TrayIcon::~TrayIcon()
{
    // The icon is hidden first so it leaves the tray at once. The menu's parent is the window, not
    // this object, so it is deleted here.
    m_icon->hide();
    delete m_menu;
}

void TrayIcon::BuildMenu()
{
    struct Item {
        const char* text;
        int command;
    };
    // An entry with no text becomes a separator. The command id kept in the action's data is what
    // SetDefaultMenuItem matches against.
    const Item items[] = {
        {"Open", cmd::kTrayOpen},
        {nullptr, 0},
        {"&Update Weather", cmd::kUpdateWeather},
        {"Show &Desklet", cmd::kShowDesklet},
        {"&Lock Desklet", cmd::kLockDesklet},
        {nullptr, 0},
        {"E&xit Daybrook", cmd::kExit},
    };
    for (const Item& item : items) {
        if (!item.text) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(QString::fromLatin1(item.text));
        action->setData(item.command);
        connect(action, &QAction::triggered, this,
                [this, command = item.command] { RunLater(command); });
    }
}

void TrayIcon::RunLater(int command)
{
    // "Exit" and "Show Desklet" may delete what is still handling the click.
    QMetaObject::invokeMethod(
        &m_window, [window = &m_window, command] { window->RunCommand(command); },
        Qt::QueuedConnection);
}

namespace {
// One value shared by every TrayIcon. Empty means isSystemTrayAvailable is asked on each call.
std::optional<bool> g_availability;
} // namespace

bool TrayIcon::IsCreated() const
{
    return g_availability.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::SetTrayAvailability(std::optional<bool> available)
{
    g_availability = available;
}

bool TrayIcon::IsShown() const
{
    // m_hidden starts true, so the icon counts as shown only after Show has been called.
    return IsCreated() && !m_hidden;
}

void TrayIcon::Show()
{
    m_hidden = false;
    m_icon->show();
}

void TrayIcon::Hide()
{
    m_hidden = true;
    m_icon->hide();
}

void TrayIcon::SetIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
}

void TrayIcon::SetTooltip(const QString& tooltip)
{
    // The limit counts characters; a cut never splits a letter from its combining marks.
    m_icon->setToolTip(LeftClusters(tooltip, TooltipLimit() - 1));
}

QString TrayIcon::Tooltip() const
{
    return m_icon->toolTip();
}

int TrayIcon::TooltipLimit()
{
    return QSystemTrayIcon::supportsMessages() ? 128 : 64;
}

bool TrayIcon::ShowBalloon(const QString& title, const QString& text)
{
    // Emitted before any check, so listeners see every request, even one that ends up not shown.
    emit balloonRequested(title, text);
    if (!IsShown() || !QSystemTrayIcon::supportsMessages())
        return false;
    // The title is cut to 63 clusters and the text to 255; the balloon stays for 3000 ms.
    const QString shownTitle = LeftClusters(title, 63);
    const QString shownText = LeftClusters(text, 255);
    m_icon->showMessage(shownTitle, shownText, QSystemTrayIcon::Information, 3000);
    emit balloonShown(shownTitle, shownText);
    return true;
}

void TrayIcon::SetDefaultMenuItem(int command)
{
    for (QAction* action : m_menu->actions()) {
        QFont font = action->font();
        // Separators have no data, which reads as 0, so the command != 0 test keeps them from
        // turning bold. Passing 0 clears the bold from every item.
        font.setBold(action->data().toInt() == command && command != 0);
        action->setFont(font);
    }
}

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        RunLater(cmd::kTrayOpen); // hides a shown window, shows a hidden one
        break;
    case QSystemTrayIcon::Trigger:
        // A single click only raises a window that is already visible; a hidden window stays
        // hidden.
        if (m_window.isVisible()) {
            m_window.raise();
            m_window.activateWindow();
        }
        break;
    default:
        break;
    }
}

} // namespace daybrook
