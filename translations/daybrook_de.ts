<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CalendarControl</name>
    <message>
        <source>%1 Precipitation</source>
        <translation>%1 Niederschlag</translation>
    </message>
    <message>
        <source>Wind: %1</source>
        <translation>Wind: %1</translation>
    </message>
    <message>
        <source>Humidity: %1</source>
        <translation>Luftfeuchte: %1</translation>
    </message>
    <message>
        <source>Sun: %1</source>
        <translation>Sonne: %1</translation>
    </message>
    <message>
        <source> Precipitation</source>
        <translation> Niederschlag</translation>
    </message>
    <message>
        <source>Wind: </source>
        <translation>Wind: </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Luftfeuchte: </translation>
    </message>
    <message>
        <source>Sun: </source>
        <translation>Sonne: </translation>
    </message>
</context>
<context>
    <name>DavSession</name>
    <message>
        <source>The server refused the password.</source>
        <translation>Der Server hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes will be sent later.</source>
        <translation>Der Server war nicht erreichbar; Änderungen werden später gesendet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be used.</source>
        <translation>Die Antwort des Servers war nicht verwendbar.</translation>
    </message>
</context>
<context>
    <name>DaySpeech</name>
    <message>
        <source>high %1</source>
        <translation>Höchstwert %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <translation>Tiefstwert %1</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, heute</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders: </source>
        <comment>%n reminder: </comment>
        <translation>
            <numerusform>%n Erinnerung: </numerusform>
            <numerusform>%n Erinnerungen: </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventEditor</name>
    <message>
        <source>Event Editor</source>
        <translation>Sondertermine bearbeiten</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>One-Time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Sondertermin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You must enter a description</source>
        <translation>Bitte geben Sie eine Beschreibung ein</translation>
    </message>
    <message>
        <source>You must choose a frequency</source>
        <translation>Bitte wählen Sie eine Wiederholung</translation>
    </message>
    <message>
        <source>You must choose a month</source>
        <translation>Bitte wählen Sie einen Monat</translation>
    </message>
    <message>
        <source>Day is not valid (1-31)</source>
        <translation>Der Tag ist ungültig (1–31)</translation>
    </message>
    <message>
        <source>Year is not valid (1970-5000)</source>
        <translation>Das Jahr ist ungültig (1970–5000)</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wollen Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Delete Events?</source>
        <translation>Sondertermine löschen?</translation>
    </message>
</context>
<context>
    <name>GuiReminderAnnouncer</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Snooze 5 minutes</source>
        <translation>5 Minuten schlummern</translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation>15 Minuten schlummern</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HotKeyText</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Num .</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num %1</source>
        <translation>Num %1</translation>
    </message>
