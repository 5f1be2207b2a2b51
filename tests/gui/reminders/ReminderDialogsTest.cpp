// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "db/Database.h"
#include "gui/reminders/QuickSetDialog.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "gui/reminders/ReminderGuiFixture.h"
#include "platform/Paths.h"
#include "reminders/ReminderStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Looks up a named descendant of type T. When none exists, a non-fatal failure naming it is
// recorded and nullptr is still returned.
template <typename T>
T* Child(QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class ReminderDialogsTest : public test::ReminderGuiTest {
protected:
    // m_clock is declared before m_listening, so it is set before Context() is first called in
    // m_listening's initializer. The fixture makes its objects on that first use, and they must
    // see the fixed clock of 10:00:30 on March 15, 2025.
    ReminderDialogsTest()
        : m_clock(2025, 3, 15, 10, 0, 30), m_listening(Context().reminders.Changes().Listen(
                                               [this](const ReminderChange&) { ++m_changed; }))
    {
    }

    ReminderStore& Reminders() { return Context().reminders; }
    SettingsStore& Settings() { return Context().settings; }

    test::FixedClock m_clock;
    int m_changed = 0; // the changes the store announced
    // Held as a member for the whole test; its listener adds one to m_changed for each change the
    // store announces.
    Subscription m_listening;
};

TEST_F(ReminderDialogsTest, EditorRefusesWhatCannotGoOffAndKeepsTheDialogOpen)
{
    struct Case {
        const char* name;
        std::function<void(ReminderEditorDialog&)> fill;
        const char* message;
    };
    // Each case starts from a new editor. "now" leaves the defaults, which count as past with the
    // clock at 10:00:30. "yesterday" sets 11:00, later than now in the day, but on March 14, so
    // the date still makes it past.
    const Case cases[] = {
        {"now", [](ReminderEditorDialog&) {}, "The specified date/time is in the past"},
        {"empty", [](ReminderEditorDialog& d) { Child<QLineEdit>(d, "description")->clear(); },
         "Description is required"},
        {"no weekday",
         [](ReminderEditorDialog& d) { Child<QRadioButton>(d, "weekly")->setChecked(true); },
         "At least one weekday must be checked"},
        {"yesterday",
         [](ReminderEditorDialog& d) {
             Child<QTimeEdit>(d, "time")->setTime(QTime(11, 0));
             Child<QDateEdit>(d, "date")->setDate(QDate(2025, 3, 14));
         },
         "The specified date/time is in the past"},
    };
    for (const Case& c : cases) {
        // The prompter keeps what it was asked across cases, so it is cleared to count one prompt
        // per case.
        m_prompter.asked.clear();
        ReminderEditorDialog dialog(Reminders(), Settings(), Services(), -1);
        c.fill(dialog);
        dialog.accept();
        // Exactly one error prompt per refused OK, and the dialog stays unaccepted.
        ASSERT_EQ(m_prompter.asked.size(), 1u) << c.name;
        EXPECT_EQ(m_prompter.asked[0].text, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.name;
    }
    EXPECT_TRUE(AllStored().empty());
    // Nothing reached the table, and the store announced no change for any refused case.
    EXPECT_EQ(m_changed, 0);
}

TEST_F(ReminderDialogsTest, EditorStoresTheDateTextOfEachKind)
{
    struct Case {
        const char* name;
        std::function<void(ReminderEditorDialog&)> fill;
        int recur;
        const char* date;
        const char* time;
    };
    // The stored date text depends on the kind. Weekly is the decimal sum of weekday bits: Sunday
    // is 1, and Monday 2 plus Saturday 64 is "66". Yearly is MMDD0000, so March 3 is "03030000".
    // Monthly is 00DD0000, daily is all zeros, and once is MMDDYYYY. Time is 24-hour HHMM, so 7:05
    // PM is "1905", and 10:00 is the new editor's default time. recur runs 0 once, 1 daily, 2
    // weekly, 3 monthly, 4 yearly.
    const Case cases[] = {
        {"weekly on Sunday",
         [](ReminderEditorDialog& d) {
             Child<QRadioButton>(d, "weekly")->setChecked(true);
             Child<QCheckBox>(d, "sunday")->setChecked(true);
         },
         2, "1", "1000"},
        {"weekly Monday and Saturday",
         [](ReminderEditorDialog& d) {
             Child<QRadioButton>(d, "weekly")->setChecked(true);
             Child<QCheckBox>(d, "monday")->setChecked(true);
             Child<QCheckBox>(d, "saturday")->setChecked(true);
         },
         2, "66", "1000"},
        {"yearly March 3",
         [](ReminderEditorDialog& d) {
             Child<QRadioButton>(d, "yearly")->setChecked(true);
             // The month list is zero-based, so index 2 is March.
             Child<QComboBox>(d, "month")->setCurrentIndex(2);
             Child<QLineEdit>(d, "day")->setText(QStringLiteral("3"));
         },
         4, "03030000", "1000"},
        {"monthly on the 31st",
         [](ReminderEditorDialog& d) {
             Child<QRadioButton>(d, "monthly")->setChecked(true);
             Child<QLineEdit>(d, "day")->setText(QStringLiteral("31"));
         },
         3, "00310000", "1000"},
        {"daily at 7:05 PM",
         [](ReminderEditorDialog& d) {
             Child<QRadioButton>(d, "daily")->setChecked(true);
             Child<QTimeEdit>(d, "time")->setTime(QTime(19, 5));
         },
         1, "00000000", "1905"},
        {"once tomorrow",
         [](ReminderEditorDialog& d) { Child<QDateEdit>(d, "date")->setDate(QDate(2025, 3, 16)); },
         0, "03162025", "1000"},
    };
    // Each case stores one reminder. The description is set to the case name so each row can be
    // matched back to its case.
    for (const Case& c : cases) {
        ReminderEditorDialog dialog(Reminders(), Settings(), Services(), -1);
        Child<QLineEdit>(dialog, "description")->setText(QString::fromLatin1(c.name));
        c.fill(dialog);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
    }
    EXPECT_TRUE(m_prompter.asked.empty());
    const std::vector<ReminderRecord> rows = AllStored();
    ASSERT_EQ(rows.size(), std::size(cases));
    // AllStored orders rows by id, so rows[i] is the reminder stored by cases[i].
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, cases[i].name);
        EXPECT_EQ(rows[i].recur, cases[i].recur) << cases[i].name;
        EXPECT_EQ(rows[i].date, cases[i].date) << cases[i].name;
        EXPECT_EQ(rows[i].time, cases[i].time) << cases[i].name;
        EXPECT_EQ(rows[i].enabled, 1);
        EXPECT_EQ(rows[i].flags, 1);
        // A new editor's defaults are enabled, flags 1, and the shipped chimes sound beside the
        // program.
        EXPECT_EQ(rows[i].soundFile, ProgramFolder() + "/Sounds/chimes.wav");
    }
    // One announced change per stored reminder.
    EXPECT_EQ(m_changed, static_cast<int>(std::size(cases)));
}

