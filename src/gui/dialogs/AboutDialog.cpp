// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/dialogs/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

// Every widget and layout is made here as a child of the dialog, so Qt deletes them with it. The
// icon sits at the top left beside a column of three texts: name with version, a one-line
// description and the license.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Daybrook"));
    setObjectName(QStringLiteral("aboutDialog"));

    auto* icon = new QLabel(this);
    // The window icon drawn at 64 by 64 pixels; without a window icon the pixmap is null and the
    // label stays empty.
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    auto* name =
        new QLabel(tr("<b>Daybrook</b> version %1").arg(QApplication::applicationVersion()), this);
    auto* line = new QLabel(
        tr("A desktop calendar with notes, reminders, a todo list and the weather."), this);
    line->setWordWrap(true);
    auto* license = new QLabel(
        tr("Copyright (C) 2026 The Daybrook developers.<br>Free software under the <a "
           "href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GNU General Public License, "
           "version 3 or later</a>, with no warranty."),
        this);
    license->setObjectName(QStringLiteral("license"));
    license->setWordWrap(true);
    // With this set, a click on the license link opens it in the desktop's browser rather than
    // only emitting linkActivated.
    license->setOpenExternalLinks(true);
    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(line);
    texts->addWidget(license);
    // The stretch keeps the three texts at the top when the row is taller than they need.
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    // Stretch factor 1 gives the text column all the spare width, so the icon's column keeps its
    // own size.
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the only button, so accept is the one result it gives; Escape still rejects through
    // QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

} // namespace daybrook
