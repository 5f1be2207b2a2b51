// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderBox.h"

#include "gui/reminders/SnoozeChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace daybrook {

// The text is shown as plain text, so markup in a reminder is never interpreted. OK is the default
// button and Snooze is not auto-default, so Enter means OK.
ReminderBox::ReminderBox(const QString& text, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), m_minutes(new SnoozeChoice(settings, this))
{
    setObjectName(QStringLiteral("reminderBox"));
    setWindowTitle(tr("Reminder"));
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("text"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* snooze = new QPushButton(tr("Snooze"), this);
    snooze->setObjectName(QStringLiteral("snooze"));
    snooze->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(snooze, &QPushButton::clicked, this, &ReminderBox::Snooze);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(message, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(snooze);
    buttons->addWidget(m_minutes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

// Both buttons close the box with accept. The caller tells them apart by SnoozeMinutes, which
// stays 0 after OK. The chosen minutes are remembered for the next box.
void ReminderBox::Snooze()
{
    m_snoozeMinutes = m_minutes->Minutes();
    m_minutes->Remember();
    accept();
}

} // namespace daybrook
