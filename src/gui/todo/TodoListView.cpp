// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/TodoListView.h"

#include "gui/frame/NamedAction.h"
#include "gui/platform/ElidedText.h"
#include "gui/platform/Prompt.h"
#include "gui/theme/ThemeColour.h"
#include "gui/todo/TodoDialog.h"
#include "gui/todo/TodoModel.h"
#include "themes/ThemeContrast.h"
#include "todo/TodoListRules.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace daybrook {

namespace {

// Check boxes are drawn by the delegate, but a click on one goes to the list, which stores the
// new completion and tells the user when the store refused it.
class CheckBoxDelegate : public QStyledItemDelegate {
public:
    // The delegate holds only this callback, so a click on a box reaches the view's ToggleRow with
    // the model row. The delegate never writes the new check state into the model itself.
    CheckBoxDelegate(std::function<void(int row)> toggle, QObject* parent)
        : QStyledItemDelegate(parent), m_toggle(std::move(toggle))
    {
    }

    // Only mouse events inside the check indicator of a checkable cell are taken here. Everything
    // else returns false, so the view still handles selection, drags and double clicks as usual.
    // The model argument is unused because the change goes through the callback.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // Cells without the user-checkable flag never react to clicks here.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        if (event->type() != QEvent::MouseButtonRelease &&
            event->type() != QEvent::MouseButtonDblClick &&
            event->type() != QEvent::MouseButtonPress)
            return false;
        // The static_cast holds because the test above lets only the three mouse event types
        // through.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the event's own position is tested. A release over the box therefore toggles even
        // when the press began elsewhere.
        if (mouse->button() != Qt::LeftButton ||
            !CheckRect(option, index).contains(mouse->position().toPoint()))
            return false;
        // The press and a double click on the box are taken, so that they neither select nor edit.
        if (event->type() == QEvent::MouseButtonRelease)
            m_toggle(index.row());
        // Returning true marks the event as handled, so the view does not also process it.
        return true;
    }

    // A completed item is struck through, in a colour softer than the list's text that still
    // reads on the list's background (whichever theme or desklet colour that is).
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class first fills in the text, check state, font and palette from the model's
        // roles. Only completed rows are changed after that.
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(TodoModel::CompletedRole).toBool())
            return;
        option->font.setStrikeOut(true);
        // Both the Active and Inactive groups are recoloured, so a completed row looks the same
        // whether or not the list has focus. The Disabled group keeps what the style gives it.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = option->palette.color(group, QPalette::Text);
            const QColor back = option->palette.color(group, QPalette::Base);
            // SofterTextColour gets both the text and the background colour, so it can choose a
            // tone that stays readable on that background. The conversions go between Qt colours
            // and the theme's colour type.
            option->palette.setColor(
                group, QPalette::Text,
                ToQColor(SofterTextColour(FromQColor(text), FromQColor(back))));
        }
    }

    // The option a cell is drawn with.
    QStyleOptionViewItem Look(const QStyleOptionViewItem& base, const QModelIndex& index) const
    {
        // Look styles a copy of the given option. A caller outside painting, such as CellLook,
        // then gets the same font, strike-out and colours the cell is drawn with.
        QStyleOptionViewItem option = base;
        initStyleOption(&option, index);
        return option;
    }

private:
    // The option is styled first because the indicator's rectangle depends on what initStyleOption
    // sets, such as the check indicator feature that comes from the check-state role.
    QRect CheckRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        // When the option carries no widget, the application's style is used instead.
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
    }

    std::function<void(int row)> m_toggle;
};

} // namespace

// CellLook starts from the view's default option and the cell's on-screen rectangle, then passes
// both to the delegate. The static_cast relies on the constructor having installed a
// CheckBoxDelegate as the item delegate.
QStyleOptionViewItem TodoListView::CellLook(int row, int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = m_model.index(row, column);
    option.rect = visualRect(index);
    return static_cast<const CheckBoxDelegate*>(itemDelegate())->Look(option, index);
}

