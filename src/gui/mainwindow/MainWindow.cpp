// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/mainwindow/MainWindow.h"

#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "gui/dialogs/LogDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/AppView.h"
#include "gui/frame/Feature.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/TextUndoKeys.h"
#include "gui/platform/TrayIcon.h"
#include "gui/platform/WallClock.h"
#include "gui/theme/AppIcon.h"
#include "platform/Text.h"
#include "themes/Theme.h"
#include "themes/ThemeViews.h"
#include "weather/ConditionsTexts.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherUpdater.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTimer>

namespace daybrook {

// The status bar and actions come first, then each feature adds its own actions. Menus follow,
// since they look actions up by name, then the views, then the theme callbacks. Features attach
// last, once the window is complete.
MainWindow::MainWindow(AppContext& context, std::vector<Feature*> features, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_features(std::move(features))
{
    setObjectName(QStringLiteral("mainFrame"));
    // The window takes the application's icon, which the start sets (decoding its eight sizes
    // is among the work that waits for the first paint).
    CreateStatusBar();
    CreateActions();
    for (Feature* feature : m_features) {
        feature->CreateActions(*this);
        // The first feature that offers a tray becomes the window's tray; any later one is
        // ignored.
        if (!m_tray)
            m_tray = feature->Tray();
    }
    // The global hot keys are registered by the desktop integration when it is present.
    setWindowTitle(QStringLiteral("Daybrook"));
    // Must follow every CreateActions: a menu item whose action does not exist yet is left out.
    CreateMenus();
    CreateClientArea();
    resize(900, 640);

    // The views take each new theme through the call list.
    ThemeViews& themeViews = m_context.themeViews;
    // Registers a callback that applies the theme to the view with that ViewId; the navigation
    // panel is registered separately because it is not one of the four views.
    const auto attach = [&](ThemeView themeView, ViewId view) {
        themeViews.Attach(themeView, [this, view](const Theme&) { View(view)->ApplyTheme(); });
    };
    attach(ThemeView::Calendar, ViewId::Calendar);
    themeViews.Attach(ThemeView::Navigation, [this](const Theme&) { m_navigation->ApplyTheme(); });
    attach(ThemeView::Weather, ViewId::Weather);
    attach(ThemeView::Reminders, ViewId::Reminders);
    attach(ThemeView::Todo, ViewId::Todo);
    // Applies the current theme once now, through the callbacks just registered.
    ApplyToViews();
    for (Feature* feature : m_features)
        feature->Attach(*this);
    // Alt+Backspace undoes in every text field of the program, dialogs and desklet included.
    qApp->installEventFilter(new TextUndoKeys(this));
}

MainWindow::~MainWindow()
{
    // Features detach first, so nothing they run talks to the window while it is torn down; then
    // the theme callbacks, which capture this, are removed.
    for (Feature* feature : m_features)
        feature->Detach();
    for (ThemeView view : {ThemeView::Calendar, ThemeView::Navigation, ThemeView::Weather,
                           ThemeView::Reminders, ThemeView::Todo})
        m_context.themeViews.Detach(view);
}

// --- creation --------------------------------------------------------------------------------

void MainWindow::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    // Sample texts that fix each pane's minimum width (text width plus 8 pixels), so a pane does
    // not grow and shrink with its contents.
    const std::array<const char*, 3> sizing = {"(Weather Location xxxxxxxxxxxxxxxx)",
                                               "(UpdateTime  xxxxxxxxxxx)", "XXh XXm"};
    const std::array<const char*, 3> names = {"locationPane", "updateTimePane", "dataAgePane"};
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QString::fromLatin1(names[index]));
        pane->setMinimumWidth(
            pane->fontMetrics().horizontalAdvance(QString::fromLatin1(sizing[index])) + 8);
        pane->setAlignment(Qt::AlignCenter);
        pane->setTextFormat(Qt::PlainText);
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(pane);
        m_panes[index] = pane;
    }
    // An empty text shows "Ready".
    SetStatusMessage({});
    // The kStatusBar setting decides whether the bar shows at start.
    if (!m_context.settings.Get(setting::kStatusBar))
        bar->hide();

    // The panes change with the weather (OnWeatherChanged) and the data's age with the minute.
    connect(&m_context.wallClock, &WallClock::minuteChanged, this, &MainWindow::UpdatePanes);
}

