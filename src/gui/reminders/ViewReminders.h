// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/AppView.h"

#include <memory>

class QCheckBox;
class QMenu;
class QPushButton;
class QTreeView;

namespace daybrook {

class ReminderFilterModel;
class ReminderListModel;
struct DesktopServices;
class ReminderStore;
class SettingsStore;
class Theme;

// The reminders list of the main window. The view lives from start-up to exit even while another
// view is shown, and owns the reminder boxes of the alarm clock; its rows follow the store while
// it is shown and are read again when it is shown after a change.
class ViewReminders : public AppView {
    Q_OBJECT

public:
    // What the buttons, the filter boxes and the context menu do.
    enum class ListAction {
        Add,
        Edit,
        Delete,
        SkipOccurrence,
        MoveOccurrence,
        ShowOneTime,
        ShowRecurring
    };

    ViewReminders(ReminderStore& reminders, SettingsStore& settings, Theme& theme,
                  DesktopServices& services, QWidget* parent = nullptr);
    ~ViewReminders() override;

    void ApplyTheme() override;

    // Reads the rows from the store again (the filters and the sort stay).
    void Refresh();
    void RunAction(ListAction action);
    void AddReminder();
    void EditSelected();
    void DeleteSelected();
    void SetShowOneTime(bool show);
    void SetShowRecurring(bool show);
    // Sorts by the column: the same column again reverses the direction.
    void SortByColumn(int column);
    // The context menu "Reminder", as it would show now.
    std::unique_ptr<QMenu> BuildContextMenu();

    // The rows, read first when they wait for the view to be shown. Its model is the filtered,
    // sorted list; column numbers are ReminderListModel's.
    QTreeView* List();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnClicked(const QModelIndex& index);
    void OnDoubleClicked(const QModelIndex& index);
    void ShowContextMenu(const QPoint& at);
    void UpdateButtons();
    void ApplyColumnWidths();
    // The source rows of the selected rows, top down as shown.
    std::vector<int> SelectedSourceRows() const;

    ReminderStore& m_store;
    SettingsStore& m_settings;
    DesktopServices& m_services;
    Theme& m_theme;
    ReminderListModel* m_rows;
    ReminderFilterModel* m_shown;
    QCheckBox* m_showOneTime;
    QCheckBox* m_showRecurring;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QTreeView* m_list;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
};

} // namespace daybrook
