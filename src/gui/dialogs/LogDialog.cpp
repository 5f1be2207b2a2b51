// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/dialogs/LogDialog.h"

#include "base/AppLog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// Only a reference is kept, so the log has to outlive the dialog.
LogDialog::LogDialog(AppLog& log, QWidget* parent) : QDialog(parent), m_log(log)
{
    setWindowTitle(tr("Log"));
    setObjectName(QStringLiteral("logDialog"));
    resize(560, 360);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("log"));
    m_text->setAccessibleName(tr("Log"));
    m_text->setReadOnly(true);
    // With no wrapping each entry stays on one line, and long ones scroll sideways.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(QStringLiteral("Monospace"), 9));
    // A snapshot taken at construction: entries logged later do not show in this dialog. Each
    // entry is formatted by AppLog::FormatEntry and ended with a newline.
    QString text;
    for (const AppLog::Entry& entry : m_log.Entries())
        text += QString::fromStdString(AppLog::FormatEntry(entry)) + QLatin1Char('\n');
    m_text->setPlainText(text);

    auto* clear = new QPushButton(tr("Clear"), this);
    clear->setObjectName(QStringLiteral("clear"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    // As the default button, Close is pressed by Enter.
    close->setDefault(true);
    connect(clear, &QPushButton::clicked, this, &LogDialog::Clear);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
}

// The text the view shows, not the log itself: the snapshot from construction, or empty after
// Clear.
QString LogDialog::LogText() const
{
    return m_text->toPlainText();
}

void LogDialog::Clear()
{
    // Both the log and the view are emptied, so the dialog and the log agree afterwards.
    m_log.Clear();
    m_text->clear();
}

} // namespace daybrook