// The model and the prompter are held by reference, so both must outlive the view.
TodoListView::TodoListView(TodoModel& model, Prompter& prompter, QWidget* parent)
    : QTreeView(parent), m_model(model), m_prompter(prompter)
{
    setObjectName(QStringLiteral("todoList"));
    setAccessibleName(tr("Todo list"));
    // Before the model: setting it announces a selection, which enables the actions.
    CreateActions();
    setModel(&m_model);
    // The callback captures this. The delegate is a child of the view, so it is destroyed with the
    // view and cannot call a dead view.
    setItemDelegate(new CheckBoxDelegate([this](int row) { ToggleRow(row); }, this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing and Qt's own drag and drop are off. Changes go through the dialogs, and rows are
    // moved by the hand-made drag further down.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Qt's sorting stays off. Header clicks reach OnHeaderClicked, which reorders the store itself
    // rather than only the view.
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Completion column keeps its width; Description takes the rest.
    header()->setMinimumSectionSize(kMinDescriptionWidth);
    header()->setStretchLastSection(true);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    // Never narrower than its title needs in the language shown.
    setColumnWidth(
        TodoModel::kCompletionColumn,
        std::max(kCompletionWidth, ColumnTitleWidth(*header(), TodoModel::kCompletionColumn)));

    // OnAboutToReset saves the selection and column width before a reset, and OnReloaded puts them
    // back afterwards. The pair relies on modelAboutToBeReset coming before reloaded.
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            &TodoListView::OnAboutToReset);
    connect(&m_model, &TodoModel::reloaded, this, &TodoListView::OnReloaded);
    connect(header(), &QHeaderView::sectionClicked, this, &TodoListView::OnHeaderClicked);
    UpdateActions();
}

// The five commands become named child actions of the view. Action finds them later by these
// names, so every name used in UpdateActions or CreateContextMenu must match one made here.
void TodoListView::CreateActions()
{
    const auto make = [this](const char* name, const QString& text, void (TodoListView::*slot)()) {
        // The context menu has closed by the time an item is triggered.
        connect(NamedAction(this, name, text), &QAction::triggered, this, slot);
    };
    make("addTodo", tr("&Add Todo..."), &TodoListView::AddTodo);
    make("editTodo", tr("&Edit Todo..."), &TodoListView::EditTodo);
    make("deleteTodo", tr("&Delete Todo..."), &TodoListView::DeleteTodo);
    make("moveCompletedTodos", tr("&Move Completed"), &TodoListView::MoveCompleted);
    make("deleteCompletedTodos", tr("Delete &Completed..."), &TodoListView::DeleteCompleted);
}

QAction* TodoListView::Action(const char* name) const
{
    // Only direct children are searched. A name that CreateActions did not make gives a null
    // pointer.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TodoListView::UpdateActions()
{
    // Add is never disabled. Edit and Delete need a selected row, and the two Completed commands
    // need at least one completed item in the model.
    const bool selected = SelectedRow() >= 0;
    const bool completed = m_model.HasCompleted();
    Action("editTodo")->setEnabled(selected);
    Action("deleteTodo")->setEnabled(selected);
    Action("moveCompletedTodos")->setEnabled(completed);
    Action("deleteCompletedTodos")->setEnabled(completed);
}

TodoListView::~TodoListView()
{
    // The drag image is a parentless top-level window, so the view deletes it itself if it is
    // destroyed during a drag.
    delete m_dragImage;
}

int TodoListView::SelectedRow() const
{
    // The current row wins when it is selected. Otherwise the lowest selected row is used: with
    // rows 2 and 5 selected and the current row 0 unselected, the result is 2. With nothing
    // selected the result is -1.
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return current.row();
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

int TodoListView::SelectedId() const
{
    return m_model.IdAt(SelectedRow());
}

std::vector<int> TodoListView::SelectedIds() const
{
    // Rows are walked from the top, so the ids come out in list order, whatever order the user
    // selected them in.
    std::vector<int> ids;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (selectionModel()->isRowSelected(row, {}))
            ids.push_back(m_model.IdAt(row));
    }
    return ids;
}

void TodoListView::SelectRow(int row)
{
    // An out-of-range row, including -1 for an item not found, clears the selection instead.
    if (row < 0 || row >= m_model.rowCount()) {
        clearSelection();
        return;
    }
    // ClearAndSelect with Rows makes this row both the current row and the only selection, so
    // SelectedRow returns it afterwards.
    selectionModel()->setCurrentIndex(m_model.index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
}

void TodoListView::OnAboutToReset()
{
    // Both the row and its id are kept, so RowAfterReload can follow the item by its id or fall
    // back to its old position.
    m_rememberedRow = SelectedRow();
    m_rememberedId = m_model.IdAt(m_rememberedRow);
    // The Completion column's width is saved here and restored in OnReloaded, so a width the user
    // set survives the reset.
    m_completionWidth = columnWidth(TodoModel::kCompletionColumn);
}

void TodoListView::OnReloaded(int hint)
{
    setColumnWidth(TodoModel::kCompletionColumn, m_completionWidth);
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(m_model.rowCount()));
    for (int row = 0; row < m_model.rowCount(); ++row)
        ids.push_back(m_model.IdAt(row));
    // The hint is whatever ChangeStore set on the model, for example the moved item's id or -2
    // from DeleteTodo.
    SelectRow(RowAfterReload(hint, m_rememberedRow, m_rememberedId, ids));
    // Also when no row is selected now: the reset itself cleared the selection silently.
    emit selectedItemChanged();
    // A press before the reset no longer points at its row; a drag goes on with its item.
    m_pressRow = -1;
}

void TodoListView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected)
{
    // The base class runs first, so the selection model is already up to date when the actions are
    // re-enabled.
    QTreeView::selectionChanged(selected, deselected);
    UpdateActions();
    emit selectedItemChanged();
}

void TodoListView::TellNotStored()
{
    m_prompter.Ask(this, tr("The todo list could not be saved. Your change was not stored."),
                   tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
}

// The model's reset hint is set only while change runs, so a reload the store triggers during the
// change selects by that hint. Afterwards it goes back to -1. Changes made outside ChangeStore
// reload with hint -1.
bool TodoListView::ChangeStore(int hint, const std::function<bool()>& change)
{
    m_model.SetResetHint(hint);
    const bool stored = change();
    m_model.SetResetHint(-1);
    return stored;
}

bool TodoListView::StoreFromDialog(TodoItem& item, bool adding)
{
    // SetItem runs only once, so after a refused store the dialog still holds the user's values
    // for the next try.
    TodoDialog dialog(this);
    dialog.SetItem(item);
    TodoStore& store = m_model.Store();
    while (m_prompter.RunDialog(dialog) == QDialog::Accepted) {
        TodoItem edited = dialog.Item();
        if (adding) {
            // A new item goes to the store with id and order both -1. AddTodo then selects
            // RowOf(item.id), so it relies on the id that edited carries after Add.
            edited.id = -1;
            edited.order = -1;
        }
        if (adding ? store.Add(edited) : store.Update(edited)) {
            item = edited;
            return true;
        }
        // The dialog keeps what the user typed, to try again or to copy it elsewhere.
        TellNotStored();
    }
    return false;
}

void TodoListView::AddTodo()
{
    TodoItem item;
    // A new item opens in the dialog with completion "0%".
    item.completion = "0%";
    if (StoreFromDialog(item, true))
        SelectRow(m_model.RowOf(item.id));
}

void TodoListView::EditTodo()
{
    TodoItem item;
    // Nothing opens when GetById fails, for example when no row is selected.
    if (!m_model.Store().GetById(SelectedId(), item))
        return;
    const int id = item.id;
    // An item deleted while its dialog was open comes back as a new one, in a new row.
    if (StoreFromDialog(item, false) && item.id != id)
        SelectRow(m_model.RowOf(item.id));
}

void TodoListView::DeleteTodo()
{
    if (SelectedRow() < 0)
        return;
    // Any answer other than Ok cancels the delete.
    if (m_prompter.Ask(this, tr("Are you sure you want to delete the selected item(s)?"),
                       tr("Delete?"), Prompter::Buttons::OkCancel,
                       Prompter::Icon::Question) != Prompter::Answer::Ok)
        return;
    const std::vector<int> ids = SelectedIds();
    // The row that takes the place of the first deleted one is selected.
    if (!ChangeStore(-2, [&] { return m_model.Store().DeleteMany(ids) != 0; }))
        TellNotStored();
}

void TodoListView::DeleteCompleted()
{
    // The completed ids are collected before asking, so the prompt appears only when there is
    // something to delete.
    std::vector<int> ids;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.ItemAt(row)->IsCompleted())
            ids.push_back(m_model.IdAt(row));
    }
    if (ids.empty())
        return;
    if (m_prompter.Ask(this, tr("Are you sure you want to delete all completed item(s)?"),
                       tr("Delete?"), Prompter::Buttons::OkCancel,
                       Prompter::Icon::Question) != Prompter::Answer::Ok)
        return;
    // This delete is not wrapped in ChangeStore, so the reload after it uses the model's default
    // hint.
    if (!m_model.Store().DeleteMany(ids))
        TellNotStored();
}

