// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncEngine.h"

#include "base/AppLog.h"
#include "base/TextTranslator.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/DbBackup.h"
#include "db/DbNotes.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "db/DbSnoozes.h"
#include "db/DbTodo.h"
#include "ical/DbIcalUids.h"
#include "ical/DbReceivedIcs.h"
#include "ical/IcalMapping.h"
#include "ical/IcalMerge.h"
#include "ical/IcalZone.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "sync/AccountCalendarsRun.h"
#include "sync/DbSyncState.h"
#include "sync/RemoteChanges.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";
// Items received keep their past: a one-time reminder that has passed is still the user's.
constexpr int kKeepPastDays = 3660;

// One local item as the synchronisation sees it.
struct LocalItem {
    std::string kind; // "reminder", "note", "todo", "event"
    std::string key;  // the reminder's or todo item's id, the note's day, the event's line
    std::string hash; // of the fields that travel, see HashOf
    ReminderRecord reminder;
    OccurrenceExceptions exceptions; // the reminder's skipped and moved occurrences
    TodoItem todo;
    CalDate day;
    std::string note;
    SpecialEvent event;
    std::vector<SpecialEvent> moreDays; // received: a multi-day event's days after its first
    std::string received;               // received: the server's text it was read from

    std::string Id() const { return kind + "\n" + key; }
};

// The days after the first of a multi-day event are special events of their own, each tied to
// the event's UID with this and its day added, so the event's edits and deletion reach them.
constexpr const char* kDayOf = "#day-";

std::string DayUid(const std::string& uid, const SpecialEvent& day)
{
    return uid + kDayOf + std::to_string(day.year * 10000 + day.month * 100 + day.day);
}

// Whether the UID ties a later day of a received event: sent and deleted with the event only.
bool IsLaterDay(const std::string& uid)
{
    return uid.find(kDayOf) != std::string::npos;
}

std::string NoteKey(const CalDate& day)
{
    return DbNotes::DayKey(day.Year(), day.Month(), day.Day());
}

CalDate DayOfKey(const std::string& key)
{
    if (key.size() != 8)
        return CalDate(1, 1, 1);
    return CalDate(std::atoi(key.substr(0, 4).c_str()), std::atoi(key.substr(4, 2).c_str()),
                   std::atoi(key.substr(6, 2).c_str()));
}

// The hash covers what the mapping carries (not the database's ids nor the sound file, which
// belongs to each machine), so an item received and stored hashes as it will be read back.
void HashOf(LocalItem& item)
{
    std::string text = item.kind + "\n";
    if (item.kind == "reminder") {
        const ReminderRecord& r = item.reminder;
        text += std::to_string(r.recur) + "\n" + r.date + "\n" + r.time + "\n" +
                std::to_string(r.priority) + "\n" + std::to_string(r.enabled) + "\n" + r.text;
        // Only a reminder with exceptions hashes them: the others keep the hash they had.
        for (const auto& [day, moved] : item.exceptions)
            text +=
                Format("\n%08d %s", day, moved ? DbSnoozes::TimeKey(*moved).c_str() : "skipped");
    } else if (item.kind == "note") {
        text += NoteKey(item.day) + "\n" + item.note;
    } else if (item.kind == "todo") {
        text += item.todo.completion + "\n" + std::to_string(item.todo.order) + "\n" +
                item.todo.desc + "\n" + item.todo.notes;
    } else {
        text += item.event.LineText();
    }
    item.hash = DbSyncState::ContentHash(text);
}

std::string RandomUid(const std::string& kind)
{
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uid = "daybrook-" + kind + "-";
    for (int i = 0; i < 2; ++i) {
        std::uint64_t value = generator();
        for (int digit = 0; digit < 16; ++digit, value >>= 4)
            uid += kHex[value & 0xF];
    }
    return uid;
}

// The user's own special events: those of the events file that the program did not ship.
bool LoadOwnEvents(const SyncEngine::Paths& paths, std::vector<SpecialEvent>& events)
{
    events.clear();
    if (!FileExists(paths.ownEvents))
        return true;
    SpecialEventList own;
    if (!own.Load(paths.ownEvents))
        return false;
    std::set<std::string> shipped;
    SpecialEventList list;
    if (FileExists(paths.shippedEvents) && list.Load(paths.shippedEvents)) {
        for (const SpecialEvent& event : list.Events())
            shipped.insert(event.LineText());
    }
    for (const SpecialEvent& event : own.Events()) {
        if (shipped.count(event.LineText()) == 0)
            events.push_back(event);
    }
    return true;
}

} // namespace

struct SyncEngine::Impl {
    Impl(SyncEngine& engine, Database& db, const CalDavClient& client)
        : engine(engine), db(db), client(client)
    {
    }

    SyncEngine& engine;
    Database& db;
    const CalDavClient& client;
    SyncReport report;
    DbSyncState state{db};
    DbIcalUids uids{db};
    DbReceivedIcs received{db};

    std::map<std::string, SyncStateRow> rows;      // uid -> row
    std::map<std::string, std::string> hrefToUid;  // the rows' hrefs
    std::map<std::string, std::string> uidToItem;  // uid -> kind\nkey
    std::map<std::string, LocalItem> local;        // kind\nkey -> item
    std::map<std::string, std::string> primaryUid; // kind\nkey -> the UID it is sent with
    std::set<std::string> handled;                 // UIDs settled in this run
    bool remoteApplied = true;                     // every remote change was taken in

    std::set<std::string> pending; // UIDs of local changes not yet on the server
    bool wrote = false;            // a PUT or DELETE of this run changed the server
    // Received items are stored a batch at a time, in one transaction each (one per item costs
    // most of a big first run). The events file is no part of it: a batch is committed before
    // an event is stored and begun again after, so the file and the state never part.
    std::unique_ptr<Database::Transaction> batch;
    int done = 0;  // items received, deleted or sent so far
    int total = 0; // all there are to do, once the server's changes are known

    void BeginBatch()
    {
        batch = std::make_unique<Database::Transaction>(db);
        if (!batch->Ok())
            LocalFailure("a received item could not be stored");
    }

    void CommitBatch()
    {
        if (!batch)
            return;
        const std::unique_ptr<Database::Transaction> ending = std::move(batch);
        if (!ending->Commit())
            LocalFailure("a received item could not be stored");
    }

