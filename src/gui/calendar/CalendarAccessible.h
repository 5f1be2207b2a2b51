// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/MonthLayout.h"

#include <QAccessibleWidget>
#include <array>

namespace daybrook {

class ViewCalendar;
class CalendarCellAccessible;

// The month view as assistive technology sees it: a table of seven columns whose cells are
// the days shown, so a screen reader can walk the month and hear each day.
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarAccessible(ViewCalendar* view);
    ~CalendarAccessible() override;

    // Makes Qt ask this class for the month view's interface; once per process.
    static void Install();

    // The cell of a grid index (below MonthLayout::kDayCells), registered with Qt's accessibility
    // for the view's life.
    QAccessibleInterface* Cell(int index) const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    ViewCalendar* View() const;

    mutable std::array<CalendarCellAccessible*, MonthLayout::kDayCells> m_cells{};
};

} // namespace daybrook
