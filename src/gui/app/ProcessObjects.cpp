#include "gui/app/ProcessObjects.h"

#include "base/SettingsStore.h"
#include "gui/app/Subsystems.h"

namespace daybrook {

void DeleteProcessObjects()
{
    DeleteWeatherIconCache();
    SettingsStore::Destroy(); // saves a modified settings file, deletes the weather feeds
    DeleteSpecialEvents();
    DeleteReminders();
    DeleteTodoList();
    DeleteThemes(); // the theme, then the theme pack
    DeleteDeskletManager();
    DeleteNoteCache();
    DeleteSharedDrawingObjects();
    DeleteReminderEditorLists();
    // The log stays to the very end: whatever is still written goes somewhere.
    CloseDatabaseConnection();
}

} // namespace daybrook
