// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A day of use, killed without warning again and again.
//
//   day_of_use run <folder> <journal> <run>   starts Daybrook's main window offscreen on the
//       program folder and keeps doing what a user does (notes, reminders, todo items, weather
//       updates, settings, compaction from the Options page) through the code the dialogs use.
//       Before each change it writes "begin <change>" to the journal, after the change was
//       acknowledged "ack <change>", each line flushed to disk.
//   day_of_use check <folder> <journal>         checks that every acknowledged change is stored
//       (the one in flight when the program died may be either way) and that the database, the
//       settings and the weather cache are whole.
//   day_of_use kills <count> <seed> [<folder>]  runs the program count times, kills it with
//       SIGKILL after a random delay and checks after each kill; prints the figures and exits
//       with 0 only when nothing was lost.

#include "base/DataFolderFiles.h"
#include "base/IniFile.h"
#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "calendar/SpecialEventList.h"
#include "core/weather/LoopbackServer.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayAvailability.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace daybrook {
namespace {

// ---------------------------------------------------------------------------------------------
// The journal: one line per step, written with one write() and flushed to disk.

class Journal {
public:
    explicit Journal(const std::string& path)
        : m_fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644))
    {
    }
    ~Journal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }
    void Line(const std::string& text)
    {
        const std::string line = text + "\n";
        if (::write(m_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            ::fdatasync(m_fd) != 0) {
            std::perror("journal");
            ::_exit(3);
        }
    }

private:
    int m_fd;
};

// Answers every question with OK and runs the Options sheet's script; a question asked means
// that something failed, which the driver reports.
class DriverPrompter : public Prompter {
public:
    std::function<int(QDialog&)> dialogScript;
    QStringList asked;

    Answer Ask(QWidget*, const QString& text, const QString&, Buttons, Icon) override
    {
        asked << text;
        std::fprintf(stderr, "day_of_use: asked \"%s\"\n", qPrintable(text));
        return Answer::Ok;
    }
    QString OpenFile(QWidget*, const QString&, const QString&, const QStringList&, int&) override
    {
        return {};
    }
    int RunDialog(QDialog& dialog) override
    {
        return dialogScript ? dialogScript(dialog) : static_cast<int>(QDialog::Rejected);
    }
};

std::string WeatherAnswer(int update)
{
    std::string xml = test::Fixture("current.xml");
    const std::size_t declarationEnd = xml.find("?>") + 2;
    xml.insert(declarationEnd, "\n<!-- update " + std::to_string(update) + " -->");
    return xml;
}

CalDate NoteDay(unsigned n)
{
    CalDate day(2026, 12, 1);
    for (unsigned i = 0; i < n % 40; ++i)
        day.NextDay();
    return day;
}

