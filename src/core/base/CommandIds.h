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
constexpr int kImportIcs = 32830;
constexpr int kExportIcs = 32831;
constexpr int kFind = 32840;
constexpr int kSubscribeCalendar = 32841;
constexpr int kRefreshSubscriptions = 32842;
constexpr int kManageSubscriptions = 32843;
constexpr int kSyncNow = 32850;
// The todo list's commands (its context menu, buttons and keys).
constexpr int kAddTodo = 32788;
constexpr int kEditTodo = 32789;
constexpr int kDeleteTodo = 32790;
constexpr int kDeleteCompletedTodos = 32791;
constexpr int kMoveCompletedTodos = 32792;
constexpr int kShowHideWindow = 1029;

constexpr int kFilePrint = 57607; // prints the month when the calendar is shown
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

} // namespace daybrook