TEST_F(ReminderDialogsTest, EditorLoadsAStoredReminderAndUpdatesItInPlace)
{
    // Flags 0 and a sound path the fixture derives from the text, "/sounds/Christmas.wav". It is
    // then disabled before the editor opens it.
    const int id = AddReminder(4, "12250000", "0730", "Christmas", 0);
    ASSERT_EQ(Reminders().SetEnabled(id, 0), 1);
    ReminderEditorDialog dialog(Reminders(), Settings(), Services(), id);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "yearly")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "month")->currentText(), QStringLiteral("December"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "day")->text(), QStringLiteral("25"));
    EXPECT_EQ(Child<QTimeEdit>(dialog, "time")->time(), QTime(7, 30));
    // The display box mirrors flags 0, and saving writes 0 back.
    EXPECT_FALSE(Child<QCheckBox>(dialog, "display")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "sound")->currentText(),
              QStringLiteral("/sounds/Christmas.wav"));
    // The controls of the other kinds are hidden.
    EXPECT_TRUE(Child<QDateEdit>(dialog, "date")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "monday")->isHidden());
    EXPECT_FALSE(Child<QComboBox>(dialog, "month")->isHidden());

    Child<QLineEdit>(dialog, "description")->setText(QStringLiteral("Christmas Eve"));
    Child<QLineEdit>(dialog, "day")->setText(QStringLiteral("24"));
    // Accepting an editor opened with an id rewrites that same row rather than adding another, and
    // leaves its disabled state as it was.
    dialog.accept();
    const std::vector<ReminderRecord> rows = AllStored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, id);
    EXPECT_EQ(rows[0].date, "12240000");
    EXPECT_EQ(rows[0].text, "Christmas Eve");
    EXPECT_EQ(rows[0].enabled, 0) << "editing keeps the reminder disabled";
    EXPECT_EQ(rows[0].flags, 0);
    // The sound went to the front of the recently used ones.
    const std::vector<std::string> recent = Settings().Get(setting::kRecentSounds);
    ASSERT_FALSE(recent.empty());
    // The recently used sounds list is read from the settings, not from the dialog.
    EXPECT_EQ(recent[0], "/sounds/Christmas.wav");
}