void TodoListView::MoveCompleted()
{
    // One completed flag per row in list order. RowsToMoveDown decides from these flags which rows
    // to move.
    std::vector<bool> checked;
    for (int row = 0; row < m_model.rowCount(); ++row)
        checked.push_back(m_model.ItemAt(row)->IsCompleted());
    std::vector<int> ids;
    // The ids are collected before anything moves, because every Move reorders the rows and
    // changes the row numbers.
    for (int row : RowsToMoveDown(checked))
        ids.push_back(m_model.IdAt(row));
    TodoStore& store = m_model.Store();
    for (int id : ids) {
        // Each item is moved to position Count(), the end of the list. The loop stops at the first
        // refused move, and the moves made before it are kept.
        if (!store.Move(id, store.Count())) {
            TellNotStored();
            break;
        }
    }
}

void TodoListView::ToggleRow(int row)
{
    const TodoItem* item = m_model.ItemAt(row);
    // Only the Refused result tells the user. ItemAt's null result, for a row with no item, does
    // nothing.
    if (item && m_model.SetChecked(row, !item->IsCompleted()) == TodoModel::CheckResult::Refused)
        TellNotStored();
}

void TodoListView::StepSelected(bool up)
{
    const int row = SelectedRow();
    // A negative target means there is nowhere to step, so nothing happens.
    const int target = StepTarget(row, m_model.rowCount(), up);
    if (target < 0)
        return;
    const int id = m_model.IdAt(row);
    // The moved item's id is the hint, so the selection follows the item to its new row.
    if (!ChangeStore(id, [&] { return m_model.Store().Move(id, target) != 0; }))
        TellNotStored();
}

