#include "gui/mainwindow/MainWindow.h"

#include "app/MainMenu.h"
#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/LogDialog.h"
#include "gui/mainwindow/AppContext.h"
#include "gui/mainwindow/AppView.h"
#include "gui/mainwindow/Feature.h"
#include "gui/mainwindow/StoreSignals.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpen.h"
#include "gui/platform/WallClock.h"
#include "gui/theme/AppIcon.h"
#include "notes/NoteCache.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "themes/ThemeViews.h"
#include "weather/ConditionsTexts.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherUpdater.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace daybrook {

namespace {
QString ShortcutOf(const char* menuText)
{
    const QString text = QString::fromLatin1(menuText);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab + 1);
}
} // namespace

MainWindow::MainWindow(AppContext& context, std::vector<Feature*> features, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_features(std::move(features))
{
    for (Feature* feature : m_features) {
        for (int command : feature->Commands())
            m_commandOwners.emplace(command, feature);
    }
    setObjectName(QStringLiteral("mainFrame"));
    // The window takes the application's icon, which the start sets (decoding its eight sizes
    // is among the work that waits for the first paint).
    CreateStatusBar();
    CreateTray();
    // The global hot keys are registered by the desktop integration when it is present.
    setWindowTitle(QStringLiteral("Daybrook"));
    CreateMenus();
    CreateClientArea();
    resize(900, 640);

    // The views take each new theme through the call list.
    ThemeViews& themeViews = m_context.themeViews;
    const auto attach = [&](ThemeView themeView, ViewId view) {
        themeViews.Attach(themeView, [this, view](const Theme&) { View(view)->ApplyTheme(); });
    };
    attach(ThemeView::Calendar, ViewId::Calendar);
    themeViews.Attach(ThemeView::Navigation, [this](const Theme&) { m_navigation->ApplyTheme(); });
    attach(ThemeView::Weather, ViewId::Weather);
    attach(ThemeView::Reminders, ViewId::Reminders);
    attach(ThemeView::Todo, ViewId::Todo);
    ApplyToViews();
    for (Feature* feature : m_features)
        feature->Attach(*this);
    // Alt+Backspace undoes in every text field of the program, dialogs and desklet included.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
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
    SetStatusMessage({});
    if (!m_context.settings.Get(setting::kStatusBar))
        bar->hide();

    // The panes change with the weather (OnWeatherChanged) and the data's age with the minute.
    connect(&m_context.wallClock, &WallClock::minuteChanged, this, &MainWindow::UpdatePanes);
}

void MainWindow::CreateTray()
{
    m_tray = new TrayIcon(*this, QString(), TrayPicture());
    m_tray->SetDefaultMenuItem(cmd::kTrayOpen);
    if (m_context.settings.Get(setting::kTrayEnabled))
        m_tray->Show();
    else
        m_tray->Hide();
}

QAction* MainWindow::MakeAction(int command, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setData(command);
    const std::string english = CommandPrompt(command);
    const QString prompt =
        english.empty() ? QString() : QCoreApplication::translate(i18n::kMainMenu, english.c_str());
    if (!prompt.isEmpty())
        action->setStatusTip(prompt);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    m_actions[command] = action;
    return action;
}

void MainWindow::CreateMenus()
{
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : MainMenuEntries()) {
        // The shortcut stays the English key text: only the label before the tab is translated.
        const QString text = QCoreApplication::translate(i18n::kMainMenu, entry.text);
        if (entry.command == MenuEntry::kMenuTitle) {
            menu = menuBar()->addMenu(text);
            continue;
        }
        if (entry.command == MenuEntry::kSeparator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = MakeAction(entry.command, text.section(QLatin1Char('\t'), 0, 0));
        const QString shortcut = ShortcutOf(entry.text);
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        menu->addAction(action);
    }
    // Accelerators without a menu item, and second keys of the ones that have one.
    for (const AcceleratorEntry& entry : MainAccelerators()) {
        QAction* action = Action(entry.command);
        if (!action) {
            action = MakeAction(entry.command, QString());
            addAction(action);
        }
        const QKeySequence key(QString::fromLatin1(entry.keys));
        if (!action->shortcuts().contains(key))
            action->setShortcuts(action->shortcuts() << key);
    }
    // The edit keys belong to the focused text field; the actions only pass them on.
    for (int command : {cmd::kEditCopy, cmd::kEditCut, cmd::kEditPaste, cmd::kEditUndo})
        Action(command)->setShortcutContext(Qt::WidgetShortcut);

    QAction* statusBarAction = Action(cmd::kToggleStatusBar);
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(statusBar()->isVisibleTo(this) ||
                                m_context.settings.Get(setting::kStatusBar));
    Action(cmd::kShowDesklet)->setCheckable(true);

    // Commands that belong to a feature stay greyed until one claims them.
    for (int command : {cmd::kSetLocation, cmd::kQuickReminder, cmd::kOptions, cmd::kEditEvents,
                        cmd::kShowDesklet}) {
        Action(command)->setEnabled(CommandOwner(command) != nullptr);
    }
}

Feature* MainWindow::CommandOwner(int command) const
{
    const auto found = m_commandOwners.find(command);
    return found == m_commandOwners.end() ? nullptr : found->second;
}

void MainWindow::CreateClientArea()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    m_navigation = new ViewNavigation(m_context, m_splitter);
    m_viewPane = new QStackedWidget(m_splitter);
    m_viewPane->setObjectName(QStringLiteral("viewPane"));
    for (Feature* feature : m_features) {
        if (const std::optional<ViewId> view = feature->View())
            m_views[ViewIndex(*view)] = feature->CreateView(m_viewPane);
    }
    for (AppView* view : m_views) {
        Q_ASSERT(view); // every view has a feature that makes it
        m_viewPane->addWidget(view);
    }
    m_viewPane->setCurrentIndex(ViewIndex(ViewId::Calendar));
    m_splitter->addWidget(m_navigation);
    m_splitter->addWidget(m_viewPane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({ViewNavigation::kInitialWidth, 770});
    setCentralWidget(m_splitter);

    m_navigation->SetCalendar(Calendar());
    connect(m_navigation, &ViewNavigation::viewRequested, this, &MainWindow::ShowView);
    // After the click, as the button's command always ran.
    connect(
        m_navigation, &ViewNavigation::updateWeatherRequested, this,
        [this] { RunCommand(cmd::kNavUpdateWeather); }, Qt::QueuedConnection);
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

QAction* MainWindow::Action(int command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

// --- placement -------------------------------------------------------------------------------

void MainWindow::RestorePlacement(bool startHidden)
{
    const std::string stored = m_context.settings.Get(setting::kWindow);
    const std::optional<WindowPlacement> placement = ParseWindowPlacement(stored);
    if (!placement) {
        if (!startHidden)
            show();
        return;
    }
    QRect normal(placement->left, placement->top, placement->Width(), placement->Height());
    // A rectangle left on a screen that is gone comes back on the primary one.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(normal);
    if (!onScreen && QGuiApplication::primaryScreen())
        normal.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    setGeometry(normal);
    if (placement->showState == show::kMaximized)
        setWindowState(Qt::WindowMaximized);
    if (!startHidden)
        show();
    repaint();
}

void MainWindow::SavePlacement()
{
    WindowPlacement placement;
    const QRect normal =
        (isMaximized() || isMinimized() || isFullScreen()) && normalGeometry().isValid()
            ? normalGeometry()
            : geometry();
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    const Qt::WindowStates state = windowState();
    placement.showState = state & Qt::WindowMinimized   ? show::kMinimized
                          : state & Qt::WindowMaximized ? show::kMaximized
                                                        : show::kNormal;
    const bool restoresMaximized = (state & Qt::WindowMaximized) != 0;
    m_context.settings.Set(setting::kWindow, WindowPlacementText(placement, restoresMaximized));
    m_context.settings.Set(setting::kStatusBar, statusBar()->isVisibleTo(this));
}

// --- showing and closing ---------------------------------------------------------------------

bool MainWindow::TrayHolds() const
{
    // Hiding a window is only safe while its tray icon is there to bring it back.
    return m_context.settings.Get(setting::kTrayEnabled) && m_tray->IsShown();
}

void MainWindow::ShowAndRaise()
{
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
    if (!m_exiting && TrayHolds() && m_context.settings.Get(setting::kCloseToTray)) {
        hide();
        event->ignore();
        return;
    }
    m_exiting = false;
    SavePlacement();
    event->accept();
    emit closedForGood();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayHolds() &&
        m_context.settings.Get(setting::kMinToTray)) {
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

// --- status bar ------------------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        SetStatusMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::SetStatusMessage(const QString& text)
{
    statusBar()->showMessage(
        text.isEmpty() ? QCoreApplication::translate(i18n::kMainMenu, IdlePrompt()) : text);
}

void MainWindow::UpdatePanes()
{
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
        if (pane->text() != text)
            pane->setText(text);
        pane->setToolTip(text == full ? QString() : full);
    }
}

// --- views -----------------------------------------------------------------------------------

void MainWindow::ShowView(ViewId view)
{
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

void MainWindow::RunCommand(int command)
{
    switch (command) {
    case cmd::kLoadTheme:
        OpenTheme();
        break;
    case cmd::kExit:
        Exit();
        break;
    case cmd::kToggleStatusBar:
        statusBar()->setVisible(!statusBar()->isVisibleTo(this));
        Action(cmd::kToggleStatusBar)->setChecked(statusBar()->isVisibleTo(this));
        break;
    case cmd::kDeleteOldNotes:
        DeleteNotes(false);
        break;
    case cmd::kDeleteAllNotes:
        DeleteNotes(true);
        break;
    case cmd::kHelp:
        ShellOpen(QString::fromStdString(ProgramFolder()) + QStringLiteral("/help/index.html"));
        break;
    case cmd::kWebHome:
    case cmd::kWebForum:
    case cmd::kWebFaq:
    case cmd::kWebContact:
    case cmd::kWebThemes:
    case cmd::kWebUpdates:
        OpenWebPage(command);
        break;
    case cmd::kLog: {
        LogDialog dialog(m_context.log, this);
        Prompts().RunDialog(dialog);
        break;
    }
    case cmd::kAbout: {
        AboutDialog dialog(this);
        Prompts().RunDialog(dialog);
        break;
    }
    case cmd::kTrayOpen:
        if (isVisible())
            hide();
        else
            ShowAndRaise();
        break;
    case cmd::kShowHideWindow:
        if (isVisible() && !isActiveWindow())
            ShowAndRaise();
        else if (isVisible())
            hide();
        else
            ShowAndRaise();
        break;
    case cmd::kNavCalendar:
        ShowView(ViewId::Calendar);
        break;
    case cmd::kNavWeather:
        ShowView(ViewId::Weather);
        break;
    case cmd::kNavReminders:
        ShowView(ViewId::Reminders);
        break;
    case cmd::kNavTodo:
        ShowView(ViewId::Todo);
        break;
    case cmd::kEditCopy:
    case cmd::kEditCut:
    case cmd::kEditPaste:
    case cmd::kEditUndo:
        ForwardEditCommand(command);
        break;
    case cmd::kNextPane:
    case cmd::kPrevPane:
        // Two panes: either key moves the focus to the other one.
        if (m_navigation->isAncestorOf(focusWidget()) || focusWidget() == m_navigation)
            View(m_shownView)->setFocus(Qt::TabFocusReason);
        else
            m_navigation->setFocus(Qt::TabFocusReason);
        break;
    case cmd::kFilePrint:
        PrintShownView();
        break;
    default:
        if (Feature* owner = CommandOwner(command))
            owner->RunCommand(command);
        break;
    }
}

void MainWindow::OpenWebPage(int command)
{
    const std::string site(TrimWhiteSpace(m_context.settings.Get(setting::kWebSite)));
    if (!site.empty()) {
        ShellOpen(QString::fromStdString(WebPageAddress(command, site)));
        return;
    }
    // Without a site of the user's the shipped guide answers: it has a section for each page.
    QUrl guide = QUrl::fromLocalFile(QString::fromStdString(ProgramFolder()) +
                                     QStringLiteral("/help/index.html"));
    guide.setFragment(QString::fromStdString(HelpSectionOf(command)));
    ShellOpen(guide.toString());
    if (command == cmd::kWebThemes) {
        // Where the guide says to put the themes one makes or gets.
        const QString themes = QString::fromStdString(UserThemesFolder());
        QDir().mkpath(themes);
        ShellOpen(themes);
    }
}

void MainWindow::PrintShownView()
{
    if (m_shownView != ViewId::Calendar)
        return;
    // After the key's event: the print dialog runs its own loop.
    QMetaObject::invokeMethod(
        Calendar(), [calendar = Calendar()] { calendar->PrintMonth(); }, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The text fields know Ctrl+Z themselves but take Alt+Backspace for a Backspace.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::AltModifier &&
            IsEditableText(watched)) {
            QMetaObject::invokeMethod(watched, "undo");
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::IsEditableText(const QObject* object)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(object))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(object))
        return !rich->isReadOnly();
    return false;
}

void MainWindow::ForwardEditCommand(int command)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    const char* method = command == cmd::kEditCopy    ? "copy"
                         : command == cmd::kEditCut   ? "cut"
                         : command == cmd::kEditPaste ? "paste"
                                                      : "undo";
    QMetaObject::invokeMethod(target, method);
}

void MainWindow::OpenTheme()
{
    const QString folder = QString::fromStdString(ProgramFolder()) + QStringLiteral("/Themes/");
    const QStringList filters = {tr("Themes and Packs (*.wct; *.wtp)"), tr("Theme Packs (*.wtp)"),
                                 tr("Themes (*.wct)")};
    int filter = 0;
    const QString chosen = Prompts().OpenFile(this, tr("Open Theme"), folder, filters, filter);
    if (chosen.isEmpty())
        return;
    // A failure keeps the theme in force and says nothing.
    m_context.themePack.OpenChosen(chosen.toStdString(), static_cast<ThemeFileFilter>(filter + 1),
                                   Calendar()->ShownMonth());
}

void MainWindow::DeleteNotes(bool allNotes)
{
    const CalDate today = CalDate::Today();
    const QString question =
        allNotes
            ? tr("Are you sure you want to delete ALL notes?")
            : tr("Are you sure you want to delete all notes older than "
                 "today?\n\nToday is: %1")
                  .arg(LocaleKeepsEnglish()
                           ? QString::fromStdString(today.LongDateText())
                           : QLocale().toString(QDate(today.Year(), today.Month(), today.Day()),
                                                QLocale::LongFormat));
    if (Prompts().Ask(this, question, tr("Confirm"), Prompter::Buttons::OkCancel,
                      Prompter::Icon::Question) != Prompter::Answer::Ok)
        return;
    // The cache announces the deletion: the calendar and the desklet show it from there.
    const int deleted = m_context.notes.DeleteRange(CalDate(), allNotes ? CalDate() : today);
    if (deleted == 0) {
        Prompts().Ask(this,
                      tr("The notes could not be deleted.\n\nThe Log (Ctrl+F11) "
                         "tells why."),
                      tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
    }
}

} // namespace daybrook
