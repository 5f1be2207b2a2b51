// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/Prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace daybrook {

namespace {

// The Prompter used when no other is set: a message box or file dialog that waits for the user.
class InteractivePrompter final : public Prompter {
public:
    Answer Ask(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
               Icon icon) override
    {
        // The box starts with no buttons, and the switch sets exactly the ones asked for. Any
        // exec() result other than Ok, Yes or No reads as Cancel.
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

    QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                     const QStringList& filters, int& filterIndex) override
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
        // An index outside the list keeps Qt's own filter choice; after a cancel, filterIndex
        // stays as it was passed.
        if (filterIndex >= 0 && filterIndex < qtFilters.size())
            dialog.selectNameFilter(qtFilters.at(filterIndex));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The converted list keeps the caller's order, so this index fits the caller's list. It is
        // -1 when the chosen filter is not found.
        filterIndex = static_cast<int>(qtFilters.indexOf(dialog.selectedNameFilter()));
        return dialog.selectedFiles().constFirst();
    }

    int RunDialog(QDialog& dialog) override { return dialog.exec(); }

private:
    // Error becomes Qt's Critical icon; None gives no icon.
    static QMessageBox::Icon ToQtIcon(Icon icon)
    {
        switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }
};

// A single instance for the whole program, handed out whenever no prompter is set.
InteractivePrompter g_interactive;
Prompter* g_prompter = nullptr;

} // namespace

Prompter& Prompts()
{
    // The prompter set with SetPrompter wins; without one, every prompt waits for a real user.
    return g_prompter ? *g_prompter : g_interactive;
}

void SetPrompter(Prompter* prompter)
{
    // The prompter is not owned here, so it must outlive its use; nullptr brings back the
    // interactive one.
    g_prompter = prompter;
}

} // namespace daybrook
