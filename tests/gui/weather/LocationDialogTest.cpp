// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/LocationDialog.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Fixture for the "Find Location" dialog on its own, with no main window; each dialog is built
// straight from the sandbox's settings and the base fixture's prompter.
class LocationDialogTest : public test::GuiTest {
protected:
    // The answer of an earlier search, as its cache file left it.
    void CacheLastSearch()
    {
        // The XML goes to a temporary folder first and is then copied into the cache folder that
        // CacheFolder derives from these settings, so the dialog finds it as the last search's
        // file.
        test::TempFolder folder;
        // Two matches in this order: row 0 is US0024 and row 1 is US0039, which the selection
        // checks below rely on.
        folder.Write("Location.xml", "<search>\n  <loc id=\"US0024\">Portland, OR</loc>\n"
                                     "  <loc id=\"US0039\">Portland, ME</loc>\n</search>\n");
        CopyTestData(folder.File("Location.xml"), CacheFolder(m_settings) + "Location.xml");
    }

    SettingsStore m_settings; // of the sandbox
};

// Enabled state of the three controls whose enabling follows the check box, the typed text and the
// selection; the matches list is checked on its own.
struct ControlStates {
    bool searchText;
    bool search;
    bool select;
};

// Each control is looked up by object name, so these calls rely on the dialog naming its children
// "searchText", "search" and "select".
ControlStates StatesOf(LocationDialog& dialog)
{
    return {dialog.findChild<QLineEdit*>("searchText")->isEnabled(),
            dialog.findChild<QPushButton*>("search")->isEnabled(),
            dialog.findChild<QPushButton*>("select")->isEnabled()};
}

TEST_F(LocationDialogTest, ControlsFollowTheCheckBoxTheTextAndTheSelection)
{
    // The current id "0" means weather is off, so the check box starts unticked and no cached
    // search is present.
    LocationDialog dialog(m_settings, m_prompter, "0", nullptr);
    auto* enabled = dialog.findChild<QCheckBox*>("enableWeather");
    auto* text = dialog.findChild<QLineEdit*>("searchText");
    auto* list = dialog.findChild<QListWidget*>("matches");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Location"));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("search")->isDefault());
    EXPECT_FALSE(enabled->isChecked());
    // Off: only Select (which switches weather off) and Cancel work.
    ControlStates states = StatesOf(dialog);
    EXPECT_FALSE(states.searchText);
    EXPECT_FALSE(states.search);
    EXPECT_TRUE(states.select);
    EXPECT_FALSE(list->isEnabled());

    enabled->setChecked(true);
    states = StatesOf(dialog);
    EXPECT_TRUE(states.searchText);
    EXPECT_FALSE(states.search); // nothing typed
    EXPECT_FALSE(states.select); // nothing selected
    text->setText(QStringLiteral("Denver"));
    EXPECT_TRUE(StatesOf(dialog).search);
    text->clear();
    EXPECT_FALSE(StatesOf(dialog).search);
}

TEST_F(LocationDialogTest, OpensOnTheLastSearchWithTheCurrentLocationSelected)
{
    CacheLastSearch();
    // The current id US0039 is the second cached match, so row 1 becomes current, and the box is
    // ticked because the id is not "0".
    LocationDialog dialog(m_settings, m_prompter, "US0039", nullptr);
    auto* list = dialog.findChild<QListWidget*>("matches");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("enableWeather")->isChecked());
    EXPECT_TRUE(StatesOf(dialog).select);
    dialog.findChild<QPushButton*>("select")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenId(), "US0039");

    // Unticked, Select gives "0" even with a match selected.
    LocationDialog off(m_settings, m_prompter, "US0039", nullptr);
    off.findChild<QCheckBox*>("enableWeather")->setChecked(false);
    off.findChild<QPushButton*>("select")->click();
    EXPECT_EQ(off.result(), QDialog::Accepted);
    EXPECT_EQ(off.ChosenId(), "0");

    // A location not among the matches selects nothing.
    LocationDialog other(m_settings, m_prompter, "US0001", nullptr);
    // QListWidget reports row -1 when no item is current, so Select stays disabled.
    EXPECT_EQ(other.findChild<QListWidget*>("matches")->currentRow(), -1);
    EXPECT_FALSE(StatesOf(other).select);
}

} // namespace
} // namespace daybrook
