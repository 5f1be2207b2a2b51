// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsGeneral.h"

#include "db/Database.h"
#include "db/DbBackup.h"
#include "db/DbCompact.h"
#include "desktop/OnlineStatusText.h"
#include "gui/options/DesktopLink.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "platform/OnlineState.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace daybrook {

// The timer is a child of the page, so it stops and is deleted together with the page.
PageOptionsGeneral::PageOptionsGeneral(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("General"), parent), m_context(context), m_compact(new QPushButton),
      m_status(new QLabel), m_timer(new QTimer(this))
{
    const DesktopLink* link = m_context.desktop;
    // Without a desktop link, the box starts unchecked.
    m_runAtLogin =
        MakeCheck(tr("Run at login"), "runAtLogin", tr("Run Daybrook minimized when you log in"),
                  link && link->RunsAtLogin());
    // Without the desktop integration there is no login entry to read or write.
    m_runAtLogin->setEnabled(link != nullptr);

    m_compact->setText(tr("Compact Database"));
    m_compact->setObjectName(QStringLiteral("compactDatabase"));
    m_compact->setToolTip(tr("Compact the database for size and efficiency"));
    auto* explanation = new QLabel(tr(
        "Compacting the database periodically can improve efficiency and decrease the file size"));
    explanation->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("onlineStatus"));
    // The copies the program keeps of the database, and the room they take.
    const std::string backups = DbBackup::FolderFor(m_context.database.Path());
    // The byte count is cast to qint64 for formattedDataSize, which formats it in the user's
    // locale.
    auto* backupSize = new QLabel(
        tr("Backups: %1 in %2")
            .arg(QLocale().formattedDataSize(static_cast<qint64>(DbBackup::FolderSize(backups))),
                 QString::fromStdString(backups)));
    backupSize->setObjectName(QStringLiteral("backupSize"));
    backupSize->setWordWrap(true);
    // The text is selectable, so the folder path can be copied.
    backupSize->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* compactRow = new QHBoxLayout;
    compactRow->addWidget(m_compact, 0, Qt::AlignTop);
    compactRow->addWidget(explanation, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_runAtLogin);
    layout->addSpacing(12);
    layout->addLayout(compactRow);
    layout->addSpacing(12);
    layout->addWidget(backupSize);
    layout->addStretch(1);
    // The stretch above keeps the online status at the bottom of the page.
    layout->addWidget(m_status);

    connect(m_compact, &QPushButton::clicked, this, &PageOptionsGeneral::CompactDatabase);
    connect(m_timer, &QTimer::timeout, this, &PageOptionsGeneral::RefreshStatus);
    // Refreshing once here keeps the label from staying empty for the first interval.
    RefreshStatus();
    // The timer keeps running for as long as the page exists, whether or not the page is visible.
    m_timer->start(kStatusInterval);
}

// Run-at-login is the only value this page applies. Compaction takes effect on its own click, and
// Cancel does not undo it.
void PageOptionsGeneral::Apply()
{
    if (DesktopLink* link = m_context.desktop)
        link->SetRunAtLogin(m_runAtLogin->isChecked());
}

void PageOptionsGeneral::RefreshStatus()
{
    // Comparing first avoids calling setText on every tick when the state has not changed.
    const QString text = Translated(OnlineStatusText::Describe(QueryConnectionState()));
    if (m_status->text() != text)
        m_status->setText(text);
}

// The compaction runs synchronously on the GUI thread, with a wait cursor shown meanwhile.
void PageOptionsGeneral::CompactDatabase()
{
    // Success says nothing; a failure leaves the database as it was, and the user is told.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int compacted = DbCompact::CompactCommand(m_context.database);
    // The cursor is restored before any message, so the error prompt does not show the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // Only a result of 0 counts as a failure; any other value is taken as success.
    if (compacted == 0) {
        m_context.services.prompter.Ask(this,
                                        tr("The database could not be compacted.\n\nThe Log "
                                           "(Ctrl+F11) tells why."),
                                        tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
    }
}

} // namespace daybrook
