// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/SubscribeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// Builds an address field, a hint and OK/Cancel; OK is renamed Subscribe and stays disabled while
// the field is blank. The address itself is not checked here: the caller validates it after the
// dialog is accepted.
SubscribeDialog::SubscribeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Subscribe to Calendar"));
    setObjectName(QStringLiteral("subscribeDialog"));
    auto* label =
        new QLabel(tr("&Address of a published calendar (webcal://, https:// or http://):"), this);
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("webcal://example.com/holidays.ics"));
    label->setBuddy(m_address);
    auto* hint = new QLabel(tr("Its events are shown in the calendar in a colour of "
                               "their own, read-only, and refreshed every day."),
                            this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("Subscribe"));
    ok->setEnabled(false);
    connect(m_address, &QLineEdit::textChanged, this,
            [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_address);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // The width is fixed at 520 and the height comes from the layout's size hint, so the wrapped
    // hint fits.
    resize(520, sizeHint().height());
}

QString SubscribeDialog::Address() const
{
    // Trimmed, so spaces around a pasted address never reach the caller.
    return m_address->text().trimmed();
}

void SubscribeDialog::SetAddress(const QString& address)
{
    // Setting the text emits textChanged, so the Subscribe button is enabled again whenever the
    // restored address is not blank.
    m_address->setText(address);
}

} // namespace daybrook