std::string DayText(const CalDate& day)
{
    return Format("%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
}

// ---------------------------------------------------------------------------------------------
// run

int Run(const std::string& folder, const std::string& journalPath, int run)
{
    Journal journal(journalPath);
    if (!journal.Ok())
        return 2;
    SetProgramFolder(folder);

    // Every update of this run answers with its own marked copy of the current conditions.
    std::atomic<int> weatherUpdate{0};
    test::LoopbackServer server([&](const std::string& target) {
        if (target.find("cc=*") == std::string::npos)
            return test::CannedAnswer{404, "not here"};
        return test::CannedAnswer{200, WeatherAnswer(weatherUpdate.load())};
    });

    DriverPrompter prompter;
    ShellOpener shell;
    SoundPlayer sound;
    DesktopNotification notifications;
    TrayAvailability tray;
    DesktopServices services{prompter, shell, sound, notifications, tray};
    {
        SettingsStore settings;
        settings.Set(setting::kWeatherHost, server.Host());
        settings.Set(setting::kLocationId, "USNY0996");
        settings.Set(setting::kStartUpdate, false);
        // The answer carries a severe weather alert: no siren and no pop-up for it.
        settings.Set(setting::kSevereSound, false);
        settings.Set(setting::kSeverePopup, false);
        if (!settings.Flush()) {
            std::fprintf(stderr, "day_of_use: the settings could not be written\n");
            return 4;
        }
    }

    DaybrookApp app(QStringLiteral("daybrook-day-of-use-%1").arg(::getpid()), services);
    if (app.Start({}) != DaybrookApp::kStarted) {
        std::fprintf(stderr, "day_of_use: start-up failed\n");
        return 4;
    }
    MainWindow& frame = *app.Frame();
    AppContext& context = app.Objects().Context();
    const std::string cachePath = CacheFolder(context.settings) + "Current.xml";

    std::mt19937 random(static_cast<unsigned>(run) * 7919u + 17u);
    std::vector<int> reminderIds;
    for (const auto& [id, entry] : context.reminders.Entries())
        reminderIds.push_back(id);
    for (int step = 0;; ++step) {
        QApplication::processEvents();
        const std::string tag = Format("r%d-%d", run, step);
        const unsigned choice = random() % 100;
        if (choice < 35) {
            // A note typed into the notes dialog and stored with OK; every fifth one emptied.
            const CalDate day = NoteDay(random());
            const std::string text = (step % 5 == 4) ? std::string() : "note " + tag;
            journal.Line("begin note " + DayText(day) + " " + text);
            EditNotesDialog dialog(context.notes, prompter, day, &frame);
            auto* edit = dialog.findChild<QPlainTextEdit*>(QStringLiteral("noteText"));
            if (!edit) {
                std::fprintf(stderr, "day_of_use: the notes dialog has no text field\n");
                return 5;
            }
            edit->setPlainText(QString::fromStdString(text));
            dialog.accept();
            if (dialog.result() == QDialog::Accepted)
                journal.Line("ack note " + DayText(day) + " " + text);
        } else if (choice < 55) {
            // A reminder added, changed or deleted as the editor and the list do it.
            ReminderStore& store = context.reminders;
            const unsigned what = reminderIds.empty() ? 0 : random() % 3;
            if (what == 0) {
                ReminderRecord record;
                record.recur = 1; // daily: never dropped as passed at the next start
                record.date = "00000000";
                record.time = Format("%02d%02d", static_cast<int>(random() % 24),
                                     static_cast<int>(random() % 60));
                record.text = "reminder " + tag;
                journal.Line("begin reminder-add " + record.text);
                if (store.Add(record)) {
                    reminderIds.push_back(record.id);
                    journal.Line(Format("ack reminder %d ", record.id) + record.text);
                }
            } else {
                const std::size_t at = random() % reminderIds.size();
                const int id = reminderIds[at];
                if (what == 1) {
                    ReminderEntry entry;
                    if (!store.Get(id, entry))
                        continue;
                    ReminderRecord record;
                    record.id = id;
                    record.recur = 1;
                    record.date = "00000000";
                    record.time = Format("%02d%02d", entry.hour, entry.minute);
                    record.text = "edited " + tag;
                    journal.Line(Format("begin reminder %d ", id) + record.text);
                    if (store.Update(record))
                        journal.Line(Format("ack reminder %d ", id) + record.text);
                } else {
                    journal.Line(Format("begin reminder-delete %d", id));
                    if (store.Delete(id)) {
                        reminderIds.erase(reminderIds.begin() + static_cast<std::ptrdiff_t>(at));
                        journal.Line(Format("ack reminder-delete %d", id));
                    }
                }
            }
        } else if (choice < 75) {
            // A todo item added, renamed, given notes or deleted.
            TodoStore& store = context.todo;
            const unsigned what = store.Count() == 0 ? 0 : random() % 4;
            if (what == 0) {
                TodoItem item;
                item.order = -1;
                item.desc = "todo " + tag;
                journal.Line("begin todo-add " + item.desc);
                if (store.Add(item))
                    journal.Line(Format("ack todo %d ", item.id) + item.desc);
            } else {
                TodoItem item;
                store.GetAt(static_cast<int>(random() % static_cast<unsigned>(store.Count())),
                            item);
                if (what == 1) {
                    item.desc = "renamed " + tag;
                    journal.Line(Format("begin todo %d ", item.id) + item.desc);
                    if (store.Update(item))
                        journal.Line(Format("ack todo %d ", item.id) + item.desc);
                } else if (what == 2) {
                    journal.Line(Format("begin todo-notes %d ", item.id) + tag);
                    if (store.SetNotes(item.id, tag))
                        journal.Line(Format("ack todo-notes %d ", item.id) + tag);
                } else {
                    journal.Line(Format("begin todo-delete %d", item.id));
                    if (store.DeleteMany({item.id}))
                        journal.Line(Format("ack todo-delete %d", item.id));
                }
            }
        } else if (choice < 83) {
            // A weather update as the toolbar button starts it; acknowledged when its cache
            // file holds the answer.
            const int update = run * 100000 + step;
            weatherUpdate.store(update);
            const std::string marker = "<!-- update " + std::to_string(update) + " -->";
            journal.Line(Format("begin weather %d", update));
            frame.Action("updateWeather")->trigger();
            QElapsedTimer waited;
            waited.start();
            std::string cached;
            while (waited.elapsed() < 10000) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                if (ReadFile(cachePath, cached) && cached.find(marker) != std::string::npos) {
                    journal.Line(Format("ack weather %d", update));
                    break;
                }
            }
        } else if (choice < 88) {
            // A special event added and the events file saved, as the Event Editor's OK does.
            const std::string description = "event " + tag;
            const auto event = SpecialEvent::FromLine(
                Format("12%02d0000 0 | ", 1 + static_cast<int>(random() % 28)) + description);
            journal.Line("begin event " + description);
            SpecialEventList& events = context.specialEvents;
            if (event && events.Store(-2, *event) >= 0 && events.Save())
                journal.Line("ack event " + description);
        } else if (choice < 95) {
            // A setting changed and saved as the Options sheet's OK saves it.
            const std::string value = tag;
            journal.Line("begin setting " + value);
            if (context.settings.SetString("DayOfUse", "Last", value) && context.settings.Flush())
                journal.Line("ack setting " + value);
        } else {
            // Compact Database on the Options sheet's General page.
            const int asked = static_cast<int>(prompter.asked.size());
            bool clicked = false;
            prompter.dialogScript = [&](QDialog& sheet) {
                if (auto* button =
                        sheet.findChild<QPushButton*>(QStringLiteral("compactDatabase"))) {
                    button->click();
                    clicked = true;
                }
                return static_cast<int>(QDialog::Rejected);
            };
            journal.Line("begin compact " + tag);
            frame.Action("options")->trigger();
            prompter.dialogScript = nullptr;
            if (clicked && prompter.asked.size() == asked)
                journal.Line("ack compact " + tag);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// check

// One stored thing ("note 2026-12-05", "reminder 7", "setting", ...) as the journal knows it:
// the value last acknowledged, and the values of changes begun afterwards whose acknowledgement
// never came (the program died in between), any of which may be what is stored.
struct Slot {
    bool acknowledged = false;
    std::string value; // kGone: deleted
    std::set<std::string> unconfirmed;

    bool Allows(const std::string& stored) const
    {
        return stored == value || unconfirmed.count(stored) != 0;
    }
};

constexpr const char* kGone = "\x01gone";

struct Expected {
    std::map<std::string, Slot> items;
    long long weather = -1;
    int acknowledged = 0;
};

std::string Rest(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ')
        rest.erase(0, 1);
    return rest;
}

// The slot and value a journal line (after "begin"/"ack") speaks of; an empty key for lines
// that name no slot (a reminder or todo item not yet given its id, a compaction).
std::pair<std::string, std::string> KeyAndValue(const std::string& kind, std::istringstream& in)
{
    if (kind == "note") {
        std::string day;
        in >> day;
        const std::string text = Rest(in);
        return {"note " + day, text.empty() ? std::string(kGone) : text};
    }
    if (kind == "reminder" || kind == "todo" || kind == "todo-notes") {
        std::string id;
        in >> id;
        return {kind + " " + id, Rest(in)};
    }
    if (kind == "reminder-delete" || kind == "todo-delete") {
        std::string id;
        in >> id;
        return {kind.substr(0, kind.find('-')) + " " + id, kGone};
    }
    if (kind == "setting")
        return {"setting", Rest(in)};
    if (kind == "event") {
        const std::string description = Rest(in);
        return {"event " + description, description};
    }
    return {};
}

Expected ReadJournal(const std::string& path)
{
    Expected expected;
    std::string bytes;
    ReadFile(path, bytes);
    std::istringstream lines(bytes);
    std::string line;
    std::string begun; // the last begin line whose acknowledgement has not come yet
    const auto unconfirmed = [&] {
        if (begun.empty())
            return;
        std::istringstream in(begun);
        std::string mark;
        std::string kind;
        in >> mark >> kind;
        const auto [key, value] = KeyAndValue(kind, in);
        if (!key.empty()) {
            expected.items[key].unconfirmed.insert(value);
            // A deleted todo item takes its notes with it.
            if (value == kGone && key.rfind("todo ", 0) == 0)
                expected.items["todo-notes " + key.substr(5)].unconfirmed.insert(kGone);
        }
        begun.clear();
    };
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string mark;
        std::string kind;
        in >> mark >> kind;
        if (mark == "begin") {
            unconfirmed();
            begun = line;
            continue;
        }
        if (mark != "ack")
            continue;
        begun.clear();
        ++expected.acknowledged;
        if (kind == "weather") {
            in >> expected.weather;
            continue;
        }
        const auto [key, value] = KeyAndValue(kind, in);
        if (key.empty())
            continue;
        Slot& slot = expected.items[key];
        slot.acknowledged = true;
        slot.value = value;
        slot.unconfirmed.clear();
        if (value == kGone && key.rfind("todo ", 0) == 0) {
            Slot& notes = expected.items["todo-notes " + key.substr(5)];
            notes.acknowledged = true;
            notes.value = kGone;
            notes.unconfirmed.clear();
        }
    }
    unconfirmed();
    return expected;
}

class ReadDb {
public:
    explicit ReadDb(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            m_db = nullptr;
    }
    ~ReadDb() { sqlite3_close_v2(m_db); }
    bool Ok() const { return m_db != nullptr; }
    // Every row's first two columns.
    std::map<std::string, std::string> Pairs(const char* sql)
    {
        std::map<std::string, std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            rows[key ? key : ""] = value ? value : "";
        }
        sqlite3_finalize(statement);
        return rows;
    }
    std::string Text(const char* sql)
    {
        const auto rows = Pairs(sql);
        return rows.empty() ? std::string("(nothing)") : rows.begin()->first;
    }

private:
    sqlite3* m_db = nullptr;
};

// The problems found; empty when everything acknowledged is there.
std::vector<std::string> Check(const std::string& folder, const std::string& journalPath,
                               int* acknowledged)
{
    std::vector<std::string> problems;
    const Expected expected = ReadJournal(journalPath);
    *acknowledged = expected.acknowledged;
    const std::string data = folder + "/Settings/";

    // What is stored now, slot by slot, in the journal's terms.
    std::map<std::string, std::string> stored;
    IniFile settings;
    std::string settingsBytes;
    // Before the first change of the first run the settings may not have been written yet.
    if ((!ReadFile(data + "settings.ini", settingsBytes) || settingsBytes.empty()) &&
        expected.acknowledged > 0)
        problems.push_back("settings.ini is missing or empty");
    settings.Load(data + "settings.ini", false);
    stored["setting"] = settings.GetString("DayOfUse", "Last");
    if (FileExists(folder + "/events.dat")) {
        SpecialEventList events;
        if (!events.Load(folder + "/events.dat") || events.SkippedLines() != 0)
            problems.push_back("events.dat does not read cleanly");
        for (const std::string& description : events.Descriptions())
            stored["event " + description] = description;
    }

    const std::string database = settings.GetString("General", "Database");
    if (database.empty()) {
        if (expected.acknowledged > 0)
            problems.push_back("settings.ini names no database");
        return problems;
    }
    // Killed while the first start made the database: the next start makes it.
    if (!FileExists(data + database) && expected.acknowledged == 0)
        return problems;
    {
        ReadDb db(data + database);
        if (!db.Ok()) {
            problems.push_back("the database does not open");
            return problems;
        }
        const std::string integrity = db.Text("PRAGMA integrity_check");
        if (integrity != "ok")
            problems.push_back("integrity_check: " + integrity);
        for (const auto& [day, text] : db.Pairs("SELECT _date, _text FROM Notes"))
            stored["note " + day] = text.empty() ? std::string(kGone) : text;
        for (const auto& [id, text] : db.Pairs("SELECT _id, _text FROM Reminders"))
            stored["reminder " + id] = text;
        for (const auto& [id, text] : db.Pairs("SELECT _id, _desc FROM Todo"))
            stored["todo " + id] = text;
        for (const auto& [id, text] : db.Pairs("SELECT _id, _notes FROM Todo"))
            stored["todo-notes " + id] = text;
    }
    for (const auto& [key, slot] : expected.items) {
        if (!slot.acknowledged)
            continue;
        const auto found = stored.find(key);
        std::string value = found == stored.end() ? std::string(kGone) : found->second;
        // Notes of a todo item never given any read back empty.
        if (key.rfind("todo-notes ", 0) == 0 && value.empty() && slot.value == kGone)
            value = kGone;
        if (!slot.Allows(value))
            problems.push_back(key + ": '" + (value == kGone ? "(none)" : value) +
                               "' instead of '" + (slot.value == kGone ? "(none)" : slot.value) +
                               "'");
    }

    if (expected.weather >= 0) {
        std::string cached;
        const std::string cacheFolder = settings.GetString("General", "CacheDir");
        const std::string path =
            (cacheFolder.empty() || cacheFolder.front() != '/' ? data + cacheFolder : cacheFolder) +
            "/Current.xml";
        if (!ReadFile(path, cached)) {
            problems.push_back("no weather cache at " + path);
        } else {
            const std::size_t at = cached.find("<!-- update ");
            const long long update =
                at == std::string::npos ? -1 : std::atoll(cached.c_str() + at + 12);
            if (update < expected.weather)
                problems.push_back(
                    Format("weather cache holds update %lld, not %lld", update, expected.weather));
            if (cached.find("</weather>") == std::string::npos)
                problems.push_back("the weather cache is cut short");
        }
    }
    return problems;
}

int CheckCommand(const std::string& folder, const std::string& journal)
{
    int acknowledged = 0;
    const std::vector<std::string> problems = Check(folder, journal, &acknowledged);
    for (const std::string& problem : problems)
        std::printf("LOST: %s\n", problem.c_str());
    std::printf("%d acknowledged changes checked, %zu problems\n", acknowledged, problems.size());
    return problems.empty() ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// kills

int Kills(int count, unsigned seed, std::string folder)
{
    std::unique_ptr<std::filesystem::path> made;
    if (folder.empty()) {
        char pattern[] = "/tmp/day_of_use.XXXXXX";
        if (!::mkdtemp(pattern))
            return 2;
        folder = pattern;
        made = std::make_unique<std::filesystem::path>(folder);
    }
    std::filesystem::create_directories(folder);
    if (!CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", folder + "/bldc.wcd"))
        return 2;
    const std::string journal = folder + "/journal.txt";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    std::mt19937 random(seed);
    int kills = 0;
    int failures = 0;
    int acknowledged = 0;
    int startFailures = 0;
    long long checkedInAll = 0; // acknowledged changes looked at, over every check
    int killedBeforeFirstChange = 0;
    for (int run = 1; run <= count; ++run) {
        const std::string runText = std::to_string(run);
        const char* argv[] = {self.c_str(),    "run",           folder.c_str(),
                              journal.c_str(), runText.c_str(), nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, self.c_str(), nullptr, nullptr, const_cast<char**>(argv),
                          environ) != 0)
            return 2;
        // One run in eight dies while starting (making or opening the database, loading the
        // lists), the others somewhere in the day.
        const int delayMs = random() % 8 == 0 ? 5 + static_cast<int>(random() % 150)
                                              : 150 + static_cast<int>(random() % 1100);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            ++startFailures;
            std::printf("run %d ended by itself (status %d)\n", run, status);
        }
        const int before = acknowledged;
        const std::vector<std::string> problems = Check(folder, journal, &acknowledged);
        checkedInAll += acknowledged;
        if (acknowledged == before)
            ++killedBeforeFirstChange;
        if (!problems.empty()) {
            ++failures;
            std::printf("after kill %d (%d ms):\n", run, delayMs);
            for (const std::string& problem : problems)
                std::printf("  LOST: %s\n", problem.c_str());
        }
        std::fflush(stdout);
    }
    std::map<std::string, int> kinds;
    {
        std::string bytes;
        ReadFile(journal, bytes);
        std::istringstream lines(bytes);
        std::string mark;
        std::string kind;
        std::string rest;
        while (lines >> mark >> kind && std::getline(lines, rest)) {
            if (mark == "ack")
                ++kinds[kind];
        }
    }
    std::printf("kills: %d (%d before the run's first acknowledged change), acknowledged "
                "changes: %d, checked over all %d checks: %lld, checks failed: %d, runs that "
                "ended by themselves: %d\n",
                kills, killedBeforeFirstChange, acknowledged, count, checkedInAll, failures,
                startFailures);
    std::printf("acknowledged by kind:");
    for (const auto& [kind, n] : kinds)
        std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    if (made && failures == 0 && startFailures == 0)
        std::filesystem::remove_all(*made);
    else if (made)
        std::printf("kept %s\n", folder.c_str());
    return failures == 0 && startFailures == 0 && kills == count ? 0 : 1;
}

} // namespace
} // namespace daybrook

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "run" && argc == 5) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return daybrook::Run(argv[2], argv[3], std::atoi(argv[4]));
    }
    if (mode == "check" && argc == 4)
        return daybrook::CheckCommand(argv[2], argv[3]);
    if (mode == "kills" && (argc == 4 || argc == 5))
        return daybrook::Kills(std::atoi(argv[2]), static_cast<unsigned>(std::atoll(argv[3])),
                               argc == 5 ? argv[4] : "");
    std::fprintf(stderr, "usage: day_of_use run <folder> <journal> <run> | check <folder> "
                         "<journal> | kills <count> <seed> [<folder>]\n");
    return 2;
}
