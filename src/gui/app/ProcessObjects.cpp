#include "gui/app/ProcessObjects.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "db/DbBase.h"
#include "db/Project.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "themes/ThemeViews.h"
#include "todo/TodoStore.h"
#include "weather/WeatherFeeds.h"

namespace daybrook {

namespace {
std::size_t Index(ProcessObjects::Slot slot)
{
    return static_cast<std::size_t>(slot);
}
} // namespace

ProcessObjects::ProcessObjects()
{
    // The core's own objects; each is deleted only when it was made.
    Keep(Slot::Settings, [] { SettingsStore::Destroy(); });
    Keep(Slot::SpecialEvents, [] { SpecialEventList::Destroy(); });
    Keep(Slot::Reminders, [] { ReminderStore::Destroy(); });
    Keep(Slot::Todo, [] { TodoStore::Destroy(); });
    Keep(Slot::Themes, [] {
        Theme::Destroy();
        ThemePack::Destroy();
        ThemeViews::Destroy();
    });
    Keep(Slot::NoteCache, [] { NoteCache::Destroy(); });
    Keep(Slot::Database, [] { DbBase::Close(); });
}

ProcessObjects::~ProcessObjects()
{
    Shutdown();
}

void ProcessObjects::CreateSettings(const std::string& settingsFile)
{
    SettingsStore& settings = SettingsStore::Instance();
    if (!settingsFile.empty())
        settings.ReloadFrom(settingsFile);
    if (!WeatherFeeds::Held())
        WeatherFeeds::Install();
}

bool ProcessObjects::CreateDatabaseFile()
{
    std::string folder;
    const std::string name = DatabasePath(&folder);
    return Project::EnsureDatabase(folder + name, true);
}

void ProcessObjects::LoadSpecialEvents()
{
    // The first use loads the file; later calls (after the Event Editor) read it again.
    if (SpecialEventList::Exists())
        SpecialEventList::Instance().Reload();
    else
        SpecialEventList::Instance();
}

void ProcessObjects::LoadReminders()
{
    ReminderStore::Instance().Load();
}

void ProcessObjects::LoadTodoList()
{
    TodoStore::Instance();
}

void ProcessObjects::CreateThemes()
{
    Theme::Instance();
    ThemePack::Instance();
}

bool ProcessObjects::OpenDatabase()
{
    return DbBase::Open({}) == 1;
}

void ProcessObjects::Keep(Slot slot, std::function<void()> release)
{
    m_release[Index(slot)].push_back(std::move(release));
}

void ProcessObjects::Shutdown()
{
    for (auto& slot : m_release) {
        while (!slot.empty()) {
            const std::function<void()> release = std::move(slot.back());
            slot.pop_back();
            release();
        }
    }
}

} // namespace daybrook
