/*
 * Holds the main window's fixed command tables: the menu bar as one flat list, the keyboard
 * accelerators, a status-bar prompt per command, and the web page and help section that each web
 * command opens. The menu list is read in order: each title entry is followed by its items until
 * the next title, and separators carry an empty text. Every visible text is marked with
 * QT_TRANSLATE_NOOP in the "MainMenu" context, so it stays English here and is translated by
 * whoever shows it. Each table is a function-local static, built once on the first call, which C++
 * makes thread-safe. Callers either get a reference to it or look a command number up in it, and
 * an unknown number gives an empty string.
 */
#include "app/MainMenu.h"

#include "base/CommandIds.h"
#include "base/Translatable.h"

#include <map>

namespace daybrook {

// Titles and separators are told apart from real items only by their command values, kMenuTitle
// and kSeparator; every command constant in cmd is positive, so neither value clashes with one.
const std::vector<MenuEntry>& MainMenuEntries()
{
    constexpr int title = MenuEntry::kMenuTitle;
    constexpr int separator = MenuEntry::kSeparator;
    // The shortcut after "\t" is only display text. MainAccelerators binds the same key to the
    // same command separately (Ctrl+T with kLoadTheme, for example), so a key changed here must
    // also be changed there.
    static const std::vector<MenuEntry> entries = {
        {QT_TRANSLATE_NOOP("MainMenu", "&File"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "Load Theme...\tCtrl+T"), cmd::kLoadTheme},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "&Import iCalendar..."), cmd::kImportIcs},
        {QT_TRANSLATE_NOOP("MainMenu", "&Export iCalendar..."), cmd::kExportIcs},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "&Subscribe to Calendar..."), cmd::kSubscribeCalendar},
        {QT_TRANSLATE_NOOP("MainMenu", "&Refresh Subscriptions"), cmd::kRefreshSubscriptions},
        {QT_TRANSLATE_NOOP("MainMenu", "&Manage Subscriptions..."), cmd::kManageSubscriptions},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "S&ync Now"), cmd::kSyncNow},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "E&xit"), cmd::kExit},
        {QT_TRANSLATE_NOOP("MainMenu", "&View"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "&Status Bar"), cmd::kToggleStatusBar},
        {QT_TRANSLATE_NOOP("MainMenu", "&Weather"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "Set &Location..."), cmd::kSetLocation},
        {QT_TRANSLATE_NOOP("MainMenu", "&Update Weather\tCtrl+W"), cmd::kUpdateWeather},
        {QT_TRANSLATE_NOOP("MainMenu", "&Notes"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "&Find...\tCtrl+F"), cmd::kFind},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "Delete &Old Notes..."), cmd::kDeleteOldNotes},
        {QT_TRANSLATE_NOOP("MainMenu", "Delete &All Notes..."), cmd::kDeleteAllNotes},
        {QT_TRANSLATE_NOOP("MainMenu", "&Reminders"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "Add &Quick Reminder...\tCtrl+R"), cmd::kQuickReminder},
        {QT_TRANSLATE_NOOP("MainMenu", "&Tools"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "&Options...\tF9"), cmd::kOptions},
        {QT_TRANSLATE_NOOP("MainMenu", "&Edit Events..."), cmd::kEditEvents},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "Show &Desklet"), cmd::kShowDesklet},
        {QT_TRANSLATE_NOOP("MainMenu", "&Help"), title},
        {QT_TRANSLATE_NOOP("MainMenu", "&Help..."), cmd::kHelp},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "Daybrook Home"), cmd::kWebHome},
        {QT_TRANSLATE_NOOP("MainMenu", "Support Forum"), cmd::kWebForum},
        {QT_TRANSLATE_NOOP("MainMenu", "FAQ"), cmd::kWebFaq},
        {QT_TRANSLATE_NOOP("MainMenu", "Contact"), cmd::kWebContact},
        {QT_TRANSLATE_NOOP("MainMenu", "Check for updates"), cmd::kWebUpdates},
        {QT_TRANSLATE_NOOP("MainMenu", "Get more themes"), cmd::kWebThemes},
        {"", separator},
        {QT_TRANSLATE_NOOP("MainMenu", "&About Daybrook..."), cmd::kAbout},
    };
    // The reference stays valid for the whole run, and every text in it points to a string
    // literal.
    return entries;
}

const std::vector<AcceleratorEntry>& MainAccelerators()
{
    // A command may appear more than once, as kEditCopy does with Ctrl+C and Ctrl+Ins. Some
    // commands here have no menu entry at all: kLog, the edit commands, kFilePrint and the pane
    // switches.
    static const std::vector<AcceleratorEntry> entries = {
        {"Ctrl+T", cmd::kLoadTheme},     {"Ctrl+W", cmd::kUpdateWeather},
        {"Ctrl+R", cmd::kQuickReminder}, {"Ctrl+F", cmd::kFind},
        {"F9", cmd::kOptions},           {"Ctrl+F11", cmd::kLog},
        {"Ctrl+C", cmd::kEditCopy},      {"Ctrl+Ins", cmd::kEditCopy},
        {"Ctrl+X", cmd::kEditCut},       {"Shift+Del", cmd::kEditCut},
        {"Ctrl+V", cmd::kEditPaste},     {"Shift+Ins", cmd::kEditPaste},
        {"Ctrl+Z", cmd::kEditUndo},      {"Alt+Backspace", cmd::kEditUndo},
        {"Ctrl+P", cmd::kFilePrint},     {"F6", cmd::kNextPane},
        {"Shift+F6", cmd::kPrevPane},
    };
    return entries;
}

