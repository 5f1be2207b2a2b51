#pragma once

#include "app/WindowPlacement.h"

#include <QMainWindow>
#include <array>
#include <map>

class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;

namespace daybrook {

class AppView;
class CalendarViewBase;
class CTrayIcon;
class ViewNavigation;

// The main window: menu and accelerators, the status bar, the tray icon, and the navigation
// panel beside the pane of the four views (calendar, weather, reminders, todo).
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    enum View { kCalendarView = 0, kWeatherView = 1, kRemindersView = 2, kTodoView = 3 };

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window from [General] "Window"; hidden keeps it off screen (but remembers a
    // maximised state for the next show).
    void RestorePlacement(bool startHidden);
    // Stores [General] "Window" and "StatusBar".
    void SavePlacement();

    // Runs a command exactly as its menu item, accelerator, tray item or hot key does.
    void RunCommand(int command);
    QAction* Action(int command) const;

    // Shows view n (0..3) in the right pane.
    void ShowView(int view);
    int ShownView() const { return m_shownView; }
    AppView* ViewAt(int view) const { return m_views[view]; }
    CalendarViewBase* Calendar() const;
    ViewNavigation* Navigation() const { return m_navigation; }
    CTrayIcon* TrayIcon() const { return m_tray; }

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
    void SetLocation();
    void DeleteNotes(bool allNotes);
    void OnWeatherArrived(qintptr wParam);
    void OnSevereAlert();
    void OnDataChanged();
    void OnTodoChanged(int message, qintptr wParam);
    void ForwardEditCommand(int command);

    std::map<int, QAction*> m_actions;
    QLabel* m_messagePane = nullptr;
    std::array<QLabel*, 3> m_panes{};
    CTrayIcon* m_tray = nullptr;
    QSplitter* m_splitter = nullptr;
    ViewNavigation* m_navigation = nullptr;
    QStackedWidget* m_viewPane = nullptr;
    std::array<AppView*, 4> m_views{};
    int m_shownView = kCalendarView;
    bool m_exiting = false;
};

} // namespace daybrook
