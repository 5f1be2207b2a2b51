// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/desktop/DesktopFeature.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "desktop/VirtualKeyMap.h"
#include "gui/desktop/DeskletManager.h"
#include "gui/desktop/TrayWeatherIcon.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/options/PageOptionsHotKeys.h"
#include "gui/platform/GlobalHotKeys.h"
#include "gui/platform/RunAtLogin.h"
#include "gui/platform/ShortcutsPortal.h"
#include "gui/platform/TrayIcon.h"
#include "gui/theme/AppIcon.h"

#include <QAction>
#include <QPixmap>

namespace daybrook {

DesktopFeature::DesktopFeature(AppContext& context) : m_context(context) {}

DesktopFeature::~DesktopFeature() = default;

// The desklet itself opens when the start is complete (Started): making it lays out a dozen
// controls and loads the first fonts, work that would otherwise stand before the main window.
void DesktopFeature::Start()
{
    m_desklet = std::make_unique<DeskletManager>(m_context);
}

void DesktopFeature::CreateActions(QWidget& owner)
{
    // The tray icon is made with the actions, so that the window and every feature have it
    // when attached; its menu is filled once all of them have made their actions.
    m_tray = new TrayIcon(owner, m_context.services.tray, QString(), TrayPicture());
    if (m_context.settings.Get(setting::kTrayEnabled))
        m_tray->Show();
    else
        m_tray->Hide();

    m_showDesklet =
        NamedAction(&owner, "showDesklet", tr("Show &Desklet"), tr("Show/Hide the desklet"));
    m_showDesklet->setCheckable(true);
    QObject::connect(m_showDesklet, &QAction::triggered, &owner, [this] { ToggleDesklet(); });
    // Queued: the desklet's own menu, which shows these two, is still open.
    m_hideDesklet = NamedAction(&owner, "hideDesklet", tr("Hide &Desklet"));
    QObject::connect(
        m_hideDesklet, &QAction::triggered, &owner, [this] { HideDesklet(); },
        Qt::QueuedConnection);
    m_lockDesklet = NamedAction(&owner, "lockDesklet", tr("&Lock Desklet"));
    m_lockDesklet->setCheckable(true);
    // Without translucency the locked desklet could not be seen through.
    m_lockDesklet->setEnabled(DeskletWindow::LayeredAvailable());
    QObject::connect(
        m_lockDesklet, &QAction::triggered, &owner, [this] { ToggleLock(); }, Qt::QueuedConnection);
}

void DesktopFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    m_tray->SetMenu({frame.Action("trayOpen"), nullptr, frame.Action("updateWeather"),
                     m_showDesklet, m_lockDesklet, nullptr, frame.Action("exitDaybrook")},
                    frame.Action("trayOpen"));
    QObject::connect(m_tray, &TrayIcon::messageClicked, frame.Window(),
                     [&frame] { frame.ShowAndRaise(); });
    if (m_desklet)
        m_desklet->SetMainWindow(
            frame.Window(), {frame.Action("newFromText"), nullptr, frame.Action("updateWeather"),
                             m_hideDesklet, m_lockDesklet, nullptr, frame.Action("exitDaybrook")});
    CheckShowDesklet();
    m_hotKeys = new GlobalHotKeys(frame.Window());
    // After the key press is handled: an action may open a dialog or hide the window.
    QObject::connect(
        m_hotKeys, &GlobalHotKeys::hotKeyPressed, frame.Window(),
        [this](int index) { OnHotKey(index); }, Qt::QueuedConnection);
    if (!GlobalHotKeys::Available()) {
        // Without X11 the desktop may hold the hot keys for Daybrook: they are bound once its
        // portal has answered, and pressed they run the same actions.
        m_portal = new ShortcutsPortal(frame.Window());
        QObject::connect(
            m_portal, &ShortcutsPortal::activated, frame.Window(),
            [this](const QString& id) {
                const auto& actions = HotKeyText::Actions();
                for (std::size_t index = 0; index < actions.size(); ++index) {
                    if (id == QLatin1String(actions[index].actionName))
                        OnHotKey(static_cast<int>(index));
                }
            },
            Qt::QueuedConnection);
    }
    RegisterHotKeys();
    // The tray shows the program's icon until the start is complete: the weather icon's text
    // is fitted by trying font sizes, which is more work than the rest of the tray.
    m_tray->SetTooltip(TrayWeatherIcon::Tooltip(m_context.settings, m_context.weather));
    ConnectStores(frame);
}

void DesktopFeature::ConnectStores(FeatureHost& frame)
{
    // Connected once the main window and its views are, so that the tray and the desklet
    // follow the views, in this order, as they always did.
    StoreSignals& storeSignals = m_context.storeSignals;
    QObject::connect(&storeSignals, &StoreSignals::weatherChanged, frame.Window(),
                     [this](WeatherChange::Kind kind) { OnWeatherChanged(kind); });
    // Queued: the note may have been stored by the desklet's own edit as it lost the focus.
    QObject::connect(
        &storeSignals, &StoreSignals::notesChanged, frame.Window(),
        [this](const CalDate& day, bool manyDays) {
            DeskletWindow* desklet = OpenDesklet();
            if (desklet && (manyDays || day == desklet->ShownDay()))
                desklet->RefreshNote();
        },
        Qt::QueuedConnection);
    QObject::connect(&storeSignals, &StoreSignals::specialEventsChanged, frame.Window(), [this] {
        if (DeskletWindow* desklet = OpenDesklet())
            desklet->RefreshSpecialEvent();
    });
    QObject::connect(&storeSignals, &StoreSignals::remindersChanged, frame.Window(), [this] {
        if (DeskletWindow* desklet = OpenDesklet())
            desklet->RefreshReminderLine();
    });
}