std::string CommandPrompt(int command)
{
    // Only commands listed here have a prompt. Titles, separators, kExit, kAbout, kEditEvents and
    // kToggleStatusBar give an empty string, so CommandPrompt(cmd::kExit) returns "".
    static const std::map<int, const char*> prompts = {
        {cmd::kSetLocation,
         QT_TRANSLATE_NOOP("MainMenu", "Set the location for weather information")},
        {cmd::kLoadTheme, QT_TRANSLATE_NOOP("MainMenu", "Change the current Calendar Theme")},
        {cmd::kImportIcs,
         QT_TRANSLATE_NOOP("MainMenu",
                           "Bring in events, journals and todos from an iCalendar file")},
        {cmd::kExportIcs,
         QT_TRANSLATE_NOOP("MainMenu",
                           "Save reminders, notes, todo items and events as an iCalendar file")},
        {cmd::kSyncNow,
         QT_TRANSLATE_NOOP("MainMenu",
                           "Send and receive changes with the synchronization server now")},
        {cmd::kSubscribeCalendar,
         QT_TRANSLATE_NOOP("MainMenu", "Show a published calendar (holidays, fixtures, term dates) "
                                       "beside your own events")},
        {cmd::kRefreshSubscriptions,
         QT_TRANSLATE_NOOP("MainMenu", "Fetch every subscribed calendar again now")},
        {cmd::kManageSubscriptions,
         QT_TRANSLATE_NOOP("MainMenu", "See, refresh or remove the subscribed calendars")},
        {cmd::kDeleteOldNotes, QT_TRANSLATE_NOOP("MainMenu", "Delete all notes older than today")},
        {cmd::kDeleteAllNotes, QT_TRANSLATE_NOOP("MainMenu", "Delete all notes")},
        {cmd::kFind, QT_TRANSLATE_NOOP("MainMenu", "Find notes, reminders, todo items and events")},
        {cmd::kOptions, QT_TRANSLATE_NOOP("MainMenu", "Set the options")},
        {cmd::kQuickReminder, QT_TRANSLATE_NOOP("MainMenu", "Add a one-time reminder")},
        {cmd::kUpdateWeather, QT_TRANSLATE_NOOP("MainMenu", "Update Weather conditions")},
        {cmd::kHelp, QT_TRANSLATE_NOOP("MainMenu", "Open the Help File")},
        {cmd::kShowDesklet, QT_TRANSLATE_NOOP("MainMenu", "Show/Hide the desklet")},
        {cmd::kWebHome, QT_TRANSLATE_NOOP("MainMenu", "Visit Daybrook online")},
        {cmd::kWebForum, QT_TRANSLATE_NOOP("MainMenu", "Online Support Forum")},
        {cmd::kWebFaq, QT_TRANSLATE_NOOP("MainMenu", "Online FAQ")},
        {cmd::kWebContact, QT_TRANSLATE_NOOP("MainMenu", "Online contact page")},
        {cmd::kWebThemes, QT_TRANSLATE_NOOP("MainMenu", "Download additional themes")},
        {cmd::kWebUpdates, QT_TRANSLATE_NOOP("MainMenu", "Check for new updates")},
    };
    const auto found = prompts.find(command);
    // The prompt is copied out in English; translating it is left to the caller.
    return found == prompts.end() ? std::string() : std::string(found->second);
}

std::string WebPageAddress(int command, const std::string& site)
{
    // Each path starts with "/" and is appended to the site after the site's trailing slashes are
    // removed.
    static const std::map<int, const char*> pages = {
        {cmd::kWebHome, "/"},          {cmd::kWebForum, "/forum/"},
        {cmd::kWebFaq, "/faq/"},       {cmd::kWebContact, "/contact/"},
        {cmd::kWebThemes, "/themes/"}, {cmd::kWebUpdates, "/download/"},
    };
    const auto found = pages.find(command);
    // A command without a page returns empty before the site is looked at, whatever the site
    // holds.
    if (found == pages.end())
        return {};
    std::string base = site;
    // Every trailing slash is removed, not just one. For example, site "base//" with kWebForum
    // gives "base/forum/", and a site made only of slashes leaves just the path, such as "/faq/".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + found->second;
}

std::string HelpSectionOf(int command)
{
    // Keyed by the same six commands as the pages in WebPageAddress; a web command added there
    // needs its section here as well.
    static const std::map<int, const char*> sections = {
        {cmd::kWebHome, "about"},
        {cmd::kWebForum, "get-help"},
        {cmd::kWebFaq, "faq"},
        {cmd::kWebContact, "report"},
        {cmd::kWebThemes, "themes-make"},
        {cmd::kWebUpdates, "updates"},
    };
    const auto found = sections.find(command);
    return found == sections.end() ? std::string() : std::string(found->second);
}

} // namespace daybrook
