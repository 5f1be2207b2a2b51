// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "app/WindowPlacement.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/ViewId.h"

#include <QMainWindow>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;

namespace daybrook {

class AppView;
struct AppContext;
class CalendarViewBase;
class TrayIcon;
class Feature;
class ViewNavigation;

// The main window: the menu bar and its own commands, the status bar, and the navigation panel
// beside the pane of the four views (calendar, weather, reminders, todo). The views and most
// commands belong to the features (Feature.h), which see the window as a FeatureHost.
class MainWindow : public QMainWindow, public FeatureHost {
    Q_OBJECT

public:
    // The features and the context's objects stay alive longer than the window; each feature
    // is attached once the window is complete.
    MainWindow(AppContext& context, std::vector<Feature*> features, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window from [General] "Window"; hidden keeps it off screen (but remembers a
    // maximised state for the next show).
    void RestorePlacement(bool startHidden);
    // Stores [General] "Window" and "StatusBar".
    void SavePlacement();

    // The action named name (its objectName) of the window or of a feature, or nullptr.
    QAction* Action(const char* name) const override;
    AppContext& Context() const { return m_context; }

    QWidget* Window() override { return this; }
    void AddStatusPane(QWidget* pane) override;
    void ShowView(ViewId view) override;
    ViewId ShownView() const { return m_shownView; }
    AppView* View(ViewId view) const override { return m_views[ViewIndex(view)]; }
    CalendarViewBase* Calendar() const;
    ViewNavigation* Navigation() const { return m_navigation; }
    TrayIcon* Tray() const override { return m_tray; }

    // Tells the calendar, navigation, weather, reminders and todo views to take the theme.
    void ApplyToViews();
    // The message pane; an empty text shows the idle prompt.
    void SetStatusMessage(const QString& text) override;
    // Re-reads the weather texts of the location, update time and data age panes.
    void UpdatePanes();

public slots:
    // Brings the window back on screen and to the front, also from the tray or minimised.
    void ShowAndRaise() override;
    // Closes Daybrook for good, as "E&xit" does (placement and settings saved).
    void Exit();

signals:
    // The window closed for good; the program ends.
    void closedForGood();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's own commands: files, notes, help, the edit keys, panes and views.
    void CreateActions();
    void CreateMenus();
    void CreateStatusBar();
    void CreateClientArea();

    bool TrayHolds() const;
    void OnWeatherChanged();
    // Runs method ("copy", "cut", "paste", "undo") on the focused field.
    void ForwardEditCommand(const char* method);
    // The tray's "Open": hides a shown window, shows a hidden one.
    void ToggleShown();
    // The hot key: brings up a window that is hidden or behind others, else hides it.
    void ShowOrHide();
    void ToggleStatusBar();
    // F6 and Shift+F6: of the two panes, the one without the focus takes it.
    void SwitchPane();
    // Ctrl+P prints the month when the calendar is the view shown.
    void PrintShownView();

    AppContext& m_context;
    std::vector<Feature*> m_features;
    std::array<QLabel*, 3> m_panes{};
    TrayIcon* m_tray = nullptr; // the desktop feature's, when it is there
    QSplitter* m_splitter = nullptr;
    ViewNavigation* m_navigation = nullptr;
    QStackedWidget* m_viewPane = nullptr;
    std::array<AppView*, kViewCount> m_views{};
    ViewId m_shownView = ViewId::Calendar;
    bool m_exiting = false;
};

} // namespace daybrook