    void Step(int items)
    {
        if (items == 0)
            return;
        done += items;
        if (engine.progress)
            engine.progress(std::min(done, total), total);
    }

    // A failure of the connection, the account or the calendar itself: the run cannot go on.
    static bool StopsTheRun(const DavOutcome& outcome)
    {
        return outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
               outcome.status == DavStatus::Certificate || outcome.status == DavStatus::NotFound ||
               outcome.status == DavStatus::TooManyRedirects;
    }

    [[noreturn]] void Stop(const DavOutcome& outcome)
    {
        report.ok = false;
        report.failure = outcome;
        throw outcome;
    }

    // Stops the run on a failure that may pass (the rest is done next time); another failure
    // is a problem to report, and the run goes on.
    bool Failed(const DavOutcome& outcome, const std::string& what)
    {
        if (outcome.Ok())
            return false;
        report.ok = false;
        if (StopsTheRun(outcome))
            Stop(outcome);
        Problem(what + ": " + outcome.message);
        return true;
    }

    void Problem(const std::string& text)
    {
        report.ok = false;
        report.problems.push_back(text);
        Log(kLogPlace, text);
    }

    // Why the server refused a write, in the user's words.
    static std::string RefusalReason(const DavOutcome& outcome)
    {
        const std::string& c = outcome.condition;
        const long status = outcome.httpStatus;
        if (c == "max-resource-size" || status == 413)
            return Translate("SyncReport", "too large");
        if (c == "quota-not-exceeded" || status == 507)
            return Translate("SyncReport", "no room left");
        if (c == "no-uid-conflict")
            return Translate("SyncReport", "another item there has the same UID");
        if (c.starts_with("min-") || c.starts_with("max-"))
            return Translate("SyncReport", "beyond what the server keeps");
        if (c == "need-privileges" || (c.empty() && status == 403))
            return Translate("SyncReport", "not allowed");
        if (!c.empty() || status == 400 || status == 412 || status == 415 || status == 422)
            return Translate("SyncReport", "not a valid calendar file");
        return Translate("SyncReport", "refused");
    }

    // The name of a server object for the user: its file name.
    static std::string FileName(const std::string& href)
    {
        const std::size_t slash = href.find_last_of('/');
        return slash == std::string::npos ? href : href.substr(slash + 1);
    }

    // A write the server refused: named with its reason; the item stays as it is on both sides
    // and is tried again by the next run.
    void Refused(const DavOutcome& outcome, const std::string& uid, const std::string& name,
                 bool deletion)
    {
        const std::string why =
            RefusalReason(outcome) + " (" + std::to_string(outcome.httpStatus) + ")";
        Problem(Filled(deletion
                           ? Translate("SyncReport", "The server refused to delete \"%1\": %2.")
                           : Translate("SyncReport", "The server refused \"%1\": %2."),
                       {name, why}) +
                "\n" + outcome.message);
        handled.insert(uid);
    }

    // The run stops before it changed anything, to ask question (see Permissions).
    [[noreturn]] void Ask(SyncQuestion question)
    {
        report.question = question;
        Stop({DavStatus::Forbidden, 0, "stopped to ask before going on"});
    }

    void Injected(const char* point)
    {
        if (engine.failAt && engine.failAt(point)) {
            DavOutcome outcome{DavStatus::Unreachable, 0, std::string("stopped before ") + point};
            report.ok = false;
            report.failure = outcome;
            throw outcome;
        }
    }

    // The user asked the run to end: what the current batch holds is kept.
    void CheckStop()
    {
        if (!engine.stopRequested || !engine.stopRequested())
            return;
        CommitBatch();
        report.stopped = true;
        report.ok = false;
        report.failure = {DavStatus::Stopped, 0, {}};
        throw report.failure;
    }

    void LocalFailure(const std::string& what)
    {
        report.ok = false;
        report.failure = {DavStatus::ServerError, 0, what};
        Log(kLogPlace, what);
        throw report.failure;
    }

    // --- the local side ------------------------------------------------------------------

    void ReadLocal()
    {
        std::vector<ReminderRecord> reminders;
        if (!DbReminders(db).LoadAll(reminders))
            LocalFailure("the reminders could not be read");
        std::map<int, OccurrenceExceptions> exceptions;
        DbReminderExceptions exceptionTable(db);
        if (!exceptionTable.EnsureTable() || !exceptionTable.LoadAll(exceptions))
            LocalFailure("the reminders' skipped and moved occurrences could not be read");
        for (const ReminderRecord& record : reminders) {
            LocalItem item = Make("reminder", std::to_string(record.id));
            item.reminder = record;
            if (const auto found = exceptions.find(record.id); found != exceptions.end())
                item.exceptions = found->second;
            Add(std::move(item));
        }
        NoteMap notes;
        DbNotes(db).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
        for (const auto& [key, text] : notes) {
            if (key.size() != 8 || text.empty())
                continue;
            LocalItem item = Make("note", key);
            item.day = DayOfKey(key);
            item.note = text;
            Add(std::move(item));
        }
        std::deque<TodoItem> todos;
        if (!DbTodo(db).LoadAll(todos))
            LocalFailure("the todo list could not be read");
        for (const TodoItem& todo : todos) {
            LocalItem item = Make("todo", std::to_string(todo.id));
            item.todo = todo;
            Add(std::move(item));
        }
        std::vector<SpecialEvent> events;
        if (!LoadOwnEvents(engine.m_paths, events))
            LocalFailure("the special events could not be read");
        for (const SpecialEvent& event : events) {
            LocalItem item = Make("event", event.LineText());
            item.event = event;
            Add(std::move(item));
        }
    }

    static LocalItem Make(const std::string& kind, const std::string& key)
    {
        LocalItem item;
        item.kind = kind;
        item.key = key;
        return item;
    }

    void Add(LocalItem item)
    {
        HashOf(item);
        const std::string id = item.Id();
        local.emplace(id, std::move(item));
    }

