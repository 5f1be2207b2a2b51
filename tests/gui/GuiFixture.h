// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/QtTestChecks.h"
#include "gui/app/ProcessObjects.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/Feature.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayAvailability.h"
#include "gui/platform/WindowSystem.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace daybrook {
class SettingsStore;
}

// Under Wayland (the gui_wayland run) only the compositor places and activates windows, and the
// clipboard belongs to a seat, which the tests' headless Weston has not. Tests that need these
// skip there, saying why.
#define DAYBROOK_SKIP_WHERE_COMPOSITOR_PLACES()                                                    \
    if (!::daybrook::WindowSystem::ProgramPlacesWindows())                                         \
    GTEST_SKIP() << "under Wayland the compositor alone places windows"
#define DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES()                                                 \
    if (!::daybrook::WindowSystem::ProgramPlacesWindows())                                         \
    GTEST_SKIP() << "under Wayland the compositor alone activates windows and gives the focus"
#define DAYBROOK_SKIP_WITHOUT_SEAT()                                                               \
    if (!::daybrook::WindowSystem::ProgramPlacesWindows())                                         \
    GTEST_SKIP() << "the Wayland clipboard needs a seat, which the headless Weston has not"

namespace daybrook::test {

// Answers every modal question from a script and remembers what was asked.
class ScriptedPrompter : public Prompter {
public:
    struct Question {
        QString text;
        QString caption;
        QString owner; // the object name of the window it was asked over; empty: none
    };

    std::deque<Answer> answers; // Ask answers in order; Cancel once they run out
    std::vector<Question> asked;

    QString chosenFile; // OpenFile's answer; empty: cancelled
    int chosenFilter = 0;
    QString fileTitle;
    QString fileFolder;
    QStringList fileFilters;

    // Runs inside RunDialog instead of the user; the dialog's result is returned.
    std::function<int(QDialog&)> dialogScript;

    Answer Ask(QWidget*, const QString& text, const QString& caption, Buttons, Icon) override;
    QString OpenFile(QWidget*, const QString& title, const QString& folder,
                     const QStringList& filters, int& filterIndex) override;
    int RunDialog(QDialog& dialog) override;
};

// Keeps the addresses and files handed to the desktop instead of opening them.
class RecordingShell : public ShellOpener {
public:
    QStringList opened;
    bool Open(const QString& addressOrPath) override;
};

// Keeps the sound files instead of playing them.
class RecordingSound : public SoundPlayer {
public:
    QStringList played;
    void Play(const QString& path) override { played << path; }
};

// The desktop's services as tests hand them to the program: scripted answers, recorded addresses
// and sounds, a tray that counts as present, and the real notifications (NotificationBus points
// them at a private bus).
class TestServices {
public:
    TestServices() = default;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    ScriptedPrompter prompter;
    RecordingShell shell;
    RecordingSound sound;
    DesktopNotification notifications;
    TrayAvailability tray{true};
    DesktopServices services{prompter, shell, sound, notifications, tray};
};

// The process-wide objects made and loaded through the owner in the order DaybrookApp follows:
// the settings and weather feeds, the database (made from the blank copy when missing, and
// opened), the special events, the reminders, the todo list and the themes. A step that fails
// fails the test. Without features and without a main window.
class TestObjects {
public:
    explicit TestObjects(DesktopServices& services);
    ~TestObjects();
    TestObjects(const TestObjects&) = delete;
    TestObjects& operator=(const TestObjects&) = delete;

    AppContext& Context() { return m_objects.Context(); }
    ProcessObjects& Objects() { return m_objects; }

private:
    ProcessObjects m_objects;
};

// A main window over the program's features, with the objects made and loaded as DaybrookApp
// makes them, without the single-copy check, the weather service and the placement; all deleted
// with it in the program's shutdown order.
class TestFrame {
public:
    explicit TestFrame(DesktopServices& services);
    ~TestFrame();
    TestFrame(const TestFrame&) = delete;
    TestFrame& operator=(const TestFrame&) = delete;

    MainWindow& operator*() { return *m_frame; }
    MainWindow* operator->() { return m_frame.get(); }
    AppContext& Context() { return m_objects.Context(); }
    // The frame's feature of type T; nullptr when it has none.
    template <class T>
    T* FeatureOf() const
    {
        for (const auto& feature : m_features) {
            if (auto* found = dynamic_cast<T*>(feature.get()))
                return found;
        }
        return nullptr;
    }

private:
    ProcessObjects m_objects;
    std::vector<std::unique_ptr<Feature>> m_features;
    std::unique_ptr<MainWindow> m_frame;
};

// A fresh program folder (with the blank database) and data folder for each test, and the test's
// services: scripted prompts, recorded shell opens and sounds, and a tray that counts as present.
class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    // The process-wide objects of TestObjects, made on the first call and deleted with the test.
    // Make the files they load (settings, database, events) before the first call.
    AppContext& Objects();
    // Changes the stored settings as an earlier run would have left them: the settings file is
    // read, changed and written. Before the objects or a program are made.
    void StoreSettings(const std::function<void(SettingsStore&)>& change);

    // Copies a file from the test data folder to path (made absolute under the sandbox when
    // relative).
    void CopyTestData(const std::string& from, const std::string& to);
    // Current conditions from the weather fixture, as the cache file a previous run left.
    void InstallCurrentConditions();
    // A name for the single-copy socket that no other test or running copy uses.
    static QString UniqueInstanceName();

    // What the program is handed as the desktop's services.
    DesktopServices& Services() { return m_services.services; }

    SandboxFolders m_sandbox;
    TestServices m_services;
    ScriptedPrompter& m_prompter = m_services.prompter;
    QStringList& m_opened = m_services.shell.opened; // addresses and files handed to the desktop
    QStringList& m_played = m_services.sound.played; // sounds the program played

private:
    std::unique_ptr<TestObjects> m_objects;
};

// Triggers the action called name (its objectName) among root's children, as its menu item,
// key, tray item or hot key does; a missing or disabled action fails the test and returns
// false. The tray's and the desklet's own actions (Open, Exit Daybrook, Hide and Lock Desklet)
// run once the current event is over: wait for what they do.
bool Trigger(const QObject& root, const char* name);

// German for the life of the object: the locale and the program's and Qt's translations, taken
// away again afterwards so later tests see the built-in English.
class InGerman {
public:
    InGerman();
    ~InGerman();
    InGerman(const InGerman&) = delete;
    InGerman& operator=(const InGerman&) = delete;
    // Whether the German translation was found and installed.
    bool Installed() const { return m_installed; }

private:
    bool m_installed;
};

} // namespace daybrook::test
