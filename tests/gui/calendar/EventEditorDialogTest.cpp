// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/EventEditorDialog.h"

#include "gui/GuiFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Each line holds eight date digits, a flag, " | " and the description, ending in CRLF. The
// one-time Ski trip written later reads "12292008", so the order is month, day, year. The yearly
// Independence Day has 0000 for its year. Row 2, Mother's Day, is the entry the tests treat as a
// rule that can only be deleted.
const char* const kEvents = "12252007 0 | Party\r\n"
                            "07040000 0 | Independence Day\r\n"
                            "20050000 1 | Mother's Day\r\n"
                            "00150000 0 | Mid-month\r\n";

class EventEditorDialogTest : public test::GuiTest {
protected:
    // The file is written afresh for every test, so each one starts from the same four entries.
    EventEditorDialogTest()
    {
        m_sandbox.Program().Write("events.dat", kEvents);
        m_path = m_sandbox.Program().File("events.dat");
    }

    // With no writePath, the dialog reads and writes the same file; a different path lets a test
    // send the write somewhere it must fail. open() shows the dialog without blocking, unlike
    // exec(), so the test can click it at once.
    std::unique_ptr<EventEditorDialog> Open(const std::string& writePath = {})
    {
        auto dialog = std::make_unique<EventEditorDialog>(
            m_path, writePath.empty() ? m_path : writePath, m_prompter);
        dialog->open();
        return dialog;
    }

    template <typename T>
    static T* Find(QDialog& dialog, const char* name)
    {
        // A missing child is reported with its name as a non-fatal failure, and null is returned.
        T* child = dialog.findChild<T*>(name);
        EXPECT_TRUE(child) << name;
        return child;
    }
    static QListWidget* List(QDialog& dialog) { return Find<QListWidget>(dialog, "events"); }
    static void Click(QDialog& dialog, const char* name)
    {
        QTest::mouseClick(Find<QPushButton>(dialog, name), Qt::LeftButton);
    }
    static void Type(QDialog& dialog, const char* name, const QString& text)
    {
        QLineEdit* edit = Find<QLineEdit>(dialog, name);
        // Selecting everything first makes the typed text replace the field's content instead of
        // being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString LastQuestion() const
    {
        // Gives an empty string when no question has been asked yet.
        return m_prompter.asked.empty() ? QString() : m_prompter.asked.back().text;
    }
    std::string FileText() const { return m_sandbox.Program().Read("events.dat"); }

    std::string m_path;
};

TEST_F(EventEditorDialogTest, SetChecksEachFieldBeforeStoringANewEvent)
{
    auto dialog = Open();
    // The four rows come from the file, in file order.
    EXPECT_EQ(List(*dialog)->count(), 4);
    // With nothing selected, Set and the fields start disabled.
    EXPECT_FALSE(Find<QPushButton>(*dialog, "set")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "description")->isEnabled());

    Click(*dialog, "new");
    ASSERT_EQ(List(*dialog)->count(), 5);
    EXPECT_EQ(List(*dialog)->item(4)->text(), QStringLiteral("New Event"));
    EXPECT_TRUE(List(*dialog)->item(4)->isSelected());
    // Current() reports -2 for a new event not yet set, -1 when several rows are selected, and
    // otherwise the selected row's index.
    EXPECT_EQ(dialog->Current(), -2);

    struct Step {
        const char* field;
        QString text;
        QString message; // after Set; empty: stored
    };
    Find<QComboBox>(*dialog, "frequency")->setCurrentIndex(2); // One-Time
    Find<QComboBox>(*dialog, "month")->setCurrentIndex(11);    // December
    // Set checks the fields in this order: description, then day, then year, and reports only the
    // first failure. With "Ski trip" typed the day is still empty; 32 is out of range; 29 passes
    // for December and the year is checked next; 1969 and 5001 lie just outside 1970-5000; 2008
    // passes.
    for (const Step& step :
         {Step{"description", "", "You must enter a description"},
          Step{"description", "Ski trip", "Day is not valid (1-31)"},
          Step{"day", "32", "Day is not valid (1-31)"},
          Step{"day", "29", "Year is not valid (1970-5000)"},
          Step{"year", "1969", "Year is not valid (1970-5000)"},
          Step{"year", "5001", "Year is not valid (1970-5000)"}, Step{"year", "2008", ""}}) {
        Type(*dialog, step.field, step.text);
        // The count before Set shows whether this Set asked exactly one question or none.
        const std::size_t asked = m_prompter.asked.size();
        // An Ok answer is queued for the error box that a failed check shows.
        m_prompter.answers.push_back(Prompter::Answer::Ok);
        Click(*dialog, "set");
        if (step.message.isEmpty()) {
            EXPECT_EQ(m_prompter.asked.size(), asked) << step.field;
        } else {
            ASSERT_EQ(m_prompter.asked.size(), asked + 1) << step.field;
            EXPECT_EQ(m_prompter.asked.back().text, step.message);
            EXPECT_EQ(m_prompter.asked.back().caption, QStringLiteral("Error"));
        }
    }
    // Once set, the new event takes its real row index, 4, instead of -2.
    EXPECT_EQ(dialog->Current(), 4);
    EXPECT_EQ(List(*dialog)->item(4)->text(), QStringLiteral("Ski trip"));
    EXPECT_TRUE(List(*dialog)->item(4)->isSelected());
    EXPECT_EQ(FileText(), kEvents); // nothing written before OK

