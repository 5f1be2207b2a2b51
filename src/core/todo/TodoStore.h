// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "db/DbTodo.h"
#include "db/TodoItem.h"

#include <deque>
#include <vector>

namespace daybrook {

class Database;

// What changed in the todo list: one item, or (-1) the list as a whole (its order, a reload,
// several items at once).
struct TodoChange {
    int id = -1;
};

// The todo list in memory, in list order (index i is row i of the view), kept in step with the
// Todo table: after every structural change the items hold the orders 0, 1, 2, ... A change that
// the table refuses leaves memory as the table is. Every change is announced afterwards.
class TodoStore {
public:
    // Empty until Reload.
    explicit TodoStore(Database& database);
    TodoStore(const TodoStore&) = delete;
    TodoStore& operator=(const TodoStore&) = delete;

    // Replaces the items by the table's rows. False when the table could not be read: the list
    // is then empty (never the rows read before the failure, which would pass for the whole
    // list) and the caller tells the user.
    [[nodiscard]] bool Reload();
    // Whether the last read of the table succeeded.
    bool IsLoaded() const { return m_loaded; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // 1 / 0 (index out of range).
    int GetAt(int index, TodoItem& item) const;
    int GetById(int id, TodoItem& item) const;

    // Stores a new item at position item.order (-1 or beyond the end: appended) and fills in
    // its id. 1 / 0.
    [[nodiscard]] int Add(TodoItem& item);
    // Appends items after the list's end in their order, in one transaction (the caller's when
    // one is open), and fills in their ids and orders; the list is announced once. A list never
    // read is read first. False when it cannot be read or the table refused an item: the list
    // in memory is then as before. A caller whose own transaction rolls back afterwards reloads
    // the store.
    [[nodiscard]] bool AppendMany(std::vector<TodoItem>& items);
    // Stores new values for the item with item.id, keeping its position; an unknown id is
    // added as a new item.
    [[nodiscard]] int Update(TodoItem& item);
    // Moves the item to the target row: it lands before the row it was dropped on. 0 when the
    // id is unknown or the table refused the change.
    [[nodiscard]] int Move(int id, int target);
    // Writes one order number (the view's own row order); the caller reloads afterwards.
    // 1 / 0; when the table refuses it the list is read again from the table.
    [[nodiscard]] int SetOrder(int id, int order);
    // Gives the items the order of ids (the view's rows after sorting) in one transaction and
    // reloads; items missing from ids follow in their present order. 1 / 0 (nothing changed).
    [[nodiscard]] int ApplyOrder(const std::vector<int>& ids);
    // Gives the items the orders 0, 1, 2, ... in list order. 1 / 0.
    [[nodiscard]] int Renumber();
    [[nodiscard]] int SetNotes(int id, const std::string& text);
    [[nodiscard]] int DeleteMany(const std::vector<int>& ids);

    const std::deque<TodoItem>& Items() const { return m_items; }

    Announcer<TodoChange>& Changes() { return m_changes; }

private:
    int IndexOf(int id) const;
    // Saves item, inserts it at item.order and renumbers, all in one transaction.
    int Insert(TodoItem& item);
    int RenumberRows();

    // Replaces the items by the table's rows without announcing it.
    bool ReadTable();
    // Reload, logging a failed read under place.
    void ReloadLogged(const char* place);
    // Renumber without announcing; after a refused change the list is read again.
    int RenumberInTransaction();

    Database& m_database;
    DbTodo m_db;
    std::deque<TodoItem> m_items;
    bool m_loaded = false;
    Announcer<TodoChange> m_changes;
};

} // namespace daybrook