    // Every local item's UID: the one tied to it (the one with a state row first), else a new
    // one. A note's new UID names its day, so two machines that each wrote a note on one day
    // meet at one server object and their texts are merged.
    void AssignUids()
    {
        for (const auto& [uid, item] : uidToItem) {
            if (local.count(item) == 0)
                continue;
            auto [at, added] = primaryUid.emplace(item, uid);
            if (!added && rows.count(at->second) == 0 && rows.count(uid) != 0)
                at->second = uid;
        }
        Database::Transaction transaction(db);
        for (const auto& [id, item] : local) {
            if (primaryUid.count(id) != 0)
                continue;
            std::string uid = RandomUid(item.kind);
            if (item.kind == "note") {
                const std::string dayUid = "daybrook-note-" + item.key;
                if (uidToItem.count(dayUid) == 0 && rows.count(dayUid) == 0)
                    uid = dayUid;
            }
            if (!uids.Set(uid, item.kind, item.key))
                LocalFailure("the items' UIDs could not be kept");
            primaryUid[id] = uid;
            uidToItem[uid] = id;
        }
        if (!transaction.Commit())
            LocalFailure("the items' UIDs could not be kept");
    }

    // The local item a UID stands for; nullptr when it is gone. A UID that is not its item's
    // primary one (two server objects merged into one note) is never sent.
    const LocalItem* ItemOf(const std::string& uid) const
    {
        const auto tied = uidToItem.find(uid);
        if (tied == uidToItem.end())
            return nullptr;
        const auto found = local.find(tied->second);
        return found == local.end() ? nullptr : &found->second;
    }

    bool IsPrimary(const std::string& uid) const
    {
        const auto tied = uidToItem.find(uid);
        if (tied == uidToItem.end())
            return false;
        const auto primary = primaryUid.find(tied->second);
        return primary != primaryUid.end() && primary->second == uid;
    }

    // Stores item (new when its key is empty or gone, else in place of the item of that key)
    // and ties uid and its state row to it, in one transaction with the database's part.
    // sendLater: the stored item still has to be sent (its state row says so).
    void Store(const std::string& uid, LocalItem item, const std::string& href,
               const std::string& etag, bool sendLater = false)
    {
        Injected("apply");
        const LocalItem* old = ItemOf(uid);
        const bool pause = item.kind == "event" && batch;
        if (pause)
            CommitBatch();
        Database::Transaction transaction(db);
        bool stored = transaction.Ok();
        if (item.kind == "reminder") {
            item.reminder.id = old && old->kind == "reminder" ? old->reminder.id : -1;
            if (item.reminder.soundFile.empty())
                item.reminder.soundFile = engine.m_defaultSound;
            stored = stored && DbReminders(db).Save(item.reminder);
            DbReminderExceptions exceptions(db);
            stored = stored && exceptions.EnsureTable() &&
                     exceptions.ReplaceAll(item.reminder.id, item.exceptions);
            item.key = std::to_string(item.reminder.id);
        } else if (item.kind == "todo") {
            item.todo.id = old && old->kind == "todo" ? old->todo.id : -1;
            stored = stored && DbTodo(db).Save(item.todo);
            item.key = std::to_string(item.todo.id);
        } else if (item.kind == "note") {
            if (old && old->kind == "note" && old->key != item.key)
                stored = stored && DbNotes(db).WriteDay(old->day, "");
            stored = stored && DbNotes(db).WriteDay(item.day, item.note);
            item.key = NoteKey(item.day);
        } else {
            item.key = item.event.LineText();
            stored = stored &&
                     StoreEvent(old && old->kind == "event" ? &old->event : nullptr, &item.event);
        }
        stored = stored && StoreLaterDays(uid, item.moreDays) &&
                 (item.received.empty() || received.Put(uid, item.received));
        HashOf(item);
        stored = stored && uids.Set(uid, item.kind, item.key) &&
                 state.Put({uid, item.kind, href, etag, sendLater ? std::string() : item.hash});
        if (!stored || !transaction.Commit())
            LocalFailure("a received item could not be stored");
        Settle(uid, item, href, etag);
        if (sendLater)
            pending.insert(uid);
        if (pause)
            BeginBatch();
        if (sendLater) {
            rows[uid].hash.clear();
            handled.erase(uid);
        }
    }

    // Records what was just stored in the maps this run works from.
    void Settle(const std::string& uid, const LocalItem& item, const std::string& href,
                const std::string& etag)
    {
        if (const auto tied = uidToItem.find(uid); tied != uidToItem.end()) {
            if (tied->second != item.Id())
                local.erase(tied->second);
        }
        uidToItem[uid] = item.Id();
        primaryUid[item.Id()] = uid;
        local[item.Id()] = item;
        if (const auto row = rows.find(uid); row != rows.end())
            hrefToUid.erase(row->second.href);
        rows[uid] = {uid, item.kind, href, etag, item.hash};
        hrefToUid[href] = uid;
        handled.insert(uid);
    }

    // Ties the later days of a received event to it in place of those it had (none, for every
    // item but a multi-day event), each stored as a special event.
    bool StoreLaterDays(const std::string& uid, const std::vector<SpecialEvent>& days)
    {
        bool stored = RemoveLaterDays(uid);
        for (const SpecialEvent& day : days) {
            LocalItem item = Make("event", day.LineText());
            item.event = day;
            HashOf(item);
            const std::string dayUid = DayUid(uid, day);
            stored = stored && StoreEvent(nullptr, &day) && uids.Set(dayUid, "event", item.key);
            uidToItem[dayUid] = item.Id();
            primaryUid[item.Id()] = dayUid;
            local[item.Id()] = std::move(item);
            handled.insert(dayUid);
        }
        return stored;
    }

    bool RemoveLaterDays(const std::string& uid)
    {
        const std::string prefix = uid + kDayOf;
        bool removed = true;
        for (auto at = uidToItem.lower_bound(prefix);
             at != uidToItem.end() && at->first.starts_with(prefix);) {
            if (const auto found = local.find(at->second); found != local.end()) {
                removed = removed && StoreEvent(&found->second.event, nullptr);
                primaryUid.erase(found->first);
                local.erase(found);
            }
            removed = removed && uids.Remove(at->first);
            at = uidToItem.erase(at);
        }
        return removed;
    }

    // Replaces (or adds, or with replacement nullptr removes) one line of the events file.
    bool StoreEvent(const SpecialEvent* old, const SpecialEvent* replacement)
    {
        SpecialEventList list;
        const std::string path = FileExists(engine.m_paths.ownEvents)
                                     ? engine.m_paths.ownEvents
                                     : engine.m_paths.shippedEvents;
        if (FileExists(path) && !list.Load(path))
            return false;
        int index = -1;
        for (int i = 0; old && i < list.Count(); ++i) {
            if (list.At(i)->LineText() == old->LineText()) {
                index = i;
                break;
            }
        }
        if (replacement)
            list.Store(index, *replacement);
        else if (index >= 0)
            list.Delete({index});
        return list.Save(engine.m_paths.ownEvents);
    }

