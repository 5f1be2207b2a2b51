#pragma once

#include "db/ReminderRecord.h"
#include "gui/GuiFixture.h"

#include <QStringList>
#include <string>

namespace daybrook::test {

// A gui test with the database made from the blank copy, the reminders loaded, a fixed clock
// and the sounds recorded instead of played.
class ReminderGuiTest : public GuiTest {
protected:
    ReminderGuiTest();
    ~ReminderGuiTest() override;

    // Stores a reminder through the store; its id.
    int AddReminder(int recur, const std::string& date, const std::string& time,
                    const std::string& text, int flags = 1);
    // The row of id as stored in the table.
    ReminderRecord Stored(int id);
    // Every row of the table, by id.
    std::vector<ReminderRecord> AllStored();

    QStringList m_sounds; // files handed to the sound device
};

} // namespace daybrook::test
