// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/ReminderRecord.h"
#include "gui/GuiFixture.h"

#include <QStringList>
#include <string>

namespace daybrook::test {

// A gui test with the database made from the blank copy, the reminders loaded, a fixed clock
// and the sounds recorded instead of played. The objects are made on first use (after the
// test fixed its clock), or are those of the test's main window once UseFrame was called.
class ReminderGuiTest : public GuiTest {
protected:
    // The objects the reminders go through.
    AppContext& Context();
    // From now on the reminders go through the frame's objects (nullptr: back to Objects()).
    void UseFrame(TestFrame* frame) { m_frame = frame; }

    // Stores a reminder through the store; its id.
    int AddReminder(int recur, const std::string& date, const std::string& time,
                    const std::string& text, int flags = 1);
    // The row of id as stored in the table.
    ReminderRecord Stored(int id);
    // Every row of the table, by id.
    std::vector<ReminderRecord> AllStored();

    QStringList& m_sounds = m_played; // files handed to the sound device

private:
    TestFrame* m_frame = nullptr;
};

} // namespace daybrook::test