void TodoListView::OnHeaderClicked(int column)
{
    // Clicking the same column again flips the direction, and a different column starts ascending.
    // For example, clicking Description twice sorts ascending, then descending.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The sorted order becomes the list's own order.
    if (!m_model.SortByColumn(column, m_sortAscending))
        TellNotStored();
}

QMenu* TodoListView::CreateContextMenu(QWidget* parent)
{
    // The menu's actions are the view's shared children, and UpdateActions runs first so their
    // enabled state is current.
    auto* menu = new QMenu(tr("Todo"), parent);
    UpdateActions();
    for (const char* name :
         {"addTodo", "editTodo", "deleteTodo", "moveCompletedTodos", "deleteCompletedTodos"})
        menu->addAction(Action(name));
    return menu;
}

void TodoListView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu(this);
    // The menu deletes itself once it closes. popup does not block, so this handler returns right
    // away.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TodoListView::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape cancels a running drag without moving anything. Otherwise it goes to the default
        // handling.
        if (IsDragging()) {
            EndDrag({}, false);
            return;
        }
        break;
    case Qt::Key_Delete:
        // Returning the void call runs the command and skips the base class, so the key has no
        // other effect.
        return DeleteTodo();
    case Qt::Key_Insert:
        return AddTodo();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditTodo();
    case Qt::Key_Space:
        // Space toggles the current row, selected or not. The key is never passed to the base
        // class.
        if (currentIndex().isValid())
            ToggleRow(currentIndex().row());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ctrl with Up or Down moves the selected item. Plain arrows fall through to move the
        // cursor.
        if (ctrl)
            return StepSelected(event->key() == Qt::Key_Up);
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
}

// The indicator's rectangle is computed here from a plain option with the check-indicator feature
// forced on, not through the delegate. Only the Completion column counts as having a box.
bool TodoListView::OnCheckBox(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || index.column() != TodoModel::kCompletionColumn)
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this)
        .contains(position);
}

void TodoListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    // A double click on the check box only toggles it.
    if (!index.isValid() || OnCheckBox(position))
        return QTreeView::mouseDoubleClickEvent(event);
    // The row is selected first because EditTodo works on SelectedId.
    SelectRow(index.row());
    EditTodo();
}

void TodoListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Each press clears the armed drag. Only a left press on a row arms it again.
    m_pressRow = -1;
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(position);
        m_pressRow = index.isValid() ? index.row() : -1;
        m_pressPosition = position;
    }
    QTreeView::mousePressEvent(event);
}

