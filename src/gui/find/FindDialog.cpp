// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/find/FindDialog.h"

#include "find/Finder.h"
#include "gui/find/FindResultDelegate.h"
#include "gui/find/FindResultsModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace daybrook {

// The field, list, status label and model are all children of the dialog and go with it. The event
// filter is installed on both the field and the list, so their keys pass through eventFilter
// first.
FindDialog::FindDialog(Finder& finder, QWidget* parent)
    : QDialog(parent), m_finder(finder), m_field(new QLineEdit(this)),
      m_results(new QListView(this)), m_status(new QLabel(this)),
      m_model(new FindResultsModel(this))
{
    setWindowTitle(tr("Find"));
    setObjectName(QStringLiteral("findDialog"));
    m_field->setObjectName(QStringLiteral("findText"));
    m_field->setAccessibleName(tr("Find"));
    m_field->setPlaceholderText(tr("Words, \"a phrase\", -left out"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_results->setObjectName(QStringLiteral("findResults"));
    m_results->setAccessibleName(tr("Items found"));
    m_results->setModel(m_model);
    m_results->setUniformItemSizes(true);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At each paint the delegate asks the finder to mark a row's text against the field's current
    // text, so the marks follow every keystroke. The list owns the delegate.
    m_results->setItemDelegate(new FindResultDelegate(
        [this](const std::string& text) {
            return m_finder.Highlights(m_field->text().toStdString(), text);
        },
        m_results));
    m_results->installEventFilter(this);
    m_status->setObjectName(QStringLiteral("findStatus"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_status);
    resize(640, 420);

    // Every text change runs the whole search again.
    connect(m_field, &QLineEdit::textChanged, this, &FindDialog::Search);
    connect(m_results, &QListView::activated, this,
            [this](const QModelIndex& index) { GoTo(index.row()); });
}

// Show, raise and activateWindow bring the dialog to the front even when it is already open.
// Selecting the old text lets typing replace it, and Search runs it again because the items may
// have changed while the dialog was hidden.
void FindDialog::Open()
{
    show();
    raise();
    activateWindow();
    m_field->setFocus();
    m_field->selectAll();
    Search();
}

void FindDialog::Refresh()
{
    // A hidden dialog is not searched; the next Open searches anyway.
    if (isVisible())
        Search();
}

void FindDialog::Search()
{
    bool ok = true;
    // Find sets ok to false when the search failed.
    std::vector<FindMatch> found = m_finder.Find(m_field->text().toStdString(), &ok);
    // The count is read before the vector is moved into the model.
    const int count = static_cast<int>(found.size());
    m_model->SetMatches(std::move(found));
    // The first row becomes current, so Enter goes to the first match without any arrow key.
    if (count > 0)
        m_results->setCurrentIndex(m_model->index(0));
    // The failure message comes first, then an empty status for a blank query, then "Nothing
    // found", then the count with %n plural forms. Three matches give "3 found".
    if (!ok)
        m_status->setText(tr("The notes could not be searched. The Log (Ctrl+F11) tells why."));
    else if (m_field->text().trimmed().isEmpty())
        m_status->clear();
    else if (count == 0)
        m_status->setText(tr("Nothing found"));
    else
        m_status->setText(tr("%n found", nullptr, count));
}

// With no current row the index is -1, MatchAt gives nullptr and nothing happens.
void FindDialog::GoTo(int row)
{
    const FindMatch* match = m_model->MatchAt(row);
    if (!match)
        return;
    // A copy is taken so the signal carries a value of its own, independent of the model's vector,
    // which the next SetMatches replaces.
    const FindMatch chosen = *match;
    hide();
    emit goToRequested(chosen);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Everything except key presses takes the default path.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter, in the field or in the list, goes to the current row and is consumed there.
        GoTo(m_results->currentIndex().row());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (watched == m_field) {
            // The field keeps the focus while the arrows walk the list.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(m_results, &copy);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace daybrook
