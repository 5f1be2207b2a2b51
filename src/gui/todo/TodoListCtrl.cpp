#include "gui/todo/TodoListCtrl.h"

#include "base/CommandIds.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/platform/Prompt.h"
#include "gui/todo/TodoDialog.h"
#include "todo/TodoListRules.h"
#include "todo/TodoStore.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace daybrook {

namespace {

// Text colour of completed rows in both columns; other rows use the default brush.
const QColor kCompletedTextColor(160, 160, 160);

struct MenuCommand {
    int command;
    const char* text;
};
// Context-menu entries in display order; the & marks each entry's mnemonic letter.
constexpr MenuCommand kMenuCommands[] = {
    {cmd::kAddTodo, "&Add Todo..."},
    {cmd::kEditTodo, "&Edit Todo..."},
    {cmd::kDeleteTodo, "&Delete Todo..."},
    {cmd::kMoveCompletedTodos, "&Move Completed"},
    {cmd::kDeleteCompletedTodos, "Delete &Completed..."},
};

} // namespace

TodoListCtrl::TodoListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("todoList"));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Completion"), QStringLiteral("Description")});
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own drag and drop stays off; rows are moved by the mouse handlers below.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Header clicks reorder the store itself through OnHeaderClicked instead of sorting the view.
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Completion column keeps its width; Description takes the rest.
    header()->setMinimumSectionSize(kMinDescriptionWidth);
    header()->setStretchLastSection(true);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    setColumnWidth(0, kCompletionWidth);

    // itemChanged also fires when code fills a row; OnItemChanged ignores those through m_filling.
    connect(this, &QTreeWidget::itemChanged, this, &TodoListCtrl::OnItemChanged);
    // Selection changes are posted to m_selectionTarget rather than handled here.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { PostAppMessage(m_selectionTarget, msg::kTodoSelection, 0); });
    connect(header(), &QHeaderView::sectionClicked, this, &TodoListCtrl::OnHeaderClicked);
}

// The drag picture has no parent, so one left by a drag still in progress is deleted here.
TodoListCtrl::~TodoListCtrl()
{
    delete m_dragImage;
}

// Without ItemIsEditable the texts change only by refilling from the store. The id set in column
// 0's UserRole is what IdAt reads back, and the check box mirrors IsCompleted.
void TodoListCtrl::FillRow(QTreeWidgetItem* row, const TodoItem& item) const
{
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                  Qt::ItemNeverHasChildren);
    row->setData(0, Qt::UserRole, item.id);
    row->setCheckState(0, item.IsCompleted() ? Qt::Checked : Qt::Unchecked);
    row->setText(0, QString::fromStdString(item.completion));
    row->setText(1, QString::fromStdString(item.desc));
    const QBrush text = item.IsCompleted() ? QBrush(kCompletedTextColor) : QBrush();
    row->setForeground(0, text);
    row->setForeground(1, text);
}

// The selected row and its id are read before clear, which empties the selection. Callers pass an
// item id, -1 or -2 as hint; RowAfterReload turns it, with the remembered row and id and the new
// rows' ids, into the row to select or a negative value for none.
void TodoListCtrl::Reload(int hint)
{
    const int rememberedIndex = SelectedRow();
    const int rememberedId = IdAt(rememberedIndex);
    const int completionWidth = columnWidth(0);

    // Rows are built apart and added in one call while m_filling is set, so their check states are
    // not taken as user changes.
    m_filling = true;
    clear();
    QList<QTreeWidgetItem*> rows;
    const TodoStore& store = TodoStore::Instance();
    rows.reserve(store.Count());
    for (const TodoItem& item : store.Items()) {
        auto* row = new QTreeWidgetItem;
        FillRow(row, item);
        rows.append(row);
    }
    addTopLevelItems(rows);
    m_filling = false;
    setColumnWidth(0, completionWidth);

    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(topLevelItemCount()));
    for (int row = 0; row < topLevelItemCount(); ++row)
        ids.push_back(IdAt(row));
    const int select = RowAfterReload(hint, rememberedIndex, rememberedId, ids);
    if (select >= 0)
        setCurrentItem(topLevelItem(select));
    else
        clearSelection();
    emit RowsChanged();
}