void TodoListView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (IsDragging())
        return MoveDrag(position);
    // A drag starts once the left button is held, the press was on a row, and the Manhattan
    // distance reaches startDragDistance. With a distance of 10, moving 6 right and 4 down starts
    // it. The base class is then skipped.
    if ((event->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
        (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        BeginDrag(position);
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void TodoListView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release drops. Other buttons fall through, and the drag goes on.
    if (IsDragging() && event->button() == Qt::LeftButton) {
        EndDrag(event->position().toPoint(), true);
        return;
    }
    m_pressRow = -1;
    QTreeView::mouseReleaseEvent(event);
}

void TodoListView::BeginDrag(const QPoint& position)
{
    // This guards against a press row that no longer exists in the model.
    if (m_pressRow < 0 || m_pressRow >= m_model.rowCount())
        return;
    // The dragged row becomes the only selection.
    SelectRow(m_pressRow);
    m_dragId = m_model.IdAt(m_pressRow);
    // The drag image: a picture of the row that follows the cursor.
    const QRect cell = visualRect(m_model.index(m_pressRow, 0));
    // The picture spans the viewport's full width at the cell's height, so it covers all columns.
    // The offset keeps the pressed point under the cursor.
    const QRect rowRect(0, cell.top(), viewport()->width(), cell.height());
    m_dragOffset = m_pressPosition - rowRect.topLeft();
    // The tooltip-type window has no parent and lets mouse events through, so the viewport keeps
    // receiving the moves.
    m_dragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    m_dragImage->setPixmap(viewport()->grab(rowRect));
    m_dragImage->setWindowOpacity(0.6);
    m_dragImage->resize(rowRect.size());
    m_dragImage->show();
    MoveDrag(position);
}

int TodoListView::DropTargetAt(const QPoint& position) const
{
    // A position outside the viewport gives -1, meaning no drop. Below the last row it gives the
    // row count: with 5 rows, empty space under them gives 5.
    if (!viewport()->rect().contains(position))
        return -1;
    const QModelIndex index = indexAt(position);
    return index.isValid() ? index.row() : m_model.rowCount();
}

void TodoListView::MoveDrag(const QPoint& position)
{
    // Near the top or bottom edge the list scrolls, so that any row can be reached.
    QScrollBar* scroll = verticalScrollBar();
    // The scroll band is a tenth of the viewport's height. A 300-pixel viewport has 30-pixel
    // bands, and each move inside a band scrolls one step.
    const int edge = viewport()->height() / 10;
    if (position.y() < edge)
        scroll->setValue(scroll->value() - scroll->singleStep());
    else if (position.y() > viewport()->height() - edge)
        scroll->setValue(scroll->value() + scroll->singleStep());
    if (m_dragImage)
        m_dragImage->move(viewport()->mapToGlobal(position - m_dragOffset));
    const int target = DropTargetAt(position);
    // drawRow reads m_dropRow, so the viewport is repainted only when the target changes.
    if (target != m_dropRow) {
        m_dropRow = target;
        viewport()->update();
    }
}

void TodoListView::EndDrag(const QPoint& position, bool drop)
{
    // The drag state is cleared before the drop, so both cancel and drop repaint without the
    // highlight.
    delete m_dragImage;
    m_dragImage = nullptr;
    // The dragged item is found by its id: the rows may have been reset meanwhile.
    const int id = m_dragId;
    const int source = m_model.RowOf(id);
    m_dragId = -1;
    m_pressRow = -1;
    m_dropRow = -1;
    viewport()->update();
    if (!drop)
        return;
    const int target = DropTargetAt(position);
    // The item moves only when both rows are known and DropMoves accepts the pair.
    if (source < 0 || target < 0 || !DropMoves(source, target))
        return;
    // The target goes to Move as it is, and the item's id as the hint keeps it selected after the
    // reload.
    if (!ChangeStore(id, [&] { return m_model.Store().Move(id, target) != 0; }))
        TellNotStored();
}

void TodoListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    // Only the drop row is drawn as selected. A target equal to the row count matches no row, so
    // nothing is highlighted for the end.
    if (m_dropRow < 0 || index.row() != m_dropRow)
        return QTreeView::drawRow(painter, option, index);
    QStyleOptionViewItem highlighted = option;
    highlighted.state |= QStyle::State_Selected;
    QTreeView::drawRow(painter, highlighted, index);
}

} // namespace daybrook
