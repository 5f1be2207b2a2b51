// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "find/FindMatch.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;

namespace daybrook {

class Finder;
class FindResultsModel;

// "Find": a field and the list of what matches, updated at each keystroke. Up and Down move
// through the list from the field, Enter or a double click goes to the item, Escape closes.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    FindDialog(Finder& finder, QWidget* parent = nullptr);

    // Shows the dialog with the field's text selected, ready for a new search.
    void Open();
    // Runs the search again (the items changed).
    void Refresh();

    QLineEdit* Field() const { return m_field; }
    QListView* Results() const { return m_results; }
    FindResultsModel& Model() const { return *m_model; }

signals:
    void goToRequested(const daybrook::FindMatch& match);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void GoTo(int row);

    Finder& m_finder;
    QLineEdit* m_field;
    QListView* m_results;
    QLabel* m_status;
    FindResultsModel* m_model;
};

} // namespace daybrook
