#pragma once

namespace daybrook {

// Command numbers of the main window. A menu item, an accelerator, a tray menu item and a
// global hot key that carry the same number run the same code.
namespace cmd {
constexpr int kSetLocation = 32771;
constexpr int kLockDesklet = 32773;
constexpr int kLoadTheme = 32777;
constexpr int kDeleteOldNotes = 32779;
constexpr int kDeleteAllNotes = 32780;
constexpr int kOptions = 32781;
constexpr int kQuickReminder = 32785;
constexpr int kUpdateWeather = 32786;
constexpr int kTrayOpen = 32787;
constexpr int kHelp = 32804;
constexpr int kShowDesklet = 32806;
constexpr int kLog = 32809;
constexpr int kWebHome = 32810;
constexpr int kWebForum = 32811;
constexpr int kWebFaq = 32812;
constexpr int kWebContact = 32813;
constexpr int kWebThemes = 32815;
constexpr int kWebUpdates = 32816;
constexpr int kEditEvents = 32817;
constexpr int kShowHideWindow = 1029;

constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFilePrint = 57607;
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditUndo = 57643;
constexpr int kAbout = 57664;
constexpr int kExit = 57665;
constexpr int kNextPane = 57680;
constexpr int kPrevPane = 57681;
constexpr int kToggleStatusBar = 59393;

// Navigation panel controls that act as commands.
constexpr int kNavCalendar = 1002;
constexpr int kNavWeather = 1004;
constexpr int kNavReminders = 1006;
constexpr int kNavTodo = 1011;
constexpr int kNavUpdateWeather = 1013;
} // namespace cmd

// Messages between Daybrook's own windows: WM_USER (1024) plus an offset, as posted events.
namespace msg {
constexpr int kUser = 1024;
constexpr int kRescheduleWeather = kUser + 10;
constexpr int kTrayNotify = kUser + 20;
constexpr int kWeatherArrived = kUser + 40;
constexpr int kSevereAlert = kUser + 42;
constexpr int kDataChanged = kUser + 50;
constexpr int kTodoSelection = kUser + 72;
constexpr int kTodoChanged = kUser + 75;
constexpr int kTodoItemChanged = kUser + 76;
// Text for the status bar's message pane (the message carries the text).
constexpr int kStatusText = kUser + 90;
constexpr int kHotKey = 0x0312;
constexpr int kCommand = 0x0111;
constexpr int kTimer = 0x0113;
} // namespace msg

} // namespace daybrook