    // Deletes the local item of uid with its state (a server listing said it is gone).
    void RemoveLocal(const std::string& uid)
    {
        Injected("remove");
        const LocalItem* item = ItemOf(uid);
        Database::Transaction transaction(db);
        bool removed = transaction.Ok();
        if (item && IsPrimary(uid)) {
            if (item->kind == "reminder")
                removed = removed && DbReminders(db).DeleteOne(item->reminder.id);
            else if (item->kind == "todo")
                removed = removed && DbTodo(db).DeleteMany({item->todo.id});
            else if (item->kind == "note")
                removed = removed && DbNotes(db).WriteDay(item->day, "");
            else
                removed = removed && StoreEvent(&item->event, nullptr);
        }
        removed = removed && RemoveLaterDays(uid) && received.Remove(uid) && state.Remove(uid) &&
                  uids.Remove(uid);
        if (!removed || !transaction.Commit())
            LocalFailure("an item deleted on the server could not be deleted here");
        if (item && IsPrimary(uid)) {
            primaryUid.erase(item->Id());
            local.erase(item->Id());
        }
        Forget(uid);
    }

    void Forget(const std::string& uid)
    {
        if (const auto row = rows.find(uid); row != rows.end()) {
            hrefToUid.erase(row->second.href);
            rows.erase(row);
        }
        uidToItem.erase(uid);
        handled.insert(uid);
    }

    // --- the server's side ---------------------------------------------------------------

    enum class Parsed {
        Item,       // one of Daybrook's items
        NotKept,    // a calendar object holding nothing Daybrook keeps
        Unreadable, // not a calendar object, or one without a UID
    };

