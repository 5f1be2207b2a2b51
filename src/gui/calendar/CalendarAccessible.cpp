// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/CalendarAccessible.h"

#include "gui/calendar/CalendarCellAccessible.h"
#include "gui/calendar/ViewCalendar.h"

#include <QAccessible>

namespace daybrook {

namespace {

// The factory handed to Qt. It answers only when the class name is exactly ViewCalendar's. Any
// other object gets nullptr, which lets Qt's other factories handle it.
QAccessibleInterface* CalendarFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(ViewCalendar::staticMetaObject.className()))
        return nullptr;
    if (auto* view = qobject_cast<ViewCalendar*>(object))
        return new CalendarAccessible(view);
    return nullptr;
}

} // namespace

CalendarAccessible::CalendarAccessible(ViewCalendar* view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

// Each cell made by Cell was registered with Qt's accessibility. Here each one is unregistered
// through its unique id, which also deletes it, so no cell outlives its table.
CalendarAccessible::~CalendarAccessible()
{
    for (CalendarCellAccessible* cell : m_cells) {
        if (cell)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
}

void CalendarAccessible::Install()
{
    // A function-local static runs the lambda once per process, even when Install is called for
    // every view.
    static const bool installed = [] {
        QAccessible::installFactory(CalendarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ViewCalendar* CalendarAccessible::View() const
{
    return static_cast<ViewCalendar*>(widget());
}

QAccessibleInterface* CalendarAccessible::Cell(int index) const
{
    // A negative or too-large index gives nullptr, so callers can pass a miss from the view
    // straight through.
    if (index < 0 || index >= MonthLayout::kDayCells)
        return nullptr;
    // Cells are made lazily on the first request and kept in the mutable array. The same interface
    // object then answers for a grid index every time.
    CalendarCellAccessible*& cell = m_cells[static_cast<std::size_t>(index)];
    if (!cell) {
        cell = new CalendarCellAccessible(View(), index);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

int CalendarAccessible::childCount() const
{
    return MonthLayout::kDayCells;
}

QAccessibleInterface* CalendarAccessible::child(int index) const
{
    return Cell(index);
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A linear search over the cached cells. A cell never made cannot be the child asked about, so
    // it yields -1.
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == child)
            return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* CalendarAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, while the view's CellAt works in widget coordinates.
    const QPoint local = View()->mapFromGlobal(QPoint(x, y));
    return Cell(View()->CellAt(local));
}

QAccessibleInterface* CalendarAccessible::focusChild() const
{
    return Cell(View()->Control().Selected());
}

void* CalendarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* CalendarAccessible::cellAt(int row, int column) const
{
    // Rows are not bounded here: a row past the grid gives an index at or above kDayCells, which
    // Cell rejects.
    if (row < 0 || column < 0 || column >= 7)
        return nullptr;
    return Cell(row * 7 + column);
}

int CalendarAccessible::selectedCellCount() const
{
    // At most one cell counts as selected: the view's selected day, when it maps to a valid cell.
    return Cell(View()->Control().Selected()) ? 1 : 0;
}

QList<QAccessibleInterface*> CalendarAccessible::selectedCells() const
{
    if (QAccessibleInterface* cell = Cell(View()->Control().Selected()))
        return {cell};
    return {};
}

QString CalendarAccessible::columnDescription(int column) const
{
    return View()->DayOfWeekName(column);
}

int CalendarAccessible::rowCount() const
{
    // Rounds up to whole weeks, so a cell count not divisible by seven still gets its last,
    // partial row.
    return (MonthLayout::kDayCells + 6) / 7;
}

} // namespace daybrook
