#include "todo/TodoStore.h"

#include "base/AppLog.h"
#include "base/ProcessSlot.h"

#include <algorithm>
#include <memory>

namespace daybrook {

namespace {
ProcessSlot<TodoStore>& Slot()
{
    static ProcessSlot<TodoStore> slot("TodoStore");
    return slot;
}
} // namespace

TodoStore& TodoStore::Instance()
{
    // After shutdown the database stays closed, so a plain store is inert: empty, storing nothing.
    const auto make = [] { return std::make_unique<TodoStore>(); };
    return Slot().Get(make, make);
}

void TodoStore::Destroy()
{
    Slot().Reset();
}

TodoStore::TodoStore()
{
    Reload();
}

void TodoStore::Reload()
{
    m_items.clear();
    m_db.LoadAll(m_items);
}

int TodoStore::IndexOf(int id) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int TodoStore::GetAt(int index, TodoItem& item) const
{
    if (index < 0 || index >= Count())
        return 0;
    item = m_items[static_cast<std::size_t>(index)];
    return 1;
}

int TodoStore::GetById(int id, TodoItem& item) const
{
    const int index = IndexOf(id);
    return index < 0 ? 0 : GetAt(index, item);
}

int TodoStore::RenumberRows()
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        TodoItem& item = m_items[i];
        if (item.order != static_cast<int>(i)) {
            item.order = static_cast<int>(i);
            if (!m_db.SetOrder(item.id, item.order))
                return 0;
        }
    }
    return 1;
}

int TodoStore::Renumber()
{
    DbBase::Transaction transaction;
    if (!transaction.Ok())
        return 0;
    if (!RenumberRows() || !transaction.Commit()) {
        Reload();
        return 0;
    }
    return 1;
}

int TodoStore::Insert(TodoItem& item)
{
    DbBase::Transaction transaction;
    if (!transaction.Ok())
        return 0;
    const int oldId = item.id;
    if (!m_db.Save(item))
        return 0;
    const auto at = m_items.begin() + item.order;
    m_items.insert(at, item);
    if (!RenumberRows() || !transaction.Commit()) {
        // Rolled back: the table is as before, and so the list is made again from it.
        item.id = oldId;
        Reload();
        return 0;
    }
    item = m_items[static_cast<std::size_t>(IndexOf(item.id))];
    return 1;
}

int TodoStore::Add(TodoItem& item)
{
    if (item.order < 0 || item.order > Count())
        item.order = Count();
    return Insert(item);
}

int TodoStore::Update(TodoItem& item)
{
    const int index = IndexOf(item.id);
    if (index < 0) {
        item.id = -1;
        return Add(item);
    }
    TodoItem& held = m_items[static_cast<std::size_t>(index)];
    item.order = held.order; // an update never moves the item
    if (!m_db.Save(item))
        return 0;
    held = item;
    return 1;
}

int TodoStore::Move(int id, int target)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    TodoItem item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    if (index < target)
        --target;
    item.order = std::clamp(target, 0, Count());
    if (!Insert(item)) {
        Reload();
        return 0;
    }
    return 1;
}

int TodoStore::SetOrder(int id, int order)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    TodoItem& item = m_items[static_cast<std::size_t>(index)];
    if (item.order == order)
        return 1;
    item.order = order;
    if (!m_db.SetOrder(id, order)) {
        Reload();
        return 0;
    }
    return 1;
}

int TodoStore::ApplyOrder(const std::vector<int>& ids)
{
    std::deque<TodoItem> arranged;
    std::vector<bool> taken(m_items.size(), false);
    for (int id : ids) {
        const int index = IndexOf(id);
        if (index < 0 || taken[static_cast<std::size_t>(index)])
            continue;
        taken[static_cast<std::size_t>(index)] = true;
        arranged.push_back(m_items[static_cast<std::size_t>(index)]);
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!taken[i])
            arranged.push_back(m_items[i]);
    }
    int stored = 0;
    {
        DbBase::Transaction transaction;
        if (!transaction.Ok())
            return 0;
        m_items = std::move(arranged);
        stored = RenumberRows() && transaction.Commit();
    }
    // The table decides: after a refused change it still holds the old order.
    Reload();
    return stored;
}

int TodoStore::SetNotes(int id, const std::string& text)
{
    if (!m_db.SetNotes(id, text))
        return 0;
    const int index = IndexOf(id);
    if (index >= 0)
        m_items[static_cast<std::size_t>(index)].notes = text;
    return 1;
}

int TodoStore::DeleteMany(const std::vector<int>& ids)
{
    if (!m_db.DeleteMany(ids))
        return 0;
    Reload();
    // The rows are gone either way; orders left with a gap are set right by the next renumber.
    if (!Renumber())
        AppLog::Instance().Add("TodoStore::DeleteMany()", "the remaining items keep their orders");
    return 1;
}

} // namespace daybrook