</context>
<context>
    <name>IcalFeature</name>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>iCalendar-Dateien (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>iCalendar exportieren</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>iCalendar &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>iCalendar &amp;exportieren...</translation>
    </message>
    <message>
        <source>Bring in events, journals and todos from an iCalendar file</source>
        <translation>Termine, Journaleinträge und Aufgaben aus einer iCalendar-Datei übernehmen</translation>
    </message>
    <message>
        <source>Save reminders, notes, todo items and events as an iCalendar file</source>
        <translation>Erinnerungen, Notizen, Aufgaben und Sondertermine als iCalendar-Datei speichern</translation>
    </message>
</context>
<context>
    <name>NavLineText</name>
    <message>
        <source>%1 Humidity</source>
        <translation>%1 Luftfeuchte</translation>
    </message>
    <message>
        <source>UV: %1</source>
        <translation>UV: %1</translation>
    </message>
    <message>
        <source>Visibility: %1</source>
        <translation>Sichtweite: %1</translation>
    </message>
    <message>
        <source>Wind: %1</source>
        <translation>Wind: %1</translation>
    </message>
</context>
<context>
    <name>OnlineStatusText</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Online Status: %1</source>
        <translation>Onlinestatus: %1</translation>
    </message>
    <message>
        <source>Online Status: %1 (%2)</source>
        <translation>Onlinestatus: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OptionsFeature</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Set the options</source>
        <translation>Die Optionen einstellen</translation>
    </message>
</context>
<context>
    <name>PageOptionsTrayInfo</name>
    <message>
        <source>The information to display in the tray icon</source>
        <translation>Die Angabe, die das Symbol im Infobereich zeigt</translation>
    </message>
</context>
<context>
    <name>ReminderEntry</name>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly (%1)</source>
        <translation>Wöchentlich (%1)</translation>
    </message>
    <message>
        <source>Monthly (%1)</source>
        <translation>Monatlich (%1)</translation>
    </message>
    <message>
        <source>Yearly (%1)</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day</extracomment>
        <translation>Jährlich (%1)</translation>
    </message>
    <message>
        <source>%b %d</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day, %Y the year</extracomment>
        <translation>%d. %b</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>%b %d %Y</source>
        <translation>%d. %b %Y</translation>
    </message>
</context>
<context>
    <name>ReminderForm</name>
    <message>
        <source>Description is required</source>
        <translation>Eine Beschreibung ist erforderlich</translation>
    </message>
    <message>
        <source>The specified date/time is in the past</source>
        <translation>Datum und Uhrzeit liegen in der Vergangenheit</translation>
    </message>
    <message>
        <source>At least one weekday must be checked</source>
        <translation>Mindestens ein Wochentag muss angekreuzt sein</translation>
    </message>
    <message>
        <source>The day must be between 1 and %1</source>
        <translation>Der Tag muss zwischen 1 und %1 liegen</translation>
    </message>
</context>
<context>
    <name>ReminderPopup</name>
    <message>
        <source>Reminders for %1</source>
        <translation>Erinnerungen für %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionsFeature</name>
    <message>
        <source>Subscriptions</source>
        <translation>Abonnements</translation>
    </message>
</context>
<context>
    <name>SyncReport</name>
    <message>
        <source>Sent: %1, received: %2, deleted: %3, conflicts: %4</source>
        <translation>Gesendet: %1, empfangen: %2, gelöscht: %3, Konflikte: %4</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer; it stopped before deleting anything.</source>
        <translation>Diese Synchronisation würde %1 der %2 Einträge auf diesem Computer löschen; sie wurde vor dem Löschen angehalten.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server; it stopped before deleting anything.</source>
        <translation>Diese Synchronisation würde %1 der %2 Einträge auf dem Server löschen; sie wurde vor dem Löschen angehalten.</translation>
    </message>
    <message>
        <source>If that is what you want, run daybrook --sync --allow-mass-delete.</source>
        <translation>Wenn Sie das wollen, führen Sie daybrook --sync --allow-mass-delete aus.</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before (it was made again, emptied, or is another server&apos;s); nothing here was changed.</source>
        <translation>Der Kalender auf dem Server ist nicht der zuvor synchronisierte (er wurde neu angelegt, geleert oder gehört zu einem anderen Server); hier wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The calendar on the server is gone (404). Set it up again with --sync-setup; nothing here was changed.</source>
        <translation>Der Kalender auf dem Server existiert nicht mehr (404). Richten Sie ihn mit --sync-setup neu ein; hier wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The server&apos;s storage is full (507); %n changes wait to be sent.</source>
        <comment>The server&apos;s storage is full (507); %n change waits to be sent.</comment>
        <translation>
            <numerusform>Der Speicher des Servers ist voll (507); %n Änderung wartet darauf, gesendet zu werden.</numerusform>
            <numerusform>Der Speicher des Servers ist voll (507); %n Änderungen warten darauf, gesendet zu werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>kein Platz mehr</translation>
    </message>
    <message>
        <source>another item there has the same UID</source>
        <translation>ein anderer Eintrag dort hat dieselbe UID</translation>
    </message>
    <message>
        <source>beyond what the server keeps</source>
        <translation>außerhalb dessen, was der Server aufnimmt</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>not a valid calendar file</source>
        <translation>keine gültige Kalenderdatei</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>The server refused to delete &quot;%1&quot;: %2.</source>
        <translation>Der Server hat das Löschen von „%1“ abgelehnt: %2.</translation>
    </message>
    <message>
        <source>The server refused &quot;%1&quot;: %2.</source>
        <translation>Der Server hat „%1“ abgelehnt: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps changing on the server; it is sent again next time.</source>
        <translation>„%1“ ändert sich auf dem Server fortwährend; es wird beim nächsten Mal erneut gesendet.</translation>
    </message>
    <message>
        <source>The server did not confirm that it keeps &quot;%1&quot;; it is sent again next time.</source>
        <translation>Der Server hat nicht bestätigt, dass er „%1“ aufbewahrt; es wird beim nächsten Mal erneut gesendet.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; the last good version here was kept.</source>
        <translation>Der Server enthält einen Eintrag, der nicht gelesen werden kann: %1; die letzte gute Fassung hier wurde behalten.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; it was left alone.</source>
        <translation>Der Server enthält einen Eintrag, der nicht gelesen werden kann: %1; er wurde unverändert gelassen.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar on the server is not the one synchronized before: the %n items here are sent to it as new, and nothing here is deleted.</source>
        <comment>The calendar on the server is not the one synchronized before: the %n item here is sent to it as new, and nothing here is deleted.</comment>
        <translation>
            <numerusform>Der Kalender auf dem Server ist nicht der zuvor synchronisierte: der %n Eintrag hier wird als neu an ihn gesendet, und hier wird nichts gelöscht.</numerusform>
            <numerusform>Der Kalender auf dem Server ist nicht der zuvor synchronisierte: die %n Einträge hier werden als neu an ihn gesendet, und hier wird nichts gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The synchronization was stopped; the next one goes on from where it ended.</source>
        <translation>Die Synchronisation wurde angehalten; die nächste macht dort weiter, wo sie endete.</translation>
    </message>
    <message>
        <source>%1: received %2, sent %3, deleted %4</source>
        <translation>%1: empfangen %2, gesendet %3, gelöscht %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the server has no UID and was left alone.</source>
        <translation>„%1“ auf dem Server hat keine UID und wurde nicht angerührt.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; is read-only: %n changes made here were not sent.</source>
        <comment>The calendar &quot;%1&quot; is read-only: %n change made here was not sent.</comment>
        <translation>
            <numerusform>Der Kalender „%1“ ist schreibgeschützt: %n hier gemachte Änderung wurde nicht gesendet.</numerusform>
            <numerusform>Der Kalender „%1“ ist schreibgeschützt: %n hier gemachte Änderungen wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; is read-only: %n deletions made here were not sent.</source>
        <comment>The calendar &quot;%1&quot; is read-only: %n deletion made here was not sent.</comment>
        <translation>
            <numerusform>Der Kalender „%1“ ist schreibgeschützt: %n hier gemachte Löschung wurde nicht gesendet.</numerusform>
            <numerusform>Der Kalender „%1“ ist schreibgeschützt: %n hier gemachte Löschungen wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The account&apos;s calendars could not be listed: </source>
        <translation>Die Kalender des Kontos konnten nicht aufgelistet werden: </translation>
    </message>
    <message>
        <source>The account&apos;s calendars could not be read here.</source>
        <translation>Die Kalender des Kontos konnten hier nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The account&apos;s calendars could not be stored here.</source>
        <translation>Die Kalender des Kontos konnten hier nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Synchronisiere: %1 von %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source>The server could not be reached.</source>
        <translation>Der Server war nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>TrayTipFormat</name>
    <message>
        <source>Feels Like: %F°%t</source>
        <translation>Gefühlt: %F°%t</translation>
    </message>
    <message>
        <source>Humidity: %H%%</source>
        <translation>Luftfeuchte: %H%%</translation>
    </message>
    <message>
        <source>Barometer: %B%r (%b)</source>
        <translation>Luftdruck: %B%r (%b)</translation>
    </message>
    <message>
        <source>Visibility: %V%d</source>
        <translation>Sichtweite: %V%d</translation>
    </message>
    <message>
        <source>UV: %U (%u)</source>
        <translation>UV: %U (%u)</translation>
    </message>
    <message>
        <source>Dew Point: %D°%t</source>
        <translation>Taupunkt: %D°%t</translation>
    </message>
    <message>
        <source>Wind: %Wd %Ws%s</source>
        <translation>Wind: %Wd %Ws%s</translation>
    </message>
    <message>
        <source>Sun: %Sr / %Ss</source>
        <translation>Sonne: %Sr / %Ss</translation>
    </message>
    <message>
        <source>Feels Like:</source>
        <translation>Gefühlt:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>Luftfeuchte:</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <translation>Luftdruck:</translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation>Sichtweite:</translation>
    </message>
    <message>
        <source>UV:</source>
        <translation>UV:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <translation>Taupunkt:</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sonne:</translation>
    </message>
</context>
<context>
    <name>WeatherFeature</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Set &amp;Location...</source>
        <translation>&amp;Standort festlegen...</translation>
    </message>
    <message>
        <source>&amp;Update Weather</source>
        <translation>Wetter &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Set the location for weather information</source>
        <translation>Den Standort für die Wetterdaten festlegen</translation>
    </message>
    <message>
        <source>Update Weather conditions</source>
        <translation>Die Wetterdaten aktualisieren</translation>
    </message>
</context>
<context>
    <name>daybrook::AboutDialog</name>
    <message>
        <source>About Daybrook</source>
        <translation>Über Daybrook</translation>
    </message>
    <message>
        <source>A desktop calendar with notes, reminders, a todo list and the weather.</source>
        <translation>Ein Kalender für den Desktop mit Notizen, Erinnerungen, Aufgabenliste und Wetter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Daybrook&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Daybrook&lt;/b&gt; Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Daybrook developers.&lt;br&gt;Free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;, with no warranty.</source>
        <translation>Copyright (C) 2026 Die Daybrook-Entwickler.&lt;br&gt;Freie Software unter der &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, Version 3 oder später&lt;/a&gt;, ohne jede Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>daybrook::DaybrookApp</name>
    <message>
        <source>There was an error opening the database.

The backup of %1 can be read. Restore it? The database as it is now is kept among the backups.</source>
        <translation>Beim Öffnen der Datenbank ist ein Fehler aufgetreten.

Die Sicherung vom %1 kann gelesen werden. Soll sie wiederhergestellt werden? Die Datenbank in ihrem jetzigen Zustand wird bei den Sicherungen aufbewahrt.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>There was an error initializing the database.

Reinstall and try again.

If the problem persists, contact tech support.</source>
        <translation>Beim Anlegen der Datenbank ist ein Fehler aufgetreten.

Installieren Sie das Programm neu und versuchen Sie es erneut.

Bleibt das Problem bestehen, wenden Sie sich an den technischen Support.</translation>
    </message>
    <message>
        <source>There was an error opening the database.

Exit and try again.  Reinstall if the error persists.</source>
        <translation>Beim Öffnen der Datenbank ist ein Fehler aufgetreten.

Beenden Sie das Programm und versuchen Sie es erneut. Bleibt der Fehler bestehen, installieren Sie es neu.</translation>
    </message>
    <message>
        <source>There was an error reading the reminders from the database.

Daybrook cannot start without them: an alarm would be missed.  Try again; reinstall if the error persists.</source>
        <translation>Beim Lesen der Erinnerungen aus der Datenbank ist ein Fehler aufgetreten.

Ohne sie kann Daybrook nicht starten: Eine Erinnerung würde versäumt. Versuchen Sie es erneut; bleibt der Fehler bestehen, installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>There was an error reading the todo list from the database.

Daybrook cannot start without it.  Try again; reinstall if the error persists.</source>
        <translation>Beim Lesen der Aufgabenliste aus der Datenbank ist ein Fehler aufgetreten.

Ohne sie kann Daybrook nicht starten. Versuchen Sie es erneut; bleibt der Fehler bestehen, installieren Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>daybrook::DeskletWindow</name>
    <message>
        <source>Desklet</source>
        <translation>Desklet</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The note could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Notiz konnte nicht gespeichert werden.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>Auto-hide Calendar/Todo</source>
        <translation>Kalender/Aufgaben automatisch ausblenden</translation>
    </message>
    <message>
        <source>Show Weather</source>
        <translation>Wetter anzeigen</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Show Todo</source>
        <translation>Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the next reminder and the time until it</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>daybrook::EditNotesDialog</name>
    <message>
        <source>Edit Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>[Full Date]</source>
        <translation>[Vollständiges Datum]</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The note could not be saved.</source>
        <translation>Die Notiz konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>daybrook::EventEditorDialog</name>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sondertermine</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>The events could not be saved to %1.</source>
        <translation>Die Sondertermine konnten nicht gespeichert werden in %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The events could not be saved to </source>
        <translation>Die Sondertermine konnten nicht gespeichert werden in </translation>
    </message>
</context>
<context>
    <name>daybrook::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, -left out</source>
        <translation>Wörter, &quot;eine Wortgruppe&quot;, -ausgeschlossen</translation>
    </message>
    <message>
        <source>Items found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>The notes could not be searched. The Log (Ctrl+F11) tells why.</source>
        <translation>Die Notizen konnten nicht durchsucht werden. Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::IcalReportDialog</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>daybrook::LocationDialog</name>
    <message>
        <source>Enter your city or zip code and press search:</source>
        <translation>Geben Sie Ihren Ort oder Ihre Postleitzahl ein und klicken Sie auf „Suchen“:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enable Weather Conditions and Forecasts</source>
        <translation>Wetterdaten und Vorhersagen einschalten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find Location</source>
        <translation>Standort suchen</translation>
    </message>
    <message>
        <source>Locations found</source>
        <translation>Gefundene Orte</translation>
    </message>
    <message>
        <source>The following error was returned by the server:

- %1

Enter a valid search string (zip code or city with optional state) and try again.</source>
        <translation>Der Server hat folgenden Fehler gemeldet:

- %1

Geben Sie einen gültigen Suchbegriff ein (Postleitzahl oder Ort, wahlweise mit Bundesland) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No locations were found for your search request.</source>
        <translation>Zu Ihrer Suche wurden keine Orte gefunden.</translation>
    </message>
    <message>
        <source>The following error was returned by the server:

- </source>
        <translation>Der Server hat folgenden Fehler gemeldet:

- </translation>
    </message>
    <message>
        <source>

Enter a valid search string (zip code or city with optional state) and try again.</source>
        <translation>

Geben Sie einen gültigen Suchbegriff ein (Postleitzahl oder Ort, wahlweise mit Bundesland) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>daybrook::LogDialog</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>daybrook::MainWindow</name>
    <message>
        <source>Themes and Packs (*.wct; *.wtp)</source>
        <translation>Designs und Designpakete (*.wct; *.wtp)</translation>
    </message>
    <message>
        <source>Theme Packs (*.wtp)</source>
        <translation>Designpakete (*.wtp)</translation>
    </message>
    <message>
        <source>Themes (*.wct)</source>
        <translation>Designs (*.wct)</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Design öffnen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL notes?</source>
        <translation>Wollen Sie wirklich ALLE Notizen löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes older than today?

Today is: %1</source>
        <translation>Wollen Sie wirklich alle Notizen vor dem heutigen Tag löschen?

Heute ist: %1</translation>
    </message>
    <message>
        <source>The notes could not be deleted.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Notizen konnten nicht gelöscht werden.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Weather</source>
        <translation>&amp;Wetter</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Reminders</source>
        <translation>&amp;Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Load Theme...</source>
        <translation>Design &amp;laden...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Delete &amp;Old Notes...</source>
        <translation>&amp;Alte Notizen löschen...</translation>
    </message>
    <message>
        <source>Delete &amp;All Notes...</source>
        <translation>Alle &amp;Notizen löschen...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>Daybrook Home</source>
        <translation>Daybrook-Startseite</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Hilfeforum</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Get more themes</source>
        <translation>Weitere Designs holen</translation>
    </message>
    <message>
        <source>&amp;About Daybrook...</source>
        <translation>Ü&amp;ber Daybrook...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Change the current Calendar Theme</source>
        <translation>Das Design des Kalenders wechseln</translation>
    </message>
    <message>
        <source>Delete all notes older than today</source>
        <translation>Alle Notizen vor dem heutigen Tag löschen</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Open the Help File</source>
        <translation>Die Hilfe öffnen</translation>
    </message>
    <message>
        <source>Visit Daybrook online</source>
        <translation>Daybrook im Internet besuchen</translation>
    </message>
    <message>
        <source>Online Support Forum</source>
        <translation>Hilfeforum im Internet</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Häufige Fragen im Internet</translation>
    </message>
    <message>
        <source>Online contact page</source>
        <translation>Kontaktseite im Internet</translation>
    </message>
    <message>
        <source>Download additional themes</source>
        <translation>Weitere Designs herunterladen</translation>
    </message>
    <message>
        <source>Check for new updates</source>
        <translation>Nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>E&amp;xit Daybrook</source>
        <translation>Daybrook &amp;beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>daybrook::ManageSubscriptionsDialog</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Abonnements verwalten</translation>
    </message>
    <message>
        <source>Subscribed calendars</source>
        <translation>Abonnierte Kalender</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Unsubscribe</source>
        <translation>Abonnement &amp;beenden</translation>
    </message>
    <message>
        <source>Subscribed calendars (read-only):</source>
        <translation>Abonnierte Kalender (schreibgeschützt):</translation>
    </message>
</context>
<context>
    <name>daybrook::MissedRemindersWindow</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Verpasste Erinnerungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsReminder</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Desktop-Benachrichtigungen verwenden (Sprechblasen im Infobereich)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Ein Meldungsfenster öffnen</translation>
    </message>
    <message>
        <source>Use a Popup window to display reminders</source>
        <translation>Erinnerungen in einem eigenen Fenster anzeigen</translation>
    </message>
    <message>
        <source>Specify a default sound to use, which can be overriden per reminder</source>
        <translation>Einen Standardton festlegen, der sich je Erinnerung ändern lässt</translation>
    </message>
    <message>
        <source>When a reminder activates:</source>
        <translation>Wenn eine Erinnerung fällig wird:</translation>
    </message>
    <message>
        <source>Use the following sound by default:</source>
        <translation>Standardmäßig diesen Ton abspielen:</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons) to display reminders; not available on all systems</source>
        <translation>Erinnerungen als Desktop-Benachrichtigung (Sprechblase im Infobereich) anzeigen; nicht auf allen Systemen verfügbar</translation>
    </message>
    <message>
        <source>Tell me about reminders I missed while Daybrook was not running or the computer was asleep</source>
        <translation>Auf Erinnerungen hinweisen, die ich verpasst habe, während Daybrook nicht lief oder der Rechner im Ruhezustand war</translation>
    </message>
    <message>
        <source>List the reminders that went by unannounced, once, when Daybrook starts or the computer wakes</source>
        <translation>Die unangekündigt verstrichenen Erinnerungen einmal auflisten, wenn Daybrook startet oder der Rechner aufwacht</translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsSheet</name>
    <message>
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsDesklet</name>
    <message>
        <source>Desklet</source>
        <translation>Desklet</translation>
    </message>
    <message>
        <source>Enable Desklet</source>
        <translation>Desklet einschalten</translation>
    </message>
    <message>
        <source>Show or Hide the desklet</source>
        <translation>Das Desklet zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Lock Desklet</source>
        <translation>Desklet festsetzen</translation>
    </message>
    <message>
        <source>Set the background color of the desklet</source>
        <translation>Die Hintergrundfarbe des Desklets festlegen</translation>
    </message>
    <message>
        <source>Set the translucency level of the desklet</source>
        <translation>Die Durchsichtigkeit des Desklets festlegen</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Translucency:</source>
        <translation>Durchsichtigkeit:</translation>
    </message>
    <message>
        <source>Embeds the desklet into your desktop; mouse clicks will have no effect</source>
        <translation>Bettet das Desklet in den Desktop ein; Mausklicks wirken dann nicht mehr</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsGeneral</name>
    <message>
        <source>Backups: %1 in %2</source>
        <translation>Sicherungen: %1 in %2</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Run at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Run Daybrook minimized when you log in</source>
        <translation>Daybrook bei der Anmeldung minimiert starten</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Datenbank verdichten</translation>
    </message>
    <message>
        <source>Compact the database for size and efficiency</source>
        <translation>Die Datenbank verkleinern und beschleunigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Compacting the database periodically can improve efficiency and decrease the file size</source>
        <translation>Regelmäßiges Verdichten der Datenbank kann sie beschleunigen und die Datei verkleinern</translation>
    </message>
    <message>
        <source>The database could not be compacted.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Datenbank konnte nicht verdichtet werden.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsHotKeys</name>
    <message>
        <source>This desktop does not allow global hot keys. They work in an X11 session, on Wayland desktops that offer global shortcuts to programs (KDE Plasma), and through XWayland (QT_QPA_PLATFORM=xcb); the keys set here are kept for then.</source>
        <translation>Dieser Desktop erlaubt keine globalen Tastenkürzel. Sie funktionieren in einer X11-Sitzung, auf Wayland-Desktops, die Programmen globale Tastenkürzel anbieten (KDE Plasma), und über XWayland (QT_QPA_PLATFORM=xcb); die hier gesetzten Tasten bleiben dafür gespeichert.</translation>
    </message>
    <message>
        <source>Set by the desktop&apos;s shortcut settings: the keys chosen here are suggested to the desktop, which may ask you to confirm them or let you choose others.</source>
        <translation>Festgelegt in den Kurzbefehl-Einstellungen des Desktops: Die hier gewählten Tasten werden dem Desktop vorgeschlagen, der Sie bitten kann, sie zu bestätigen oder andere zu wählen.</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset this hotkey to the last saved value</source>
        <translation>Dieses Tastenkürzel auf den zuletzt gespeicherten Wert zurücksetzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open &amp;Interface</source>
        <translation>&amp;Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>Global Hotkey to Open/Minimize the main application window</source>
        <translation>Globales Tastenkürzel zum Öffnen oder Minimieren des Hauptfensters</translation>
    </message>
    <message>
        <source>Add &amp;Reminder</source>
        <translation>&amp;Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Global Hotkey to add a quick reminder</source>
        <translation>Globales Tastenkürzel für eine Schnellerinnerung</translation>
    </message>
    <message>
        <source>Lock &amp;Desklet</source>
        <translation>&amp;Desklet festsetzen</translation>
    </message>
    <message>
        <source>Global Hotkey to lock/unlock the desklet window</source>
        <translation>Globales Tastenkürzel zum Festsetzen oder Lösen des Desklets</translation>
    </message>
    <message>
        <source>Update &amp;Weather</source>
        <translation>&amp;Wetter aktualisieren</translation>
    </message>
    <message>
        <source>Global Hotkey to update weather data</source>
        <translation>Globales Tastenkürzel zum Aktualisieren der Wetterdaten</translation>
    </message>
    <message>
        <source>System-wide HotKeys can be used when the application is running, even if minimized</source>
        <translation>Systemweite Tastenkürzel wirken, solange das Programm läuft, auch wenn es minimiert ist</translation>
    </message>
    <message>
        <source>Clears the hotkey so that no global hotkey is available for this action</source>
        <translation>Entfernt das Tastenkürzel, sodass diese Aktion kein globales Kürzel mehr hat</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSevere</name>
    <message>
        <source>Severe Weather</source>
        <translation>Unwetter</translation>
    </message>
    <message>
        <source>Change Desklet&apos;s Color:</source>
        <translation>Farbe des Desklets ändern:</translation>
    </message>
    <message>
        <source>Desklet color</source>
        <translation>Farbe des Desklets</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Desktop-Benachrichtigungen verwenden (Sprechblasen im Infobereich)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Ein Meldungsfenster öffnen</translation>
    </message>
    <message>
        <source>Use a Popup window to display severe weather alerts</source>
        <translation>Unwetterwarnungen in einem eigenen Fenster anzeigen</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Ton abspielen:</translation>
    </message>
    <message>
        <source>Play a sound when there is a severe weather alert</source>
        <translation>Bei einer Unwetterwarnung einen Ton abspielen</translation>
    </message>
    <message>
        <source>Plays this sound when there is a severe weather alert</source>
        <translation>Spielt diesen Ton bei einer Unwetterwarnung ab</translation>
    </message>
    <message>
        <source>When there is severe weather, perform the following actions:</source>
        <translation>Bei Unwetter Folgendes tun:</translation>
    </message>
    <message>
        <source>Change the desklet color when there is a severe weather alert</source>
        <translation>Bei einer Unwetterwarnung die Farbe des Desklets ändern</translation>
    </message>
    <message>
        <source>Set the background color of the desklet when there is a severe weather alert</source>
        <translation>Die Hintergrundfarbe des Desklets bei einer Unwetterwarnung festlegen</translation>
    </message>
    <message>
        <source>Display severe weather alerts using desktop notifications (tray balloons)</source>
        <translation>Unwetterwarnungen als Desktop-Benachrichtigung (Sprechblase im Infobereich) anzeigen</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSync</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Stop synchronizing</source>
        <translation>Synchronisation beenden</translation>
    </message>
    <message>
        <source>A calendar&apos;s address, or the server&apos;s: Daybrook then uses (or makes) the calendar named &quot;Daybrook&quot;</source>
        <translation>Die Adresse eines Kalenders oder des Servers: Daybrook verwendet dann den Kalender namens &quot;Daybrook&quot; (oder legt ihn an)</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Forget the account; every item stays on this computer</source>
        <translation>Das Konto vergessen; alle Einträge bleiben auf diesem Computer</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Synchronize every:</source>
        <translation>Synchronisieren alle:</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronisiere …</translation>
    </message>
    <message>
        <source>Synchronizing with %1.</source>
        <translation>Synchronisiert mit %1.</translation>
    </message>
    <message>
        <source>Synchronization is not set up.</source>
        <translation>Die Synchronisation ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Looking for the calendar...</source>
        <translation>Der Kalender wird gesucht …</translation>
    </message>
    <message>
        <source>The synchronization state could not be cleared.</source>
        <translation>Der Synchronisationsstand konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved; the account may be back at the next start.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden; das Konto kann beim nächsten Start wieder da sein.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Calendars of the account</source>
        <translation>Kalender des Kontos</translation>
    </message>
    <message>
        <source>Calendars of the account (tick those to show):</source>
        <translation>Kalender des Kontos (die angezeigten abhaken):</translation>
    </message>
    <message>
        <source>New items go to:</source>
        <translation>Neue Einträge kommen in:</translation>
    </message>
    <message>
        <source>events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>journals</source>
        <translation>Journale</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>The calendars of the account are listed after the first synchronization.</source>
        <translation>Die Kalender des Kontos werden nach der ersten Synchronisation aufgeführt.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayIcon</name>
    <message>
        <source>Tray Icon</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Enable Tray Icon</source>
        <translation>Symbol im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Display an icon in the tray to access Daybrook</source>
        <translation>Ein Symbol im Infobereich zeigen, über das Daybrook erreichbar ist</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close button minimizes to tray</source>
        <translation>Schließen minimiert in den Infobereich</translation>
    </message>
    <message>
        <source>Pressing the minimize button will hide the application from the taskbar</source>
        <translation>Beim Minimieren verschwindet das Programm aus der Taskleiste</translation>
    </message>
    <message>
        <source>Pressing the close button will minimize to the tray instead of exiting</source>
        <translation>Die Schließen-Schaltfläche minimiert in den Infobereich, statt das Programm zu beenden</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayInfo</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Gefühlt</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-Index</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Tray Icon::Tray Info</source>
        <translation>Infobereich::Symbolangaben</translation>
    </message>
    <message>
        <source>Line 1 color</source>
        <translation>Farbe der 1. Zeile</translation>
    </message>
    <message>
        <source>The color of the first line of information</source>
        <translation>Die Farbe der ersten Zeile</translation>
    </message>
    <message>
        <source>Line 2 color</source>
        <translation>Farbe der 2. Zeile</translation>
    </message>
    <message>
        <source>The color of the second line of information</source>
        <translation>Die Farbe der zweiten Zeile</translation>
    </message>
    <message>
        <source>Line 1:</source>
        <translation>Zeile 1:</translation>
    </message>
    <message>
        <source>Line 2:</source>
        <translation>Zeile 2:</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayTips</name>
    <message>
        <source>Tray Icon::Tray Tips</source>
        <translation>Infobereich::Kurzinfo</translation>
    </message>
    <message>
        <source>Tooltip format</source>
        <translation>Format der Kurzinfo</translation>
    </message>
    <message>
        <source>Allows you to fine-tune the text and format of the tooltip text</source>
        <translation>Hier lassen sich Text und Format der Kurzinfo genau einstellen</translation>
    </message>
    <message>
        <source>Uses current weather data to display what the tooltip would display</source>
        <translation>Zeigt mit den aktuellen Wetterdaten, was die Kurzinfo anzeigen würde</translation>
    </message>
    <message>
        <source>Estimated Characters:</source>
        <translation>Geschätzte Zeichen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Gefühlt</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-Index</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Sun Rise/Set</source>
        <translation>Sonnenauf-/-untergang</translation>
    </message>
    <message>
        <source>The information to display when you hover your mouse over the tray icon.</source>
        <translation>Die Angaben, die erscheinen, wenn die Maus über dem Symbol im Infobereich steht.</translation>
    </message>
    <message>
        <source>Estimated/Max number of characters; actual number depends on weather data</source>
        <translation>Geschätzte/höchste Zeichenzahl; die tatsächliche hängt von den Wetterdaten ab</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsWeather</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Set Location...</source>
        <translation>Standort festlegen...</translation>
    </message>
    <message>
        <source>Select the city for weather information or disable weather retrieval</source>
        <translation>Den Ort für die Wetterdaten wählen oder den Wetterabruf abschalten</translation>
    </message>
    <message>
        <source>Specify how often weather data is retrieved automatically</source>
        <translation>Festlegen, wie oft die Wetterdaten automatisch abgerufen werden</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Use Metric System (will require weather update)</source>
        <translation>Metrische Einheiten verwenden (erfordert eine Wetteraktualisierung)</translation>
    </message>
    <message>
        <source>Update Weather on startup, if update time has passed</source>
        <translation>Wetter beim Start aktualisieren, wenn die Zeit dafür verstrichen ist</translation>
    </message>
    <message>
        <source>Update Forecasts</source>
        <translation>Vorhersagen aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve weather forecasts</source>
        <translation>Wettervorhersagen abrufen</translation>
    </message>
    <message>
        <source>Update Detailed Forecasts</source>
        <translation>Ausführliche Vorhersagen aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve detailed forecasts</source>
        <translation>Ausführliche Vorhersagen abrufen</translation>
    </message>
    <message>
        <source>Update Hourly Forecasts</source>
        <translation>Stündliche Vorhersagen aktualisieren</translation>
    </message>
    <message>
        <source>Retrieve hourly forecasts</source>
        <translation>Stündliche Vorhersagen abrufen</translation>
    </message>
    <message>
        <source>Update Weather every</source>
        <translation>Wetter aktualisieren alle</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Check to display Metric units, or unchecked for Imperial units</source>
        <translation>Angekreuzt: metrische Einheiten; sonst angloamerikanische Einheiten</translation>
    </message>
    <message>
        <source>Uncheck to prevent weather data from being retrieved immediately on startup</source>
        <translation>Nicht angekreuzt: Die Wetterdaten werden nicht gleich beim Start abgerufen</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickSetDialog</name>
    <message>
        <source>Reminder Time:</source>
        <translation>Erinnerungszeit:</translation>
    </message>
    <message>
        <source>Reminder: Quick Set</source>
        <translation>Erinnerung: Schnell setzen</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>Erinnerung!</translation>
    </message>
    <message>
        <source>&amp;Reminder:</source>
        <translation>&amp;Erinnerung:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Stunden:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Ton:</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Aktuelle Uhrzeit:</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderBox</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderEditorDialog</name>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>&amp;Quick Set...</source>
        <translation>&amp;Schnell setzen...</translation>
    </message>
    <message>
        <source>Display on Calendar Interface</source>
        <translation>Im Kalender anzeigen</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>Erinnerung!</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Access the QuickSet Reminder dialog</source>
        <translation>Den Dialog „Erinnerung schnell setzen“ öffnen</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation>Tondatei:</translation>
    </message>
    <message>
        <source>Display this reminder on the main Calendar</source>
        <translation>Diese Erinnerung im Monatskalender anzeigen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmalig</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Jährlich</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderListModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source> (Snoozed until %1)</source>
        <translation> (schlummert bis %1)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Next Active Time</source>
        <translation>Nächster Termin</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>daybrook::SegmentClock</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Clock %1</source>
        <translation>Uhr %1</translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Uhr </translation>
    </message>
