// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbTodo.h"

#include "platform/SqlConnection.h"
#include "platform/SqlError.h"

namespace daybrook {

int DbTodo::CreateTable()
{
    // The second argument is the name a failure is logged under.
    return CreateTableWith(
        "CREATE TABLE Todo (_id AUTOINCREMENT CONSTRAINT MyFieldConstraint PRIMARY KEY, "
        "_order LONG, _completion VARCHAR(15), _desc VARCHAR(255), _notes MEMO)",
        "DbTodo::CreateTable()");
}

bool DbTodo::LoadAll(std::deque<TodoItem>& items)
{
    if (!IsOpen())
        return false;
    try {
        // Rows come back sorted by _order, so the deque follows the list's position order. Rows
        // with equal _order have no defined order among them.
        SqlStatement rows = Connection().Prepare("SELECT * FROM Todo ORDER BY Todo.[_order]");
        for (int read = 0;; ++read) {
            // The check runs before every Step with the number of rows read so far, including once
            // after the last row. An exception from it ends the load through the catch below.
            Db().CheckRead("Todo", read);
            if (!rows.Step())
                break;
            TodoItem item;
            item.id = static_cast<std::int32_t>(rows.GetInt("_id"));
            item.order = static_cast<std::int32_t>(rows.GetInt("_order"));
            item.completion = rows.GetText("_completion");
            // Save stores _desc and _notes with apostrophes escaped, and this undoes it.
            item.desc = RestoreApostrophes(rows.GetText("_desc"));
            item.notes = RestoreApostrophes(rows.GetText("_notes"));
            items.push_back(std::move(item));
        }
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbTodo::LoadAll()", error);
        return false;
    }
}

int DbTodo::Save(TodoItem& item)
{
    if (!IsOpen())
        return 0;
    try {
        SqlConnection& db = Connection();
        SqlTransaction transaction(db);
        // An id of -1 marks an item that has never been stored, which chooses INSERT over UPDATE.
        const bool adding = item.id == -1;
        SqlStatement statement =
            adding ? db.Prepare("INSERT INTO Todo (_order, _completion, _desc, _notes) "
                                "VALUES (?, ?, ?, ?)")
                   : db.Prepare("UPDATE Todo SET _order = ?, _completion = ?, _desc = ?, "
                                "_notes = ? WHERE Todo.[_id] = ?");
        statement.Bind(1, item.order)
            .Bind(2, item.completion)
            .Bind(3, EscapeApostrophes(item.desc))
            .Bind(4, EscapeApostrophes(item.notes));
        if (!adding)
            statement.Bind(5, item.id);
        // Execute's result is the number of changed rows. An UPDATE naming an unknown id changes
        // 0, so the function returns 0 before Commit is reached.
        if (statement.Execute() != 1)
            return 0; // no row with that id
        // The new id is read before Commit, on the same connection, while this insert is still its
        // latest.
        const long long id = adding ? db.LastInsertId() : item.id;
        transaction.Commit();
        // The id is assigned only after Commit succeeds. If Commit throws, a new item keeps -1 and
        // a later Save inserts it again.
        item.id = static_cast<std::int32_t>(id);
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbTodo::Save()", error);
        return 0;
    }
}

namespace {
// The value is bound to the first placeholder and the id to the second, so sql must read "SET
// column = ? WHERE id = ?".
template <typename Value>
int SetTodoColumn(SqlConnection& db, const char* sql, int id, const Value& value)
{
    SqlTransaction transaction(db);
    if (db.Prepare(sql).Bind(1, value).Bind(2, id).Execute() != 1)
        return 0;
    transaction.Commit();
    return 1;
}
} // namespace

int DbTodo::SetOrder(int id, int order)
{
    // An unsaved item (id -1) is refused before the file is touched.
    if (!IsOpen() || id == -1)
        return 0;
    try {
        return SetTodoColumn(Connection(), "UPDATE Todo SET _order = ? WHERE Todo.[_id] = ?", id,
                             order);
    } catch (const std::exception& error) {
        LogFailure("DbTodo::SetOrder()", error);
        return 0;
    }
}

int DbTodo::SetNotes(int id, const std::string& text)
{
    if (!IsOpen() || id == -1)
        return 0;
    try {
        // Unlike Save, the text is bound without EscapeApostrophes.
        return SetTodoColumn(Connection(), "UPDATE Todo SET _notes = ? WHERE Todo.[_id] = ?", id,
                             std::string_view(text));
    } catch (const std::exception& error) {
        LogFailure("DbTodo::SetNotes()", error);
        return 0;
    }
}

int DbTodo::DeleteMany(const std::vector<int>& ids)
{
    if (!IsOpen())
        return 0;
    // An empty list returns 1 before any statement runs.
    if (ids.empty())
        return 1;
    try {
        return DeleteIdList("Todo", ids);
    } catch (const std::exception& error) {
        LogFailure("DbTodo::DeleteMany()", error);
        return 0;
    }
}

} // namespace daybrook
