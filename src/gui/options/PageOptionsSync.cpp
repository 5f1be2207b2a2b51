// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsSync.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "platform/Paths.h"
#include "platform/SecretService.h"
#include "sync/DbSyncState.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"
#include "sync/SyncSetup.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

namespace daybrook {

PageOptionsSync::PageOptionsSync(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Synchronization"), parent), m_context(context), m_address(new QLineEdit),
      m_user(new QLineEdit), m_password(new QLineEdit), m_period(new QSpinBox),
      m_connect(new QPushButton(tr("Connect"))), m_syncNow(new QPushButton(tr("Sync Now"))),
      m_stop(new QPushButton(tr("Stop synchronizing"))), m_state(new QLabel), m_result(new QLabel)
{
    const SyncAccount account = SyncAccount::Load(context.settings);
    m_address->setObjectName(QStringLiteral("syncAddress"));
    m_address->setPlaceholderText(QStringLiteral("https://cloud.example.com/remote.php/dav/"));
    m_address->setToolTip(
        tr("A calendar's address, or the server's: Daybrook then uses (or makes) the calendar "
           "named \"Daybrook\""));
    m_address->setText(QString::fromStdString(account.address));
    m_user->setObjectName(QStringLiteral("syncUser"));
    m_user->setText(QString::fromStdString(account.user));
    m_password->setObjectName(QStringLiteral("syncPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_period->setObjectName(QStringLiteral("syncPeriod"));
    m_period->setRange(setting::kSyncPeriod.minimum, setting::kSyncPeriod.maximum);
    m_period->setSuffix(tr(" minutes"));
    m_period->setValue(context.settings.Get(setting::kSyncPeriod));
    m_connect->setObjectName(QStringLiteral("syncConnect"));
    m_syncNow->setObjectName(QStringLiteral("syncNow"));
    m_stop->setObjectName(QStringLiteral("syncStop"));
    m_stop->setToolTip(tr("Forget the account; every item stays on this computer"));
    m_state->setWordWrap(true);
    m_result->setWordWrap(true);
    m_result->setObjectName(QStringLiteral("syncResult"));

    auto* form = new QFormLayout;
    form->addRow(tr("Address:"), m_address);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Synchronize every:"), m_period);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_connect);
    buttons->addWidget(m_syncNow);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_state);
    layout->addWidget(m_result);
    layout->addStretch();

    connect(m_connect, &QPushButton::clicked, this, &PageOptionsSync::Connect);
    connect(m_stop, &QPushButton::clicked, this, &PageOptionsSync::StopSynchronizing);
    connect(m_syncNow, &QPushButton::clicked, this, [this] {
        if (m_context.syncNow)
            m_context.syncNow();
        m_result->setText(tr("Synchronizing..."));
    });
    ShowAccount();
}

PageOptionsSync::~PageOptionsSync()
{
    if (m_worker)
        m_worker->request_stop();
}

void PageOptionsSync::ShowAccount()
{
    const SyncAccount account = SyncAccount::Load(m_context.settings);
    m_state->setText(
        account.IsSetUp()
            ? tr("Synchronizing with %1.").arg(QString::fromStdString(account.collection))
            : tr("Synchronization is not set up."));
    m_result->setText(QString::fromStdString(m_context.settings.Get(setting::kSyncLastResult)));
    m_syncNow->setEnabled(account.IsSetUp());
    m_stop->setEnabled(account.IsSetUp());
}

void PageOptionsSync::Connect()
{
    if (m_worker || m_address->text().trimmed().isEmpty())
        return;
    SyncSetupRequest request;
    request.address = m_address->text().trimmed().toStdString();
    request.user = m_user->text().trimmed().toStdString();
    request.password = m_password->text().toStdString();
    m_connect->setEnabled(false);
    m_state->setText(tr("Looking for the calendar..."));
    QPointer<PageOptionsSync> self(this);
    m_worker = std::make_unique<std::jthread>([self, request](std::stop_token stop) {
        SyncSetupRequest asked = request;
        asked.useSecretService = SecretService::Answers();
        const DavSession session(asked.user, asked.password, stop);
        DiscoveredCollection found;
        const DavOutcome outcome = CollectionDiscovery::Find(session, asked.address, found);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, asked, outcome, found] {
                if (!self)
                    return;
                std::string output;
                KeepSyncSetup(self->m_context.settings, asked, outcome, found, output);
                self->m_worker->detach();
                self->m_worker.reset();
                self->m_connect->setEnabled(true);
                self->m_password->clear();
                self->ShowAccount();
                self->m_state->setText(QString::fromStdString(output).trimmed());
                if (self->m_context.syncNow &&
                    SyncAccount::Load(self->m_context.settings).IsSetUp())
                    self->m_context.syncNow();
            },
            Qt::QueuedConnection);
    });
}

void PageOptionsSync::StopSynchronizing()
{
    const SyncAccount account = SyncAccount::Load(m_context.settings);
    SyncPassword(DataFolder(), SecretService::Answers()).Forget(account);
    SyncAccount::Forget(m_context.settings);
    QStringList problems;
    if (!m_context.settings.Flush())
        problems << tr("The settings could not be saved; the account may be back at the next "
                       "start.");
    // The state belongs to the collection given up: a later account starts afresh.
    DbSyncState state(m_context.database);
    if (!state.EnsureTables() || !state.Clear())
        problems << tr("The synchronization state could not be cleared.");
    m_address->clear();
    m_user->clear();
    m_password->clear();
    ShowAccount();
    // Shown after the account, which would hide them.
    if (!problems.isEmpty())
        m_state->setText(problems.join(QLatin1Char('\n')));
}

void PageOptionsSync::Apply()
{
    // Stored with the other pages' settings when the sheet is accepted (see OptionsFeature).
    m_context.settings.Set(setting::kSyncPeriod, m_period->value());
}

} // namespace daybrook