void TodoListCtrl::UpdateItem(int id)
{
    // For an id no longer shown RowOf gives -1 and topLevelItem returns null; an item gone from
    // the store leaves its row as it is.
    QTreeWidgetItem* row = topLevelItem(RowOf(id));
    TodoItem item;
    if (!row || !TodoStore::Instance().GetById(id, item))
        return;
    m_filling = true;
    FillRow(row, item);
    m_filling = false;
    emit ItemUpdated(id);
    emit RowsChanged();
}

int TodoListCtrl::IdAt(int row) const
{
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

int TodoListCtrl::RowOf(int id) const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (IdAt(row) == id)
            return row;
    }
    return -1;
}

// The current row when it is selected, else the lowest selected row, else -1. Example: current row
// 4 unselected with rows 7 and 2 selected gives 2.
int TodoListCtrl::SelectedRow() const
{
    QTreeWidgetItem* current = currentItem();
    if (current && current->isSelected())
        return indexOfTopLevelItem(current);
    int first = -1;
    for (QTreeWidgetItem* item : selectedItems()) {
        const int row = indexOfTopLevelItem(item);
        if (first < 0 || row < first)
            first = row;
    }
    return first;
}

int TodoListCtrl::SelectedId() const
{
    return IdAt(SelectedRow());
}

// Ids of all selected rows, from top to bottom.
std::vector<int> TodoListCtrl::SelectedIds() const
{
    std::vector<int> ids;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            ids.push_back(IdAt(row));
    }
    return ids;
}

bool TodoListCtrl::HasChecked() const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->checkState(0) == Qt::Checked)
            return true;
    }
    return false;
}

bool TodoListCtrl::CanRunCommand(int command) const
{
    switch (command) {
    case cmd::kAddTodo:
        return true;
    case cmd::kEditTodo:
    case cmd::kDeleteTodo:
        return SelectedRow() >= 0;
    case cmd::kMoveCompletedTodos:
    case cmd::kDeleteCompletedTodos:
        return HasChecked();
    default:
        return false;
    }
}

void TodoListCtrl::RunCommand(int command)
{
    switch (command) {
    case cmd::kAddTodo:
        return AddTodo();
    case cmd::kEditTodo:
        return EditTodo();
    case cmd::kDeleteTodo:
        return DeleteTodo();
    case cmd::kMoveCompletedTodos:
        return MoveCompleted();
    case cmd::kDeleteCompletedTodos:
        return DeleteCompleted();
    default:
        return;
    }
}

// Goes to m_changeTarget when that is set, else to this list, whose customEvent turns kTodoChanged
// into Reload and kTodoItemChanged into UpdateItem.
void TodoListCtrl::Notify(int message, qintptr wParam)
{
    PostAppMessage(m_changeTarget ? m_changeTarget.data() : this, message, wParam);
}

