#include "gui/desktop/DeskletManager.h"

#include "base/SettingsStore.h"
#include "gui/desktop/DeskletWindow.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherFeeds.h"

#include <QWidget>

namespace daybrook {

namespace {
SettingsStore& Settings()
{
    return SettingsStore::Instance();
}
} // namespace

DeskletManager::DeskletManager() = default;

DeskletManager::~DeskletManager()
{
    Destroy();
}

std::uint32_t DeskletManager::StoredColour()
{
    WeatherFeeds* feeds = WeatherFeeds::Held();
    const bool alert = feeds && !feeds->Current().AlertTitle().empty();
    if (alert && Settings().GetInt("Severe", "Desklet", 1) != 0)
        return static_cast<std::uint32_t>(Settings().GetInt("Severe", "rgbDesklet", 2105599));
    return static_cast<std::uint32_t>(Settings().GetInt("Desklet", "rgbBack", 16769728));
}

void DeskletManager::Create()
{
    if (m_window || Settings().GetInt("Desklet", "Enabled", 1) == 0)
        return;
    m_window = new DeskletWindow(m_mainWindow);
    if (m_startComplete)
        m_window->ReleaseTodoFill();
    if (m_todoFactory)
        m_window->SetTodoControl(m_todoFactory());
    m_window->ApplyColour(StoredColour(), Settings().GetInt("Desklet", "Translucency", 90));
    m_window->RestorePosition();
    m_window->SetLocked(Settings().GetInt("Desklet", "Lock", 0) != 0);
    m_window->RefreshContent();
    m_window->show();
    if (m_window->Locked())
        m_window->lower();
}

void DeskletManager::Destroy()
{
    if (m_window)
        m_window->FlushNote();
    delete m_window.data();
    m_window = nullptr;
}

void DeskletManager::SetEnabled(bool enabled)
{
    Settings().SetInt("Desklet", "Enabled", enabled ? 1 : 0);
    if (enabled)
        Create();
    else
        Destroy();
}

void DeskletManager::SetMainWindow(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
    if (m_window)
        m_window->SetMainWindow(mainWindow);
}

void DeskletManager::SetTodoControlFactory(std::function<DeskletTodoControl()> factory)
{
    m_todoFactory = std::move(factory);
    if (m_window && m_todoFactory)
        m_window->SetTodoControl(m_todoFactory());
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

void DeskletManager::StartComplete()
{
    m_startComplete = true;
    if (m_window)
        m_window->ReleaseTodoFill();
}

void DeskletManager::RefreshReminderLine()
{
    if (m_window)
        m_window->RefreshReminderLine();
}

void DeskletManager::DayChanged()
{
    if (m_window)
        m_window->DayChanged();
}

} // namespace daybrook
