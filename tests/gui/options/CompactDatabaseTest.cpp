// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/DataFolderFiles.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsSheet.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderEntry.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Checks that the Compact Database button on the options sheet shrinks the open database file, and
// that notes, reminders and to-do items are all still readable afterwards. The fixture holds a
// fixed clock. It also scripts the modal options dialog, so that triggering "options" clicks the
// button and then cancels the sheet. The test fills the file with notes and then blanks them, adds
// one record of each kind, and compacts. It then reloads each store and writes again through the
// same stores.
class CompactDatabaseTest : public test::GuiTest {
protected:
    CompactDatabaseTest() : m_clock(2025, 3, 15, 10, 0) {}

    // Opens the options sheet from the main window and presses "Compact Database".
    void PressCompact(MainWindow& frame)
    {
        // Runs when the sheet opens modally. The sheet is rejected after the click, so the
        // compaction must happen on the button press itself, not on OK.
        m_prompter.dialogScript = [](QDialog& dialog) {
            auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
            auto* button = sheet.findChild<QPushButton*>("compactDatabase");
            EXPECT_NE(button, nullptr);
            if (button) {
                EXPECT_EQ(button->text(), QStringLiteral("Compact Database"));
                QTest::mouseClick(button, Qt::LeftButton);
            }
            sheet.reject();
            return sheet.result();
        };
        test::Trigger(frame, "options");
    }

    test::FixedClock m_clock;
};

TEST_F(CompactDatabaseTest, CompactsTheOpenDatabaseAndEverythingIsStillThere)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    AppContext& context = app.Frame()->Context();
    NoteCache& notes = context.notes;
    ReminderStore& reminders = context.reminders;
    TodoStore& todoList = context.todo;

    // Room to win back: a year of long notes, deleted again.
    const std::string filler(2000, 'x');
    // 28 days in each of 12 months gives 336 notes of 2000 characters, about 672,000 bytes,
    // written here and emptied below. The freed space is what compacting can give back.
    for (int day = 1; day <= 28; ++day) {
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(notes.SetNote(CalDate(2024, month, day), filler), 1);
    }
    for (int day = 1; day <= 28; ++day) {
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(notes.SetNote(CalDate(2024, month, day), ""), 1);
    }
    ASSERT_EQ(notes.SetNote(CalDate(2025, 3, 15), "Dentist at 3"), 1);
    ReminderRecord reminder;
    reminder.recur = 1; // daily
    reminder.date = "03152025";
    reminder.time = "0900";
    reminder.text = "Stand-up";
    ASSERT_EQ(reminders.Add(reminder), 1);
    TodoItem todo;
    todo.desc = "Buy milk";
    todo.completion = "0%";
    ASSERT_EQ(todoList.Add(todo), 1);

    const std::string path = DatabaseFullPath(context.settings);
    // Taken before compacting, so the check below can show that the freed note space really left
    // the file.
    const auto sizeBefore = std::filesystem::file_size(path);
    PressCompact(*app.Frame());
    EXPECT_LT(std::filesystem::file_size(path), sizeBefore);
    // Nothing named temp.xxx may be left beside the database once compacting has finished.
    EXPECT_FALSE(PathExists(std::filesystem::path(path).parent_path().string() + "/temp.xxx"));

    // Reloaded so the note is read from the compacted file rather than from what the cache already
    // held.
    notes.Reload();
    EXPECT_EQ(notes.Note(CalDate(2025, 3, 15)), "Dentist at 3");
    ReminderEntry entry;
    // Looked up by the id the record holds after Add, which must still find it in the compacted
    // file.
    ASSERT_EQ(reminders.Get(reminder.id, entry), 1);
    ASSERT_TRUE(todoList.Reload());
    ASSERT_EQ(todoList.Count(), 1);
    TodoItem read;
    ASSERT_EQ(todoList.GetById(todo.id, read), 1);
    EXPECT_EQ(read.desc, "Buy milk");

    // The tables keep working on the reopened connection, and what they write stays.
    ASSERT_EQ(notes.SetNote(CalDate(2025, 3, 16), "After compacting"), 1);
    notes.Reload();
    EXPECT_EQ(notes.Note(CalDate(2025, 3, 16)), "After compacting");
    EXPECT_EQ(notes.Note(CalDate(2025, 3, 15)), "Dentist at 3");
}

} // namespace
} // namespace daybrook
