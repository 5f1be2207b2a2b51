#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>

namespace daybrook {

// The one owner of Daybrook's process-wide objects. Start-up creates them in its order
// through the Create... steps; features hand over the objects they make with Keep. Shutdown
// deletes everything in the order of Slot, once: a later Shutdown deletes nothing twice.
class ProcessObjects {
public:
    // The shutdown order, first deleted first.
    enum class Slot {
        WeatherIconCache,
        Settings, // the settings store, saved on the way out, with the weather feeds it holds
        SpecialEvents,
        Reminders,
        Todo,
        Themes, // the theme, then the theme pack
        Desklet,
        NoteCache,
        DrawingObjects,
        ReminderEditorLists,
        Database, // the shared connection; the log stays to the very end
    };

    ProcessObjects();
    ~ProcessObjects();
    ProcessObjects(const ProcessObjects&) = delete;
    ProcessObjects& operator=(const ProcessObjects&) = delete;

    // Start-up steps, in the order DaybrookApp runs them.
    // The settings store (from settingsFile in the data folder when given) and the weather
    // feeds it holds.
    void CreateSettings(const std::string& settingsFile);
    // Makes sure the database file exists, creating it from the blank copy. False on failure.
    [[nodiscard]] bool CreateDatabaseFile();
    void LoadSpecialEvents();
    void LoadReminders();
    void LoadTodoList();
    // The theme named in the settings and the theme pack.
    void CreateThemes();
    // Opens the shared database connection. False when it cannot be opened.
    [[nodiscard]] bool OpenDatabase();

    // Takes over an object a feature made: release deletes it at its place in the shutdown
    // order. Objects in one slot are released in the reverse order of keeping.
    void Keep(Slot slot, std::function<void()> release);

    // Deletes everything, slot by slot. Safe to call more than once.
    void Shutdown();

private:
    static constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::Database) + 1;
    std::array<std::vector<std::function<void()>>, kSlotCount> m_release;
};

} // namespace daybrook
