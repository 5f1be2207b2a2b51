// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBase.h"
#include "db/TodoItem.h"

#include <deque>
#include <vector>

namespace daybrook {

// The Todo table: one row per item, _order holding its position in the list. Every change runs
// in a transaction of its own, or joins the one its caller has begun.
class DbTodo : public DbBase {
public:
    explicit DbTodo(Database& database) : DbBase(database) {}

    // 1 / 0; a failure is logged as "DbTodo::CreateTable()".
    [[nodiscard]] int CreateTable();
    // Appends every row in list order. False when the connection is closed or a read failed
    // (logged): items then holds only the rows read before the error, not the table.
    [[nodiscard]] bool LoadAll(std::deque<TodoItem>& items);
    // Inserts the item when its id is -1 (and fills in the new id), else updates its row.
    [[nodiscard]] int Save(TodoItem& item);
    [[nodiscard]] int SetOrder(int id, int order);
    // Stores the text as it is (no apostrophe escape).
    [[nodiscard]] int SetNotes(int id, const std::string& text);
    // An empty list succeeds without touching the file.
    [[nodiscard]] int DeleteMany(const std::vector<int>& ids);
};

} // namespace daybrook
