// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsSync.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "ical/AccountCalendars.h"
#include "platform/Paths.h"
#include "platform/SecretService.h"
#include "sync/DbSyncState.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"
#include "sync/SyncSetup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace daybrook {

// Every widget is made in the initializer list so the body can configure and lay them out.
// Address, user name and period come from storage, but the password field is never filled from
// storage: it is only read by Connect, which clears it afterwards.
PageOptionsSync::PageOptionsSync(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Synchronization"), parent), m_context(context), m_address(new QLineEdit),
      m_user(new QLineEdit), m_password(new QLineEdit), m_period(new QSpinBox),
      m_connect(new QPushButton(tr("Connect"))), m_syncNow(new QPushButton(tr("Sync Now"))),
      m_stop(new QPushButton(tr("Stop synchronizing"))), m_state(new QLabel), m_result(new QLabel),
      m_calendars(new QTreeWidget), m_defaultCalendar(new QComboBox)
{
    // Loaded once here for the two fields; ShowAccount loads the account again for the state line,
    // so it stays current after Connect or Stop.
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
    // The spin box takes the setting's own limits, so Apply can only store a value inside that
    // range.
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
    m_calendars->setObjectName(QStringLiteral("syncCalendars"));
    m_calendars->setRootIsDecorated(false);
    m_calendars->setColumnCount(2);
    m_calendars->setHeaderLabels({tr("Calendar"), tr("Holds")});
    m_calendars->header()->setStretchLastSection(true);
    m_calendars->setAccessibleName(tr("Calendars of the account"));
    m_defaultCalendar->setObjectName(QStringLiteral("syncDefaultCalendar"));
    auto* calendarsLabel = new QLabel(tr("Calendars of the account (tick those to show):"));
    calendarsLabel->setBuddy(m_calendars);
    layout->addWidget(calendarsLabel);
    layout->addWidget(m_calendars, 1);
    auto* defaultRow = new QFormLayout;
    defaultRow->addRow(tr("New items go to:"), m_defaultCalendar);
    layout->addLayout(defaultRow);

    connect(m_connect, &QPushButton::clicked, this, &PageOptionsSync::Connect);
    connect(m_stop, &QPushButton::clicked, this, &PageOptionsSync::StopSynchronizing);
    // m_context.syncNow may be empty, so it is tested before it is called.
    connect(m_syncNow, &QPushButton::clicked, this, [this] {
        if (m_context.syncNow)
            m_context.syncNow();
        m_result->setText(tr("Synchronizing..."));
    });
    // The account state and the calendar list are read now so the page opens showing what is
    // stored.
    ShowAccount();
    ListCalendars();
}

// Only the stop is requested here; destroying the jthread then joins it. The worker checks the
// token after discovery and returns without posting, and the queued call finds its QPointer null
// once the page is gone.
PageOptionsSync::~PageOptionsSync()
{
    if (m_worker)
        m_worker->request_stop();
}

// The account is reloaded on each call, so the text and the two buttons follow whatever Connect or
// StopSynchronizing just stored. "Sync Now" and "Stop" are enabled only while an account is set
// up.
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

// Connect does nothing while a worker already runs or while the address is blank. The fields are
// copied into the request on the window's thread, because the worker must not touch widgets. The
// Connect button stays disabled until the result comes back.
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
    // Lets the queued result detect that the page was deleted while the search ran.
    QPointer<PageOptionsSync> self(this);
    // The request is captured by value. The secret-service check and the collection search both
    // run on the worker thread; the stop token goes into the session.
    m_worker = std::make_unique<std::jthread>([self, request](std::stop_token stop) {
        SyncSetupRequest asked = request;
        asked.useSecretService = SecretService::Answers();
        const DavSession session(asked.user, asked.password, stop);
        DiscoveredCollection found;
        const DavOutcome outcome = CollectionDiscovery::Find(session, asked.address, found);
        // If the page asked the thread to stop, nothing is posted back.
        if (stop.stop_requested())
            return;
        // With the page as context object, the lambda runs on the page's thread through the event
        // queue; the !self test also covers a page deleted before delivery.
        QMetaObject::invokeMethod(
            self.data(),
            [self, asked, outcome, found] {
                if (!self)
                    return;
                std::string output;
                // KeepSyncSetup stores what the search found into the settings and writes a
                // message into output.
                KeepSyncSetup(self->m_context.settings, asked, outcome, found, output);
                // Detached before reset so that destroying the jthread does not join on this
                // thread, while the worker may still be returning from the lambda that posted this
                // call.
                self->m_worker->detach();
                self->m_worker.reset();
                self->m_connect->setEnabled(true);
                // The password is used once per Connect, so the field is emptied.
                self->m_password->clear();
                self->ShowAccount();
                // Replaces the state line that ShowAccount just wrote with the setup's own
                // message.
                self->m_state->setText(QString::fromStdString(output).trimmed());
                // The first run starts at once, but only if the setup left a usable account
                // behind.
                if (self->m_context.syncNow &&
                    SyncAccount::Load(self->m_context.settings).IsSetUp())
                    self->m_context.syncNow();
            },
            Qt::QueuedConnection);
    });
}

