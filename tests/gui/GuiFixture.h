#pragma once

#include "gui/app/ProcessObjects.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/Feature.h"
#include "gui/platform/Prompt.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace daybrook::test {

// Answers every modal question from a script and remembers what was asked.
class ScriptedPrompter : public Prompter {
public:
    struct Question {
        QString text;
        QString caption;
    };

    std::deque<int> answers; // Ask answers in order; kCancel once they run out
    std::vector<Question> asked;

    QString chosenFile; // OpenFile's answer; empty: cancelled
    int chosenFilter = 0;
    QString fileTitle;
    QString fileFolder;
    QStringList fileFilters;

    // Runs inside RunDialog instead of the user; the dialog's result is returned.
    std::function<int(QDialog&)> dialogScript;

    int Ask(QWidget*, const QString& text, const QString& caption, Buttons, Icon) override;
    QString OpenFile(QWidget*, const QString& title, const QString& folder,
                     const QStringList& filters, int& filterIndex) override;
    int RunDialog(QDialog& dialog) override;
};

// A main window over the program's features with the settings, weather feeds and themes made
// as DaybrookApp makes them, without the rest of the start-up; all deleted with it.
class TestFrame {
public:
    TestFrame();
    ~TestFrame();

    MainWindow& operator*() { return *m_frame; }
    MainWindow* operator->() { return m_frame.get(); }

private:
    ProcessObjects m_objects;
    std::vector<std::unique_ptr<Feature>> m_features;
    std::unique_ptr<MainWindow> m_frame;
};

// A fresh program folder (with the blank database) and data folder for each test, scripted
// prompts, recorded shell opens, a tray that counts as present, and every process-wide object
// deleted afterwards.
class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    // Copies a file from the test data folder to path (made absolute under the sandbox when
    // relative).
    void CopyTestData(const std::string& from, const std::string& to);
    // Current conditions from the weather fixture, as the cache file a previous run left.
    void InstallCurrentConditions();
    // A name for the single-copy socket that no other test or running copy uses.
    static QString UniqueInstanceName();

    SandboxFolders m_sandbox;
    ScriptedPrompter m_prompter;
    QStringList m_opened; // addresses and files handed to the desktop
};

} // namespace daybrook::test
