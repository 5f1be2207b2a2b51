// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/SpecialEventFields.h"
#include "calendar/SpecialEventList.h"

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace daybrook {

class Prompter;

// "Event Editor": adds, changes and deletes the fixed-date special events of events.dat on a
// copy of the list; OK writes the file. Week-day rules can only be deleted.
class EventEditorDialog : public QDialog {
    Q_OBJECT

public:
    // Edits the events read from readPath and writes them to writePath.
    // Questions and messages go through prompter.
    EventEditorDialog(const std::string& readPath, const std::string& writePath, Prompter& prompter,
                      QWidget* parent = nullptr);
    // The usual files: the user's copy of events.dat (or the shipped one) and where it goes.
    explicit EventEditorDialog(Prompter& prompter, QWidget* parent = nullptr);

    const SpecialEventList& Events() const { return m_list; }
    // -1 none, -2 a new event not stored yet, else the list index.
    int Current() const { return m_current; }
    bool HasUnsavedFields() const { return m_dirty; }

    // "Set": checks the fields and stores them as the current event. False when a check
    // failed (the user was told and the field has the focus).
    bool Set();

    void accept() override;
    void reject() override;

private:
    static constexpr int kNone = -1;
    static constexpr int kNew = -2;

    SpecialEventFields ReadFields() const;
    void ShowFields(const SpecialEventFields& fields);
    void ClearFields();
    void UpdateEnabling();
    void Refill(const std::vector<int>& selectRows);
    std::vector<int> SelectedRows() const;
    void OnSelectionChanged();
    void OnNew();
    void OnDelete();
    void OnEdited();
    // Asks whether to keep the fields' changes; false when the user's choice failed a check.
    bool SaveOrDropCurrent();
    bool Save();

    SpecialEventList m_list;
    std::string m_writePath;
    Prompter& m_prompter;
    int m_current = kNone;
    bool m_dirty = false;
    bool m_loading = false;
    std::vector<int> m_shownRows; // the selection the fields belong to

    QLineEdit* m_description;
    QComboBox* m_frequency;
    QComboBox* m_month;
    QLineEdit* m_day;
    QLineEdit* m_year;
    QLabel* m_readOnlyNote;
    QPushButton* m_set;
    QListWidget* m_events;
    QPushButton* m_new;
    QPushButton* m_delete;
};

} // namespace daybrook
