// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "todo/TodoStore.h"

#include "base/AppLog.h"
#include "db/Database.h"

#include <algorithm>

namespace daybrook {

namespace {
// The whole list: its order, a reload or several items.
constexpr TodoChange kWholeList{-1};
} // namespace

TodoStore::TodoStore(Database& database) : m_database(database), m_db(database) {}

bool TodoStore::ReadTable()
{
    std::deque<TodoItem> items;
    m_loaded = m_db.LoadAll(items);
    // Rows read before a failure would pass for the whole list: none of them is kept.
    if (m_loaded)
        m_items = std::move(items);
    else
        m_items.clear();
    return m_loaded;
}

bool TodoStore::Reload()
{
    const bool loaded = ReadTable();
    m_changes.Announce(kWholeList);
    return loaded;
}

void TodoStore::ReloadLogged(const char* place)
{
    if (!Reload())
        Log(place, "the todo list could not be read again");
}

int TodoStore::IndexOf(int id) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int TodoStore::GetAt(int index, TodoItem& item) const
{
    if (index < 0 || index >= Count())
        return 0;
    item = m_items[static_cast<std::size_t>(index)];
    return 1;
}

int TodoStore::GetById(int id, TodoItem& item) const
{
    const int index = IndexOf(id);
    return index < 0 ? 0 : GetAt(index, item);
}

int TodoStore::RenumberRows()
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        TodoItem& item = m_items[i];
        if (item.order != static_cast<int>(i)) {
            item.order = static_cast<int>(i);
            if (!m_db.SetOrder(item.id, item.order))
                return 0;
        }
    }
    return 1;
}

int TodoStore::RenumberInTransaction()
{
    {
        Database::Transaction transaction(m_database);
        if (!transaction.Ok())
            return 0;
        if (RenumberRows() && transaction.Commit())
            return 1;
    }
    // Read once the transaction has rolled back: inside it the table still shows the orders
    // written before the failure.
    if (!ReadTable())
        Log("TodoStore::Renumber()", "the todo list could not be read again");
    return 0;
}

int TodoStore::Renumber()
{
    const int result = RenumberInTransaction();
    m_changes.Announce(kWholeList);
    return result;
}

bool TodoStore::AppendMany(std::vector<TodoItem>& items)
{
    if (items.empty())
        return true;
    // The new items go after the list's end, which only a whole read of the list knows.
    if (!m_loaded && !ReadTable())
        return false;
    {
        Database::Transaction transaction(m_database);
        if (!transaction.Ok())
            return false;
        int order = Count();
        for (TodoItem& item : items) {
            item.id = -1;
            item.order = order++;
            if (!m_db.Save(item))
                return false;
        }
        if (!transaction.Commit())
            return false;
    }
    m_items.insert(m_items.end(), items.begin(), items.end());
    m_changes.Announce(kWholeList);
    return true;
}

int TodoStore::Insert(TodoItem& item)
{
    const int oldId = item.id;
    {
        Database::Transaction transaction(m_database);
        if (!transaction.Ok())
            return 0;
        if (!m_db.Save(item))
            return 0;
        const auto at = m_items.begin() + item.order;
        m_items.insert(at, item);
        if (RenumberRows() && transaction.Commit()) {
            item = m_items[static_cast<std::size_t>(IndexOf(item.id))];
            return 1;
        }
    }
    // Rolled back: the table is as before, and so the list is made again from it. Not inside
    // the transaction, where the table still shows the rows written before the failure.
    item.id = oldId;
    ReloadLogged("TodoStore::Insert()");
    return 0;
}

int TodoStore::Add(TodoItem& item)
{
    if (item.order < 0 || item.order > Count())
        item.order = Count();
    if (!Insert(item))
        return 0;
    // The rows after the new one moved down.
    m_changes.Announce(kWholeList);
    return 1;
}

int TodoStore::Update(TodoItem& item)
{
    const int index = IndexOf(item.id);
    if (index < 0) {
        item.id = -1;
        return Add(item);
    }
    TodoItem& held = m_items[static_cast<std::size_t>(index)];
    item.order = held.order; // an update never moves the item
    if (!m_db.Save(item))
        return 0;
    held = item;
    m_changes.Announce(TodoChange{item.id});
    return 1;
}

int TodoStore::Move(int id, int target)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    TodoItem item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    if (index < target)
        --target;
    item.order = std::clamp(target, 0, Count());
    if (!Insert(item)) {
        ReloadLogged("TodoStore::Move()");
        return 0;
    }
    m_changes.Announce(kWholeList);
    return 1;
}

int TodoStore::SetOrder(int id, int order)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    TodoItem& item = m_items[static_cast<std::size_t>(index)];
    if (item.order == order)
        return 1;
    item.order = order;
    if (!m_db.SetOrder(id, order)) {
        ReloadLogged("TodoStore::SetOrder()");
        return 0;
    }
    // Only the number changed; the item keeps its row until the caller reloads.
    m_changes.Announce(TodoChange{id});
    return 1;
}

int TodoStore::ApplyOrder(const std::vector<int>& ids)
{
    std::deque<TodoItem> arranged;
    std::vector<bool> taken(m_items.size(), false);
    for (int id : ids) {
        const int index = IndexOf(id);
        if (index < 0 || taken[static_cast<std::size_t>(index)])
            continue;
        taken[static_cast<std::size_t>(index)] = true;
        arranged.push_back(m_items[static_cast<std::size_t>(index)]);
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!taken[i])
            arranged.push_back(m_items[i]);
    }
    int stored = 0;
    {
        Database::Transaction transaction(m_database);
        if (!transaction.Ok())
            return 0;
        m_items = std::move(arranged);
        stored = RenumberRows() && transaction.Commit();
    }
    // The table decides: after a refused change it still holds the old order.
    ReloadLogged("TodoStore::ApplyOrder()");
    return stored;
}

int TodoStore::SetNotes(int id, const std::string& text)
{
    if (!m_db.SetNotes(id, text))
        return 0;
    const int index = IndexOf(id);
    if (index >= 0)
        m_items[static_cast<std::size_t>(index)].notes = text;
    m_changes.Announce(TodoChange{id});
    return 1;
}

int TodoStore::DeleteMany(const std::vector<int>& ids)
{
    if (!m_db.DeleteMany(ids))
        return 0;
    // The rows are gone either way; orders left with a gap are set right by the next renumber.
    if (!ReadTable())
        Log("TodoStore::DeleteMany()", "the todo list could not be read again");
    else if (!RenumberInTransaction())
        Log("TodoStore::DeleteMany()", "the remaining items keep their orders");
    m_changes.Announce(kWholeList);
    return 1;
}

} // namespace daybrook