void MainWindow::CreateActions()
{
    // Connects directly and adds the action to the window, so its keys work even without a menu
    // item.
    const auto make = [this](const char* name, const QString& text, const QString& prompt,
                             const QList<QKeySequence>& keys, auto slot) {
        QAction* action = NamedAction(this, name, text, prompt, keys);
        connect(action, &QAction::triggered, this, slot);
        // Also the ones without a menu item answer their keys.
        addAction(action);
        return action;
    };
    // Queued: the tray's and the desklet's menus are still handling the click that asked, and
    // the window they belong to may be hidden or closed.
    const auto later = [this](const char* name, const QString& text, auto slot) {
        // These actions are not added to the window, so they have no keys; their slot runs through
        // the queue.
        QAction* action = NamedAction(this, name, text);
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
        return action;
    };

    // Both exit actions end in Exit; only the queued one is meant for the tray and desklet menus.
    make("exit", tr("E&xit"), {}, {}, &MainWindow::Exit);
    later("exitDaybrook", tr("E&xit Daybrook"), &MainWindow::Exit);
    later("trayOpen", tr("Open"), &MainWindow::ToggleShown);
    // The hot key's press is over by the time its action is triggered.
    make("showHideWindow", QString(), {}, {}, &MainWindow::ShowOrHide);
    // The check mark starts from the setting, and ToggleStatusBar keeps it in step with the bar.
    QAction* statusBarAction =
        make("toggleStatusBar", tr("&Status Bar"), {}, {}, &MainWindow::ToggleStatusBar);
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(m_context.settings.Get(setting::kStatusBar));

    // Ctrl+F11 opens the log in a modal dialog run through the prompter.
    make("log", QString(), {}, {QKeySequence(QStringLiteral("Ctrl+F11"))}, [this] {
        LogDialog dialog(m_context.log, this);
        m_context.services.prompter.RunDialog(dialog);
    });

    // The edit keys belong to the focused text field; the actions only pass them on.
    const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
    // Each entry names a slot (copy, cut, paste, undo) to call on the focused widget, with the
    // keys that ask for it.
    const struct {
        const char* name;
        const char* method;
        QList<QKeySequence> keys;
    } edits[] = {
        {"editCopy", "copy", {key("Ctrl+C"), key("Ctrl+Ins")}},
        {"editCut", "cut", {key("Ctrl+X"), key("Shift+Del")}},
        {"editPaste", "paste", {key("Ctrl+V"), key("Shift+Ins")}},
        {"editUndo", "undo", {key("Alt+Backspace")}},
    };
    for (const auto& edit : edits) {
        // With Qt::WidgetShortcut the keys fire only while the main window itself has focus; a
        // focused text field receives them directly.
        make(edit.name, QString(), {}, edit.keys, [this, method = edit.method] {
            ForwardEditCommand(method);
        })->setShortcutContext(Qt::WidgetShortcut);
    }
    // Ctrl+P; PrintShownView acts only on the calendar.
    make("filePrint", QString(), {}, {key("Ctrl+P")}, &MainWindow::PrintShownView);
    // F6 and Shift+F6 both call SwitchPane: with two panes the direction makes no difference.
    make("nextPane", QString(), {}, {key("F6")}, &MainWindow::SwitchPane);
    make("prevPane", QString(), {}, {key("Shift+F6")}, &MainWindow::SwitchPane);

    const struct {
        const char* name;
        ViewId view;
    } views[] = {{"viewCalendar", ViewId::Calendar},
                 {"viewWeather", ViewId::Weather},
                 {"viewReminders", ViewId::Reminders},
                 {"viewTodo", ViewId::Todo}};
    // Each action captures its own ViewId.
    for (const auto& view : views)
        make(view.name, QString(), {}, {}, [this, id = view.view] { ShowView(id); });
}

