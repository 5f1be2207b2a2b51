// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/backup/RestoreBackupDialog.h"

#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "gui/GuiFixture.h"
#include "gui/frame/AppContext.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class RestoreBackupDialogTest : public test::GuiTest {
protected:
    // The first copy is made at 10:00; an hour later the damaged file, named for 10:59, is newer
    // and is listed first.
    RestoreBackupDialogTest() : m_clock(2026, 12, 13, 10, 0) {}
    test::FixedClock m_clock;
};

TEST_F(RestoreBackupDialogTest, ListsTheCopiesAndRestoresTheChosenOneAfterAConfirmation)
{
    AppContext& context = Objects();
    ASSERT_TRUE(context.notes.SetNote(CalDate(2026, 12, 24), "from the copy"));
    ASSERT_TRUE(DbBackup::Make(context.database.Path()).Ok());
    m_clock.Advance(3600);
    const std::string folder = DbBackup::FolderFor(context.database.Path());
    // A name in the backup pattern whose content is not a database, so it is listed but cannot be
    // read.
    ASSERT_TRUE(WriteFileAtomic(folder + "backup-20261213-105900.wcd", "damaged"));
    ASSERT_TRUE(context.notes.SetNote(CalDate(2026, 12, 24), "changed since"));

    RestoreBackupDialog dialog(context);
    auto* list = dialog.findChild<QListWidget*>("backups");
    auto* restore = dialog.findChild<QPushButton*>("restore");
    ASSERT_TRUE(list && restore);
    // Newest first: the damaged file at 10:59, then the real copy at 10:00.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(),
              QStringLiteral("Sunday, December 13, 2026 10:59 AM — cannot be read"));
    // An unreadable copy cannot be chosen.
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(
        list->item(1)->text(),
        QStringLiteral("Sunday, December 13, 2026 10:00 AM — 1 notes, 0 reminders, 0 todo items"));
    // Restore stays disabled until a copy is selected.
    EXPECT_FALSE(restore->isEnabled());

    // Refused at the confirmation: nothing changes.
    list->setCurrentRow(1);
    ASSERT_TRUE(restore->isEnabled());
    // The prompter answers the confirmation with No, so the click restores nothing.
    m_prompter.answers = {Prompter::Answer::No};
    QTest::mouseClick(restore, Qt::LeftButton);
    EXPECT_EQ(context.notes.Note(CalDate(2026, 12, 24)), "changed since");

    m_prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(restore, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QStringList asked;
    for (const auto& question : m_prompter.asked)
        asked << question.text;
    EXPECT_EQ(context.notes.Note(CalDate(2026, 12, 24)), "from the copy")
        << asked.join(" | ").toStdString();
    // Each click asked one question, so the second entry is the confirmation answered Yes.
    ASSERT_EQ(m_prompter.asked.size(), 2u);
    EXPECT_EQ(m_prompter.asked[1].caption, QStringLiteral("Confirm"));
    // The state replaced is the newest copy now.
    EXPECT_EQ(DbBackup::List(folder).front().reason, "restore");
}

} // namespace
} // namespace daybrook
