// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/AppView.h"

class QLabel;
class QPushButton;

namespace daybrook {

class LimitedTextEdit;
class Theme;
class TodoListView;
class Prompter;
class TodoModel;

// The todo view of the main window: buttons over the todo list, and under it a pane with the
// selected item's notes, which are written back when the pane loses the focus. The buttons
// only hand their commands to the list, which does the work.
class ViewTodo : public AppView {
    Q_OBJECT

public:
    static constexpr int kNotesChars = 2048;

    ViewTodo(TodoModel& model, Theme& theme, Prompter& prompter, QWidget* parent = nullptr);

    TodoListView* List() const { return m_list; }
    LimitedTextEdit* Notes() const { return m_notes; }

    // Writes the pane's text to the item it shows when the user changed it; false when the
    // store refused it (the user has been told).
    bool KeepNotes();

    // Leaving the view keeps the notes typed so far.
    void OnActivateView(bool active) override;
    void ApplyTheme() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* AddButton(const QString& text, const QString& tip, const char* name,
                           const char* action, void (TodoListView::*run)());
    void UpdateButtons();
    // Shows the selected item's notes, after keeping what was typed for the item shown before.
    void ShowNotes();
    // The model showed an item's stored values again.
    void OnItemChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    Theme& m_theme;
    Prompter& m_prompter;
    TodoListView* m_list;
    LimitedTextEdit* m_notes;
    QLabel* m_notesLabel;
    QPushButton* m_deleteCompleted;
    QPushButton* m_moveCompleted;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QColor m_backColor;
    int m_notesId = -1;     // the item whose notes the pane shows
    bool m_keeping = false; // the pane's text is being written to the store
};

} // namespace daybrook
