// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/TodoModel.h"

#include "todo/TodoListRules.h"
#include "todo/TodoStore.h"

#include <QColor>
#include <algorithm>

namespace daybrook {

// The rows start as a copy of the store's items, made before the listener is registered because
// m_items is initialised first; from then on each announcement goes to OnChange, which keeps the
// copy in step.
TodoModel::TodoModel(TodoStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store),
      m_items(store.Items().begin(), store.Items().end()),
      m_subscription(store.Changes().Listen([this](const TodoChange& change) { OnChange(change); }))
{
}

TodoModel::~TodoModel() = default;

int TodoModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows, so a valid parent reports zero,
    // matching ItemNeverHasChildren in flags.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int TodoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

const TodoItem* TodoModel::ItemAt(int row) const
{
    // Negative rows and rows past the copy both give nullptr, so IdAt and data need no bounds
    // checks of their own.
    if (row < 0 || row >= static_cast<int>(m_items.size()))
        return nullptr;
    return &m_items[static_cast<std::size_t>(row)];
}

int TodoModel::IdAt(int row) const
{
    const TodoItem* item = ItemAt(row);
    return item ? item->id : -1;
}

int TodoModel::RowOf(int id) const
{
    // A linear search of the copy, not the store, so the row it gives is the row the views know.
    for (std::size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row].id == id)
            return static_cast<int>(row);
    }
    return -1;
}

bool TodoModel::HasCompleted() const
{
    for (const TodoItem& item : m_items) {
        if (item.IsCompleted())
            return true;
    }
    return false;
}

QVariant TodoModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row outside the copy gives an empty QVariant for every role.
    const TodoItem* item = index.isValid() ? ItemAt(index.row()) : nullptr;
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Both columns show text: the completion string as stored in the completion column, the
        // description in the other.
        return QString::fromStdString(index.column() == kCompletionColumn ? item->completion
                                                                          : item->desc);
    case Qt::CheckStateRole:
        // Only the completion column has a check box, checked exactly when the item is completed.
        if (index.column() == kCompletionColumn)
            return item->IsCompleted() ? Qt::Checked : Qt::Unchecked;
        return {};
    case IdRole:
        return item->id;
    case NotesRole:
        return QString::fromStdString(item->notes);
    case CompletedRole:
        return item->IsCompleted();
    default:
        return {};
    }
}

QVariant TodoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal header has text, and only for the display role.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kCompletionColumn:
        return tr("Completion");
    case kDescriptionColumn:
        return tr("Description");
    default:
        return {};
    }
}

Qt::ItemFlags TodoModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // There is no ItemIsEditable, so no cell can be edited in place; the check box is the only
    // change a view can make through setData.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == kCompletionColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TodoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Any other column or role is refused, so the view keeps showing the old value.
    if (!index.isValid() || index.column() != kCompletionColumn || role != Qt::CheckStateRole)
        return false;
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    // The rows are not touched here: the new completion comes back through the store's
    // announcement and OnChange; Unchanged and Refused both give false.
    return SetChecked(index.row(), checked) == CheckResult::Stored;
}

TodoModel::CheckResult TodoModel::SetChecked(int row, bool checked)
{
    // The item is read from the store rather than the copy, so the check acts on the stored
    // values; a row with no item (IdAt gives -1), or a box already in the wanted state, leaves the
    // store alone.
    TodoItem item;
    if (!m_store.GetById(IdAt(row), item) || checked == item.IsCompleted())
        return CheckResult::Unchanged;
    const std::optional<std::string> completion = CompletionAfterCheck(item.completion, checked);
    // When CompletionAfterCheck gives no text, nothing is stored.
    if (!completion)
        return CheckResult::Unchanged;
    item.completion = *completion;
    return m_store.Update(item) ? CheckResult::Stored : CheckResult::Refused;
}

// A column that cannot be sorted gives false without touching the store.
bool TodoModel::SortByColumn(int column, bool ascending)
{
    if (column != kCompletionColumn && column != kDescriptionColumn)
        return false;
    // One key per row in row order, so the row numbers SortedRows gives index both texts and the
    // copy.
    std::vector<std::string> texts;
    texts.reserve(m_items.size());
    for (const TodoItem& item : m_items)
        texts.push_back(column == kCompletionColumn ? item.completion : item.desc);
    std::vector<int> ids;
    ids.reserve(m_items.size());
    for (int row : SortedRows(texts, ascending))
        ids.push_back(IdAt(row));
    // The sorted rows become ids, and the store is given them as its whole order; a zero result
    // from ApplyOrder is reported as false.
    return m_store.ApplyOrder(ids) != 0;
}

void TodoModel::Reset()
{
    // The hint is taken first so that reloaded carries the value set for this change.
    const int hint = m_resetHint;
    beginResetModel();
    // The copy is refilled between beginResetModel and endResetModel, so a view never reads rows
    // that disagree with the count it was told.
    m_items.assign(m_store.Items().begin(), m_store.Items().end());
    endResetModel();
    emit reloaded(hint);
}

int TodoModel::AddedId() const
{
    const std::deque<TodoItem>& items = m_store.Items();
    // Only growth by exactly one counts: three rows and four stored items qualify, three and five
    // do not.
    if (items.size() != m_items.size() + 1)
        return -1;
    std::vector<int> before;
    before.reserve(m_items.size());
    for (const TodoItem& item : m_items)
        before.push_back(item.id);
    // Sorting the old ids lets each stored item be checked with a binary search.
    std::sort(before.begin(), before.end());
    int added = -1;
    for (const TodoItem& item : items) {
        if (std::binary_search(before.begin(), before.end(), item.id))
            continue;
        // A second unknown id means more changed than one addition; for example, rows {4, 7, 9}
        // against a store of {4, 9, 12, 13} has the right size but two new ids, so the result is
        // -1.
        if (added >= 0)
            return -1;
        added = item.id;
    }
    return added;
}

void TodoModel::OnChange(const TodoChange& change)
{
    const std::deque<TodoItem>& items = m_store.Items();
    // A negative id, such as one from a reload, never matches a row and so always ends in a reset.
    const int row = change.id >= 0 ? RowOf(change.id) : -1;
    // One item that kept its row: only that row is shown again.
    if (row >= 0 && items.size() == m_items.size() &&
        items[static_cast<std::size_t>(row)].id == change.id) {
        m_items[static_cast<std::size_t>(row)] = items[static_cast<std::size_t>(row)];
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
        return;
    }
    // The one item a change added is selected in every list, unless the list that made the
    // change said otherwise.
    const int saved = m_resetHint;
    // AddedId fills in the hint only when no list set one, and saved puts the previous value back,
    // so the added id serves this one reset only.
    if (m_resetHint == -1)
        m_resetHint = AddedId();
    Reset();
    m_resetHint = saved;
}

} // namespace daybrook