    // The server object as a local item.
    Parsed Parse(const DavObject& object, std::string& uid, LocalItem& item)
    {
        IcalReport ical;
        IcalItems items;
        {
            const std::lock_guard lock(IcalMapping::LibicalLock());
            IcalComponentPtr root(icalparser_parse_string(object.data.c_str()));
            if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
                return Parsed::Unreadable;
            for (icalcomponent* c =
                     icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT);
                 c && uid.empty();
                 c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT)) {
                if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT && icalcomponent_get_uid(c))
                    uid = icalcomponent_get_uid(c);
            }
            items = IcalMapping::CalendarToItems(
                root.get(), {.defaultSound = engine.m_defaultSound, .keepPastDays = kKeepPastDays},
                ical);
        }
        if (uid.empty())
            return Parsed::Unreadable;
        // One object is one item; a repeat Daybrook cannot keep as one is taken by its first
        // occurrence.
        if (!items.reminders.empty()) {
            item.kind = "reminder";
            item.reminder = items.reminders.front().item;
            if (const auto found = items.exceptions.find(items.reminders.front().key);
                found != items.exceptions.end())
                item.exceptions = found->second;
        } else if (!items.notes.empty()) {
            item.kind = "note";
            item.day = items.notes.front().item.first;
            item.note = items.notes.front().item.second;
            for (std::size_t i = 1; i < items.notes.size(); ++i)
                item.note += "\n" + items.notes[i].item.second;
            item.key = NoteKey(item.day);
        } else if (!items.todos.empty()) {
            item.kind = "todo";
            item.todo = items.todos.front().item;
            if (item.todo.order < 0)
                item.todo.order = static_cast<int>(local.size());
        } else if (!items.events.empty()) {
            item.kind = "event";
            item.event = items.events.front().item;
            item.key = item.event.LineText();
            for (std::size_t i = 1; i < items.events.size(); ++i)
                item.moreDays.push_back(items.events[i].item);
        } else {
            return Parsed::NotKept;
        }
        item.received = object.data;
        HashOf(item);
        return Parsed::Item;
    }

    // The iCalendar text sent for an item.
    std::string Ics(const std::string& uid, const LocalItem& item, std::string& why)
    {
        const std::lock_guard lock(IcalMapping::LibicalLock());
        const CalDate today(Clock::Now());
        icaltimezone* zone = LocalIcalZone();
        IcalComponentPtr calendar(icalcomponent_new_vcalendar());
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar.get(),
                                   icalproperty_new_prodid("-//Daybrook//Daybrook//EN"));
        icalcomponent* component = nullptr;
        std::vector<icalcomponent*> overrides;
        if (item.kind == "reminder") {
            component = IcalMapping::ReminderToComponent(item.reminder, uid, today, zone, why);
            overrides = IcalMapping::AddOccurrenceExceptions(component, item.exceptions, zone);
            if (component && zone && zone != icaltimezone_get_utc_timezone()) {
                if (icalcomponent* vtimezone = icaltimezone_get_component(zone))
                    icalcomponent_add_component(calendar.get(), icalcomponent_new_clone(vtimezone));
            }
        } else if (item.kind == "note") {
            component = IcalMapping::NoteToComponent(item.day, item.note, uid);
        } else if (item.kind == "todo") {
            component = IcalMapping::TodoToComponent(item.todo, uid, item.todo.order);
        } else {
            component = IcalMapping::EventToComponent(item.event, uid, today, why);
        }
        if (!component)
            return {};
        const icaltimetype now =
            icaltime_from_timet_with_zone(Clock::UnixNow(), 0, icaltimezone_get_utc_timezone());
        icalcomponent_add_property(component, icalproperty_new_dtstamp(now));
        icalcomponent_add_property(component, icalproperty_new_lastmodified(now));
        icalcomponent_add_component(calendar.get(), component);
        for (icalcomponent* moved : overrides) {
            icalcomponent_add_property(moved, icalproperty_new_dtstamp(now));
            icalcomponent_add_property(moved, icalproperty_new_lastmodified(now));
            icalcomponent_add_component(calendar.get(), moved);
        }
        char* text = icalcomponent_as_ical_string_r(calendar.get());
        std::string result = text ? text : "";
        free(text);
        return result;
    }

    // An item received from elsewhere goes back as the text last exchanged for it with only
    // what changed here replaced (kept tells so); a note, which may join the texts of several
    // objects, goes as Daybrook writes it.
    std::string KeepingTheRest(const std::string& uid, const LocalItem& item,
                               const std::string& made, bool& kept)
    {
        std::string text;
        kept = false;
        if (made.empty() || item.kind == "note" || !received.Get(uid, text))
            return made;
        std::string readUid;
        std::string why;
        LocalItem before;
        if (Parse({{}, {}, text}, readUid, before) != Parsed::Item || before.kind != item.kind)
            return made;
        kept = true;
        return IcalMerge::Apply(text, Ics(uid, before, why), made);
    }

    // The If-Match for replacing an object of that ETag: a weak or missing ETag guards nothing,
    // so the caller compared the server's content first and the write replaces what is there.
    static std::string Replacing(const std::string& etag)
    {
        return etag.empty() || etag.starts_with("W/") ? "*" : etag;
    }

    // Sends the item of uid (replacing the version ifMatch when set, "*" for whatever is
    // there). A server that changed the object meanwhile is read again and the two versions are
    // reconciled; depth bounds how often that repeats within one run.
    void Send(const std::string& uid, const LocalItem& item, const std::string& href,
              const std::string& ifMatch, int depth = 0)
    {
        std::string why;
        bool kept = false;
        const std::string ics = KeepingTheRest(uid, item, Ics(uid, item, why), kept);
        if (ics.empty()) {
            report.problems.push_back("\"" + Describe(item) + "\" was not sent: " + why);
            handled.insert(uid);
            return;
        }
        Injected("put");
        std::string etag;
        const DavOutcome outcome = client.Put(href, ics, ifMatch, etag);
        if (outcome.status == DavStatus::PreconditionFailed) {
            if (depth >= 2) {
                Problem(Filled(Translate("SyncReport", "\"%1\" keeps changing on the server; "
                                                       "it is sent again next time."),
                               {Describe(item)}));
                handled.insert(uid);
                return;
            }
            DavObject current;
            if (FetchOne(href, current))
                Reconcile(uid, current, depth + 1);
            else
                Send(uid, item, href, {}, depth + 1); // gone meanwhile: sent as new
            return;
        }
        if (!outcome.Ok()) {
            if (StopsTheRun(outcome))
                Stop(outcome);
            Refused(outcome, uid, Describe(item), false);
            return;
        }
        Injected("sent");
        if (etag.empty()) {
            // Recorded only once the server shows it holds the item: an item it did not keep is
            // sent again, never taken for one deleted there.
            DavObject written;
            if (!FetchOne(href, written)) {
                Problem(Filled(Translate("SyncReport", "The server did not confirm that it keeps "
                                                       "\"%1\"; it is sent again next time."),
                               {Describe(item)}) +
                        "\nPUT " + client.AddressOf(href) +
                        ": no ETag, and it cannot be read back");
                handled.insert(uid);
                return;
            }
            etag = written.etag;
        }
        if (!state.Put({uid, item.kind, href, etag, item.hash}) ||
            (kept && !received.Put(uid, ics)))
            LocalFailure("the synchronisation state could not be written");
        ++report.sent;
        wrote = true;
        pending.erase(uid);
        Settle(uid, item, href, etag);
    }

    // Sends a change of an item the server holds (row). Behind a weak or missing ETag the
    // server's content is compared with the state first, so a change made there is never
    // overwritten.
    void SendChange(const std::string& uid, const LocalItem& item, const SyncStateRow& row)
    {
        if (Replacing(row.etag) != "*") {
            Send(uid, item, row.href, row.etag);
            return;
        }
        DavObject current;
        if (!FetchOne(row.href, current)) {
            Send(uid, item, row.href, {});
            return;
        }
        Reconcile(uid, current, 1);
    }

    bool FetchOne(const std::string& href, DavObject& object)
    {
        std::vector<DavObject> objects;
        std::vector<std::string> missing;
        Failed(client.Fetch({href}, objects, missing), "an object could not be read");
        if (objects.empty())
            return false;
        object = std::move(objects.front());
        return true;
    }

    static std::string Describe(const LocalItem& item)
    {
        if (item.kind == "reminder")
            return item.reminder.text;
        if (item.kind == "todo")
            return item.todo.desc;
        if (item.kind == "note")
            return "note of " + item.key;
        return item.event.description;
    }

    // A server object that cannot be read: named, and left alone on both sides (the local
    // version of it, if any, is kept). The token is not kept, so it is named again until the
    // server holds something readable.
    void Unreadable(const DavObject& object)
    {
        const auto known = hrefToUid.find(object.href);
        const bool kept = known != hrefToUid.end() && ItemOf(known->second);
        Problem(Filled(kept ? Translate("SyncReport",
                                        "The server holds an item that cannot be read: %1; the "
                                        "last good version here was kept.")
                            : Translate("SyncReport", "The server holds an item that cannot be "
                                                      "read: %1; it was left alone."),
                       {FileName(object.href)}));
        if (known != hrefToUid.end())
            handled.insert(known->second);
        remoteApplied = false;
    }

    // A server object against what is kept of it: taken in when only the server changed it,
    // else reconciled with the local change.
    void Take(const DavObject& object)
    {
        std::string uid;
        LocalItem remote;
        const Parsed parsed = Parse(object, uid, remote);
        if (parsed == Parsed::Unreadable) {
            Unreadable(object);
            return;
        }
        const auto known = hrefToUid.find(object.href);
        if (parsed == Parsed::NotKept) {
            // Kept in the state so it is not read again until it changes; never sent or
            // deleted from here. One of Daybrook's items turned into such an object is left
            // alone on both sides.
            if (known != hrefToUid.end() && rows[known->second].kind != "foreign") {
                handled.insert(known->second);
                return;
            }
            if (known != hrefToUid.end())
                uid = known->second;
            if (!state.Put({uid, "foreign", object.href, object.etag, {}}))
                LocalFailure("the synchronisation state could not be written");
            rows[uid] = {uid, "foreign", object.href, object.etag, {}};
            hrefToUid[object.href] = uid;
            handled.insert(uid);
            return;
        }
        // The object at a kept href is that row's item even if its UID was changed.
        if (known != hrefToUid.end() && known->second != uid)
            uid = known->second;
        const auto row = rows.find(uid);
        if (row != rows.end() && row->second.kind != "foreign" && !row->second.hash.empty() &&
            row->second.hash == remote.hash) {
            // The server's content is what was synchronised last (only its ETag changed, as
            // unstable ETags do): the new ETag is kept and nothing is received.
            SyncStateRow updated = row->second;
            updated.href = object.href;
            updated.etag = object.etag;
            if (!state.Put(updated))
                LocalFailure("the synchronisation state could not be written");
            hrefToUid.erase(row->second.href);
            hrefToUid[object.href] = uid;
            row->second = updated;
            return;
        }
        const LocalItem* mine = ItemOf(uid);
        if (row != rows.end() && row->second.kind == "foreign")
            mine = nullptr;
        const bool unchanged = mine && row != rows.end() && mine->hash == row->second.hash;
        if (!mine || unchanged || !IsPrimary(uid)) {
            if (mine && !IsPrimary(uid) && mine->kind == "note" && remote.kind == "note") {
                // A second object for a day that has its own: its text joins the day's note.
                LocalItem merged = *mine;
                if (merged.note.find(remote.note) == std::string::npos)
                    merged.note += "\n" + std::string(kNoteMarker) + "\n" + remote.note;
                const std::string primary = primaryUid[mine->Id()];
                if (!state.Put({uid, "note", object.href, object.etag, remote.hash}))
                    LocalFailure("the synchronisation state could not be written");
                Store(primary, merged, rows[primary].href, rows[primary].etag, true);
                handled.insert(uid);
                ++report.received;
                return;
            }
            if (mine && !unchanged && !IsPrimary(uid))
                return;
            Store(uid, remote, object.href, object.etag);
            ++report.received;
            return;
        }
        Reconcile(uid, object, remote);
    }

    void Reconcile(const std::string& uid, const DavObject& object, int depth)
    {
        std::string parsedUid;
        LocalItem remote;
        if (Parse(object, parsedUid, remote) != Parsed::Item) {
            Unreadable(object);
            handled.insert(uid);
            return;
        }
        Reconcile(uid, object, remote, depth);
    }

    // Both sides changed the item of uid: the local version wins, the server's is kept beside
    // it, and the result is sent over the server's version. A server version whose content is
    // what was synchronised last is no change there: the local one simply replaces it.
    void Reconcile(const std::string& uid, const DavObject& object, const LocalItem& remote,
                   int depth = 0)
    {
        const LocalItem* found = ItemOf(uid);
        if (!found) {
            Store(uid, remote, object.href, object.etag);
            ++report.received;
            return;
        }
        LocalItem mine = *found;
        if (mine.hash == remote.hash) {
            // Both sides hold the same (a run stopped after sending, before keeping the state).
            if (!state.Put({uid, mine.kind, object.href, object.etag, mine.hash}))
                LocalFailure("the synchronisation state could not be written");
            pending.erase(uid);
            Settle(uid, mine, object.href, object.etag);
            return;
        }
        if (const auto row = rows.find(uid); row != rows.end() && row->second.kind != "foreign" &&
                                             !row->second.hash.empty() &&
                                             row->second.hash == remote.hash) {
            Send(uid, mine, object.href, Replacing(object.etag), depth);
            return;
        }
        ++report.conflicts;
        if (mine.kind == "note" && remote.kind == "note" && mine.day == remote.day) {
            if (mine.note.find(remote.note) == std::string::npos &&
                remote.note.find(mine.note) == std::string::npos)
                mine.note += "\n" + std::string(kNoteMarker) + "\n" + remote.note;
            else if (mine.note.size() < remote.note.size())
                mine.note = remote.note;
            report.problems.push_back("The note of " + FormatDay(mine.day) +
                                      " was changed on both sides; it now holds both texts.");
            Store(uid, mine, object.href, object.etag, true);
            Send(uid, local[uidToItem[uid]], object.href, Replacing(object.etag), depth);
            return;
        }
        // The server's version becomes a local item of its own, sent as new.
        LocalItem other = remote;
        if (other.kind == "reminder") {
            other.reminder.enabled = 0;
            other.reminder.text = kOtherVersion + other.reminder.text;
        } else if (other.kind == "todo") {
            other.todo.desc = kOtherVersion + other.todo.desc;
            other.todo.order = static_cast<int>(local.size());
        }
        const std::string otherUid = RandomUid(other.kind);
        report.problems.push_back("\"" + Describe(mine) +
                                  "\" was changed on both sides; the other version is kept as \"" +
                                  Describe(other) + "\".");
        StoreNew(otherUid, other);
        Send(uid, mine, object.href, Replacing(object.etag), depth);
    }

    // A new local item with no server object yet (it is sent with the other new ones).
    void StoreNew(const std::string& uid, LocalItem item)
    {
        const bool pause = item.kind == "event" && batch;
        if (pause)
            CommitBatch();
        Database::Transaction transaction(db);
        bool stored = transaction.Ok();
        if (item.kind == "reminder") {
            item.reminder.id = -1;
            if (item.reminder.soundFile.empty())
                item.reminder.soundFile = engine.m_defaultSound;
            stored = stored && DbReminders(db).Save(item.reminder);
            item.key = std::to_string(item.reminder.id);
        } else if (item.kind == "todo") {
            item.todo.id = -1;
            stored = stored && DbTodo(db).Save(item.todo);
            item.key = std::to_string(item.todo.id);
        } else if (item.kind == "event") {
            item.key = item.event.LineText();
            stored = stored && StoreEvent(nullptr, &item.event);
        }
        HashOf(item);
        stored = stored && uids.Set(uid, item.kind, item.key);
        if (!stored || !transaction.Commit())
            LocalFailure("the other version of an item could not be kept");
        uidToItem[uid] = item.Id();
        primaryUid[item.Id()] = uid;
        local[item.Id()] = item;
        pending.insert(uid);
        if (pause)
            BeginBatch();
    }

    static std::string FormatDay(const CalDate& day)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
        return text;
    }

    // --- the run -------------------------------------------------------------------------

    void Run()
    {
        if (!state.EnsureTables() || !uids.EnsureTable() || !received.EnsureTable())
            LocalFailure("the database could not be prepared for the synchronisation");
        std::vector<SyncStateRow> stateRows;
        if (!state.ReadAll(stateRows) || !uids.ReadByUid(uidToItem))
            LocalFailure("the synchronisation state could not be read");
        // A first synchronisation with the collection may change much at once: the state
        // before it is kept among the backups.
        if (stateRows.empty() && state.Token(client.Collection()).empty()) {
            if (const BackupResult saved = DbBackup::Make(db.Path(), "sync"); !saved.Ok())
                Log(kLogPlace, "no backup before the first synchronisation: " + saved.error);
        }
        for (SyncStateRow& row : stateRows) {
            hrefToUid[row.href] = row.uid;
            rows[row.uid] = std::move(row);
        }
        ReadLocal();
        AssignUids();
        ForgetUnconfirmed();
        CountPending();

        CollectionInfo info;
        const DavOutcome probed = client.Probe(info);
        if (!probed.Ok())
            Stop(probed);
        std::map<std::string, std::string> known;
        for (const auto& [uid, row] : rows)
            known[row.href] = row.etag;
        RemoteChangeList changes;
        if (Failed(ListRemoteChanges(client, known, state.Token(client.Collection()),
                                     info.offersSyncCollection, changes),
                   "the collection's changes could not be listed"))
            remoteApplied = false;
        CheckIdentity(changes);
        GuardMassDeletion(changes);

        TakeChanged(changes);
        TakeRemoved(changes);
        SendLocalChanges();
        SendLocalDeletions();

        if (remoteApplied && !changes.token.empty()) {
            const std::string token = TokenAfterWrites(changes.token);
            Injected("token");
            if (!state.SetToken(client.Collection(), token))
                LocalFailure("the synchronisation state could not be written");
        }
    }

    // The token to keep after this run's writes. The listing's token stands for the calendar as
    // it was before them; a server whose tokens are made from the content gives that token
    // again to a calendar made anew with that content (an empty one, say), which would then
    // look unchanged. When the changes since it are exactly this run's writes, the token after
    // them is kept instead; otherwise the listing's, and the next run lists those changes.
    std::string TokenAfterWrites(const std::string& token)
    {
        if (!wrote)
            return token;
        SyncChanges after;
        if (!client.SyncCollection(token, after).Ok() || after.token.empty())
            return token;
        for (const DavEntry& entry : after.changed) {
            const auto at = hrefToUid.find(entry.href);
            if (at == hrefToUid.end() || rows[at->second].etag != entry.etag)
                return token;
        }
        for (const std::string& href : after.removed) {
            if (hrefToUid.count(href) != 0)
                return token;
        }
        return after.token;
    }

    // A row without an ETag for an object this program named records a write the server never
    // confirmed (earlier versions kept such rows, and never sent the item again): the item is
    // sent anew, and should the server hold it after all, the two are found equal.
    void ForgetUnconfirmed()
    {
        for (auto row = rows.begin(); row != rows.end();) {
            if (row->second.kind != "foreign" && row->second.etag.empty() && ItemOf(row->first) &&
                row->second.href == client.HrefFor(row->first)) {
                hrefToUid.erase(row->second.href);
                row = rows.erase(row);
            } else {
                ++row;
            }
        }
    }

    // The local changes not yet on the server: items without a state row or changed since,
    // and rows whose item is gone.
    void CountPending()
    {
        pending.clear();
        for (const auto& [id, item] : local) {
            const std::string& uid = primaryUid[id];
            const auto row = rows.find(uid);
            if (row == rows.end() || row->second.hash != item.hash)
                pending.insert(uid);
        }
        for (const auto& [uid, row] : rows) {
            if (row.kind != "foreign" && !ItemOf(uid))
                pending.insert(uid);
        }
    }

    // The state belongs to the calendar it was made with. A full listing that holds none of
    // the items the server had confirmed comes from another calendar at that address (made
    // again, emptied, restored empty, another server): nothing is deleted here, the state is
    // given up and every local item is sent to it as new.
    void CheckIdentity(RemoteChangeList& changes)
    {
        if (!changes.fullListing)
            return;
        const std::set<std::string> removed(changes.removed.begin(), changes.removed.end());
        int confirmed = 0;
        int gone = 0;
        for (const auto& [uid, row] : rows) {
            if (row.kind == "foreign" || row.etag.empty())
                continue;
            ++confirmed;
            gone += removed.count(row.href) != 0 ? 1 : 0;
        }
        if (confirmed == 0 || gone < confirmed)
            return;
        if (!engine.permissions.fillOtherCalendar)
            Ask(SyncQuestion::OtherCalendar);
        if (!state.Clear())
            LocalFailure("the synchronisation state could not be written");
        rows.clear();
        hrefToUid.clear();
        changes.removed.clear();
        CountPending();
        const std::string line = TranslateCount(
            "SyncReport",
            "The calendar on the server is not the one synchronized before: the %n items here "
            "are sent to it as new, and nothing here is deleted.",
            "The calendar on the server is not the one synchronized before: the %n item here is "
            "sent to it as new, and nothing here is deleted.",
            static_cast<int>(local.size()));
        report.problems.push_back(line);
        Log(kLogPlace, line);
    }

    // Most of one side's items deleted at once is far more often a fault (a server that lost
    // its data, a database replaced) than the user's wish: the run stops before deleting.
    void GuardMassDeletion(const RemoteChangeList& changes)
    {
        int here = 0;
        for (const std::string& href : changes.removed) {
            const auto at = hrefToUid.find(href);
            if (at == hrefToUid.end())
                continue;
            const SyncStateRow& row = rows[at->second];
            const LocalItem* mine = ItemOf(at->second);
            if (row.kind != "foreign" && !row.etag.empty() && mine && IsPrimary(at->second) &&
                mine->hash == row.hash)
                ++here;
        }
        int there = 0;
        int onServer = 0;
        for (const auto& [uid, row] : rows) {
            if (row.kind == "foreign")
                continue;
            ++onServer;
            there += ItemOf(uid) ? 0 : 1;
        }
        const auto tooMany = [](int deletions, int items) {
            return deletions > SyncEngine::kMassDeleteMin && deletions * 2 > items;
        };
        const int items = static_cast<int>(local.size());
        if (tooMany(here, items)) {
            report.deleteHere = here;
            report.itemsHere = items;
        }
        if (tooMany(there, onServer)) {
            report.deleteThere = there;
            report.itemsThere = onServer;
        }
        if ((report.deleteHere > 0 || report.deleteThere > 0) && !engine.permissions.massDelete)
            Ask(SyncQuestion::MassDelete);
        // Allowed to go ahead: the state before so many deletions is kept among the backups.
        if (report.deleteHere > 0 || report.deleteThere > 0) {
            if (const BackupResult saved = DbBackup::Make(db.Path(), "sync"); !saved.Ok())
                Log(kLogPlace, "no backup before a large deletion: " + saved.error);
        }
        report.deleteHere = report.deleteThere = report.itemsHere = report.itemsThere = 0;
    }

    // What the server changed, read and stored a batch at a time.
    void TakeChanged(const RemoteChangeList& changes)
    {
        total = static_cast<int>(changes.changed.size() + changes.removed.size() + pending.size());
        const std::size_t size = CalDavClient::kFetchBatch;
        for (std::size_t first = 0; first < changes.changed.size(); first += size) {
            CheckStop();
            std::vector<std::string> hrefs;
            for (std::size_t i = first; i < std::min(changes.changed.size(), first + size); ++i)
                hrefs.push_back(changes.changed[i].href);
            std::vector<DavObject> objects;
            std::vector<std::string> missing;
            if (Failed(client.Fetch(hrefs, objects, missing),
                       "the changed objects could not be read"))
                remoteApplied = false;
            BeginBatch();
            for (const DavObject& object : objects)
                Take(object);
            CommitBatch();
            Step(static_cast<int>(hrefs.size()));
        }
    }

    // What the server deleted: gone here too, unless it was changed here meanwhile or the
    // server had never confirmed holding it (then it is sent again).
    void TakeRemoved(const RemoteChangeList& changes)
    {
        for (const std::string& href : changes.removed) {
            CheckStop();
            const auto at = hrefToUid.find(href);
            if (at == hrefToUid.end())
                continue;
            const std::string uid = at->second;
            const SyncStateRow row = rows[uid];
            const LocalItem* mine = ItemOf(uid);
            const bool changedHere = mine && IsPrimary(uid) && mine->hash != row.hash;
            if (row.kind == "foreign" || row.etag.empty() || changedHere) {
                Injected("remove");
                if (!state.Remove(uid))
                    LocalFailure("the synchronisation state could not be written");
                hrefToUid.erase(href);
                rows.erase(uid);
                if (row.kind == "foreign")
                    handled.insert(uid);
                else if (mine && IsPrimary(uid))
                    pending.insert(uid);
                continue;
            }
            RemoveLocal(uid);
            ++report.deleted;
        }
        Step(static_cast<int>(changes.removed.size()));
    }

    // What changed here: new items, changed items.
    void SendLocalChanges()
    {
        std::vector<std::pair<std::string, LocalItem>> toSend;
        for (const auto& [id, item] : local) {
            const std::string uid = primaryUid[id];
            if (handled.count(uid) != 0 || IsLaterDay(uid))
                continue;
            const auto row = rows.find(uid);
            if (row == rows.end() || row->second.hash != item.hash)
                toSend.emplace_back(uid, item);
        }
        for (const auto& [uid, item] : toSend) {
            CheckStop();
            if (handled.count(uid) != 0)
                continue;
            const auto row = rows.find(uid);
            if (row == rows.end())
                Send(uid, item, client.HrefFor(uid), {});
            else
                SendChange(uid, item, row->second);
            Step(1);
        }
    }

    // What was deleted here.
    void SendLocalDeletions()
    {
        std::vector<SyncStateRow> gone;
        for (const auto& [uid, row] : rows) {
            if (row.kind != "foreign" && handled.count(uid) == 0 && !ItemOf(uid))
                gone.push_back(row);
        }
        for (const SyncStateRow& row : gone) {
            CheckStop();
            Injected("delete");
            const DavOutcome outcome = client.Delete(row.href, row.etag);
            if (outcome.status == DavStatus::PreconditionFailed) {
                // Changed on the server meanwhile: the change comes back here.
                DavObject current;
                if (FetchOne(row.href, current))
                    Take(current);
                continue;
            }
            if (!outcome.Ok()) {
                if (StopsTheRun(outcome))
                    Stop(outcome);
                Refused(outcome, row.uid, FileName(row.href), true);
                continue;
            }
            // A multi-day event whose first day was deleted here is gone with all its days.
            if (!state.Remove(row.uid) || !uids.Remove(row.uid) || !RemoveLaterDays(row.uid) ||
                !received.Remove(row.uid))
                LocalFailure("the synchronisation state could not be written");
            Forget(row.uid);
            pending.erase(row.uid);
            wrote = true;
            ++report.deleted;
            Step(1);
        }
    }
};

