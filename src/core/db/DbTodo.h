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
    // 1 / 0; a failure is logged as "DbTodo::CreateTable()".
    [[nodiscard]] int CreateTable();
    // Appends every row in list order; a failed read keeps what was read.
    void LoadAll(std::deque<TodoItem>& items);
    // Inserts the item when its id is -1 (and fills in the new id), else updates its row.
    [[nodiscard]] int Save(TodoItem& item);
    [[nodiscard]] int SetOrder(int id, int order);
    // Stores the text as it is (no apostrophe escape).
    [[nodiscard]] int SetNotes(int id, const std::string& text);
    // An empty list succeeds without touching the file.
    [[nodiscard]] int DeleteMany(const std::vector<int>& ids);
};

} // namespace daybrook