void TodoListCtrl::TellNotStored()
{
    Prompts().Ask(this,
                  QStringLiteral("The todo list could not be saved. Your change was not stored."),
                  QStringLiteral("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
}

void TodoListCtrl::customEvent(QEvent* event)
{
    if (event->type() != AppMessage::EventType())
        return QTreeWidget::customEvent(event);
    const auto* message = static_cast<AppMessage*>(event);
    // By message, wParam carries a command, a reload hint or an item id.
    const int wParam = static_cast<int>(message->WParam());
    switch (message->Message()) {
    case msg::kCommand:
        return RunCommand(wParam);
    case msg::kTodoChanged:
        return Reload(wParam);
    case msg::kTodoItemChanged:
        return UpdateItem(wParam);
    default:
        return;
    }
}

// Runs the dialog until a value is stored or the user cancels. When adding, id and order are set
// to -1 before Add. On success item takes the edited values and true is returned; a failed store
// shows an error and reopens the same dialog.
bool TodoListCtrl::StoreFromDialog(TodoItem& item, bool adding)
{
    TodoDialog dialog(this);
    dialog.SetItem(item);
    while (Prompts().RunDialog(dialog) == QDialog::Accepted) {
        TodoItem edited = dialog.Item();
        if (adding) {
            edited.id = -1;
            edited.order = -1;
        }
        if (adding ? TodoStore::Instance().Add(edited) : TodoStore::Instance().Update(edited)) {
            item = edited;
            return true;
        }
        // The dialog keeps what the user typed, to try again or to copy it elsewhere.
        TellNotStored();
    }
    return false;
}

void TodoListCtrl::AddTodo()
{
    TodoItem item;
    // A new item starts at 0%, and the list reloads with the stored item's id as the hint.
    item.completion = "0%";
    if (StoreFromDialog(item, true))
        Notify(msg::kTodoChanged, item.id);
}

void TodoListCtrl::EditTodo()
{
    TodoItem item;
    // Nothing happens when the selected id is not found in the store.
    if (!TodoStore::Instance().GetById(SelectedId(), item))
        return;
    const int id = item.id;
    if (!StoreFromDialog(item, false))
        return;
    // An item deleted while its dialog was open comes back as a new one, in a new row.
    if (item.id == id)
        Notify(msg::kTodoItemChanged, id);
    else
        Notify(msg::kTodoChanged, item.id);
}

void TodoListCtrl::DeleteTodo()
{
    if (SelectedRow() < 0)
        return;
    // One question covers all selected rows; after deleting, the list reloads with hint -2.
    if (Prompts().Ask(this, QStringLiteral("Are you sure you want to delete the selected item(s)?"),
                      QStringLiteral("Delete?"), Prompter::Buttons::OkCancel,
                      Prompter::Icon::Question) != Prompter::kOk)
        return;
    if (TodoStore::Instance().DeleteMany(SelectedIds()))
        Notify(msg::kTodoChanged, -2);
    else
        TellNotStored();
}

void TodoListCtrl::DeleteCompleted()
{
    // Only checked rows are deleted; with none checked, nothing is asked.
    std::vector<int> ids;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->checkState(0) == Qt::Checked)
            ids.push_back(IdAt(row));
    }
    if (ids.empty())
        return;
    if (Prompts().Ask(this,
                      QStringLiteral("Are you sure you want to delete all completed item(s)?"),
                      QStringLiteral("Delete?"), Prompter::Buttons::OkCancel,
                      Prompter::Icon::Question) != Prompter::kOk)
        return;
    if (TodoStore::Instance().DeleteMany(ids))
        Notify(msg::kTodoChanged, -1);
    else
        TellNotStored();
}

void TodoListCtrl::MoveCompleted()
{
    // RowsToMoveDown picks from the check states the rows to move, and each is moved in turn to
    // position Count of the store. A failure stops the remaining moves, but the list still reloads
    // when at least one moved.
    std::vector<bool> checked;
    for (int row = 0; row < topLevelItemCount(); ++row)
        checked.push_back(topLevelItem(row)->checkState(0) == Qt::Checked);
    std::vector<int> ids;
    for (int row : RowsToMoveDown(checked))
        ids.push_back(IdAt(row));
    bool moved = false;
    for (int id : ids) {
        TodoStore& store = TodoStore::Instance();
        if (!store.Move(id, store.Count())) {
            TellNotStored();
            break;
        }
        moved = true;
    }
    if (moved)
        Notify(msg::kTodoChanged, -1);
}