void MainWindow::CreateMenus()
{
    // Item names of the actions; nullptr draws a separator. An item whose feature is not
    // there is left out.
    struct Menu {
        const char* title;
        std::vector<const char*> items;
    };
    // QT_TR_NOOP only marks the titles for translation; tr translates them when the menus are
    // built.
    const Menu menus[] = {
        {QT_TR_NOOP("&File"),
         {"loadTheme", nullptr, "importIcs", "exportIcs", nullptr, "subscribeCalendar",
          "refreshSubscriptions", "manageSubscriptions", nullptr, "syncNow", nullptr,
          "restoreBackup", nullptr, "exit"}},
        {QT_TR_NOOP("&Edit"), {"undo", "redo"}},
        {QT_TR_NOOP("&View"), {"toggleStatusBar"}},
        {QT_TR_NOOP("&Weather"), {"setLocation", "updateWeather"}},
        {QT_TR_NOOP("&Notes"), {"find", nullptr, "deleteOldNotes", "deleteAllNotes"}},
        {QT_TR_NOOP("&Reminders"), {"quickReminder", "newFromText"}},
        {QT_TR_NOOP("&Tools"), {"options", "editEvents", nullptr, "showDesklet"}},
        {QT_TR_NOOP("&Help"),
         {"help", nullptr, "webHome", "webForum", "webFaq", "webContact", "webUpdates", "webThemes",
          nullptr, "about"}},
    };
    for (const Menu& entry : menus) {
        QMenu* menu = menuBar()->addMenu(tr(entry.title));
        for (const char* name : entry.items) {
            // nullptr adds a separator; a name with no action is skipped.
            if (!name)
                menu->addSeparator();
            else if (QAction* action = Action(name))
                menu->addAction(action);
        }
    }
}

void MainWindow::CreateClientArea()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    // The navigation panel is the first child and the view pane the second; the stretch factors
    // below give all extra width to the views.
    m_navigation = new ViewNavigation(m_context, m_splitter);
    m_viewPane = new QStackedWidget(m_splitter);
    m_viewPane->setObjectName(QStringLiteral("viewPane"));
    for (Feature* feature : m_features) {
        // Each feature that has a view fills the slot of its ViewId; a second feature with the
        // same ViewId would replace the first.
        if (const std::optional<ViewId> view = feature->View())
            m_views[ViewIndex(*view)] = feature->CreateView(m_viewPane);
    }
    for (AppView* view : m_views) {
        // In debug builds an empty slot stops here; otherwise a null widget would reach addWidget.
        Q_ASSERT(view); // every view has a feature that makes it
        m_viewPane->addWidget(view);
    }
    // The calendar is the page shown first.
    m_viewPane->setCurrentIndex(ViewIndex(ViewId::Calendar));
    m_splitter->addWidget(m_navigation);
    m_splitter->addWidget(m_viewPane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // Starting widths: the navigation panel's own initial width and 770 pixels for the views.
    m_splitter->setSizes({ViewNavigation::kInitialWidth, 770});
    setCentralWidget(m_splitter);

    m_navigation->SetCalendar(Calendar());
    connect(m_navigation, &ViewNavigation::viewRequested, this, &MainWindow::ShowView);
    // After the click, as the button's command always ran.
    connect(
        m_navigation, &ViewNavigation::updateWeatherRequested, this,
        [this] {
            // If no feature supplies updateWeather, the request does nothing.
            if (QAction* update = Action("updateWeather"))
                update->trigger();
        },
        Qt::QueuedConnection);
    // Only changes that are not alerts update the panes and the navigation conditions.
    connect(&m_context.storeSignals, &StoreSignals::weatherChanged, this,
            [this](WeatherChange::Kind kind) {
                // An alert's news comes with the conditions that carry it.
                if (kind != WeatherChange::Kind::Alert)
                    OnWeatherChanged();
            });
    UpdatePanes();
}