</context>
<context>
    <name>daybrook::SnoozeChoice</name>
    <message>
        <source>How long to snooze</source>
        <translation>Wie lange schlummern</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::SoundChooser</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Eine WAV-Datei auswählen</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Die gewählte Tondatei abspielen</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Ton suchen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Tondateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>daybrook::SoundPicker</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Eine WAV-Datei auswählen</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Die gewählte Tondatei abspielen</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Ton suchen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Tondateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscribeDialog</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Kalender abonnieren</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Its events are shown in the calendar in a colour of their own, read-only, and refreshed every day.</source>
        <translation>Seine Termine erscheinen im Kalender in eigener Farbe, schreibgeschützt, und werden täglich aktualisiert.</translation>
    </message>
    <message>
        <source>&amp;Address of a published calendar (webcal://, https:// or http://):</source>
        <translation>&amp;Adresse eines veröffentlichten Kalenders (webcal://, https:// oder http://):</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscriptionsFeature</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Abonnements verwalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refreshed: %2%3</source>
        <translation>„%1“ konnte nicht aktualisiert werden: %2%3</translation>
    </message>
    <message>
        <source> Its last good copy is still shown.</source>
        <translation> Die letzte gültige Fassung wird weiter angezeigt.</translation>
    </message>
    <message>
        <source>You subscribe to no calendar yet: File, Subscribe to Calendar... adds one.</source>
        <translation>Sie haben noch keinen Kalender abonniert: Datei, Kalender abonnieren... fügt einen hinzu.</translation>
    </message>
    <message>
        <source>Unsubscribe from &quot;%1&quot;? Its events leave the calendar; your own items stay as they are.</source>
        <translation>Abonnement von „%1“ beenden? Seine Termine verschwinden aus dem Kalender; Ihre eigenen Einträge bleiben unverändert.</translation>
    </message>
    <message>
        <source>The list of subscriptions could not be written: the subscription stays.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Liste der Abonnements konnte nicht geschrieben werden: Das Abonnement bleibt bestehen.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>&amp;Subscribe to Calendar...</source>
        <translation>Kalender &amp;abonnieren...</translation>
    </message>
    <message>
        <source>&amp;Refresh Subscriptions</source>
        <translation>Abonnements a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Manage Subscriptions...</source>
        <translation>Abonnements &amp;verwalten...</translation>
    </message>
    <message>
        <source>Show a published calendar (holidays, fixtures, term dates) beside your own events</source>
        <translation>Einen veröffentlichten Kalender (Feiertage, Spielpläne, Ferientermine) neben den eigenen Terminen zeigen</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar again now</source>
        <translation>Alle abonnierten Kalender jetzt neu abrufen</translation>
    </message>
    <message>
        <source>See, refresh or remove the subscribed calendars</source>
        <translation>Abonnierte Kalender ansehen, aktualisieren oder entfernen</translation>
    </message>
</context>
<context>
    <name>daybrook::SyncFeature</name>
    <message>
        <source>Synchronization is not set up: Options, Synchronization.</source>
        <translation>Die Synchronisation ist nicht eingerichtet: Optionen, Synchronisation.</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronisiere …</translation>
    </message>
    <message>
        <source>Synchronized at %1: %2</source>
        <translation>Synchronisiert um %1: %2</translation>
    </message>
    <message>
        <source>Synchronization at %1 failed: %2</source>
        <translation>Synchronisation um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source> (both versions of a changed item were kept)</source>
        <translation> (beide Fassungen eines geänderten Eintrags wurden behalten)</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before: it was made again, emptied, or is another server&apos;s.

Send the items of this computer to it? Nothing here is deleted.</source>
        <translation>Der Kalender auf dem Server ist nicht der zuvor synchronisierte: er wurde neu angelegt, geleert oder gehört zu einem anderen Server.

Die Einträge dieses Computers an ihn senden? Hier wird nichts gelöscht.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer.</source>
        <translation>Diese Synchronisation würde %1 der %2 Einträge auf diesem Computer löschen.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server.</source>
        <translation>Diese Synchronisation würde %1 der %2 Einträge auf dem Server löschen.</translation>
    </message>
    <message>
        <source>Delete them? If not, nothing is deleted, and the next synchronization asks again.</source>
        <translation>Löschen? Wenn nicht, wird nichts gelöscht, und die nächste Synchronisation fragt erneut.</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>it stopped before deleting; nothing was deleted.</source>
        <translation>sie wurde vor dem Löschen angehalten; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Synchronisiere: %1 von %2</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>Jetzt s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Send and receive changes with the synchronization server now</source>
        <translation>Änderungen jetzt mit dem Synchronisationsserver austauschen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop this synchronization; the next one goes on from where it ended</source>
        <translation>Diese Synchronisation anhalten; die nächste macht dort weiter, wo sie endete</translation>
    </message>
    <message>
        <source>Stopping the synchronization...</source>
        <translation>Die Synchronisation wird angehalten...</translation>
    </message>
    <message>
        <source>Synchronization stopped at %1: %2; the next one goes on from there.</source>
        <translation>Synchronisation um %1 angehalten: %2; die nächste macht dort weiter.</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoDialog</name>
    <message>
        <source>Todo</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Completion:</source>
        <translation>Erledigt:</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoListView</name>
    <message>
        <source>Todo list</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>The todo list could not be saved. Your change was not stored.</source>
        <translation>Die Aufgabenliste konnte nicht gespeichert werden. Ihre Änderung wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item(s)?</source>
        <translation>Wollen Sie die ausgewählten Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all completed item(s)?</source>
        <translation>Wollen Sie wirklich alle erledigten Einträge löschen?</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Add Todo...</source>
        <translation>Aufgabe &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit Todo...</source>
        <translation>Aufgabe &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete Todo...</source>
        <translation>Aufgabe &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Move Completed</source>
        <translation>Erledigte &amp;verschieben</translation>
    </message>
    <message>
        <source>Delete &amp;Completed...</source>
        <translation>Erledigte l&amp;öschen...</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoModel</name>
    <message>
        <source>Completion</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewCalendar</name>
    <message>
        <source>S&amp;kip This Occurrence</source>
        <translation>Diesen &amp;Termin auslassen</translation>
    </message>
    <message>
        <source>&amp;Move This Occurrence...</source>
        <translation>Diesen Termin &amp;verschieben...</translation>
    </message>
    <message>
        <source>Month calendar, %1</source>
        <translation>Monatskalender, %1</translation>
    </message>
    <message>
        <source>%1, selected %2</source>
        <translation>%1, ausgewählt %2</translation>
    </message>
    <message>
        <source>Go to &amp;Today</source>
        <translation>Zu &amp;heute springen</translation>
    </message>
    <message>
        <source>Go to &amp;Previous Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>Go to &amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>Go to Pre&amp;vious Year</source>
        <translation>Vorheriges &amp;Jahr</translation>
    </message>
    <message>
        <source>Go to Ne&amp;xt Year</source>
        <translation>Nächstes J&amp;ahr</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>Notiz &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Clear Note</source>
        <translation>Notiz &amp;löschen</translation>
    </message>
    <message>
        <source>Show Weather &amp;Forecasts</source>
        <translation>&amp;Wettervorhersage anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Reminders</source>
        <translation>&amp;Erinnerungen anzeigen</translation>
    </message>
    <message>
        <source>Month calendar, </source>
        <translation>Monatskalender, </translation>
    </message>
    <message>
        <source>, selected </source>
        <translation>, ausgewählt </translation>
    </message>
</context>
<context>
    <name>daybrook::ViewNavigation</name>
    <message>
        <source>Update Weather</source>
        <translation>Wetter aktualisieren</translation>
    </message>
    <message>
        <source>[Wx Line %1]</source>
        <translation>[Wetterzeile %1]</translation>
    </message>
    <message>
        <source>[Severe Weather Alert]</source>
        <translation>[Unwetterwarnung]</translation>
    </message>
    <message>
        <source>Weather service home page</source>
        <translation>Startseite des Wetterdienstes</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Wetterdaten von</translation>
    </message>
    <message>
        <source>Daybrook Weather</source>
        <translation>Daybrook-Wetter</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Switch to Calendar View</source>
        <translation>Zur Kalenderansicht wechseln</translation>
    </message>
    <message>
        <source>Switch to Weather View</source>
        <translation>Zur Wetteransicht wechseln</translation>
    </message>
    <message>
        <source>Switch to Reminders View</source>
        <translation>Zur Erinnerungsansicht wechseln</translation>
    </message>
    <message>
        <source>Switch to Todo View</source>
        <translation>Zur Aufgabenansicht wechseln</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewReminders</name>
    <message>
        <source>S&amp;kip This Occurrence</source>
        <translation>Diesen &amp;Termin auslassen</translation>
    </message>
    <message>
        <source>&amp;Move This Occurrence...</source>
        <translation>Diesen Termin &amp;verschieben...</translation>
    </message>
    <message>
        <source>Show One-Time Reminders</source>
        <translation>Einmalige Erinnerungen zeigen</translation>
    </message>
    <message>
        <source>Show Recurring Reminders</source>
        <translation>Wiederkehrende Erinnerungen zeigen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Filter list to show/hide one-time reminders</source>
        <translation>Einmalige Erinnerungen in der Liste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Filter list to show/hide recurring reminders</source>
        <translation>Wiederkehrende Erinnerungen in der Liste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Add a new Reminder</source>
        <translation>Eine neue Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Edit the selected Reminder</source>
        <translation>Die ausgewählte Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Delete the selected Reminder(s)</source>
        <translation>Die ausgewählten Erinnerungen löschen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reminder(s)?</source>
        <translation>Wollen Sie die ausgewählten Erinnerungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Add Reminder...</source>
        <translation>Erinnerung &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit Reminder...</source>
        <translation>Erinnerung &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete Reminder...</source>
        <translation>Erinnerung &amp;löschen...</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewTodo</name>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Delete Completed...</source>
        <translation>Erledigte löschen...</translation>
    </message>
    <message>
        <source>Delete all Todo items that are 100% completed</source>
        <translation>Alle zu 100 % erledigten Aufgaben löschen</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Erledigte nach unten</translation>
    </message>
    <message>
        <source>Move Todo items to the bottom of the list if they are 100% completed</source>
        <translation>Zu 100 % erledigte Aufgaben ans Ende der Liste verschieben</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Add a new Todo</source>
        <translation>Eine neue Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the selected Todo</source>
        <translation>Die ausgewählte Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete the selected Todo(s)</source>
        <translation>Die ausgewählten Aufgaben löschen</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>Die Notizen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewWeather</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Current Conditions</source>
        <translation>Aktuelles Wetter</translation>
    </message>
    <message>
        <source>View current weather conditions</source>
        <translation>Das aktuelle Wetter ansehen</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Vorhersage</translation>
    </message>
    <message>
        <source>View 10-day forecast</source>
        <translation>Die 10-Tage-Vorhersage ansehen</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Stündliche Vorhersage</translation>
    </message>
    <message>
        <source>View hourly forecast</source>
        <translation>Die stündliche Vorhersage ansehen</translation>
    </message>
</context>
<context>
    <name>ClockChanges</name>
    <message>
        <source>Clocks go forward</source>
        <translation>Uhren werden vorgestellt</translation>
    </message>
    <message>
        <source>Clocks go back</source>
        <translation>Uhren werden zurückgestellt</translation>
    </message>
</context>
<context>
    <name>HolidaySet</name>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>As the language has it (%1)</source>
        <translation>Wie in der Sprache üblich (%1)</translation>
    </message>
    <message>
        <source>&amp;Holidays of:</source>
        <translation>&amp;Feiertage von:</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>&amp;Weeks start on:</source>
        <translation>&amp;Wochen beginnen am:</translation>
    </message>
    <message>
        <source>Your own special events are shown whichever holidays you choose.</source>
        <translation>Ihre eigenen besonderen Tage werden immer angezeigt, welche Feiertage Sie auch wählen.</translation>
    </message>
    <message>
        <source>Whole country</source>
        <translation>Ganzes Land</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>, %1% precipitation</source>
        <translation>, %1 % Niederschlag</translation>
    </message>
    <message>
        <source>, night</source>
        <translation>, Nacht</translation>
    </message>
    <message>
        <source> high %1</source>
        <translation> Höchstwert %1</translation>
    </message>
    <message>
        <source> low %1</source>
        <translation> Tiefstwert %1</translation>
    </message>
</context>
<context>
    <name>daybrook::ForecastChart</name>
    <message>
        <source>Hourly forecast chart</source>
        <translation>Diagramm der stündlichen Vorhersage</translation>
    </message>
    <message>
        <source>Ten-day forecast chart</source>
        <translation>Diagramm der 10-Tage-Vorhersage</translation>
    </message>
    <message>
        <source>No forecast yet</source>
        <translation>Noch keine Vorhersage</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickEntryDialog</name>
    <message>
        <source>Open in &amp;Editor...</source>
        <translation>Im &amp;Editor öffnen...</translation>
    </message>
    <message>
        <source>New Reminder from Text</source>
        <translation>Neue Erinnerung aus Text</translation>
    </message>
    <message>
        <source>&amp;Type the reminder:</source>
        <translation>Erinnerung ein&amp;geben:</translation>
    </message>
    <message>
        <source>What Daybrook read</source>
        <translation>Was Daybrook gelesen hat</translation>
    </message>
    <message>
        <source>Words not placed</source>
        <translation>Nicht zugeordnete Wörter</translation>
    </message>
    <message>
        <source>Edit every field of the reminder before storing it</source>
        <translation>Alle Felder der Erinnerung vor dem Speichern bearbeiten</translation>
    </message>
    <message>
        <source>Type a day, a time or a repeat with the text.</source>
        <translation>Geben Sie einen Tag, eine Uhrzeit oder eine Wiederholung mit dem Text ein.</translation>
    </message>
    <message>
        <source>Not placed (kept in the text): %1</source>
        <translation>Nicht zugeordnet (im Text behalten): %1</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find notes, reminders, todo items and events</source>
        <translation>Notizen, Erinnerungen, Aufgaben und Sondertermine suchen</translation>
    </message>
</context>
<context>
    <name>RemindersFeature</name>
    <message>
        <source>Add &amp;Quick Reminder...</source>
        <translation>&amp;Schnellerinnerung hinzufügen...</translation>
    </message>
    <message>
        <source>Add a one-time reminder</source>
        <translation>Eine einmalige Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>New from &amp;Text...</source>
        <translation>Neu aus &amp;Text...</translation>
    </message>
    <message>
        <source>Add a reminder typed in plain words</source>
        <translation>Eine in eigenen Worten geschriebene Erinnerung hinzufügen</translation>
    </message>
</context>
<context>
    <name>CalendarFeature</name>
    <message>
        <source>&amp;Edit Events...</source>
        <translation>&amp;Sondertermine bearbeiten...</translation>
    </message>
</context>
<context>
    <name>DesktopFeature</name>
    <message>
        <source>Show &amp;Desklet</source>
        <translation>&amp;Desklet anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide the desklet</source>
        <translation>Das Desklet zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Hide &amp;Desklet</source>
        <translation>Desklet a&amp;usblenden</translation>
    </message>
    <message>
        <source>&amp;Lock Desklet</source>
        <translation>Desklet &amp;festsetzen</translation>
    </message>
</context>
<context>
    <name>ReminderStore</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1h+</source>
        <translation>%1 Std.+</translation>
    </message>
</context>
<context>
    <name>WeatherUpdater</name>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Todo item</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sondertermin</translation>
    </message>
</context>
<context>
    <name>daybrook::BackupScheduler</name>
    <message>
        <source>No backup of the database could be made: %1</source>
        <translation>Von der Datenbank konnte keine Sicherung angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>daybrook::RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The database as it is now is kept among the backups before one is restored.</source>
        <translation>Die Datenbank in ihrem jetzigen Zustand wird vor dem Wiederherstellen bei den Sicherungen aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 — cannot be read</source>
        <translation>%1 — kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 — %2 notes, %3 reminders, %4 todo items</source>
        <translation>%1 — %2 Notizen, %3 Erinnerungen, %4 Aufgaben</translation>
    </message>
    <message>
        <source>Restore the backup of %1? Everything changed since then is replaced; the database as it is now is kept among the backups.</source>
        <translation>Die Sicherung vom %1 wiederherstellen? Alles seither Geänderte wird ersetzt; die Datenbank in ihrem jetzigen Zustand wird bei den Sicherungen aufbewahrt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
</context>
<context>
    <name>BackupFeature</name>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Aus &amp;Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Put a backup of the database in its place</source>
        <translation>Eine Sicherung der Datenbank an ihre Stelle setzen</translation>
    </message>
    <message>
        <source>Restore the backup %1, as asked on the command line? Everything changed since then is replaced; the database as it is now is kept among the backups.</source>
        <translation>Die Sicherung %1 wiederherstellen, wie auf der Befehlszeile verlangt? Alles seitdem Geänderte wird ersetzt; die Datenbank, wie sie jetzt ist, wird unter den Sicherungen aufbewahrt.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>OccurrenceCommands</name>
    <message>
        <source>The change of the occurrence could not be saved.</source>
        <translation>Die Änderung des Termins konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Move This Occurrence</source>
        <translation>Diesen Termin verschieben</translation>
    </message>
    <message>
        <source>New date and time of &quot;%1&quot;:</source>
        <translation>Neues Datum und neue Uhrzeit von „%1“:</translation>
    </message>
</context>
<context>
    <name>CollectionDiscovery</name>
    <message>
        <source>The account has no calendar named &quot;%1&quot;; its calendars: %2.</source>
        <translation>Das Konto hat keinen Kalender namens „%1“; seine Kalender: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>DetailedForecast</name>
    <message>
        <source>Night: %1</source>
        <translation>Nachts: %1</translation>
    </message>
</context>
<context>
    <name>daybrook::CalendarEventDialog</name>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>&amp;Summary:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>S&amp;tart:</source>
        <translation>&amp;Beginn:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>Beschreib&amp;ung:</translation>
    </message>
    <message>
        <source>This event belongs to the read-only calendar &quot;%1&quot; and cannot be changed.</source>
        <translation>Dieser Termin gehört zum schreibgeschützten Kalender „%1“ und kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>This event repeats: its summary and description change for every occurrence; its day and times are changed in the program that made it.</source>
        <translation>Dieser Termin wiederholt sich: Titel und Beschreibung ändern sich für jedes Vorkommen; Tag und Uhrzeiten werden in dem Programm geändert, das ihn angelegt hat.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>The event cannot end before it starts.</source>
        <translation>Der Termin kann nicht enden, bevor er beginnt.</translation>
    </message>
    <message>
        <source>This event is no longer in its calendar.</source>
        <translation>Dieser Termin ist nicht mehr in seinem Kalender.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the calendar &quot;%2&quot;?</source>
        <translation>„%1“ aus dem Kalender „%2“ löschen?</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>„%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; could not be saved.</source>
        <translation>Die Änderungen an „%1“ konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>IcalReportText</name>
    <message>
        <source>(no summary)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a summary in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>it has more than one RRULE</source>
        <translation>sie hat mehr als eine RRULE</translation>
    </message>
    <message>
        <source>it has extra dates (RDATE)</source>
        <translation>sie hat zusätzliche Termine (RDATE)</translation>
    </message>
    <message>
        <source>Daybrook&apos;s repeats have no interval</source>
        <translation>Wiederholungen in Daybrook haben keinen Abstand</translation>
    </message>
    <message>
        <source>Daybrook repeats on days, not on these parts of a rule</source>
        <translation>Daybrook wiederholt an Tagen, nicht nach diesen Teilen einer Regel</translation>
    </message>
    <message>
        <source>Daybrook&apos;s repeats have no end</source>
        <translation>Wiederholungen in Daybrook haben kein Ende</translation>
    </message>
    <message>
        <source>Daybrook&apos;s daily reminders repeat on every day</source>
        <translation>tägliche Erinnerungen wiederholen sich an jedem Tag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s weekly reminders repeat on weekdays only</source>
        <translation>wöchentliche Erinnerungen wiederholen sich nur an Wochentagen</translation>
    </message>
    <message>
        <source>Daybrook&apos;s weekly reminders repeat on every such weekday</source>
        <translation>wöchentliche Erinnerungen wiederholen sich an jedem solchen Wochentag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s monthly reminders repeat on a day of the month</source>
        <translation>monatliche Erinnerungen wiederholen sich an einem Tag des Monats</translation>
    </message>
    <message>
        <source>Daybrook&apos;s monthly reminders repeat on one day of the month</source>
        <translation>monatliche Erinnerungen wiederholen sich an genau einem Tag des Monats</translation>
    </message>
    <message>
        <source>Daybrook&apos;s monthly reminders repeat on a day counted from the start</source>
        <translation>monatliche Erinnerungen wiederholen sich an einem vom Monatsanfang gezählten Tag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s yearly reminders repeat on one date of the year</source>
        <translation>jährliche Erinnerungen wiederholen sich an genau einem Datum im Jahr</translation>
    </message>
    <message>
        <source>Daybrook&apos;s yearly reminders repeat on a date counted from the start</source>
        <translation>jährliche Erinnerungen wiederholen sich an einem vom Monatsanfang gezählten Datum</translation>
    </message>
    <message>
        <source>Daybrook&apos;s reminders repeat daily, weekly, monthly or yearly</source>
        <translation>Erinnerungen wiederholen sich täglich, wöchentlich, monatlich oder jährlich</translation>
    </message>
    <message>
        <source>Daybrook&apos;s repeating events last one day</source>
        <translation>wiederkehrende Sondertermine dauern einen Tag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s events fall on a day counted from the start</source>
        <translation>Sondertermine liegen auf einem vom Monatsanfang gezählten Tag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s events fall on the first to fifth or the last weekday</source>
        <translation>Sondertermine liegen auf dem ersten bis fünften oder dem letzten Wochentag</translation>
    </message>
    <message>
        <source>Daybrook&apos;s events repeat yearly on a date or a weekday of a month, or monthly on a day</source>
        <translation>Sondertermine wiederholen sich jährlich an einem Datum oder Wochentag eines Monats oder monatlich an einem Tag</translation>
    </message>
    <message>
        <source>its stored date or time cannot be read</source>
        <translation>das gespeicherte Datum oder die Uhrzeit ist nicht lesbar</translation>
    </message>
    <message>
        <source>it repeats on no weekday</source>
        <translation>wiederholt sich an keinem Wochentag</translation>
    </message>
    <message>
        <source>its date falls on no day</source>
        <translation>das Datum fällt auf keinen Tag</translation>
    </message>
    <message>
        <source>it has no valid day</source>
        <translation>ohne gültigen Tag</translation>
    </message>
    <message>
        <source>its kind is unknown</source>
        <translation>unbekannte Art</translation>
    </message>
    <message>
        <source>Event %1 — it has no valid DTSTART</source>
        <translation>Termin %1 — ohne gültiges DTSTART</translation>
    </message>
    <message>
        <source>Event %1 — %2 has passed; Daybrook&apos;s one-time reminders are for times to come</source>
        <translation>Termin %1 — %2 ist vorbei; einmalige Erinnerungen gelten nur für die Zukunft</translation>
    </message>
    <message numerus="yes">
        <source>Event %1: %2 — all its %n occurrences have passed</source>
        <comment>Event %1: %2 — its one occurrence has passed</comment>
        <translation>
            <numerusform>Termin %1: %2 — sein einziges Vorkommen ist vorbei</numerusform>
            <numerusform>Termin %1: %2 — alle %n Vorkommen sind vorbei</numerusform>
        </translation>
    </message>
    <message>
        <source>Event %1: %2 — %3, and it falls on no day in the next twelve months</source>
        <translation>Termin %1: %2 — %3, und er fällt in den nächsten zwölf Monaten auf keinen Tag</translation>
    </message>
    <message>
        <source>Event %1 — the occurrence of %2 is cancelled in the file, but Daybrook keeps the repeat as it is</source>
        <translation>Termin %1 — das Vorkommen am %2 ist in der Datei abgesagt, doch Daybrook behält die Wiederholung unverändert</translation>
    </message>
    <message>
        <source>Event %1 — the occurrence of %2 is moved in the file, but Daybrook keeps the repeat as it is</source>
        <translation>Termin %1 — das Vorkommen am %2 ist in der Datei verschoben, doch Daybrook behält die Wiederholung unverändert</translation>
    </message>
    <message>
        <source>Journal %1 — it has no date</source>
        <translation>Journal %1 — ohne Datum</translation>
    </message>
    <message>
        <source>Journal %1 — it has no text</source>
        <translation>Journal %1 — ohne Text</translation>
    </message>
    <message>
        <source>Reminder %1 — %2</source>
        <translation>Erinnerung %1 — %2</translation>
    </message>
    <message>
        <source>Special event %1 — %2</source>
        <translation>Sondertermin %1 — %2</translation>
    </message>
    <message>
        <source>Event %1 — its time zone is unknown: its times are taken as local</source>
        <translation>Termin %1 — die Zeitzone ist unbekannt: die Zeiten werden als Ortszeit genommen</translation>
    </message>
    <message>
        <source>Event %1 — its alarm is not kept: special events have no alarm</source>
        <translation>Termin %1 — der Alarm entfällt: Sondertermine haben keinen Alarm</translation>
    </message>
    <message>
        <source>Event %1 — only its first %2 days taken</source>
        <translation>Termin %1 — nur die ersten %2 Tage übernommen</translation>
    </message>
    <message>
        <source>Event %1 — the occurrence of %2 is cancelled in the file, but Daybrook&apos;s events skip no years: it is still shown</source>
        <translation>Termin %1 — das Vorkommen am %2 ist in der Datei abgesagt, doch Sondertermine lassen kein Jahr aus: es wird weiter angezeigt</translation>
    </message>
    <message numerus="yes">
        <source>Event %1: %2 — too many occurrences: %n one-time reminders taken until %3; import again to extend</source>
        <comment>Event %1: %2 — too many occurrences: %n one-time reminder taken until %3; import again to extend</comment>
        <translation>
            <numerusform>Termin %1: %2 — zu viele Vorkommen: %n einmalige Erinnerung bis %3 übernommen; zum Verlängern erneut importieren</numerusform>
            <numerusform>Termin %1: %2 — zu viele Vorkommen: %n einmalige Erinnerungen bis %3 übernommen; zum Verlängern erneut importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Event %1: %2 — too many occurrences: %n dated occurrences taken until %3; import again to extend</source>
        <comment>Event %1: %2 — too many occurrences: %n dated occurrence taken until %3; import again to extend</comment>
        <translation>
            <numerusform>Termin %1: %2 — zu viele Vorkommen: %n datiertes Vorkommen bis %3 übernommen; zum Verlängern erneut importieren</numerusform>
            <numerusform>Termin %1: %2 — zu viele Vorkommen: %n datierte Vorkommen bis %3 übernommen; zum Verlängern erneut importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Event %1: %2 — %3: %n one-time reminders taken until %4; import again to extend</source>
        <comment>Event %1: %2 — %3: %n one-time reminder taken until %4; import again to extend</comment>
        <translation>
            <numerusform>Termin %1: %2 — %3: %n einmalige Erinnerung bis %4 übernommen; zum Verlängern erneut importieren</numerusform>
            <numerusform>Termin %1: %2 — %3: %n einmalige Erinnerungen bis %4 übernommen; zum Verlängern erneut importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Event %1: %2 — %3: %n dated occurrences taken until %4; import again to extend</source>
        <comment>Event %1: %2 — %3: %n dated occurrence taken until %4; import again to extend</comment>
        <translation>
            <numerusform>Termin %1: %2 — %3: %n datiertes Vorkommen bis %4 übernommen; zum Verlängern erneut importieren</numerusform>
            <numerusform>Termin %1: %2 — %3: %n datierte Vorkommen bis %4 übernommen; zum Verlängern erneut importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).</source>
        <translation>die Datei ist keine iCalendar-Datei (sie beginnt nicht mit BEGIN:VCALENDAR).</translation>
    </message>
    <message>
        <source>the file is incomplete (it does not end with END:VCALENDAR).</source>
        <translation>die Datei ist unvollständig (sie endet nicht mit END:VCALENDAR).</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text, as iCalendar files must be.</source>
        <translation>die Datei ist kein UTF-8-Text, wie es iCalendar-Dateien sein müssen.</translation>
    </message>
    <message>
        <source>the file nests its parts too deeply (%1 levels; at most %2).</source>
        <translation>die Datei verschachtelt ihre Teile zu tief (%1 Ebenen; höchstens %2).</translation>
    </message>
    <message>
        <source>the file could not be read as iCalendar.</source>
        <translation>die Datei konnte nicht als iCalendar gelesen werden.</translation>
    </message>
    <message>
        <source>the file holds no VCALENDAR.</source>
        <translation>die Datei enthält kein VCALENDAR.</translation>
    </message>
    <message>
        <source>the file %1 could not be read.</source>
        <translation>die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the file is too large for a calendar (%1 MB; at most %2 MB).</source>
        <translation>die Datei ist zu groß für einen Kalender (%1 MB; höchstens %2 MB).</translation>
    </message>
    <message>
        <source>the file %1 could not be written.</source>
        <translation>die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the database is not open.</source>
        <translation>die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>the database could not be prepared for the import.</source>
        <translation>die Datenbank konnte nicht für den Import vorbereitet werden.</translation>
    </message>
    <message>
        <source>the database could not begin the import.</source>
        <translation>die Datenbank konnte den Import nicht beginnen.</translation>
    </message>
    <message>
        <source>the items imported before could not be read; nothing was changed.</source>
        <translation>die früher importierten Einträge konnten nicht gelesen werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the reminders could not be stored; nothing was changed.</source>
        <translation>die Erinnerungen konnten nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the notes could not be stored; nothing was changed.</source>
        <translation>die Notizen konnten nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the todo items could not be stored; nothing was changed.</source>
        <translation>die Aufgaben konnten nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the special events could not be stored; nothing was changed.</source>
        <translation>die Sondertermine konnten nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the import could not be stored; nothing was changed.</source>
        <translation>der Import konnte nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the import could not be stored, and the events file could not be put back: it holds the file&apos;s special events, the database nothing of the file.</source>
        <translation>der Import konnte nicht gespeichert werden, und die Datei der Sondertermine konnte nicht zurückgesetzt werden: Sie enthält die Sondertermine der Datei, die Datenbank nichts davon.</translation>
    </message>
    <message>
        <source>the reminders could not be read.</source>
        <translation>die Erinnerungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the reminders&apos; skipped and moved occurrences could not be read.</source>
        <translation>die ausgelassenen und verschobenen Vorkommen der Erinnerungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the todo list could not be read.</source>
        <translation>die Aufgabenliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Nichts wurde exportiert: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <comment>%n reminder</comment>
        <translation>
            <numerusform>%n Erinnerung</numerusform>
            <numerusform>%n Erinnerungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n todo items</source>
        <comment>%n todo item</comment>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special events</source>
        <comment>%n special event</comment>
        <translation>
            <numerusform>%n Sondertermin</numerusform>
            <numerusform>%n Sondertermine</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importiert: %1.</translation>
    </message>
    <message>
        <source>Exported: %1.</source>
        <translation>Exportiert: %1.</translation>
    </message>
    <message>
        <source>%1: %2 taken, %3 taken in part, %4 not taken, %5 already imported before and left alone.</source>
        <translation>%1: %2 übernommen, %3 teilweise übernommen, %4 nicht übernommen, %5 schon früher importiert und unverändert gelassen.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n items</source>
        <comment>The file holds %n item</comment>
        <translation>
            <numerusform>Die Datei enthält %n Eintrag</numerusform>
            <numerusform>Die Datei enthält %n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of repeating events had already passed and were not stored.</source>
        <comment>%n occurrence of repeating events had already passed and were not stored.</comment>
        <translation>
            <numerusform>%n Vorkommen wiederkehrender Termine war schon vorbei und wurde nicht gespeichert.</numerusform>
            <numerusform>%n Vorkommen wiederkehrender Termine waren schon vorbei und wurden nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken (%1):</source>
        <translation>Nicht übernommen (%1):</translation>
    </message>
    <message>
        <source>Taken with changes (%1):</source>
        <translation>Mit Änderungen übernommen (%1):</translation>
    </message>
</context>
<context>
    <name>NotesFeature</name>
    <message>
        <source>Delete &amp;Old Notes...</source>
        <translation>&amp;Alte Notizen löschen...</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Delete &amp;All Notes...</source>
        <translation>Alle &amp;Notizen löschen...</translation>
    </message>
    <message>
        <source>Delete all notes older than today</source>
        <translation>Alle Notizen vor dem heutigen Tag löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL notes?</source>
        <translation>Wollen Sie wirklich ALLE Notizen löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes older than today?

Today is: %1</source>
        <translation>Wollen Sie wirklich alle Notizen vor dem heutigen Tag löschen?

Heute ist: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The notes could not be deleted.

The Log (Ctrl+F11) tells why.</source>
        <translation>Die Notizen konnten nicht gelöscht werden.

Das Protokoll (Strg+F11) nennt den Grund.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ThemeFeature</name>
    <message>
        <source>Load Theme...</source>
        <translation>Design &amp;laden...</translation>
    </message>
    <message>
        <source>Change the current Calendar Theme</source>
        <translation>Das Design des Kalenders wechseln</translation>
    </message>
    <message>
        <source>Themes and Packs (*.wct; *.wtp)</source>
        <translation>Designs und Designpakete (*.wct; *.wtp)</translation>
    </message>
    <message>
        <source>Theme Packs (*.wtp)</source>
        <translation>Designpakete (*.wtp)</translation>
    </message>
    <message>
        <source>Themes (*.wct)</source>
        <translation>Designs (*.wct)</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Design öffnen</translation>
    </message>
</context>
<context>
    <name>HelpFeature</name>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>Open the Help File</source>
        <translation>Die Hilfe öffnen</translation>
    </message>
    <message>
        <source>Daybrook Home</source>
        <translation>Daybrook-Startseite</translation>
    </message>
    <message>
        <source>Visit Daybrook online</source>
        <translation>Daybrook im Internet besuchen</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Hilfeforum</translation>
    </message>
    <message>
        <source>Online Support Forum</source>
        <translation>Hilfeforum im Internet</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Häufige Fragen im Internet</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Online contact page</source>
        <translation>Kontaktseite im Internet</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Check for new updates</source>
        <translation>Nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>Get more themes</source>
        <translation>Weitere Designs holen</translation>
    </message>
    <message>
        <source>Download additional themes</source>
        <translation>Weitere Designs herunterladen</translation>
    </message>
    <message>
        <source>&amp;About Daybrook...</source>
        <translation>Ü&amp;ber Daybrook...</translation>
    </message>
</context>
<context>
    <name>UndoFeature</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Make the change undone last again</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>daybrook::UndoHistory</name>
    <message>
        <source>&quot;%1&quot; could not be redone completely.</source>
        <translation>„%1“ konnte nicht vollständig wiederholt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be undone completely.</source>
        <translation>„%1“ konnte nicht vollständig rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>Delete Reminders</source>
        <translation>Erinnerungen löschen</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Add Reminders</source>
        <translation>Erinnerungen hinzufügen</translation>
    </message>
    <message>
        <source>Edit Reminders</source>
        <translation>Erinnerungen bearbeiten</translation>
    </message>
    <message>
        <source>Enable Reminder</source>
        <translation>Erinnerung einschalten</translation>
    </message>
    <message>
        <source>Disable Reminder</source>
        <translation>Erinnerung ausschalten</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <translation>Termin auslassen</translation>
    </message>
    <message>
        <source>Move Occurrence</source>
        <translation>Termin verschieben</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <translation>Erinnerung zurückstellen</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Add Todo Item</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Erledigte löschen</translation>
    </message>
    <message>
        <source>Delete Todo Item</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete Todo Items</source>
        <translation>Aufgaben löschen</translation>
    </message>
    <message>
        <source>Complete Todo Item</source>
        <translation>Aufgabe erledigen</translation>
    </message>
    <message>
        <source>Edit Todo Item</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Erledigte verschieben</translation>
    </message>
    <message>
        <source>Reorder Todo Items</source>
        <translation>Aufgaben umordnen</translation>
    </message>
    <message>
        <source>Edit Todo Items</source>
        <translation>Aufgaben bearbeiten</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Delete Notes</source>
        <translation>Notizen löschen</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Special Events</source>
        <translation>Besondere Ereignisse bearbeiten</translation>
    </message>
</context>
</TS>
