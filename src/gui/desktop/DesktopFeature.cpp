#include "gui/desktop/DesktopFeature.h"

#include "base/AppLog.h"
#include "base/CommandIds.h"
#include "gui/app/ProcessObjects.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/desktop/DeskletManager.h"
#include "gui/desktop/TrayWeatherIcon.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/AppMessages.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/GlobalHotKeys.h"
#include "gui/platform/RunAtLogin.h"
#include "gui/theme/AppIcon.h"
#include "gui/todo/TodoListCtrl.h"

#include <QAction>
#include <QPixmap>

namespace daybrook {

DesktopFeature::DesktopFeature() = default;
DesktopFeature::~DesktopFeature() = default;

void DesktopFeature::Start(ProcessObjects& objects)
{
    m_desklet = new DeskletManager();
    objects.Keep(ProcessObjects::Slot::Desklet, [this] {
        delete m_desklet;
        m_desklet = nullptr;
    });
    m_desklet->Create();
}

void DesktopFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
    if (m_desklet)
        m_desklet->SetMainWindow(&frame);
    // The desklet shows the todo list through the todo feature's own list control, whose
    // changes go to the main window like those of the todo view.
    if (m_desklet) {
        m_desklet->SetTodoControlFactory([this, &frame] {
            auto* list = new TodoListCtrl;
            list->SetChangeTarget(&frame);
            m_todoList = list;
            return DeskletTodoControl{list, [list] { return list->topLevelItemCount(); },
                                      [list] { list->Reload(-2); }};
        });
    }
    CheckShowDesklet();
    // Tests may have put their own link in place.
    if (!TheDesktopLink())
        SetDesktopLink(this);
    m_hotKeys = new GlobalHotKeys(&frame);
    QObject::connect(m_hotKeys, &GlobalHotKeys::hotKeyPressed, &frame,
                     [&frame](int id) { PostAppMessage(&frame, msg::kHotKey, id); });
    RegisterHotKeys();
    // The tray shows the program's icon until the start is complete: the weather icon's text
    // is fitted by trying font sizes, which is more work than the rest of the tray.
    if (m_frame->TrayIcon())
        m_frame->TrayIcon()->SetTooltip(TrayWeatherIcon::Tooltip());
}

void DesktopFeature::Started()
{
    RefreshTray();
    if (m_desklet) {
        m_desklet->RefreshContent();
        m_desklet->StartComplete(); // the todo list's first fill
    }
}

void DesktopFeature::Detach()
{
    if (m_hotKeys) {
        m_hotKeys->UnregisterAll();
        m_hotKeys = nullptr; // deleted with the main window
    }
    if (m_desklet)
        m_desklet->SetMainWindow(nullptr);
    if (TheDesktopLink() == this)
        SetDesktopLink(nullptr);
    m_frame = nullptr;
}

std::vector<int> DesktopFeature::Commands() const
{
    return {cmd::kShowDesklet, cmd::kLockDesklet};
}

void DesktopFeature::RunCommand(int command)
{
    if (!m_desklet)
        return;
    if (command == cmd::kShowDesklet) {
        m_desklet->SetEnabled(!m_desklet->Window());
        CheckShowDesklet();
    } else if (command == cmd::kLockDesklet) {
        m_desklet->ToggleLock();
    }
}

std::vector<int> DesktopFeature::Messages() const
{
    return {msg::kWeatherArrived, msg::kSevereAlert, msg::kDataChanged, msg::kTodoChanged,
            msg::kTodoItemChanged};
}

void DesktopFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    switch (message) {
    case msg::kWeatherArrived:
        RefreshTray();
        if (m_desklet)
            m_desklet->RefreshContent();
        break;
    case msg::kSevereAlert:
        if (m_desklet)
            m_desklet->ApplyAlertColour();
        break;
    case msg::kDataChanged:
        if (m_desklet) {
            m_desklet->RefreshContent();
            m_desklet->RefreshReminderLine();
        }
        break;
    case msg::kTodoChanged:
    case msg::kTodoItemChanged:
        if (m_todoList) {
            if (message == msg::kTodoChanged)
                m_todoList->Reload(static_cast<int>(wParam));
            else
                m_todoList->UpdateItem(static_cast<int>(wParam));
        }
        if (m_desklet && m_desklet->Window())
            m_desklet->Window()->ApplyAutoHide();
        break;
    default:
        break;
    }
}

void DesktopFeature::CheckShowDesklet()
{
    if (m_frame && m_frame->Action(cmd::kShowDesklet))
        m_frame->Action(cmd::kShowDesklet)->setChecked(m_desklet && m_desklet->Window());
}

bool DesktopFeature::RunsAtLogin() const
{
    return RunAtLogin::IsOn();
}

void DesktopFeature::SetRunAtLogin(bool on)
{
    if (!RunAtLogin::Set(on))
        AppLog::Instance().Add("DesktopFeature::SetRunAtLogin()",
                               "The login start entry could not be written or removed.");
}

bool DesktopFeature::LayeredWindowsAvailable() const
{
    return DeskletWindow::LayeredAvailable();
}

void DesktopFeature::PreviewDesklet(std::uint32_t colour, int translucency)
{
    if (m_desklet)
        m_desklet->ApplyColour(colour, translucency);
}

void DesktopFeature::RecreateDesklet()
{
    if (!m_desklet)
        return;
    m_desklet->Destroy();
    m_desklet->Create();
    CheckShowDesklet();
}

void DesktopFeature::RefreshTray()
{
    if (!m_frame || !m_frame->TrayIcon())
        return;
    TrayIcon* tray = m_frame->TrayIcon();
    tray->SetTooltip(TrayWeatherIcon::Tooltip());
    const QImage picture = TrayWeatherIcon::FromSettings();
    tray->SetIcon(picture.isNull() ? TrayPicture() : QIcon(QPixmap::fromImage(picture)));
}

void DesktopFeature::RegisterHotKeys()
{
    if (m_hotKeys)
        m_hotKeys->RegisterStored();
}

void DesktopFeature::UnregisterHotKeys()
{
    if (m_hotKeys)
        m_hotKeys->UnregisterAll();
}

} // namespace daybrook
