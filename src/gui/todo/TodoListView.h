// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QPoint>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace daybrook {

class Prompter;
class TodoModel;
struct TodoItem;

// A list of the todo items over the shared TodoModel: check boxes that are checked exactly
// when an item is complete, completed rows in grey, the five commands, the context menu, keys
// (Insert, Delete, Return, Space, Ctrl+Up/Down), dragging rows to another place and header
// clicks that sort. The todo view and the desklet both embed one; each change goes to the
// store, and the model brings it to every list.
class TodoListView : public QTreeView {
    Q_OBJECT

public:
    static constexpr int kCompletionWidth = 75;
    static constexpr int kMinDescriptionWidth = 15;

    // Questions and failures go through prompter.
    TodoListView(TodoModel& model, Prompter& prompter, QWidget* parent = nullptr);
    ~TodoListView() override;

    TodoModel& Model() const { return m_model; }

    // The list's commands, as its context menu shows them: "addTodo", "editTodo",
    // "deleteTodo", "moveCompletedTodos", "deleteCompletedTodos"; nullptr for another name.
    QAction* Action(const char* name) const;
    // Enables the commands that make sense for the selection and the items now.
    void UpdateActions();

    // The commands themselves, as the buttons, keys and the menu's actions run them.
    void AddTodo();
    void EditTodo();
    void DeleteTodo();
    void DeleteCompleted();
    void MoveCompleted();

    // The selected row (the current row when several are selected, else the first), or -1.
    int SelectedRow() const;
    // The selected row's item id, or -1.
    int SelectedId() const;
    std::vector<int> SelectedIds() const;
    // Makes row the current and only selected row (-1 clears the selection).
    void SelectRow(int row);
    // The font and colours a cell is drawn with.
    QStyleOptionViewItem CellLook(int row, int column) const;

    // The "Todo" menu as a right click shows it; the caller owns it.
    QMenu* CreateContextMenu(QWidget* parent);

    bool IsDragging() const { return m_dragImage != nullptr; }
    // The row highlighted as the drop target while dragging (the row count: the end), or -1.
    int DropRow() const { return m_dropRow; }

signals:
    // The selected rows changed (also when a reset changed them).
    void selectedItemChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void TellNotStored();
    // Runs the Todo dialog on item until the store takes its values or the user cancels.
    bool StoreFromDialog(TodoItem& item, bool adding);
    // Runs change (a call to the store) with the selection hint its reset carries.
    bool ChangeStore(int hint, const std::function<bool()>& change);
    void OnAboutToReset();
    void OnReloaded(int hint);

    void CreateActions();
    void ToggleRow(int row);
    void StepSelected(bool up);
    void OnHeaderClicked(int column);

    void BeginDrag(const QPoint& position);
    void MoveDrag(const QPoint& position);
    // Ends the drag; drops at position when drop is true.
    void EndDrag(const QPoint& position, bool drop);
    int DropTargetAt(const QPoint& position) const;
    bool OnCheckBox(const QPoint& position) const;

    TodoModel& m_model;
    Prompter& m_prompter;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    // The selection before a reset, to select again after it.
    int m_rememberedRow = -1;
    int m_rememberedId = -1;
    int m_completionWidth = kCompletionWidth;

    int m_pressRow = -1;
    QPoint m_pressPosition;
    QPoint m_dragOffset;
    int m_dragId = -1;
    QLabel* m_dragImage = nullptr;
    int m_dropRow = -1;
};

} // namespace daybrook
