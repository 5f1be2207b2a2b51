// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/CalendarCellAccessible.h"

#include "gui/calendar/ViewCalendar.h"

#include <QWidget>
#include <QWindow>

namespace daybrook {

// The view is held by QPointer. Once the view is destroyed, every method below sees null and
// answers empty instead of touching it.
CalendarCellAccessible::CalendarCellAccessible(ViewCalendar* view, int index)
    : m_view(view), m_index(index)
{
}

bool CalendarCellAccessible::isValid() const
{
    return !m_view.isNull();
}

QWindow* CalendarCellAccessible::window() const
{
    // Returns the window handle of the view's top-level widget, or null when the view is gone.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CalendarCellAccessible::parent() const
{
    // The parent is whatever Qt's factories give for the view. Once CalendarAccessible::Install
    // has run, that is the table built by CalendarFactory.
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString CalendarCellAccessible::text(QAccessible::Text type) const
{
    // Only the Name text is given. It is the spoken description the view builds for this cell's
    // index.
    if (!m_view || type != QAccessible::Name)
        return {};
    return m_view->CellSpeech(m_index);
}

QRect CalendarCellAccessible::rect() const
{
    if (!m_view)
        return {};
    const QRect cell = m_view->CellRect(m_index);
    // CellRect is in widget coordinates, but Qt expects screen ones. So only the top-left corner
    // is mapped and the size is kept.
    return QRect(m_view->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State CalendarCellAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // A cell whose view is gone is still reported as focusable and selectable, but is marked
    // invalid.
    if (!m_view) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_view->isVisible();
    if (isSelected()) {
        state.selected = true;
        // A cell counts as focused only when it is the selected day and the view itself has
        // keyboard focus.
        state.focused = m_view->hasFocus();
    }
    return state;
}

void* CalendarCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool CalendarCellAccessible::isSelected() const
{
    return m_view && m_view->Control().Selected() == m_index;
}

} // namespace daybrook