TEST_F(ReminderDialogsTest, ReminderTheDatabaseRefusesStaysInTheOpenDialog)
{
    ReminderEditorDialog dialog(Reminders(), Settings(), Services(), -1);
    Child<QLineEdit>(dialog, "description")->setText(QStringLiteral("Call the bank"));
    Child<QRadioButton>(dialog, "daily")->setChecked(true);
    const std::string path = Context().database.Path();
    // Closing the database makes the next save fail, while the dialog and what was typed stay in
    // memory.
    Context().database.Close();
    dialog.accept();
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].text, QStringLiteral("The reminder could not be saved."));
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Child<QLineEdit>(dialog, "description")->text(), QStringLiteral("Call the bank"));

    // Once the database is back, the same OK stores what was typed.
    ASSERT_TRUE(Context().database.Open(path));
    // Reopened at the same path, the same dialog stores on its second OK. m_changed is 1 because
    // the failed attempt announced nothing.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(AllStored().size(), 1u);
    EXPECT_EQ(AllStored()[0].text, "Call the bank");
    EXPECT_EQ(m_changed, 1);
}

TEST_F(ReminderDialogsTest, EditorTextsAreLimitedAndBrowseStartsInTheShippedSounds)
{
    ReminderEditorDialog dialog(Reminders(), Settings(), Services(), -1);
    EXPECT_EQ(Child<QLineEdit>(dialog, "description")->maxLength(), 512);
    EXPECT_EQ(Child<QLineEdit>(dialog, "description")->text(), QStringLiteral("Reminder!"));
    // With the sound field emptied first, Browse is expected to open in the Sounds folder beside
    // the program.
    Child<QComboBox>(dialog, "sound")->setEditText({});
    // chosenFile stands for the file the user picks in the prompter's file dialog.
    m_prompter.chosenFile = QStringLiteral("/tmp/bell.wav");
    Child<QPushButton>(dialog, "browse")->click();
    EXPECT_EQ(m_prompter.fileTitle, QStringLiteral("Find Sound"));
    EXPECT_EQ(m_prompter.fileFolder, QString::fromStdString(ProgramFolder() + "/Sounds/"));
    EXPECT_EQ(m_prompter.fileFilters, (QStringList{QStringLiteral("Sound files (*.wav)"),
                                                   QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(Child<QComboBox>(dialog, "sound")->currentText(), QStringLiteral("/tmp/bell.wav"));
    Child<QPushButton>(dialog, "play")->click();
    // Play hands the file to the fixture's recorder instead of a sound device.
    EXPECT_EQ(m_sounds, QStringList{QStringLiteral("/tmp/bell.wav")});
    EXPECT_EQ(Child<QPushButton>(dialog, "browse")->toolTip(),
              QStringLiteral("Browse for a wav file"));
    EXPECT_EQ(Child<QPushButton>(dialog, "quickSet")->toolTip(),
              QStringLiteral("Access the QuickSet Reminder dialog"));
}

TEST_F(ReminderDialogsTest, QuickSetJustBeforeMidnightRollsIntoTheNextDay)
{
    // This clock gives the dialog 23:50:10, so a 20-minute offset lands at 00:10. The reminder is
    // stored as a one-time one on the next day, "03162025" at "0010".
    test::FixedClock late(2025, 3, 15, 23, 50, 10);
    m_prompter.dialogScript = [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "reminder")->setText(QStringLiteral("Take out the bins"));
        Child<QSpinBox>(dialog, "minutes")->setValue(20);
        EXPECT_EQ(Child<QLabel>(dialog, "currentTime")->text(), QStringLiteral("23:50"));
        EXPECT_EQ(Child<QTimeEdit>(dialog, "time")->time(), QTime(0, 10));
        dialog.accept();
        return dialog.result();
    };
    // Run returns true here because the script accepted the dialog. Quick Set in this use stores
    // the reminder itself.
    EXPECT_TRUE(QuickSetDialog::Run(nullptr, Reminders(), Settings(), Services()));
    const std::vector<ReminderRecord> rows = AllStored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recur, 0);
    EXPECT_EQ(rows[0].date, "03162025");
    EXPECT_EQ(rows[0].time, "0010");
    EXPECT_EQ(rows[0].text, "Take out the bins");
    EXPECT_EQ(rows[0].enabled, 1);
    EXPECT_EQ(m_changed, 1);
}

TEST_F(ReminderDialogsTest, QuickSetTimePickerGivesTheOffsetUpToTomorrow)
{
    struct Case {
        QTime picked;
        int hours;
        int minutes;
    };
    // The offsets are counted from 10:00:30. 9:59 has already passed today, so it is 23 h 59 m
    // away, tomorrow. 0:00 is 14 h away. 10:00 is the current minute and gives 0 h 0 m instead of
    // a whole day.
    const Case cases[] = {
        {QTime(9, 59), 23, 59}, {QTime(10, 30), 0, 30}, {QTime(0, 0), 14, 0}, {QTime(10, 0), 0, 0}};
    QuickSetDialog dialog(QuickSetDialog::Mode::Store, Reminders(), Settings(), Services(), {}, {});
    for (const Case& c : cases) {
        Child<QTimeEdit>(dialog, "time")->setTime(c.picked);
        EXPECT_EQ(Child<QSpinBox>(dialog, "hours")->value(), c.hours)
            << c.picked.toString().toStdString();
        EXPECT_EQ(Child<QSpinBox>(dialog, "minutes")->value(), c.minutes)
            << c.picked.toString().toStdString();
    }
}

TEST_F(ReminderDialogsTest, QuickSetOkNeedsAnOffsetAndAText)
{
    QuickSetDialog dialog(QuickSetDialog::Mode::Store, Reminders(), Settings(), Services(), {}, {});
    auto* ok = Child<QPushButton>(dialog, "ok");
    EXPECT_EQ(Child<QLineEdit>(dialog, "reminder")->text(), QStringLiteral("Reminder!"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "reminder")->maxLength(), 512);
    // A zero offset keeps OK disabled, as does an empty text.
    EXPECT_FALSE(ok->isEnabled()) << "0 h 0 m";
    Child<QSpinBox>(dialog, "hours")->setValue(1);
    EXPECT_TRUE(ok->isEnabled());
    Child<QLineEdit>(dialog, "reminder")->clear();
    EXPECT_FALSE(ok->isEnabled()) << "no text";
    // Calling accept() directly, past the disabled button, still neither accepts the dialog nor
    // stores.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(AllStored().empty());
}

TEST_F(ReminderDialogsTest, QuickSetOffsetFollowsTheClockToThePickedTime)
{
    QuickSetDialog dialog(QuickSetDialog::Mode::Store, Reminders(), Settings(), Services(), {}, {});
    auto* timer = Child<QTimer>(dialog, "minuteTimer");
    EXPECT_TRUE(timer->isActive());
    // At 10:00:30 the next minute begins in 30 s, plus one second gives 31000 ms.
    EXPECT_EQ(timer->interval(), 31000) << "one second after the next minute";
    Child<QTimeEdit>(dialog, "time")->setTime(QTime(11, 0));
    EXPECT_EQ(Child<QSpinBox>(dialog, "hours")->value(), 1);
    // After the clock moves to 10:01:30, the timeout signal is emitted directly instead of waiting
    // for the timer. The offset shrinks to 0 h 59 m while the picked 11:00 stays put.
    m_clock.Advance(60);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(Child<QLabel>(dialog, "currentTime")->text(), QStringLiteral("10:01"));
    EXPECT_EQ(Child<QSpinBox>(dialog, "hours")->value(), 0);
    EXPECT_EQ(Child<QSpinBox>(dialog, "minutes")->value(), 59);
    EXPECT_EQ(Child<QTimeEdit>(dialog, "time")->time(), QTime(11, 0));
    EXPECT_EQ(Child<QLabel>(dialog, "reminderTime")->text(), QStringLiteral("11:00"));
}

TEST_F(ReminderDialogsTest, QuickSetFromTheEditorHandsBackTextSoundAndTime)
{
    ReminderEditorDialog editor(Reminders(), Settings(), Services(), -1);
    Child<QRadioButton>(editor, "monthly")->setChecked(true);
    Child<QLineEdit>(editor, "description")->setText(QStringLiteral("Pay rent"));
    // The script checks that Quick Set opened with the editor's description. It then picks a sound
    // and an offset of 23 h 30 m.
    m_prompter.dialogScript = [](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "reminder")->text(), QStringLiteral("Pay rent"));
        Child<QComboBox>(dialog, "sound")->setEditText(QStringLiteral("/tmp/gong.wav"));
        Child<QSpinBox>(dialog, "hours")->setValue(23);
        Child<QSpinBox>(dialog, "minutes")->setValue(30);
        dialog.accept();
        return dialog.result();
    };
    // From 10:00:30 plus 23 h 30 m, the editor gets 9:30 on March 16. The day field reads 16 and
    // the month index 2 (March), while the kind stays monthly.
    editor.QuickSetFromEditor();
    EXPECT_TRUE(AllStored().empty()) << "the editor stores, not Quick Set";
    EXPECT_TRUE(Child<QRadioButton>(editor, "monthly")->isChecked());
    EXPECT_EQ(Child<QComboBox>(editor, "sound")->currentText(), QStringLiteral("/tmp/gong.wav"));
    EXPECT_EQ(Child<QDateEdit>(editor, "date")->date(), QDate(2025, 3, 16));
    EXPECT_EQ(Child<QTimeEdit>(editor, "time")->time(), QTime(9, 30));
    EXPECT_EQ(Child<QLineEdit>(editor, "day")->text(), QStringLiteral("16"));
    EXPECT_EQ(Child<QComboBox>(editor, "month")->currentIndex(), 2);
}

} // namespace
} // namespace daybrook
