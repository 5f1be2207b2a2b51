// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/MessageBoxPrompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace daybrook {

namespace {

// Maps the program's icon kinds to Qt's: Error shows as Qt's Critical icon, and None shows no
// icon.
QMessageBox::Icon ToQtIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Prompter::Answer MessageBoxPrompter::Ask(QWidget* parent, const QString& text,
                                         const QString& caption, Buttons buttons, Icon icon)
{
    // The box is built without buttons, so the switch below sets exactly the ones the caller asked
    // for.
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // exec() returns the standard button that ended the box; any result other than Ok, Yes or No
    // reads as Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString MessageBoxPrompter::OpenFile(QWidget* parent, const QString& title, const QString& folder,
                                     const QStringList& filters, int& filterIndex)
{
    // Qt reads the patterns in brackets separated by blanks; "(*.wct; *.wtp)" would look
    // for names ending in ";".
    QStringList qtFilters;
    for (const QString& filter : filters)
        qtFilters << QString(filter).replace(QStringLiteral("; "), QStringLiteral(" "));
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(qtFilters);
    // An index outside the list leaves Qt's own choice of filter.
    if (filterIndex >= 0 && filterIndex < qtFilters.size())
        dialog.selectNameFilter(qtFilters.at(filterIndex));
    // On cancel, filterIndex keeps the value the caller passed in.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The converted list has one entry per caller filter, in the same order, so the index found
    // here applies to the caller's list. It is -1 when the chosen filter is not among them.
    filterIndex = static_cast<int>(qtFilters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

int MessageBoxPrompter::RunDialog(QDialog& dialog)
{
    // Returns exec()'s result unchanged: QDialog::Accepted or Rejected for a plain dialog.
    return dialog.exec();
}

} // namespace daybrook
