#include "app/MainMenu.h"

#include "base/CommandIds.h"

#include <map>

namespace daybrook {

const std::vector<MenuEntry>& MainMenuEntries()
{
    constexpr int title = MenuEntry::kMenuTitle;
    constexpr int separator = MenuEntry::kSeparator;
    static const std::vector<MenuEntry> entries = {
        {"&File", title},
        {"Load Theme...\tCtrl+T", cmd::kLoadTheme},
        {"", separator},
        {"&Import iCalendar...", cmd::kImportIcs},
        {"&Export iCalendar...", cmd::kExportIcs},
        {"", separator},
        {"&Subscribe to Calendar...", cmd::kSubscribeCalendar},
        {"&Refresh Subscriptions", cmd::kRefreshSubscriptions},
        {"&Manage Subscriptions...", cmd::kManageSubscriptions},
        {"", separator},
        {"S&ync Now", cmd::kSyncNow},
        {"", separator},
        {"E&xit", cmd::kExit},
        {"&View", title},
        {"&Status Bar", cmd::kToggleStatusBar},
        {"&Weather", title},
        {"Set &Location...", cmd::kSetLocation},
        {"&Update Weather\tCtrl+W", cmd::kUpdateWeather},
        {"&Notes", title},
        {"&Find...\tCtrl+F", cmd::kFind},
        {"", separator},
        {"Delete &Old Notes...", cmd::kDeleteOldNotes},
        {"Delete &All Notes...", cmd::kDeleteAllNotes},
        {"&Reminders", title},
        {"Add &Quick Reminder...\tCtrl+R", cmd::kQuickReminder},
        {"&Tools", title},
        {"&Options...\tF9", cmd::kOptions},
        {"&Edit Events...", cmd::kEditEvents},
        {"", separator},
        {"Show &Desklet", cmd::kShowDesklet},
        {"&Help", title},
        {"&Help...", cmd::kHelp},
        {"", separator},
        {"Daybrook Home", cmd::kWebHome},
        {"Support Forum", cmd::kWebForum},
        {"FAQ", cmd::kWebFaq},
        {"Contact", cmd::kWebContact},
        {"Check for updates", cmd::kWebUpdates},
        {"Get more themes", cmd::kWebThemes},
        {"", separator},
        {"&About Daybrook...", cmd::kAbout},
    };
    return entries;
}

const std::vector<AcceleratorEntry>& MainAccelerators()
{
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
    static const std::map<int, const char*> prompts = {
        {cmd::kSetLocation, "Set the location for weather information"},
        {cmd::kLoadTheme, "Change the current Calendar Theme"},
        {cmd::kImportIcs, "Bring in events, journals and todos from an iCalendar file"},
        {cmd::kExportIcs, "Save reminders, notes, todo items and events as an iCalendar file"},
        {cmd::kSyncNow, "Send and receive changes with the synchronization server now"},
        {cmd::kSubscribeCalendar, "Show a published calendar (holidays, fixtures, term dates) "
                                  "beside your own events"},
        {cmd::kRefreshSubscriptions, "Fetch every subscribed calendar again now"},
        {cmd::kManageSubscriptions, "See, refresh or remove the subscribed calendars"},
        {cmd::kDeleteOldNotes, "Delete all notes older than today"},
        {cmd::kDeleteAllNotes, "Delete all notes"},
        {cmd::kFind, "Find notes, reminders, todo items and events"},
        {cmd::kOptions, "Set the options"},
        {cmd::kQuickReminder, "Add a one-time reminder"},
        {cmd::kUpdateWeather, "Update Weather conditions"},
        {cmd::kHelp, "Open the Help File"},
        {cmd::kShowDesklet, "Show/Hide the desklet"},
        {cmd::kWebHome, "Visit Daybrook online"},
        {cmd::kWebForum, "Online Support Forum"},
        {cmd::kWebFaq, "Online FAQ"},
        {cmd::kWebContact, "Online contact page"},
        {cmd::kWebThemes, "Download additional themes"},
        {cmd::kWebUpdates, "Check for new updates"},
    };
    const auto found = prompts.find(command);
    return found == prompts.end() ? std::string() : std::string(found->second);
}

std::string WebPageAddress(int command, const std::string& site)
{
    static const std::map<int, const char*> pages = {
        {cmd::kWebHome, "/"},          {cmd::kWebForum, "/forum/"},
        {cmd::kWebFaq, "/faq/"},       {cmd::kWebContact, "/contact/"},
        {cmd::kWebThemes, "/themes/"}, {cmd::kWebUpdates, "/download/"},
    };
    const auto found = pages.find(command);
    if (found == pages.end())
        return {};
    std::string base = site;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + found->second;
}

std::string HelpSectionOf(int command)
{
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