    Click(*dialog, "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // OK appends the new event after the existing ones: December 29, 2008, one-time, becomes
    // "12292008 0 | Ski trip" with CRLF.
    EXPECT_EQ(FileText(), std::string(kEvents) + "12292008 0 | Ski trip\r\n");
}

TEST_F(EventEditorDialogTest, FieldsFollowTheFrequencyAndRulesCanOnlyBeDeleted)
{
    auto dialog = Open();
    List(*dialog)->setCurrentRow(1); // Independence Day, yearly
    EXPECT_EQ(Find<QLineEdit>(*dialog, "description")->text(), QStringLiteral("Independence Day"));
    EXPECT_EQ(Find<QComboBox>(*dialog, "frequency")->currentText(), QStringLiteral("Yearly"));
    EXPECT_EQ(Find<QComboBox>(*dialog, "month")->currentText(), QStringLiteral("July"));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "day")->text(), QStringLiteral("4"));
    // A yearly event has no year, so the year field is empty and disabled while the month stays
    // editable.
    EXPECT_EQ(Find<QLineEdit>(*dialog, "year")->text(), QString());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "year")->isEnabled());
    EXPECT_TRUE(Find<QComboBox>(*dialog, "month")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(*dialog, "delete")->isEnabled());
    // Monthly takes the month out of use; changing the frequency alone counts as an unsaved
    // change.
    Find<QComboBox>(*dialog, "frequency")->setCurrentIndex(1); // Monthly
    EXPECT_FALSE(Find<QComboBox>(*dialog, "month")->isEnabled());
    EXPECT_TRUE(dialog->HasUnsavedFields());

    // No drops the pending change when the selection moves.
    m_prompter.answers = {Prompter::Answer::No};
    // Leaving row 1 with unsaved fields asks the Save Changes question first.
    List(*dialog)->setCurrentRow(2); // the rule
    EXPECT_EQ(LastQuestion(), QStringLiteral("Do you want to save your changes for this event?"));
    EXPECT_EQ(m_prompter.asked.back().caption, QStringLiteral("Save Changes?"));
    // isVisibleTo checks the label against the dialog, so it does not depend on the state of the
    // window around it.
    EXPECT_TRUE(Find<QLabel>(*dialog, "readOnlyNote")->isVisibleTo(dialog.get()));
    EXPECT_EQ(Find<QLabel>(*dialog, "readOnlyNote")->text(),
              QStringLiteral("This event cannot be edited.  It can only be deleted."));
    for (const char* field : {"description", "day", "year"})
        EXPECT_FALSE(Find<QLineEdit>(*dialog, field)->isEnabled()) << field;
    EXPECT_FALSE(Find<QPushButton>(*dialog, "set")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(*dialog, "delete")->isEnabled());
    // A rule shows no day; its fields are emptied as well as disabled.
    EXPECT_EQ(Find<QLineEdit>(*dialog, "day")->text(), QString());

    // Dropped with No: closing asks nothing and writes nothing.
    Click(*dialog, "cancel");
    // Only the Save Changes question was asked in the whole test; Cancel asked nothing more.
    EXPECT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(FileText(), kEvents);
}

