// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/desktop/DeskletManager.h"

#include "base/SettingsStore.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/frame/AppContext.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherFeeds.h"

namespace daybrook {

DeskletManager::DeskletManager(AppContext& context) : m_context(context) {}

// Destroy stores a note that is still being typed before the window goes, so closing the program
// keeps it.
DeskletManager::~DeskletManager()
{
    Destroy();
}

std::uint32_t DeskletManager::StoredColour() const
{
    const SettingsStore& settings = m_context.settings;
    // An alert counts as active whenever the current conditions carry a non-empty alert title.
    const bool alert = !m_context.weather.Current().AlertTitle().empty();
    if (alert && settings.Get(setting::kSevereDesklet))
        return settings.Get(setting::kSevereDeskletColour);
    return settings.Get(setting::kDeskletColour);
}

void DeskletManager::Create()
{
    SettingsStore& settings = m_context.settings;
    // A second call while the desklet exists does nothing, so no second window opens.
    if (m_window || !settings.Get(setting::kDeskletEnabled))
        return;
    // Uses the main window from the last SetMainWindow, so calling that before Create links the
    // double click and menu at once.
    m_window = new DeskletWindow(m_context, m_mainWindow);
    m_window->SetSharedActions(m_menuActions);
    m_window->ApplyColour(StoredColour(), settings.Get(setting::kDeskletTranslucency));
    m_window->RestorePosition();
    m_window->SetLocked(settings.Get(setting::kDeskletLock));
    m_window->RefreshContent();
    // Opened beside a main window that shows (at start, after its first paint), the desklet
    // leaves it active: the user is looking at the main window, not at the desklet.
    const bool beside = m_mainWindow && m_mainWindow->isVisible();
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, beside);
    m_window->show();
    // Cleared again right after the show, so later shows of the desklet activate it as usual.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (beside)
        m_mainWindow->activateWindow(); // for platforms that activate a window shown anyway
    if (m_window->Locked())
        m_window->lower();
}

void DeskletManager::Destroy()
{
    // The focused note is stored first, while the window and its edit still exist.
    if (m_window)
        m_window->FlushNote();
    // m_window is a QPointer: if the window was deleted elsewhere it reads null and the delete
    // does nothing.
    delete m_window.data();
    m_window = nullptr;
}

void DeskletManager::SetEnabled(bool enabled)
{
    // Written before Create, which reads this setting and would otherwise return without opening
    // anything.
    m_context.settings.Set(setting::kDeskletEnabled, enabled);
    if (enabled)
        Create();
    else
        Destroy();
}

void DeskletManager::SetMainWindow(QWidget* mainWindow, const QList<QAction*>& menuActions)
{
    m_mainWindow = mainWindow;
    // Kept so that a desklet created later gets the same window and actions.
    m_menuActions = menuActions;
    if (m_window) {
        m_window->SetMainWindow(mainWindow);
        m_window->SetSharedActions(menuActions);
    }
}

void DeskletManager::ToggleLock()
{
    if (m_window)
        m_window->ToggleLock();
}

void DeskletManager::ApplyColour(std::uint32_t colour, int translucency)
{
    if (m_window)
        m_window->ApplyColour(colour, translucency);
}

void DeskletManager::ApplyAlertColour()
{
    if (m_window)
        m_window->ApplyColour(StoredColour(), m_window->Translucency());
}

void DeskletManager::RefreshContent()
{
    if (m_window)
        m_window->RefreshContent();
}

} // namespace daybrook