void TodoListCtrl::ToggleCurrent()
{
    QTreeWidgetItem* row = currentItem();
    // Changing the check state fires itemChanged, so OnItemChanged stores the new completion.
    if (row)
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TodoListCtrl::StepSelected(bool up)
{
    const int row = SelectedRow();
    // A negative target from StepTarget leaves the list as it is; otherwise the item is moved
    // there and the list reloads with its id as hint.
    const int target = StepTarget(row, topLevelItemCount(), up);
    if (target < 0)
        return;
    const int id = IdAt(row);
    if (TodoStore::Instance().Move(id, target))
        Notify(msg::kTodoChanged, id);
    else
        TellNotStored();
}

void TodoListCtrl::OnItemChanged(QTreeWidgetItem* row, int column)
{
    // Only changes to column 0's check box made outside a fill are handled.
    if (m_filling || column != 0)
        return;
    const int id = row->data(0, Qt::UserRole).toInt();
    TodoItem item;
    if (!TodoStore::Instance().GetById(id, item))
        return;
    const bool checked = row->checkState(0) == Qt::Checked;
    if (checked == item.IsCompleted())
        return;
    // CompletionAfterCheck may give no new completion; then nothing is stored and the refill below
    // puts the old check state back.
    const auto completion = CompletionAfterCheck(item.completion, checked);
    bool stored = true;
    if (completion) {
        item.completion = *completion;
        stored = TodoStore::Instance().Update(item) != 0;
    }
    // Show what is stored: the new completion, or the old state when nothing changed.
    TodoItem shown;
    if (TodoStore::Instance().GetById(id, shown)) {
        m_filling = true;
        FillRow(row, shown);
        m_filling = false;
    }
    // On failure the row shows the stored state and an error is shown, with no notice sent.
    if (!stored) {
        TellNotStored();
        return;
    }
    emit RowsChanged();
    if (completion)
        Notify(msg::kTodoItemChanged, id);
}

void TodoListCtrl::OnHeaderClicked(int column)
{
    // Clicking the sorted column again flips the direction; another column starts ascending.
    // Example: Description, Description, Completion gives ascending, descending, ascending.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);

    // SortedRows gets each row's shown text in that column and gives the rows in sorted order.
    std::vector<std::string> texts;
    for (int row = 0; row < topLevelItemCount(); ++row)
        texts.push_back(topLevelItem(row)->text(column).toStdString());
    std::vector<int> ids;
    for (int row : SortedRows(texts, m_sortAscending))
        ids.push_back(IdAt(row));
    // The sorted order becomes the list's own order.
    if (TodoStore::Instance().ApplyOrder(ids))
        Notify(msg::kTodoChanged, -1);
    else
        TellNotStored();
}

// Enabled states are fixed when the menu is built. Each entry sends its command to this list
// through PostCommand instead of running it inside the menu's handler.
QMenu* TodoListCtrl::CreateContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("Todo"), parent);
    for (const MenuCommand& item : kMenuCommands) {
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setData(item.command);
        action->setEnabled(CanRunCommand(item.command));
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { PostCommand(this, command); });
    }
    return menu;
}

void TodoListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu(this);
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TodoListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels a drag; Delete, Insert and Return or Enter run delete, add and edit; Space
    // toggles the current row; Ctrl+Up or Ctrl+Down steps the selected item. Anything else, and
    // Escape or Up and Down otherwise, goes to QTreeWidget.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (IsDragging()) {
            EndDrag({}, false);
            return;
        }
        break;
    case Qt::Key_Delete:
        return RunCommand(cmd::kDeleteTodo);
    case Qt::Key_Insert:
        return RunCommand(cmd::kAddTodo);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return RunCommand(cmd::kEditTodo);
    case Qt::Key_Space:
        return ToggleCurrent();
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ctrl)
            return StepSelected(event->key() == Qt::Key_Up);
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void TodoListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* row = itemAt(event->position().toPoint());
    // A double click on the check box only toggles it.
    const QModelIndex index = indexAt(event->position().toPoint());
    // The check box rect of the cell under the cursor, as the style places it for this view's item
    // option.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    if (!row || (index.column() == 0 && box.contains(event->position().toPoint())))
        return QTreeWidget::mouseDoubleClickEvent(event);
    setCurrentItem(row);
    RunCommand(cmd::kEditTodo);
}

void TodoListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Only a left press on a row can start a drag; a press elsewhere leaves m_pressRow at -1.
    m_pressRow = -1;
    if (event->button() == Qt::LeftButton) {
        m_pressRow = indexOfTopLevelItem(itemAt(position));
        m_pressPosition = position;
    }
    QTreeWidget::mousePressEvent(event);
}

void TodoListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (IsDragging())
        return MoveDrag(position);
    // The drag starts once the cursor has moved the platform's drag distance from the press point
    // with the left button held.
    if ((event->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
        (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        BeginDrag(position);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TodoListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsDragging() && event->button() == Qt::LeftButton) {
        EndDrag(event->position().toPoint(), true);
        return;
    }
    m_pressRow = -1;
    QTreeWidget::mouseReleaseEvent(event);
}

void TodoListCtrl::BeginDrag(const QPoint& position)
{
    QTreeWidgetItem* row = topLevelItem(m_pressRow);
    if (!row)
        return;
    // The dragged row becomes current, and its id is kept because rows may be refilled during the
    // drag.
    setCurrentItem(row);
    m_dragId = IdAt(m_pressRow);
    // The drag image: a picture of the row that follows the cursor.
    const QRect rowRect(0, visualItemRect(row).top(), viewport()->width(),
                        visualItemRect(row).height());
    m_dragOffset = m_pressPosition - rowRect.topLeft();
    // A frameless tool-tip window with no parent that ignores the mouse, so moves and the release
    // still reach the list.
    m_dragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    m_dragImage->setPixmap(viewport()->grab(rowRect));
    m_dragImage->setWindowOpacity(0.6);
    m_dragImage->resize(rowRect.size());
    m_dragImage->show();
    MoveDrag(position);
}

int TodoListCtrl::DropTargetAt(const QPoint& position) const
{
    // -1 outside the viewport; below the last row, topLevelItemCount, the position after the last
    // item.
    if (!viewport()->rect().contains(position))
        return -1;
    const int row = indexOfTopLevelItem(itemAt(position));
    return row >= 0 ? row : topLevelItemCount();
}

void TodoListCtrl::MoveDrag(const QPoint& position)
{
    // Near the top or bottom edge the list scrolls, so that any row can be reached.
    QScrollBar* scroll = verticalScrollBar();
    // The edge band is a tenth of the viewport's height: in a 300-pixel viewport each move within
    // 30 pixels of the top or bottom scrolls one step.
    const int edge = viewport()->height() / 10;
    if (position.y() < edge)
        scroll->setValue(scroll->value() - scroll->singleStep());
    else if (position.y() > viewport()->height() - edge)
        scroll->setValue(scroll->value() + scroll->singleStep());
    if (m_dragImage)
        m_dragImage->move(viewport()->mapToGlobal(position - m_dragOffset));
    const int target = DropTargetAt(position);
    // The viewport is repainted only when the target row changes.
    if (target != m_dropRow) {
        m_dropRow = target;
        viewport()->update();
    }
}

void TodoListCtrl::EndDrag(const QPoint& position, bool drop)
{
    // All drag state is cleared and the highlight removed before the drop is checked, so a
    // cancelled or refused drop leaves nothing behind.
    delete m_dragImage;
    m_dragImage = nullptr;
    // The dragged item is found by its id: the rows may have been filled again meanwhile.
    const int id = m_dragId;
    const int source = RowOf(id);
    m_dragId = -1;
    m_pressRow = -1;
    m_dropRow = -1;
    viewport()->update();
    if (!drop)
        return;
    const int target = DropTargetAt(position);
    // Nothing is stored unless both rows exist and DropMoves accepts source and target.
    if (source < 0 || target < 0 || !DropMoves(source, target))
        return;
    if (TodoStore::Instance().Move(id, target))
        Notify(msg::kTodoChanged, id);
    else
        TellNotStored();
}

void TodoListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    // The drop target row is drawn in the selected state, the drag's only marker in the list.
    if (m_dropRow < 0 || index.row() != m_dropRow)
        return QTreeWidget::drawRow(painter, option, index);
    QStyleOptionViewItem highlighted = option;
    highlighted.state |= QStyle::State_Selected;
    QTreeWidget::drawRow(painter, highlighted, index);
}

} // namespace daybrook
