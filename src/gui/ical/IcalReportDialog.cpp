// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/IcalReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

IcalReportDialog::IcalReportDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    // The edit and the button box are children of the dialog, which deletes them, so m_text stays
    // valid for the dialog's whole life.
    m_text = new QPlainTextEdit(text, this);
    // The object names let the text and the Copy button be found with findChild.
    m_text->setObjectName(QStringLiteral("reportText"));
    m_text->setAccessibleName(title);
    m_text->setReadOnly(true);
    // Long reasons stay readable without a horizontal scroll bar.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // An ActionRole button neither accepts nor rejects, so pressing Copy leaves the dialog open;
    // only Ok closes it through accept.
    QPushButton* copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    connect(copy, &QPushButton::clicked, this, &IcalReportDialog::Copy);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(560, 320);
}

QString IcalReportDialog::Text() const
{
    return m_text->toPlainText();
}

void IcalReportDialog::Copy()
{
    // The clipboard gets the whole plain text, including the lines that are scrolled out of view.
    QApplication::clipboard()->setText(Text());
}

} // namespace daybrook
