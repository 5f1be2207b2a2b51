// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/ManageSubscriptionsDialog.h"

#include "ical/CalendarSubscriptions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// The dialog keeps a reference to the subscriptions, not a copy, so each Fill shows the list as it
// stands at that moment; the list must outlive the dialog. Either action may be empty, and the
// button handlers check for that before calling it.
ManageSubscriptionsDialog::ManageSubscriptionsDialog(const CalendarSubscriptions& subscriptions,
                                                     Actions actions, QWidget* parent)
    : QDialog(parent), m_subscriptions(subscriptions), m_actions(std::move(actions))
{
    setWindowTitle(tr("Manage Subscriptions"));
    setObjectName(QStringLiteral("manageSubscriptions"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("subscriptions"));
    m_list->setAccessibleName(tr("Subscribed calendars"));
    m_list->setWordWrap(true);
    m_refresh = new QPushButton(tr("&Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("refresh"));
    m_unsubscribe = new QPushButton(tr("&Unsubscribe"), this);
    m_unsubscribe->setObjectName(QStringLiteral("unsubscribe"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Keeps the buttons in step with whether a row is current, including when clear() in Fill
    // drops the current row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        // An empty id means no row is current; with no row or no callback the button does nothing.
        if (const std::string id = SelectedId(); !id.empty() && m_actions.refresh)
            m_actions.refresh(id);
    });
    connect(m_unsubscribe, &QPushButton::clicked, this, [this] {
        if (const std::string id = SelectedId(); !id.empty() && m_actions.unsubscribe)
            m_actions.unsubscribe(id);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_unsubscribe);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Subscribed calendars (read-only):"), this));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(640, 320);
    // Runs last because UpdateButtons, which Fill calls, needs both buttons to exist.
    Fill();
}

void ManageSubscriptionsDialog::Fill()
{
    // Taken before clear(), which drops the current item, so that after the rebuild the same
    // subscription is selected again.
    const std::string selected = SelectedId();
    m_list->clear();
    for (const CalendarSubscription& s : m_subscriptions.List()) {
        // A 12 by 12 pixel swatch filled with the subscription's colour, shown as the row's icon.
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromRgb(s.rgb));
        auto* item = new QListWidgetItem(
            QIcon(swatch), QString::fromStdString(CalendarSubscriptions::StatusText(s)), m_list);
        // The id kept in Qt::UserRole is what SelectedId and Select read back; the row's text is
        // only for display.
        item->setData(Qt::UserRole, QString::fromStdString(s.id));
    }
    Select(selected);
    // If the remembered subscription is gone, for example after an unsubscribe, the first row is
    // taken; an empty list leaves the row at -1, and UpdateButtons then disables both buttons.
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    UpdateButtons();
}

void ManageSubscriptionsDialog::Select(const std::string& id)
{
    // The loop does not stop at a match, so with duplicate ids the last matching row ends up
    // current; with no match the current row is left as it was.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString().toStdString() == id)
            m_list->setCurrentRow(row);
    }
}

std::string ManageSubscriptionsDialog::SelectedId() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // Returns an empty string when no row is current.
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void ManageSubscriptionsDialog::UpdateButtons()
{
    const bool any = m_list->currentItem() != nullptr;
    m_refresh->setEnabled(any);
    m_unsubscribe->setEnabled(any);
}

} // namespace daybrook
