// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "db/TodoItem.h"

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

namespace daybrook {

class TodoStore;
struct TodoChange;

// The todo list as rows and columns for Qt's item views, over the TodoStore: row i is the
// store's item i. One model is made for the whole program and shared by every list that shows
// the items (the todo view and the desklet).
//
// The model follows the store's announcements: a change to one item that left it in its row
// refreshes that row only (dataChanged); anything else (an item added, deleted or moved, a
// reload) resets the rows, after which reloaded(hint) tells the views which row to select
// (see RowAfterReload in todo/TodoListRules.h).
//
// It keeps its own copy of the items, so what a view reads always matches the row count it
// was told, whatever order the store's listeners are called in.
class TodoModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kCompletionColumn, kDescriptionColumn, kColumnCount };
    enum Role {
        IdRole = Qt::UserRole + 1, // int: the item's id
        NotesRole,                 // QString: the item's notes
        CompletedRole,             // bool: the completion is "100%"
    };
    explicit TodoModel(TodoStore& store, QObject* parent = nullptr);
    ~TodoModel() override;

    TodoStore& Store() const { return m_store; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Qt::CheckStateRole on the completion column: as SetChecked; true when it was stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The item of a row (nullptr outside the rows) and the row of an id (-1: none).
    const TodoItem* ItemAt(int row) const;
    int IdAt(int row) const;
    int RowOf(int id) const;
    bool HasCompleted() const;

    enum class CheckResult { Unchanged, Stored, Refused };
    // What checking (or unchecking) a row's box does to its item: checking completes it,
    // unchecking a completed item makes it "0%", unchecking any other item changes nothing.
    // Refused: the store did not take it (the caller tells the user).
    CheckResult SetChecked(int row, bool checked);

    // Gives the list the rows' order after sorting by column (ascending or not), as its own
    // order in the store. False when the store refused it.
    bool SortByColumn(int column, bool ascending);

    // The selection hint the next reset carries (an id, -1 the same item, -2 the same row),
    // for a list about to change the store; set it back to -1 afterwards. A reset without one
    // carries the id of the item a change added (the list grew by exactly that one), else -1.
    void SetResetHint(int hint) { m_resetHint = hint; }

    // Reads the store's items again (the store itself is not reloaded) and resets the rows.
    void Reset();

signals:
    // The rows were reset; hint tells which row the views select.
    void reloaded(int hint);

private:
    void OnChange(const TodoChange& change);
    // The id of the one item the store holds and the rows do not, when the store holds one
    // item more than the rows; else -1.
    int AddedId() const;

    TodoStore& m_store;
    std::vector<TodoItem> m_items;
    int m_resetHint = -1;
    Subscription m_subscription;
};

} // namespace daybrook