CalendarViewBase* MainWindow::Calendar() const
{
    return static_cast<CalendarViewBase*>(View(ViewId::Calendar));
}

QAction* MainWindow::Action(const char* name) const
{
    return FindAction(*this, QString::fromLatin1(name));
}

// --- placement -------------------------------------------------------------------------------

void MainWindow::RestorePlacement(bool startHidden)
{
    // With missing or unreadable placement text, the window keeps the 900 by 640 size from the
    // constructor and is just shown, or left hidden.
    const std::string stored = m_context.settings.Get(setting::kWindow);
    const std::optional<WindowPlacement> placement = ParseWindowPlacement(stored);
    if (!placement) {
        if (!startHidden)
            show();
        return;
    }
    // The stored rectangle is rebuilt from its left and top corner and its size.
    QRect normal(placement->left, placement->top, placement->Width(), placement->Height());
    // A rectangle left on a screen that is gone comes back on the primary one.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(normal);
    if (!onScreen && QGuiApplication::primaryScreen())
        normal.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    setGeometry(normal);
    // Maximising after setGeometry means a later restore goes back to the stored normal rectangle.
    if (placement->showState == show::kMaximized)
        setWindowState(Qt::WindowMaximized);
    if (!startHidden)
        show();
    repaint();
}

void MainWindow::SavePlacement()
{
    WindowPlacement placement;
    // When maximised, minimised or full screen, geometry() is that state's; normalGeometry() is
    // the restore rectangle, used whenever it is valid.
    const QRect normal =
        (isMaximized() || isMinimized() || isFullScreen()) && normalGeometry().isValid()
            ? normalGeometry()
            : geometry();
    placement.left = normal.left();
    placement.top = normal.top();
    // Right and bottom are left plus width and top plus height: left 100 and width 800 give right
    // 900.
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    const Qt::WindowStates state = windowState();
    // Minimised wins over maximised when both bits are set.
    placement.showState = state & Qt::WindowMinimized   ? show::kMinimized
                          : state & Qt::WindowMaximized ? show::kMaximized
                                                        : show::kNormal;
    const bool restoresMaximized = (state & Qt::WindowMaximized) != 0;
    m_context.settings.Set(setting::kWindow, WindowPlacementText(placement, restoresMaximized));
    // isVisibleTo(this) records the bar's own state even while the window is hidden.
    m_context.settings.Set(setting::kStatusBar, statusBar()->isVisibleTo(this));
}

// --- showing and closing ---------------------------------------------------------------------

bool MainWindow::TrayHolds() const
{
    // Hiding a window is only safe while its tray icon is there to bring it back.
    return m_context.settings.Get(setting::kTrayEnabled) && m_tray && m_tray->IsShown();
}