std::string SyncEngine::ProgressText(int done, int total)
{
    // Grouped by threes with the locale's separator; the C locale has none, and "," is used.
    const char* separator = std::localeconv()->thousands_sep;
    const std::string sep = separator && *separator ? separator : ",";
    const auto grouped = [&sep](int n) {
        std::string digits = std::to_string(n);
        for (int at = static_cast<int>(digits.size()) - 3; at > (n < 0 ? 1 : 0); at -= 3)
            digits.insert(static_cast<std::size_t>(at), sep);
        return digits;
    };
    return Filled(Translate("SyncReport", "Synchronizing: %1 of %2"),
                  {grouped(done), grouped(total)});
}

SyncEngine::SyncEngine(Database& database, const CalDavClient& client, Paths paths,
                       std::string defaultSound)
    : m_database(database), m_client(client), m_paths(std::move(paths)),
      m_defaultSound(std::move(defaultSound))
{
}

SyncReport SyncEngine::Run()
{
    Impl impl(*this, m_database, m_client);
    try {
        impl.Run();
    } catch (const DavOutcome& outcome) {
        impl.batch.reset(); // what it held is received again by the next run
        impl.report.ok = false;
        impl.report.failure = outcome;
        Log(kLogPlace, impl.report.stopped ? std::string("the synchronisation was stopped")
                                           : "the synchronisation stopped: " + outcome.message);
    }
    impl.report.waiting = static_cast<int>(impl.pending.size());
    // The other calendars follow unless the server or the user ended the run.
    const DavOutcome& failure = impl.report.failure;
    if (!calendarHome.empty() && !impl.report.stopped &&
        impl.report.question == SyncQuestion::None && !failure.Transient() &&
        failure.status != DavStatus::PasswordRefused && failure.status != DavStatus::Certificate) {
        const SyncReport own = impl.report;
        AccountCalendarsRun others(m_database, m_client.Session(), calendarHome,
                                   m_client.Collection());
        others.stopRequested = stopRequested;
        others.allowMassDelete = permissions.massDelete;
        others.Run(impl.report, own.received, own.sent, own.deleted);
    }
    Log(kLogPlace, impl.report.Summary());
    return impl.report;
}

} // namespace daybrook
