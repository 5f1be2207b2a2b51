#pragma once

#include "db/TodoItem.h"

#include <QPoint>
#include <QPointer>
#include <QTreeWidget>
#include <vector>

class QLabel;
class QMenu;

namespace daybrook {

// The todo list: one row per item of the TodoStore, in list order, with a check box that is
// checked exactly when the item is complete. It carries all item behaviour (the five commands,
// the context menu, check boxes, keys, drag and drop, header sorting), so the todo view and the
// desklet both embed it and only post commands to it.
//
// A change it stores is announced as kTodoChanged (with the id to select, -1 for the same item
// or -2 for the same row) or kTodoItemChanged (one item's id), posted to the change target: the
// main window, which passes them on to every todo list. Without a target it posts them to
// itself and reloads on its own.
class TodoListCtrl : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int kCompletionWidth = 75;
    static constexpr int kMinDescriptionWidth = 15;

    explicit TodoListCtrl(QWidget* parent = nullptr);
    ~TodoListCtrl() override;

    void SetChangeTarget(QObject* target) { m_changeTarget = target; }
    // Receives kTodoSelection whenever the selection changes.
    void SetSelectionTarget(QObject* target) { m_selectionTarget = target; }

    // Fills the rows again from the store and selects by hint (an id, -1 or -2).
    void Reload(int hint);
    // Shows the stored values of one item again.
    void UpdateItem(int id);

    void RunCommand(int command);
    // Whether the command makes sense now (the context menu greys the others).
    bool CanRunCommand(int command) const;

    // The selected row's item id (the current row when several are selected), or -1.
    int SelectedId() const;
    std::vector<int> SelectedIds() const;
    bool HasChecked() const;
    int IdAt(int row) const;
    int RowOf(int id) const;

    // The "Todo" menu as a right click shows it; the caller owns it.
    QMenu* CreateContextMenu(QWidget* parent);

    bool IsDragging() const { return m_dragImage != nullptr; }
    // The row highlighted as the drop target while dragging (the row count: the end), or -1.
    int DropRow() const { return m_dropRow; }

signals:
    // The rows were filled again, or a row's values or check box changed.
    void RowsChanged();
    // The stored values of this item are shown again.
    void ItemUpdated(int id);

protected:
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void FillRow(QTreeWidgetItem* row, const TodoItem& item) const;
    int SelectedRow() const;
    void Notify(int message, qintptr wParam);
    void TellNotStored();
    // Runs the Todo dialog on item until the store takes its values or the user cancels.
    bool StoreFromDialog(TodoItem& item, bool adding);

    void AddTodo();
    void EditTodo();
    void DeleteTodo();
    void DeleteCompleted();
    void MoveCompleted();
    void ToggleCurrent();
    void StepSelected(bool up);
    void OnItemChanged(QTreeWidgetItem* row, int column);
    void OnHeaderClicked(int column);

    void BeginDrag(const QPoint& position);
    void MoveDrag(const QPoint& position);
    // Ends the drag; drops at position when drop is true.
    void EndDrag(const QPoint& position, bool drop);
    int DropTargetAt(const QPoint& position) const;

    QPointer<QObject> m_changeTarget;
    QPointer<QObject> m_selectionTarget;
    bool m_filling = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;

    int m_pressRow = -1;
    QPoint m_pressPosition;
    QPoint m_dragOffset;
    int m_dragId = -1;
    QLabel* m_dragImage = nullptr;
    int m_dropRow = -1;
};

} // namespace daybrook
