#pragma once

#include "app/WindowPlacement.h"
#include "gui/mainwindow/ViewId.h"

#include <QMainWindow>
#include <array>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;

namespace daybrook {

class AppView;
class CalendarViewBase;
class TrayIcon;
class Feature;
class ViewNavigation;

// The main window: menu and accelerators, the status bar, the tray icon, and the navigation
// panel beside the pane of the four views (calendar, weather, reminders, todo). The views,
// most commands and a share of the window messages belong to the features (Feature.h).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The features stay alive longer than the window; each is attached once it is complete.
    explicit MainWindow(std::vector<Feature*> features, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window from [General] "Window"; hidden keeps it off screen (but remembers a
    // maximised state for the next show).
    void RestorePlacement(bool startHidden);
    // Stores [General] "Window" and "StatusBar".
    void SavePlacement();

    // Runs a command exactly as its menu item, accelerator, tray item or hot key does.
    void RunCommand(int command);
    QAction* Action(int command) const;

    void ShowView(ViewId view);
    ViewId ShownView() const { return m_shownView; }
    AppView* View(ViewId view) const { return m_views[ViewIndex(view)]; }
    CalendarViewBase* Calendar() const;
    ViewNavigation* Navigation() const { return m_navigation; }
    TrayIcon* TrayIcon() const { return m_tray; }

    // Tells the calendar, navigation, weather, reminders and todo views to take the theme.
    void ApplyToViews();
    // The message pane; an empty text shows the idle prompt.
    void SetStatusMessage(const QString& text);
    // Re-reads the weather texts of panes 105, 106 and 107.
    void UpdatePanes();

public slots:
    // Brings the window back on screen and to the front, also from the tray or minimised.
    void ShowAndRaise();
    // Closes Daybrook for good, as "E&xit" does (placement and settings saved).
    void Exit();

signals:
    // The window closed for good; the program ends.
    void closedForGood();

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateMenus();
    void CreateStatusBar();
    void CreateTray();
    void CreateClientArea();
    QAction* MakeAction(int command, const QString& text);

    bool TrayHolds() const;
    void OpenTheme();
    void DeleteNotes(bool allNotes);
    void OnWeatherArrived();
    void ForwardEditCommand(int command);
    // The feature that claimed command, or nullptr.
    Feature* CommandOwner(int command) const;

    std::vector<Feature*> m_features;
    std::map<int, Feature*> m_commandOwners;
    std::map<int, std::vector<Feature*>> m_messageTakers;
    std::map<int, QAction*> m_actions;
    QLabel* m_messagePane = nullptr;
    std::array<QLabel*, 3> m_panes{};
    TrayIcon* m_tray = nullptr;
    QSplitter* m_splitter = nullptr;
    ViewNavigation* m_navigation = nullptr;
    QStackedWidget* m_viewPane = nullptr;
    std::array<AppView*, kViewCount> m_views{};
    ViewId m_shownView = ViewId::Calendar;
    bool m_exiting = false;
};

} // namespace daybrook