// The order matters here. The password is forgotten first, then the account settings, then the
// database's sync state. Failures are gathered in problems rather than stopping the sequence, so
// every step is tried.
void PageOptionsSync::StopSynchronizing()
{
    // Read before SyncAccount::Forget clears it, because the stored password is forgotten by way
    // of this account.
    const SyncAccount account = SyncAccount::Load(m_context.settings);
    SyncPassword(DataFolder(), SecretService::Answers()).Forget(account);
    SyncAccount::Forget(m_context.settings);
    QStringList problems;
    // Flush writes the cleared account to disk at once instead of waiting for the sheet.
    if (!m_context.settings.Flush())
        problems << tr("The settings could not be saved; the account may be back at the next "
                       "start.");
    // The state belongs to the collection given up: a later account starts afresh.
    DbSyncState state(m_context.database);
    // Clear is attempted only after EnsureTables succeeds, because of the short-circuit.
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

// Both the tree and the combo are rebuilt from the account's calendars, and each row keeps the
// calendar id as user data so Apply can map rows back. The tree lists every calendar, while the
// combo lists only writable ones. Without a calendars object, both stay empty.
void PageOptionsSync::ListCalendars()
{
    m_calendars->clear();
    m_defaultCalendar->clear();
    // An empty list for the reference to bind to when there is no calendars object.
    const std::vector<CalendarRow> none;
    const std::vector<CalendarRow>& calendars =
        m_context.calendars ? m_context.calendars->Calendars() : none;
    for (const CalendarRow& calendar : calendars) {
        QStringList holds;
        if (calendar.holdsEvents)
            holds << tr("events");
        if (calendar.holdsTasks)
            holds << tr("tasks");
        if (calendar.holdsJournals)
            holds << tr("journals");
        if (calendar.readOnly)
            holds << tr("read-only");
        auto* item = new QTreeWidgetItem(m_calendars, {QString::fromStdString(calendar.displayName),
                                                       holds.join(QStringLiteral(", "))});
        // The id is stored as qlonglong so the 64-bit value survives the round trip through
        // QVariant.
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(calendar.id));
        item->setCheckState(0, calendar.shown ? Qt::Checked : Qt::Unchecked);
        QPixmap swatch(12, 12);
        // An rgb of 0 draws a transparent swatch instead of black.
        swatch.fill(calendar.rgb ? QColor::fromRgb(calendar.rgb) : QColor(Qt::transparent));
        item->setIcon(0, QIcon(swatch));
        // New items can go only where Daybrook may write.
        if (!calendar.readOnly) {
            m_defaultCalendar->addItem(QString::fromStdString(calendar.displayName),
                                       QVariant::fromValue<qlonglong>(calendar.id));
            // QComboBox selects the first item added. So if no writable calendar is marked
            // default, the first writable one shows as current, and Apply would then store it as
            // the default.
            if (calendar.isDefault)
                m_defaultCalendar->setCurrentIndex(m_defaultCalendar->count() - 1);
        }
    }
    m_calendars->resizeColumnToContents(0);
    // With no calendars the tree is disabled, and the tooltip says when the list will appear.
    m_calendars->setEnabled(!calendars.empty());
    m_defaultCalendar->setEnabled(m_defaultCalendar->count() > 0);
    m_calendars->setToolTip(calendars.empty()
                                ? tr("The calendars of the account are listed after the first "
                                     "synchronization.")
                                : QString());
}

// The period is always stored. For calendars, a tick or the default is written only where it
// differs from the stored row, and ids whose calendar is no longer found are skipped. Storage
// failures are only logged.
void PageOptionsSync::Apply()
{
    // Stored with the other pages' settings when the sheet is accepted (see OptionsFeature).
    m_context.settings.Set(setting::kSyncPeriod, m_period->value());
    if (!m_context.calendars)
        return;
    AccountCalendars& calendars = *m_context.calendars;
    for (int i = 0; i < m_calendars->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_calendars->topLevelItem(i);
        const std::int64_t id = item->data(0, Qt::UserRole).toLongLong();
        const bool shown = item->checkState(0) == Qt::Checked;
        const CalendarRow* calendar = calendars.Calendar(id);
        if (calendar && calendar->shown != shown && !calendars.SetShown(id, shown))
            Log("PageOptionsSync::Apply()", "a calendar's tick could not be stored");
    }
    // currentIndex is -1 when the combo is empty, meaning there is no writable calendar to choose.
    if (m_defaultCalendar->currentIndex() >= 0) {
        const std::int64_t id = m_defaultCalendar->currentData().toLongLong();
        const CalendarRow* calendar = calendars.Calendar(id);
        if (calendar && !calendar->isDefault && !calendars.SetDefault(id))
            Log("PageOptionsSync::Apply()", "the default calendar could not be stored");
    }
}

} // namespace daybrook