TEST_F(EventEditorDialogTest, ChangingTheSelectionAsksAndAFailedCheckKeepsIt)
{
    auto dialog = Open();
    List(*dialog)->setCurrentRow(0);
    // 40 is past the 1-31 day range.
    Type(*dialog, "day", "40");
    // The answers are used in the order the questions come: Yes to save, then Ok to dismiss the
    // day error.
    m_prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Ok};
    // The failed check cancels the move, so row 0 stays selected and current.
    List(*dialog)->setCurrentRow(3);
    EXPECT_EQ(m_prompter.asked.back().text, QStringLiteral("Day is not valid (1-31)"));
    EXPECT_TRUE(List(*dialog)->item(0)->isSelected());
    EXPECT_FALSE(List(*dialog)->item(3)->isSelected());
    EXPECT_EQ(dialog->Current(), 0);

    Type(*dialog, "day", "24");
    // With a valid day, Yes saves and the move goes ahead. The saved day shows in the dialog's own
    // list, read through Events(), with nothing yet written to the file.
    m_prompter.answers = {Prompter::Answer::Yes};
    List(*dialog)->setCurrentRow(3);
    EXPECT_EQ(dialog->Current(), 3);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "description")->text(), QStringLiteral("Mid-month"));
    EXPECT_EQ(dialog->Events().At(0)->day, 24);

    // A new event never set leaves the list when the user answers No.
    Click(*dialog, "new");
    Type(*dialog, "description", "Draft");
    // No removes the new row that was never set, so the list is back to four entries and row 1
    // becomes current.
    m_prompter.answers = {Prompter::Answer::No};
    List(*dialog)->setCurrentRow(1);
    EXPECT_EQ(List(*dialog)->count(), 4);
    EXPECT_EQ(dialog->Current(), 1);
}

TEST_F(EventEditorDialogTest, CancelAsksYesNoOrCancel)
{
    auto dialog = Open();
    List(*dialog)->setCurrentRow(0);
    Type(*dialog, "description", "Big party");

    // Cancel in the Yes/No/Cancel question keeps the dialog open with its edits.
    m_prompter.answers = {Prompter::Answer::Cancel};
    Click(*dialog, "cancel");
    EXPECT_EQ(LastQuestion(), QStringLiteral("Do you want to save your changes?"));
    EXPECT_TRUE(dialog->isVisible());

    // No closes the dialog and leaves the file untouched.
    m_prompter.answers = {Prompter::Answer::No};
    Click(*dialog, "cancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FileText(), kEvents);

    // A second dialog on the same, still unchanged file.
    auto again = Open();
    List(*again)->setCurrentRow(0);
    Type(*again, "description", "Big party");
    // Yes saves and accepts even though Cancel was clicked. The first line's 23 characters are 8
    // digits, " 0 | ", "Big party" and the CR.
    m_prompter.answers = {Prompter::Answer::Yes};
    Click(*again, "cancel");
    EXPECT_EQ(again->result(), QDialog::Accepted);
    EXPECT_EQ(FileText().substr(0, 23), "12252007 0 | Big party\r");
}

TEST_F(EventEditorDialogTest, DeletesSeveralEventsAfterListingThem)
{
    auto dialog = Open();
    // Selecting two rows with setSelected, rather than setCurrentRow, leaves several rows selected
    // at once.
    List(*dialog)->item(0)->setSelected(true);
    List(*dialog)->item(2)->setSelected(true);
    EXPECT_EQ(dialog->Current(), -1); // several selected: nothing in the fields

    m_prompter.answers = {Prompter::Answer::No};
    // The question lists the selected descriptions in list order, one per line after a blank line;
    // No keeps all four rows.
    Click(*dialog, "delete");
    EXPECT_EQ(LastQuestion(), QStringLiteral("Are you sure you want to delete the following "
                                             "event(s)?\n\nParty\nMother's Day"));
    EXPECT_EQ(m_prompter.asked.back().caption, QStringLiteral("Delete Events?"));
    EXPECT_EQ(List(*dialog)->count(), 4);

    m_prompter.answers = {Prompter::Answer::Yes};
    Click(*dialog, "delete");
    // Rows 0 and 2 are removed; with nothing selected afterwards, Delete is disabled.
    ASSERT_EQ(List(*dialog)->count(), 2);
    EXPECT_FALSE(Find<QPushButton>(*dialog, "delete")->isEnabled());
    Click(*dialog, "ok");
    // Only the two remaining entries are written, in their old order.
    EXPECT_EQ(FileText(), "07040000 0 | Independence Day\r\n00150000 0 | Mid-month\r\n");
}

TEST_F(EventEditorDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // "plainfile" is a regular file, so a path running through it as if it were a folder cannot be
    // written.
    m_sandbox.Program().Write("plainfile", "x");
    auto dialog = Open(m_sandbox.Program().File("plainfile/events.dat"));
    List(*dialog)->setCurrentRow(0);
    Type(*dialog, "description", "Kept");
    m_prompter.answers = {Prompter::Answer::Ok};
    // OK reads the file from m_path but fails to write to the other path. The queued Ok dismisses
    // the error, the dialog stays open, and the edit is kept in its list.
    Click(*dialog, "ok");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_prompter.asked.back().caption, QStringLiteral("Error"));
    EXPECT_EQ(dialog->Events().At(0)->description, "Kept");
}

} // namespace
} // namespace daybrook
