<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CalendarControl</name>
    <message>
        <source> Precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Notify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiReminderAnnouncer</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcalFeature</name>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminders could not be read again after the import: until Daybrook is restarted none is shown or goes off.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The todo list could not be read again after the import: until Daybrook is restarted it shows no items.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Theme...	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subscribe to Calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh Subscriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Subscriptions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Weather	Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;Old Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;All Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Quick Reminder...	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...	F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daybrook Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get more themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Daybrook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the location for weather information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the current Calendar Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in events, journals and todos from an iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save reminders, notes, todo items and events as an iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a published calendar (holidays, fixtures, term dates) beside your own events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar again now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See, refresh or remove the subscribed calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notes older than today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find notes, reminders, todo items and events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a one-time reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Weather conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Help File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide the desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Daybrook online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Support Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online contact page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download additional themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsFeature</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOptionsTrayInfo</name>
    <message>
        <source>The information to display in the tray icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubscriptionsFeature</name>
    <message>
        <source>Subscriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherFeature</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::AboutDialog</name>
    <message>
        <source>About Daybrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop calendar with notes, reminders, a todo list and the weather.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::DaybrookApp</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error initializing the database.

Reinstall and try again.

If the problem persists, contact tech support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error opening the database.

Exit and try again.  Reinstall if the error persists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error reading the reminders from the database.

Daybrook cannot start without them: an alarm would be missed.  Try again; reinstall if the error persists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error reading the todo list from the database.

Daybrook cannot start without it.  Try again; reinstall if the error persists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::DeskletWindow</name>
    <message>
        <source>Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::EditNotesDialog</name>
    <message>
        <source>Edit Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Full Date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::EventEditorDialog</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The events could not be saved to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::FindDialog</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, -left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be searched. The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::IcalReportDialog</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::LocationDialog</name>
    <message>
        <source>Enter your city or zip code and press search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Weather Conditions and Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following error was returned by the server:

- </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No locations were found for your search request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Enter a valid search string (zip code or city with optional state) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::LogDialog</name>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::MainWindow</name>
    <message>
        <source>Themes and Packs (*.wct; *.wtp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme Packs (*.wtp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes (*.wct)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL notes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes older than today?

Today is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be deleted.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ManageSubscriptionsDialog</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribed calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unsubscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribed calendars (read-only):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::MissedRemindersWindow</name>
    <message>
        <source>Missed Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsReminder</name>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Popup window to display reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a default sound to use, which can be overriden per reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a reminder activates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following sound by default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons) to display reminders; not available on all systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell me about reminders I missed while Daybrook was not running or the computer was asleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the reminders that went by unannounced, once, when Daybrook starts or the computer wakes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsSheet</name>
    <message>
        <source>Option pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsDesklet</name>
    <message>
        <source>Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide the desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the background color of the desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the translucency level of the desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embeds the desklet into your desktop; mouse clicks will have no effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsGeneral</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Daybrook minimized when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact the database for size and efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacting the database periodically can improve efficiency and decrease the file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be compacted.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsHotKeys</name>
    <message>
        <source>Hot Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset this hotkey to the last saved value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Hotkey to Open/Minimize the main application window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Hotkey to add a quick reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock &amp;Desklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Hotkey to lock/unlock the desklet window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update &amp;Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Hotkey to update weather data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System-wide HotKeys can be used when the application is running, even if minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the hotkey so that no global hotkey is available for this action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSevere</name>
    <message>
        <source>Severe Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Desklet&apos;s Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desklet color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Popup window to display severe weather alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound when there is a severe weather alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays this sound when there is a severe weather alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When there is severe weather, perform the following actions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the desklet color when there is a severe weather alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the background color of the desklet when there is a severe weather alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display severe weather alerts using desktop notifications (tray balloons)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayIcon</name>
    <message>
        <source>Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display an icon in the tray to access Daybrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close button minimizes to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing the minimize button will hide the application from the taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing the close button will minimize to the tray instead of exiting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayInfo</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray Icon::Tray Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of the first line of information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2 color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of the second line of information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayTips</name>
    <message>
        <source>Tray Icon::Tray Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows you to fine-tune the text and format of the tooltip text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses current weather data to display what the tooltip would display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Rise/Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information to display when you hover your mouse over the tray icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated/Max number of characters; actual number depends on weather data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsWeather</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the city for weather information or disable weather retrieval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify how often weather data is retrieved automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Metric System (will require weather update)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Weather on startup, if update time has passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve weather forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Detailed Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve detailed forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Hourly Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve hourly forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Weather every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to display Metric units, or unchecked for Imperial units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck to prevent weather data from being retrieved immediately on startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::QuickSetDialog</name>
    <message>
        <source>Reminder Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder: Quick Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderBox</name>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderEditorDialog</name>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display on Calendar Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access the QuickSet Reminder dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display this reminder on the main Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderListModel</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Snoozed until %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::SegmentClock</name>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::SnoozeChoice</name>
    <message>
        <source>How long to snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::SoundChooser</name>
    <message>
        <source>Browse for a wav file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::SoundPicker</name>
    <message>
        <source>Browse for a wav file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::SubscribeDialog</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its events are shown in the calendar in a colour of their own, read-only, and refreshed every day.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::SubscriptionsFeature</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refreshed: %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Its last good copy is still shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You subscribe to no calendar yet: File, Subscribe to Calendar... adds one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe from &quot;%1&quot;? Its events leave the calendar; your own items stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of subscriptions could not be written: the subscription stays.

The Log (Ctrl+F11) tells why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::TodoDialog</name>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::TodoListView</name>
    <message>
        <source>Todo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The todo list could not be saved. Your change was not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all completed item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::TodoModel</name>
    <message>
        <source>Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ViewCalendar</name>
    <message>
        <source>Month calendar, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selected </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Pre&amp;vious Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Ne&amp;xt Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Weather &amp;Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ViewNavigation</name>
    <message>
        <source>Update Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Wx Line %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Severe Weather Alert]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather service home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daybrook Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ViewReminders</name>
    <message>
        <source>Show One-Time Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Recurring Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter list to show/hide one-time reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter list to show/hide recurring reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected Reminder(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reminder(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ViewTodo</name>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Completed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Todo items that are 100% completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Todo items to the bottom of the list if they are 100% completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected Todo(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daybrook::ViewWeather</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