void DesktopFeature::OnWeatherChanged(WeatherChange::Kind kind)
{
    DeskletWindow* desklet = OpenDesklet();
    switch (kind) {
    case WeatherChange::Kind::Conditions:
        RefreshTray();
        if (desklet)
            desklet->RefreshWeather();
        break;
    case WeatherChange::Kind::Forecasts:
        if (desklet)
            desklet->RefreshForecast();
        break;
    case WeatherChange::Kind::Alert:
        if (m_desklet)
            m_desklet->ApplyAlertColour();
        break;
    }
}

DeskletWindow* DesktopFeature::OpenDesklet() const
{
    return m_desklet ? m_desklet->Window() : nullptr;
}

void DesktopFeature::Started()
{
    RefreshTray();
    // Opened with the stores read, so it shows their content at once (a desklet the user
    // switched on meanwhile is open already and only refreshed).
    if (m_desklet) {
        if (m_desklet->Window())
            m_desklet->RefreshContent();
        else
            m_desklet->Create();
    }
    CheckShowDesklet();
}

void DesktopFeature::Detach()
{
    if (m_hotKeys) {
        m_hotKeys->UnregisterAll();
        m_hotKeys = nullptr; // deleted with the main window
    }
    m_portal = nullptr; // deleted with the main window, closing its session
    if (m_desklet)
        m_desklet->SetMainWindow(nullptr);
    m_frame = nullptr;
    // The tray and the actions are deleted with the main window.
    m_tray = nullptr;
    m_showDesklet = m_hideDesklet = m_lockDesklet = nullptr;
}

void DesktopFeature::OnHotKey(int index)
{
    const auto& actions = HotKeyText::Actions();
    if (!m_frame || index < 0 || index >= static_cast<int>(actions.size()))
        return;
    if (QAction* action = m_frame->Action(actions[static_cast<std::size_t>(index)].actionName))
        action->trigger();
}

void DesktopFeature::ToggleDesklet()
{
    if (m_desklet)
        m_desklet->SetEnabled(!m_desklet->Window());
    CheckShowDesklet();
}

void DesktopFeature::HideDesklet()
{
    if (m_desklet)
        m_desklet->SetEnabled(false);
    CheckShowDesklet();
}

void DesktopFeature::ToggleLock()
{
    if (m_desklet)
        m_desklet->ToggleLock();
    CheckShowDesklet();
}

void DesktopFeature::CheckShowDesklet()
{
    DeskletWindow* desklet = OpenDesklet();
    if (m_showDesklet)
        m_showDesklet->setChecked(desklet != nullptr);
    if (m_lockDesklet)
        m_lockDesklet->setChecked(desklet && desklet->Locked());
}

bool DesktopFeature::RunsAtLogin() const
{
    return RunAtLogin::IsOn();
}

void DesktopFeature::SetRunAtLogin(bool on)
{
    if (!RunAtLogin::Set(on))
        Log("DesktopFeature::SetRunAtLogin()",
            "The login start entry could not be written or removed.");
}

bool DesktopFeature::GlobalHotKeysAvailable() const
{
    return GlobalHotKeys::Available() || HotKeysSetByDesktop();
}

bool DesktopFeature::HotKeysSetByDesktop() const
{
    return m_portal && m_portal->Available();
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
    if (!m_tray)
        return;
    TrayIcon* tray = m_tray;
    tray->SetTooltip(TrayWeatherIcon::Tooltip(m_context.settings, m_context.weather));
    const QImage picture = TrayWeatherIcon::FromSettings(m_context.settings, m_context.weather);
    if (picture.isNull()) {
        tray->SetIcon(TrayPicture());
        return;
    }
    // A second picture of twice the pixels for screens scaled above 100 %: the text is drawn
    // at that resolution instead of the small picture being blown up.
    QIcon icon(QPixmap::fromImage(picture));
    icon.addPixmap(QPixmap::fromImage(
        TrayWeatherIcon::FromSettings(m_context.settings, m_context.weather, 2.0)));
    tray->SetIcon(icon);
}

void DesktopFeature::RegisterHotKeys()
{
    if (m_hotKeys)
        m_hotKeys->RegisterStored(m_context.settings);
    if (m_portal)
        BindPortalShortcuts();
}

void DesktopFeature::UnregisterHotKeys()
{
    if (m_hotKeys)
        m_hotKeys->UnregisterAll();
    if (m_portal)
        m_portal->Suspend();
}

void DesktopFeature::BindPortalShortcuts()
{
    // Every action is bound, with or without a stored key, so that the user can give it one in
    // the desktop's settings; the stored key is the one suggested. Each is named as on the Hot
    // Keys page.
    std::vector<ShortcutsPortal::Shortcut> shortcuts;
    const auto& actions = HotKeyText::Actions();
    for (std::size_t index = 0; index < actions.size(); ++index) {
        const std::optional<HotKey> combo =
            HotKeyText::ParseForRegistration(m_context.settings.Get(setting::kHotKeys[index]));
        shortcuts.push_back(
            {QString::fromLatin1(actions[index].actionName),
             PageOptionsHotKeys::ActionName(static_cast<int>(index)),
             combo ? QString::fromStdString(VirtualKeyMap::ShortcutTrigger(*combo)) : QString()});
    }
    m_portal->Bind(shortcuts);
}

} // namespace daybrook
