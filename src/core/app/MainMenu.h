#pragma once

#include "base/Translatable.h"

#include <string>
#include <vector>

namespace daybrook {

// One entry of the main window's menu bar. A top-level menu starts with an entry whose command
// is kMenuTitle; kSeparator marks a separator line. The text holds the shortcut after "\t".
// Texts and prompts are English; the window translates them in the "MainMenu" context.
struct MenuEntry {
    static constexpr int kMenuTitle = -1;
    static constexpr int kSeparator = 0;
    const char* text;
    int command;
};

// The menu bar in order: titles, then their items.
const std::vector<MenuEntry>& MainMenuEntries();

// Keyboard accelerators: key text in the form Qt reads ("Ctrl+T", "Shift+Delete") and command.
struct AcceleratorEntry {
    const char* keys;
    int command;
};
const std::vector<AcceleratorEntry>& MainAccelerators();

// The status-bar prompt of a command; "Ready" is the idle text. Empty when it has none.
std::string CommandPrompt(int command);
inline const char* IdlePrompt()
{
    return QT_TRANSLATE_NOOP("MainMenu", "Ready");
}

// Address of a product web page command (home, forum, FAQ, contact, themes, updates) on the
// site given (no trailing "/"); empty for any other command.
std::string WebPageAddress(int command, const std::string& site);
// The section of the shipped help guide (help/index.html) that a web page command opens when
// no web site is set: "about", "get-help", "faq", "report", "themes-make", "updates"; empty for
// any other command.
std::string HelpSectionOf(int command);

} // namespace daybrook