void MainWindow::ShowAndRaise()
{
    // Clears only the minimised bit, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::Exit()
{
    m_exiting = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close button only hides the window when Exit did not ask, the tray can bring the window
    // back, and kCloseToTray is set; ignoring the event keeps the window alive.
    if (!m_exiting && TrayHolds() && m_context.settings.Get(setting::kCloseToTray)) {
        hide();
        event->ignore();
        return;
    }
    // Reset, so a close that gets cancelled later is not treated as an exit.
    m_exiting = false;
    // Saved before closedForGood, since the program ends after that signal.
    SavePlacement();
    event->accept();
    emit closedForGood();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayHolds() &&
        m_context.settings.Get(setting::kMinToTray)) {
        // Hidden through a zero timer, after the state change has been handled.
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

// --- status bar ------------------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // Status tips, such as those shown while hovering over menu items, go to the message pane;
        // an empty tip brings back "Ready".
        SetStatusMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::AddStatusPane(QWidget* pane)
{
    statusBar()->addPermanentWidget(pane);
}

void MainWindow::SetStatusMessage(const QString& text)
{
    statusBar()->showMessage(text.isEmpty() ? tr("Ready") : text);
}

void MainWindow::UpdatePanes()
{
    // The three panes show the location name, the last update time and the data's age.
    const ConditionsTexts conditions = ReadConditionsTexts(m_context.weather.Current());
    const std::array<std::string, 3> texts = {conditions.locationName, conditions.lastUpdate,
                                              WeatherUpdater::DataAgeText(conditions.ageMinutes)};
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        QLabel* pane = m_panes[index];
        // A long place name is elided at the pane's own width (full text in the tool tip)
        // rather than widening the status bar and with it the window.
        const QString full = QString::fromStdString(texts[index]);
        const QString text = pane->fontMetrics().elidedText(
            full, Qt::ElideRight, pane->minimumWidth() - 2 * pane->frameWidth() - 4);
        // The minute tick calls this even when nothing has changed; the label is set only when the
        // text differs.
        if (pane->text() != text)
            pane->setText(text);
        // A tool tip is set only when the text was elided.
        pane->setToolTip(text == full ? QString() : full);
    }
}

// --- views -----------------------------------------------------------------------------------

void MainWindow::ShowView(ViewId view)
{
    // Asking for the view already shown does nothing.
    if (view == m_shownView)
        return;
    AppView* previous = View(m_shownView);
    AppView* next = View(view);
    m_viewPane->setCurrentWidget(next);
    // The calendar needs no activation calls; the other three views do.
    if (m_shownView != ViewId::Calendar)
        previous->OnActivateView(false);
    if (view != ViewId::Calendar)
        next->OnActivateView(true);
    m_shownView = view;
    // The navigation panel's selection follows the shown view.
    m_navigation->SetSelectedView(view);
}

void MainWindow::ApplyToViews()
{
    m_context.themeViews.ApplyToViews(m_context.theme);
}

// --- weather ---------------------------------------------------------------------------------

void MainWindow::OnWeatherChanged()
{
    m_navigation->RefreshConditions();
    UpdatePanes();
}

// --- commands --------------------------------------------------------------------------------

void MainWindow::ToggleShown()
{
    // Any visible window hides, whether it is active or not.
    if (isVisible())
        hide();
    else
        ShowAndRaise();
}

void MainWindow::ShowOrHide()
{
    // The hot key hides the window only when it is visible and active; a window that is visible
    // but in the background is brought forward instead.
    if (isVisible() && isActiveWindow())
        hide();
    else
        ShowAndRaise();
}

void MainWindow::ToggleStatusBar()
{
    // Flips the bar and sets the check mark from the result, so the two cannot drift apart.
    statusBar()->setVisible(!statusBar()->isVisibleTo(this));
    Action("toggleStatusBar")->setChecked(statusBar()->isVisibleTo(this));
}

void MainWindow::SwitchPane()
{
    // Two panes: either key moves the focus to the other one.
    if (m_navigation->isAncestorOf(focusWidget()) || focusWidget() == m_navigation)
        View(m_shownView)->setFocus(Qt::TabFocusReason);
    else
        m_navigation->setFocus(Qt::TabFocusReason);
}

void MainWindow::PrintShownView()
{
    // Only the calendar prints; in other views the key does nothing.
    if (m_shownView != ViewId::Calendar)
        return;
    // After the key's event: the print dialog runs its own loop.
    QMetaObject::invokeMethod(
        Calendar(), [calendar = Calendar()] { calendar->PrintMonth(); }, Qt::QueuedConnection);
}

void MainWindow::ForwardEditCommand(const char* method)
{
    // The focused widget may be in any window, a dialog included. Calling the slot by name makes
    // invokeMethod return false, doing nothing, when the widget has no such slot.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QMetaObject::invokeMethod(target, method);
}

} // namespace daybrook
