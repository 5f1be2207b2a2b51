<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CalendarControl</name>
    <message>
        <source> Precipitation</source>
        <translation> Précipitations</translation>
    </message>
    <message>
        <source>Wind: </source>
        <translation>Vent : </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Humidité : </translation>
    </message>
    <message>
        <source>Sun: </source>
        <translation>Soleil : </translation>
    </message>
</context>
<context>
    <name>DavSession</name>
    <message>
        <source>The server refused the password.</source>
        <translation>Le serveur a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes will be sent later.</source>
        <translation>Le serveur est injoignable ; les modifications seront envoyées plus tard.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be used.</source>
        <translation>La réponse du serveur est inutilisable.</translation>
    </message>
</context>
<context>
    <name>DaySpeech</name>
    <message>
        <source>high %1</source>
        <translation>max. %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <translation>min. %1</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders: </source>
        <comment>%n reminder: </comment>
        <translation>
            <numerusform>%n rappel : </numerusform>
            <numerusform>%n rappels : </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Notify</source>
        <translation>Notifier</translation>
    </message>
</context>
<context>
    <name>EventEditor</name>
    <message>
        <source>Event Editor</source>
        <translation>Éditeur d&apos;événements</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>One-Time</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You must enter a description</source>
        <translation>Vous devez saisir une description</translation>
    </message>
    <message>
        <source>You must choose a frequency</source>
        <translation>Vous devez choisir une fréquence</translation>
    </message>
    <message>
        <source>You must choose a month</source>
        <translation>Vous devez choisir un mois</translation>
    </message>
    <message>
        <source>Day is not valid (1-31)</source>
        <translation>Le jour n&apos;est pas valide (1-31)</translation>
    </message>
    <message>
        <source>Year is not valid (1970-5000)</source>
        <translation>L&apos;année n&apos;est pas valide (1970-5000)</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Delete Events?</source>
        <translation>Supprimer les événements ?</translation>
    </message>
</context>
<context>
    <name>GuiReminderAnnouncer</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Snooze 5 minutes</source>
        <translation>Répéter dans 5 minutes</translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation>Répéter dans 15 minutes</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>HotKeyText</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>Num .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num %1</source>
        <translation>Pavé num. %1</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message>
        <source>Reminder &quot;%1&quot; — %2</source>
        <translation>Rappel « %1 » — %2</translation>
    </message>
    <message>
        <source>Special event &quot;%1&quot; — %2</source>
        <translation>Événement spécial « %1 » — %2</translation>
    </message>
</context>
<context>
    <name>IcalFeature</name>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>Fichiers iCalendar (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importer iCalendar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Exporter iCalendar</translation>
    </message>
    <message>
        <source>The reminders could not be read again after the import: until Daybrook is restarted none is shown or goes off.

The Log (Ctrl+F11) tells why.</source>
        <translation>Les rappels n&apos;ont pas pu être relus après l&apos;importation : jusqu&apos;au redémarrage de Daybrook, aucun n&apos;est affiché ni ne se déclenche.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>The todo list could not be read again after the import: until Daybrook is restarted it shows no items.

The Log (Ctrl+F11) tells why.</source>
        <translation>La liste des tâches n&apos;a pas pu être relue après l&apos;importation : jusqu&apos;au redémarrage de Daybrook, elle n&apos;affiche aucune tâche.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importer iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>E&amp;xporter iCalendar...</translation>
    </message>
    <message>
        <source>Bring in events, journals and todos from an iCalendar file</source>
        <translation>Importer des événements, des journaux et des tâches depuis un fichier iCalendar</translation>
    </message>
    <message>
        <source>Save reminders, notes, todo items and events as an iCalendar file</source>
        <translation>Enregistrer les rappels, les notes, les tâches et les événements dans un fichier iCalendar</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>%1 — only its first %2 days taken</source>
        <translation>%1 — seuls ses %2 premiers jours sont repris</translation>
    </message>
    <message>
        <source>%1 — it has no valid DTSTART</source>
        <translation>%1 — il n&apos;a pas de DTSTART valide</translation>
    </message>
    <message>
        <source>%1 — its time zone is unknown: its times are taken as local</source>
        <translation>%1 — son fuseau horaire est inconnu : ses heures sont prises comme locales</translation>
    </message>
    <message>
        <source>%1 — its alarm is not kept: special events have no alarm</source>
        <translation>%1 — son alarme n&apos;est pas conservée : les événements spéciaux n&apos;ont pas d&apos;alarme</translation>
    </message>
    <message>
        <source>%1 — %2 has passed; Daybrook&apos;s one-time reminders are for times to come</source>
        <translation>%1 — %2 est passé ; les rappels uniques de Daybrook sont pour des moments à venir</translation>
    </message>
    <message>
        <source>%1 — all its %2 occurrences have passed</source>
        <translation>%1 — ses %2 occurrences sont toutes passées</translation>
    </message>
    <message>
        <source>Journal %1 — it has no date</source>
        <translation>Journal %1 — il n&apos;a pas de date</translation>
    </message>
    <message>
        <source>Journal %1 — it has no text</source>
        <translation>Journal %1 — il n&apos;a pas de texte</translation>
    </message>
</context>
<context>
    <name>IcalReport</name>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Rien n&apos;a été exporté : %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <comment>%n reminder</comment>
        <translation>
            <numerusform>%n rappel</numerusform>
            <numerusform>%n rappels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n todo items</source>
        <comment>%n todo item</comment>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special events</source>
        <comment>%n special event</comment>
        <translation>
            <numerusform>%n événement spécial</numerusform>
            <numerusform>%n événements spéciaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importé : %1.</translation>
    </message>
    <message>
        <source>Exported: %1.</source>
        <translation>Exporté : %1.</translation>
    </message>
    <message>
        <source>%1: %2 taken, %3 taken in part, %4 not taken, %5 already imported before and left alone.</source>
        <translation>%1 : %2 repris, %3 repris en partie, %4 non repris, %5 déjà importés auparavant et laissés tels quels.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n items</source>
        <comment>The file holds %n item</comment>
        <translation>
            <numerusform>Le fichier contient %n élément</numerusform>
            <numerusform>Le fichier contient %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of repeating events had already passed and were not stored.</source>
        <comment>%n occurrence of repeating events had already passed and were not stored.</comment>
        <translation>
            <numerusform>%n occurrence d&apos;événements répétés était déjà passée et n&apos;a pas été enregistrée.</numerusform>
            <numerusform>%n occurrences d&apos;événements répétés étaient déjà passées et n&apos;ont pas été enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken (%1):</source>
        <translation>Non repris (%1) :</translation>
    </message>
    <message>
        <source>Taken with changes (%1):</source>
        <translation>Repris avec des modifications (%1) :</translation>
    </message>
</context>
<context>
    <name>NavLineText</name>
    <message>
        <source>%1 Humidity</source>
        <translation>Humidité %1</translation>
    </message>
    <message>
        <source>UV: %1</source>
        <translation>UV : %1</translation>
    </message>
    <message>
        <source>Visibility: %1</source>
        <translation>Visibilité : %1</translation>
    </message>
    <message>
        <source>Wind: %1</source>
        <translation>Vent : %1</translation>
    </message>
</context>
<context>
    <name>OnlineStatusText</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Online Status: %1</source>
        <translation>État en ligne : %1</translation>
    </message>
    <message>
        <source>Online Status: %1 (%2)</source>
        <translation>État en ligne : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OptionsFeature</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The settings could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Set the options</source>
        <translation>Régler les options</translation>
    </message>
</context>
<context>
    <name>PageOptionsTrayInfo</name>
    <message>
        <source>The information to display in the tray icon</source>
        <translation>Les informations à afficher dans l&apos;icône de la zone de notification</translation>
    </message>
</context>
<context>
    <name>ReminderEntry</name>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>M</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly (%1)</source>
        <translation>Hebdomadaire (%1)</translation>
    </message>
    <message>
        <source>Monthly (%1)</source>
        <translation>Mensuel (%1)</translation>
    </message>
    <message>
        <source>Yearly (%1)</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day</extracomment>
        <translation>Annuel (%1)</translation>
    </message>
    <message>
        <source>%b %d</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day, %Y the year</extracomment>
        <translation>%d %b</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>aujourd&apos;hui %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>demain %1</translation>
    </message>
    <message>
        <source>%b %d %Y</source>
        <translation>%d %b %Y</translation>
    </message>
</context>
<context>
    <name>ReminderForm</name>
    <message>
        <source>Description is required</source>
        <translation>La description est obligatoire</translation>
    </message>
    <message>
        <source>The specified date/time is in the past</source>
        <translation>La date ou l&apos;heure indiquée est passée</translation>
    </message>
    <message>
        <source>At least one weekday must be checked</source>
        <translation>Au moins un jour de la semaine doit être coché</translation>
    </message>
    <message>
        <source>The day must be between 1 and %1</source>
        <translation>Le jour doit être compris entre 1 et %1</translation>
    </message>
</context>
<context>
    <name>ReminderPopup</name>
    <message>
        <source>Reminders for %1</source>
        <translation>Rappels pour %1</translation>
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
        <translation>Envoyés : %1, reçus : %2, supprimés : %3, conflits : %4</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer; it stopped before deleting anything.</source>
        <translation>Cette synchronisation supprimerait %1 des %2 éléments de cet ordinateur ; elle s&apos;est arrêtée avant de supprimer quoi que ce soit.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server; it stopped before deleting anything.</source>
        <translation>Cette synchronisation supprimerait %1 des %2 éléments du serveur ; elle s&apos;est arrêtée avant de supprimer quoi que ce soit.</translation>
    </message>
    <message>
        <source>If that is what you want, run daybrook --sync --allow-mass-delete.</source>
        <translation>Si c&apos;est bien ce que vous voulez, lancez daybrook --sync --allow-mass-delete.</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before (it was made again, emptied, or is another server&apos;s); nothing here was changed.</source>
        <translation>Le calendrier du serveur n&apos;est pas celui synchronisé auparavant (il a été recréé, vidé, ou c&apos;est celui d&apos;un autre serveur) ; rien n&apos;a été modifié ici.</translation>
    </message>
    <message>
        <source>The calendar on the server is gone (404). Set it up again with --sync-setup; nothing here was changed.</source>
        <translation>Le calendrier du serveur a disparu (404). Configurez-le de nouveau avec --sync-setup ; rien n&apos;a été modifié ici.</translation>
    </message>
    <message numerus="yes">
        <source>The server&apos;s storage is full (507); %n changes wait to be sent.</source>
        <comment>The server&apos;s storage is full (507); %n change waits to be sent.</comment>
        <translation>
            <numerusform>L&apos;espace de stockage du serveur est plein (507) ; %n modification attend d&apos;être envoyée.</numerusform>
            <numerusform>L&apos;espace de stockage du serveur est plein (507) ; %n modifications attendent d&apos;être envoyées.</numerusform>
        </translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>plus de place</translation>
    </message>
    <message>
        <source>another item there has the same UID</source>
        <translation>un autre élément y a le même UID</translation>
    </message>
    <message>
        <source>beyond what the server keeps</source>
        <translation>au-delà de ce que le serveur conserve</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>non autorisé</translation>
    </message>
    <message>
        <source>not a valid calendar file</source>
        <translation>pas un fichier de calendrier valide</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>The server refused to delete &quot;%1&quot;: %2.</source>
        <translation>Le serveur a refusé de supprimer « %1 » : %2.</translation>
    </message>
    <message>
        <source>The server refused &quot;%1&quot;: %2.</source>
        <translation>Le serveur a refusé « %1 » : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps changing on the server; it is sent again next time.</source>
        <translation>« %1 » ne cesse de changer sur le serveur ; il sera renvoyé la prochaine fois.</translation>
    </message>
    <message>
        <source>The server did not confirm that it keeps &quot;%1&quot;; it is sent again next time.</source>
        <translation>Le serveur n&apos;a pas confirmé qu&apos;il conserve « %1 » ; il sera renvoyé la prochaine fois.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; the last good version here was kept.</source>
        <translation>Le serveur contient un élément illisible : %1 ; la dernière bonne version locale a été conservée.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; it was left alone.</source>
        <translation>Le serveur contient un élément illisible : %1 ; il a été laissé tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar on the server is not the one synchronized before: the %n items here are sent to it as new, and nothing here is deleted.</source>
        <comment>The calendar on the server is not the one synchronized before: the %n item here is sent to it as new, and nothing here is deleted.</comment>
        <translation>
            <numerusform>Le calendrier du serveur n&apos;est pas celui synchronisé auparavant : l&apos;élément d&apos;ici (%n) lui est envoyé comme nouveau, et rien n&apos;est supprimé ici.</numerusform>
            <numerusform>Le calendrier du serveur n&apos;est pas celui synchronisé auparavant : les %n éléments d&apos;ici lui sont envoyés comme nouveaux, et rien n&apos;est supprimé ici.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Synchronisation : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source>The server could not be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
</context>
<context>
    <name>TrayTipFormat</name>
    <message>
        <source>Feels Like:</source>
        <translation>Ressenti :</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>Humidité :</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <translation>Baromètre :</translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation>Visibilité :</translation>
    </message>
    <message>
        <source>UV:</source>
        <translation>UV :</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <translation>Point de rosée :</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Vent :</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Soleil :</translation>
    </message>
</context>
<context>
    <name>WeatherFeature</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Set &amp;Location...</source>
        <translation>Définir le &amp;lieu...</translation>
    </message>
    <message>
        <source>&amp;Update Weather</source>
        <translation>&amp;Mettre à jour la météo</translation>
    </message>
    <message>
        <source>Set the location for weather information</source>
        <translation>Définir le lieu des informations météo</translation>
    </message>
    <message>
        <source>Update Weather conditions</source>
        <translation>Mettre à jour les conditions météo</translation>
    </message>
</context>
<context>
    <name>daybrook::AboutDialog</name>
    <message>
        <source>About Daybrook</source>
        <translation>À propos de Daybrook</translation>
    </message>
    <message>
        <source>A desktop calendar with notes, reminders, a todo list and the weather.</source>
        <translation>Un calendrier de bureau avec des notes, des rappels, une liste de tâches et la météo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Daybrook&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Daybrook&lt;/b&gt; version %1</translation>
    </message>
</context>
<context>
    <name>daybrook::DaybrookApp</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There was an error initializing the database.

Reinstall and try again.

If the problem persists, contact tech support.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;initialisation de la base de données.

Réinstallez et réessayez.

Si le problème persiste, contactez l&apos;assistance technique.</translation>
    </message>
    <message>
        <source>There was an error opening the database.

Exit and try again.  Reinstall if the error persists.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture de la base de données.

Quittez et réessayez. Réinstallez si l&apos;erreur persiste.</translation>
    </message>
    <message>
        <source>There was an error reading the reminders from the database.

Daybrook cannot start without them: an alarm would be missed.  Try again; reinstall if the error persists.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture des rappels dans la base de données.

Daybrook ne peut pas démarrer sans eux : une alarme serait manquée. Réessayez ; réinstallez si l&apos;erreur persiste.</translation>
    </message>
    <message>
        <source>There was an error reading the todo list from the database.

Daybrook cannot start without it.  Try again; reinstall if the error persists.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture de la liste des tâches dans la base de données.

Daybrook ne peut pas démarrer sans elle. Réessayez ; réinstallez si l&apos;erreur persiste.</translation>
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
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The note could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>La note n&apos;a pas pu être enregistrée.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>Auto-hide Calendar/Todo</source>
        <translation>Masquer automatiquement calendrier/tâches</translation>
    </message>
    <message>
        <source>Show Weather</source>
        <translation>Afficher la météo</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Show Todo</source>
        <translation>Afficher les tâches</translation>
    </message>
</context>
<context>
    <name>daybrook::EditNotesDialog</name>
    <message>
        <source>Edit Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>[Full Date]</source>
        <translation>[Date complète]</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The note could not be saved.</source>
        <translation>La note n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>daybrook::EventEditorDialog</name>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mois :</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Jour :</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>The events could not be saved to </source>
        <translation>Les événements n&apos;ont pas pu être enregistrés dans </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>daybrook::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, -left out</source>
        <translation>Mots, « une phrase », -exclu</translation>
    </message>
    <message>
        <source>Items found</source>
        <translation>Éléments trouvés</translation>
    </message>
    <message>
        <source>The notes could not be searched. The Log (Ctrl+F11) tells why.</source>
        <translation>Les notes n&apos;ont pas pu être parcourues. Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trouvé</numerusform>
            <numerusform>%n trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::IcalReportDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>daybrook::LocationDialog</name>
    <message>
        <source>Enter your city or zip code and press search:</source>
        <translation>Saisissez votre ville ou votre code postal et lancez la recherche :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Enable Weather Conditions and Forecasts</source>
        <translation>Activer les conditions et prévisions météo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find Location</source>
        <translation>Trouver un lieu</translation>
    </message>
    <message>
        <source>Locations found</source>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>The following error was returned by the server:

- </source>
        <translation>Le serveur a renvoyé l&apos;erreur suivante :

- </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No locations were found for your search request.</source>
        <translation>Aucun lieu ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>

Enter a valid search string (zip code or city with optional state) and try again.</source>
        <translation>

Saisissez une recherche valide (code postal ou ville, avec région facultative) et réessayez.</translation>
    </message>
</context>
<context>
    <name>daybrook::LogDialog</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>daybrook::MainWindow</name>
    <message>
        <source>Themes and Packs (*.wct; *.wtp)</source>
        <translation>Thèmes et packs (*.wct; *.wtp)</translation>
    </message>
    <message>
        <source>Theme Packs (*.wtp)</source>
        <translation>Packs de thèmes (*.wtp)</translation>
    </message>
    <message>
        <source>Themes (*.wct)</source>
        <translation>Thèmes (*.wct)</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Ouvrir un thème</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL notes?</source>
        <translation>Voulez-vous vraiment supprimer TOUTES les notes ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes older than today?

Today is: %1</source>
        <translation>Voulez-vous vraiment supprimer toutes les notes antérieures à aujourd&apos;hui ?

Nous sommes le : %1</translation>
    </message>
    <message>
        <source>The notes could not be deleted.

The Log (Ctrl+F11) tells why.</source>
        <translation>Les notes n&apos;ont pas pu être supprimées.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Weather</source>
        <translation>&amp;Météo</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Reminders</source>
        <translation>&amp;Rappels</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Load Theme...</source>
        <translation>Charger un thème...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>Delete &amp;Old Notes...</source>
        <translation>Supprimer les notes &amp;anciennes...</translation>
    </message>
    <message>
        <source>Delete &amp;All Notes...</source>
        <translation>Supprimer &amp;toutes les notes...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>Daybrook Home</source>
        <translation>Site de Daybrook</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Forum d&apos;entraide</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Get more themes</source>
        <translation>Obtenir d&apos;autres thèmes</translation>
    </message>
    <message>
        <source>&amp;About Daybrook...</source>
        <translation>À &amp;propos de Daybrook...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Change the current Calendar Theme</source>
        <translation>Changer le thème du calendrier</translation>
    </message>
    <message>
        <source>Delete all notes older than today</source>
        <translation>Supprimer toutes les notes antérieures à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>Supprimer toutes les notes</translation>
    </message>
    <message>
        <source>Open the Help File</source>
        <translation>Ouvrir le guide d&apos;aide</translation>
    </message>
    <message>
        <source>Visit Daybrook online</source>
        <translation>Visiter Daybrook en ligne</translation>
    </message>
    <message>
        <source>Online Support Forum</source>
        <translation>Forum d&apos;entraide en ligne</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>FAQ en ligne</translation>
    </message>
    <message>
        <source>Online contact page</source>
        <translation>Page de contact en ligne</translation>
    </message>
    <message>
        <source>Download additional themes</source>
        <translation>Télécharger d&apos;autres thèmes</translation>
    </message>
    <message>
        <source>Check for new updates</source>
        <translation>Rechercher de nouvelles mises à jour</translation>
    </message>
    <message>
        <source>E&amp;xit Daybrook</source>
        <translation>&amp;Quitter Daybrook</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>daybrook::ManageSubscriptionsDialog</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Gérer les abonnements</translation>
    </message>
    <message>
        <source>Subscribed calendars</source>
        <translation>Calendriers abonnés</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Unsubscribe</source>
        <translation>Se &amp;désabonner</translation>
    </message>
    <message>
        <source>Subscribed calendars (read-only):</source>
        <translation>Calendriers abonnés (lecture seule) :</translation>
    </message>
</context>
<context>
    <name>daybrook::MissedRemindersWindow</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Rappels manqués</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Utiliser les notifications du bureau (bulles)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Afficher une boîte de message</translation>
    </message>
    <message>
        <source>Use a Popup window to display reminders</source>
        <translation>Utiliser une fenêtre surgissante pour afficher les rappels</translation>
    </message>
    <message>
        <source>Specify a default sound to use, which can be overriden per reminder</source>
        <translation>Indiquer un son par défaut, qui peut être remplacé pour chaque rappel</translation>
    </message>
    <message>
        <source>When a reminder activates:</source>
        <translation>Quand un rappel se déclenche :</translation>
    </message>
    <message>
        <source>Use the following sound by default:</source>
        <translation>Utiliser ce son par défaut :</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons) to display reminders; not available on all systems</source>
        <translation>Afficher les rappels par les notifications du bureau (bulles) ; pas disponible sur tous les systèmes</translation>
    </message>
    <message>
        <source>Tell me about reminders I missed while Daybrook was not running or the computer was asleep</source>
        <translation>Me signaler les rappels manqués pendant que Daybrook était fermé ou l&apos;ordinateur en veille</translation>
    </message>
    <message>
        <source>List the reminders that went by unannounced, once, when Daybrook starts or the computer wakes</source>
        <translation>Lister une fois les rappels passés sans être annoncés, au démarrage de Daybrook ou au réveil de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsSheet</name>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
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
        <translation>Activer le desklet</translation>
    </message>
    <message>
        <source>Show or Hide the desklet</source>
        <translation>Afficher ou masquer le desklet</translation>
    </message>
    <message>
        <source>Lock Desklet</source>
        <translation>Verrouiller le desklet</translation>
    </message>
    <message>
        <source>Set the background color of the desklet</source>
        <translation>Choisir la couleur de fond du desklet</translation>
    </message>
    <message>
        <source>Set the translucency level of the desklet</source>
        <translation>Choisir le niveau de transparence du desklet</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Translucency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Embeds the desklet into your desktop; mouse clicks will have no effect</source>
        <translation>Intègre le desklet au bureau ; les clics de souris sont sans effet</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsGeneral</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Run at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Run Daybrook minimized when you log in</source>
        <translation>Lancer Daybrook réduit à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compacter la base de données</translation>
    </message>
    <message>
        <source>Compact the database for size and efficiency</source>
        <translation>Compacter la base de données pour la taille et l&apos;efficacité</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Compacting the database periodically can improve efficiency and decrease the file size</source>
        <translation>Compacter régulièrement la base de données peut améliorer l&apos;efficacité et réduire la taille du fichier</translation>
    </message>
    <message>
        <source>The database could not be compacted.

The Log (Ctrl+F11) tells why.</source>
        <translation>La base de données n&apos;a pas pu être compactée.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsHotKeys</name>
    <message>
        <source>Hot Keys</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Reset this hotkey to the last saved value</source>
        <translation>Rétablir ce raccourci à sa dernière valeur enregistrée</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open &amp;Interface</source>
        <translation>Ouvrir l&apos;&amp;interface</translation>
    </message>
    <message>
        <source>Global Hotkey to Open/Minimize the main application window</source>
        <translation>Raccourci global pour ouvrir ou réduire la fenêtre principale</translation>
    </message>
    <message>
        <source>Add &amp;Reminder</source>
        <translation>Ajouter un &amp;rappel</translation>
    </message>
    <message>
        <source>Global Hotkey to add a quick reminder</source>
        <translation>Raccourci global pour ajouter un rappel rapide</translation>
    </message>
    <message>
        <source>Lock &amp;Desklet</source>
        <translation>&amp;Verrouiller le desklet</translation>
    </message>
    <message>
        <source>Global Hotkey to lock/unlock the desklet window</source>
        <translation>Raccourci global pour verrouiller ou déverrouiller le desklet</translation>
    </message>
    <message>
        <source>Update &amp;Weather</source>
        <translation>Mettre à jour la &amp;météo</translation>
    </message>
    <message>
        <source>Global Hotkey to update weather data</source>
        <translation>Raccourci global pour mettre à jour les données météo</translation>
    </message>
    <message>
        <source>System-wide HotKeys can be used when the application is running, even if minimized</source>
        <translation>Les raccourcis globaux fonctionnent tant que le programme tourne, même réduit</translation>
    </message>
    <message>
        <source>Clears the hotkey so that no global hotkey is available for this action</source>
        <translation>Efface le raccourci : aucun raccourci global n&apos;est alors disponible pour cette action</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSevere</name>
    <message>
        <source>Severe Weather</source>
        <translation>Alertes météo</translation>
    </message>
    <message>
        <source>Change Desklet&apos;s Color:</source>
        <translation>Changer la couleur du desklet :</translation>
    </message>
    <message>
        <source>Desklet color</source>
        <translation>Couleur du desklet</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Utiliser les notifications du bureau (bulles)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Afficher une boîte de message</translation>
    </message>
    <message>
        <source>Use a Popup window to display severe weather alerts</source>
        <translation>Utiliser une fenêtre surgissante pour afficher les alertes météo</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Jouer un son :</translation>
    </message>
    <message>
        <source>Play a sound when there is a severe weather alert</source>
        <translation>Jouer un son en cas d&apos;alerte météo</translation>
    </message>
    <message>
        <source>Plays this sound when there is a severe weather alert</source>
        <translation>Joue ce son en cas d&apos;alerte météo</translation>
    </message>
    <message>
        <source>When there is severe weather, perform the following actions:</source>
        <translation>En cas d&apos;alerte météo, effectuer les actions suivantes :</translation>
    </message>
    <message>
        <source>Change the desklet color when there is a severe weather alert</source>
        <translation>Changer la couleur du desklet en cas d&apos;alerte météo</translation>
    </message>
    <message>
        <source>Set the background color of the desklet when there is a severe weather alert</source>
        <translation>Choisir la couleur de fond du desklet en cas d&apos;alerte météo</translation>
    </message>
    <message>
        <source>Display severe weather alerts using desktop notifications (tray balloons)</source>
        <translation>Afficher les alertes météo par les notifications du bureau (bulles)</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Stop synchronizing</source>
        <translation>Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>A calendar&apos;s address, or the server&apos;s: Daybrook then uses (or makes) the calendar named &quot;Daybrook&quot;</source>
        <translation>L&apos;adresse d&apos;un calendrier, ou celle du serveur : Daybrook utilise alors (ou crée) le calendrier nommé « Daybrook »</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Forget the account; every item stays on this computer</source>
        <translation>Oublier le compte ; tous les éléments restent sur cet ordinateur</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Synchronize every:</source>
        <translation>Synchroniser toutes les :</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Synchronizing with %1.</source>
        <translation>Synchronisation avec %1.</translation>
    </message>
    <message>
        <source>Synchronization is not set up.</source>
        <translation>La synchronisation n&apos;est pas configurée.</translation>
    </message>
    <message>
        <source>Looking for the calendar...</source>
        <translation>Recherche du calendrier...</translation>
    </message>
    <message>
        <source>The synchronization state could not be cleared.</source>
        <translation>L&apos;état de synchronisation n&apos;a pas pu être effacé.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayIcon</name>
    <message>
        <source>Tray Icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <source>Enable Tray Icon</source>
        <translation>Activer l&apos;icône de notification</translation>
    </message>
    <message>
        <source>Display an icon in the tray to access Daybrook</source>
        <translation>Afficher une icône dans la zone de notification pour accéder à Daybrook</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close button minimizes to tray</source>
        <translation>Le bouton Fermer réduit dans la zone de notification</translation>
    </message>
    <message>
        <source>Pressing the minimize button will hide the application from the taskbar</source>
        <translation>Le bouton Réduire retire le programme de la barre des tâches</translation>
    </message>
    <message>
        <source>Pressing the close button will minimize to the tray instead of exiting</source>
        <translation>Le bouton Fermer réduit dans la zone de notification au lieu de quitter</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayInfo</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Ressenti</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Tray Icon::Tray Info</source>
        <translation>Icône de notification::Infos de l&apos;icône</translation>
    </message>
    <message>
        <source>Line 1 color</source>
        <translation>Couleur de la ligne 1</translation>
    </message>
    <message>
        <source>The color of the first line of information</source>
        <translation>La couleur de la première ligne d&apos;informations</translation>
    </message>
    <message>
        <source>Line 2 color</source>
        <translation>Couleur de la ligne 2</translation>
    </message>
    <message>
        <source>The color of the second line of information</source>
        <translation>La couleur de la deuxième ligne d&apos;informations</translation>
    </message>
    <message>
        <source>Line 1:</source>
        <translation>Ligne 1 :</translation>
    </message>
    <message>
        <source>Line 2:</source>
        <translation>Ligne 2 :</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayTips</name>
    <message>
        <source>Tray Icon::Tray Tips</source>
        <translation>Icône de notification::Infobulle</translation>
    </message>
    <message>
        <source>Tooltip format</source>
        <translation>Format de l&apos;infobulle</translation>
    </message>
    <message>
        <source>Allows you to fine-tune the text and format of the tooltip text</source>
        <translation>Permet d&apos;ajuster le texte et la mise en forme de l&apos;infobulle</translation>
    </message>
    <message>
        <source>Uses current weather data to display what the tooltip would display</source>
        <translation>Utilise la météo actuelle pour montrer ce que l&apos;infobulle afficherait</translation>
    </message>
    <message>
        <source>Estimated Characters:</source>
        <translation>Caractères estimés :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Ressenti</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Sun Rise/Set</source>
        <translation>Lever/coucher du soleil</translation>
    </message>
    <message>
        <source>The information to display when you hover your mouse over the tray icon.</source>
        <translation>Les informations à afficher quand la souris survole l&apos;icône de notification.</translation>
    </message>
    <message>
        <source>Estimated/Max number of characters; actual number depends on weather data</source>
        <translation>Nombre de caractères estimé/maximal ; le nombre réel dépend des données météo</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsWeather</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Set Location...</source>
        <translation>Définir le lieu...</translation>
    </message>
    <message>
        <source>Select the city for weather information or disable weather retrieval</source>
        <translation>Choisir la ville des informations météo ou désactiver la récupération de la météo</translation>
    </message>
    <message>
        <source>Specify how often weather data is retrieved automatically</source>
        <translation>Indiquer à quelle fréquence les données météo sont récupérées automatiquement</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Use Metric System (will require weather update)</source>
        <translation>Utiliser le système métrique (nécessite une mise à jour de la météo)</translation>
    </message>
    <message>
        <source>Update Weather on startup, if update time has passed</source>
        <translation>Mettre à jour la météo au démarrage, si l&apos;heure de mise à jour est passée</translation>
    </message>
    <message>
        <source>Update Forecasts</source>
        <translation>Mettre à jour les prévisions</translation>
    </message>
    <message>
        <source>Retrieve weather forecasts</source>
        <translation>Récupérer les prévisions météo</translation>
    </message>
    <message>
        <source>Update Detailed Forecasts</source>
        <translation>Mettre à jour les prévisions détaillées</translation>
    </message>
    <message>
        <source>Retrieve detailed forecasts</source>
        <translation>Récupérer les prévisions détaillées</translation>
    </message>
    <message>
        <source>Update Hourly Forecasts</source>
        <translation>Mettre à jour les prévisions horaires</translation>
    </message>
    <message>
        <source>Retrieve hourly forecasts</source>
        <translation>Récupérer les prévisions horaires</translation>
    </message>
    <message>
        <source>Update Weather every</source>
        <translation>Mettre à jour la météo toutes les</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Check to display Metric units, or unchecked for Imperial units</source>
        <translation>Cocher pour afficher les unités métriques, décocher pour les unités impériales</translation>
    </message>
    <message>
        <source>Uncheck to prevent weather data from being retrieved immediately on startup</source>
        <translation>Décocher pour ne pas récupérer la météo dès le démarrage</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickSetDialog</name>
    <message>
        <source>Reminder Time:</source>
        <translation>Heure du rappel :</translation>
    </message>
    <message>
        <source>Reminder: Quick Set</source>
        <translation>Rappel : réglage rapide</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>Rappel !</translation>
    </message>
    <message>
        <source>&amp;Reminder:</source>
        <translation>&amp;Rappel :</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Heures :</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes :</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>H&amp;oraire :</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Son :</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Heure actuelle :</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Le rappel n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderBox</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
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
        <translation>Jour :</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mois :</translation>
    </message>
    <message>
        <source>&amp;Quick Set...</source>
        <translation>Réglage &amp;rapide...</translation>
    </message>
    <message>
        <source>Display on Calendar Interface</source>
        <translation>Afficher sur le calendrier</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>Rappel !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Access the QuickSet Reminder dialog</source>
        <translation>Ouvrir la boîte de réglage rapide du rappel</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation>Fichier son :</translation>
    </message>
    <message>
        <source>Display this reminder on the main Calendar</source>
        <translation>Afficher ce rappel sur le calendrier principal</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Le rappel n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Quotidien</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Hebdomadaire</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensuel</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Annuel</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderListModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source> (Snoozed until %1)</source>
        <translation> (reporté jusqu&apos;à %1)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Next Active Time</source>
        <translation>Prochaine échéance</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Récurrence</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>daybrook::SegmentClock</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Horloge </translation>
    </message>
</context>
<context>
    <name>daybrook::SnoozeChoice</name>
    <message>
        <source>How long to snooze</source>
        <translation>Durée du report</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::SoundChooser</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Choisir un fichier wav</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Jouer le fichier son choisi</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Trouver un son</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
</context>
<context>
    <name>daybrook::SoundPicker</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Choisir un fichier wav</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Jouer le fichier son choisi</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Trouver un son</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscribeDialog</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>S&apos;abonner à un calendrier</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Its events are shown in the calendar in a colour of their own, read-only, and refreshed every day.</source>
        <translation>Ses événements s&apos;affichent dans le calendrier dans une couleur propre, en lecture seule, et sont actualisés chaque jour.</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscriptionsFeature</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Gérer les abonnements</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refreshed: %2%3</source>
        <translation>« %1 » n&apos;a pas pu être actualisé : %2%3</translation>
    </message>
    <message>
        <source> Its last good copy is still shown.</source>
        <translation> Sa dernière bonne copie reste affichée.</translation>
    </message>
    <message>
        <source>You subscribe to no calendar yet: File, Subscribe to Calendar... adds one.</source>
        <translation>Vous n&apos;êtes encore abonné à aucun calendrier : Fichier, S&apos;abonner à un calendrier... en ajoute un.</translation>
    </message>
    <message>
        <source>Unsubscribe from &quot;%1&quot;? Its events leave the calendar; your own items stay as they are.</source>
        <translation>Se désabonner de « %1 » ? Ses événements quittent le calendrier ; vos propres éléments restent tels quels.</translation>
    </message>
    <message>
        <source>The list of subscriptions could not be written: the subscription stays.

The Log (Ctrl+F11) tells why.</source>
        <translation>La liste des abonnements n&apos;a pas pu être écrite : l&apos;abonnement est conservé.

Le journal (Ctrl+F11) en donne la raison.</translation>
    </message>
    <message>
        <source>&amp;Subscribe to Calendar...</source>
        <translation>S&apos;abonner à un &amp;calendrier...</translation>
    </message>
    <message>
        <source>&amp;Refresh Subscriptions</source>
        <translation>&amp;Actualiser les abonnements</translation>
    </message>
    <message>
        <source>&amp;Manage Subscriptions...</source>
        <translation>&amp;Gérer les abonnements...</translation>
    </message>
    <message>
        <source>Show a published calendar (holidays, fixtures, term dates) beside your own events</source>
        <translation>Afficher un calendrier publié (jours fériés, matchs, dates scolaires) à côté de vos propres événements</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar again now</source>
        <translation>Récupérer de nouveau tous les calendriers abonnés maintenant</translation>
    </message>
    <message>
        <source>See, refresh or remove the subscribed calendars</source>
        <translation>Voir, actualiser ou retirer les calendriers abonnés</translation>
    </message>
</context>
<context>
    <name>daybrook::SyncFeature</name>
    <message>
        <source>Synchronization is not set up: Options, Synchronization.</source>
        <translation>La synchronisation n&apos;est pas configurée : Options, Synchronisation.</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Synchronized at %1: %2</source>
        <translation>Synchronisé à %1 : %2</translation>
    </message>
    <message>
        <source>Synchronization at %1 failed: %2</source>
        <translation>La synchronisation de %1 a échoué : %2</translation>
    </message>
    <message>
        <source> (both versions of a changed item were kept)</source>
        <translation> (les deux versions d&apos;un élément modifié ont été conservées)</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before: it was made again, emptied, or is another server&apos;s.

Send the items of this computer to it? Nothing here is deleted.</source>
        <translation>Le calendrier du serveur n&apos;est pas celui synchronisé auparavant : il a été recréé, vidé, ou c&apos;est celui d&apos;un autre serveur.

Envoyer les éléments de cet ordinateur vers lui ? Rien n&apos;est supprimé ici.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer.</source>
        <translation>Cette synchronisation supprimerait %1 des %2 éléments de cet ordinateur.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server.</source>
        <translation>Cette synchronisation supprimerait %1 des %2 éléments du serveur.</translation>
    </message>
    <message>
        <source>Delete them? If not, nothing is deleted, and the next synchronization asks again.</source>
        <translation>Les supprimer ? Sinon, rien n&apos;est supprimé, et la prochaine synchronisation reposera la question.</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>it stopped before deleting; nothing was deleted.</source>
        <translation>elle s&apos;est arrêtée avant de supprimer ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Synchronisation : %1 sur %2</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>S&amp;ynchroniser maintenant</translation>
    </message>
    <message>
        <source>Send and receive changes with the synchronization server now</source>
        <translation>Envoyer et recevoir les modifications avec le serveur de synchronisation maintenant</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoDialog</name>
    <message>
        <source>Todo</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Completion:</source>
        <translation>Avancement :</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoListView</name>
    <message>
        <source>Todo list</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>The todo list could not be saved. Your change was not stored.</source>
        <translation>La liste des tâches n&apos;a pas pu être enregistrée. Votre modification n&apos;a pas été conservée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all completed item(s)?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments terminés ?</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>&amp;Add Todo...</source>
        <translation>&amp;Ajouter une tâche...</translation>
    </message>
    <message>
        <source>&amp;Edit Todo...</source>
        <translation>&amp;Modifier la tâche...</translation>
    </message>
    <message>
        <source>&amp;Delete Todo...</source>
        <translation>&amp;Supprimer la tâche...</translation>
    </message>
    <message>
        <source>&amp;Move Completed</source>
        <translation>&amp;Déplacer les tâches terminées</translation>
    </message>
    <message>
        <source>Delete &amp;Completed...</source>
        <translation>Supprimer les &amp;terminées...</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoModel</name>
    <message>
        <source>Completion</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewCalendar</name>
    <message>
        <source>Month calendar, </source>
        <translation>Calendrier du mois, </translation>
    </message>
    <message>
        <source>, selected </source>
        <translation>, sélectionné </translation>
    </message>
    <message>
        <source>Go to &amp;Today</source>
        <translation>Aller à &amp;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Go to &amp;Previous Month</source>
        <translation>Mois &amp;précédent</translation>
    </message>
    <message>
        <source>Go to &amp;Next Month</source>
        <translation>Mois &amp;suivant</translation>
    </message>
    <message>
        <source>Go to Pre&amp;vious Year</source>
        <translation>Année pré&amp;cédente</translation>
    </message>
    <message>
        <source>Go to Ne&amp;xt Year</source>
        <translation>Année s&amp;uivante</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Modifier la note...</translation>
    </message>
    <message>
        <source>&amp;Clear Note</source>
        <translation>&amp;Effacer la note</translation>
    </message>
    <message>
        <source>Show Weather &amp;Forecasts</source>
        <translation>Afficher les prévisions mété&amp;o</translation>
    </message>
    <message>
        <source>Show &amp;Reminders</source>
        <translation>Afficher les &amp;rappels</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewNavigation</name>
    <message>
        <source>Update Weather</source>
        <translation>Mettre à jour la météo</translation>
    </message>
    <message>
        <source>[Wx Line %1]</source>
        <translation>[Ligne météo %1]</translation>
    </message>
    <message>
        <source>[Severe Weather Alert]</source>
        <translation>[Alerte météo]</translation>
    </message>
    <message>
        <source>Weather service home page</source>
        <translation>Page d&apos;accueil du service météo</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Données météo fournies par</translation>
    </message>
    <message>
        <source>Daybrook Weather</source>
        <translation>Météo Daybrook</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Switch to Calendar View</source>
        <translation>Passer à la vue Calendrier</translation>
    </message>
    <message>
        <source>Switch to Weather View</source>
        <translation>Passer à la vue Météo</translation>
    </message>
    <message>
        <source>Switch to Reminders View</source>
        <translation>Passer à la vue Rappels</translation>
    </message>
    <message>
        <source>Switch to Todo View</source>
        <translation>Passer à la vue Tâches</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewReminders</name>
    <message>
        <source>Show One-Time Reminders</source>
        <translation>Afficher les rappels uniques</translation>
    </message>
    <message>
        <source>Show Recurring Reminders</source>
        <translation>Afficher les rappels récurrents</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Filter list to show/hide one-time reminders</source>
        <translation>Filtrer la liste pour afficher ou masquer les rappels uniques</translation>
    </message>
    <message>
        <source>Filter list to show/hide recurring reminders</source>
        <translation>Filtrer la liste pour afficher ou masquer les rappels récurrents</translation>
    </message>
    <message>
        <source>Add a new Reminder</source>
        <translation>Ajouter un nouveau rappel</translation>
    </message>
    <message>
        <source>Edit the selected Reminder</source>
        <translation>Modifier le rappel sélectionné</translation>
    </message>
    <message>
        <source>Delete the selected Reminder(s)</source>
        <translation>Supprimer le ou les rappels sélectionnés</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reminder(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les rappels sélectionnés ?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;Add Reminder...</source>
        <translation>&amp;Ajouter un rappel...</translation>
    </message>
    <message>
        <source>&amp;Edit Reminder...</source>
        <translation>&amp;Modifier le rappel...</translation>
    </message>
    <message>
        <source>&amp;Delete Reminder...</source>
        <translation>&amp;Supprimer le rappel...</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewTodo</name>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Delete Completed...</source>
        <translation>Supprimer les terminées...</translation>
    </message>
    <message>
        <source>Delete all Todo items that are 100% completed</source>
        <translation>Supprimer toutes les tâches terminées à 100 %</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Déplacer les terminées</translation>
    </message>
    <message>
        <source>Move Todo items to the bottom of the list if they are 100% completed</source>
        <translation>Déplacer en bas de la liste les tâches terminées à 100 %</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add a new Todo</source>
        <translation>Ajouter une nouvelle tâche</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Edit the selected Todo</source>
        <translation>Modifier la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete the selected Todo(s)</source>
        <translation>Supprimer la ou les tâches sélectionnées</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>Les notes n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewWeather</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Current Conditions</source>
        <translation>Conditions actuelles</translation>
    </message>
    <message>
        <source>View current weather conditions</source>
        <translation>Voir les conditions météo actuelles</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prévisions</translation>
    </message>
    <message>
        <source>View 10-day forecast</source>
        <translation>Voir les prévisions sur 10 jours</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prévisions horaires</translation>
    </message>
    <message>
        <source>View hourly forecast</source>
        <translation>Voir les prévisions heure par heure</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>, %1% precipitation</source>
        <translation>, %1 % de précipitations</translation>
    </message>
    <message>
        <source>, night</source>
        <translation>, nuit</translation>
    </message>
    <message>
        <source> high %1</source>
        <translation> max. %1</translation>
    </message>
    <message>
        <source> low %1</source>
        <translation> min. %1</translation>
    </message>
</context>
<context>
    <name>daybrook::ForecastChart</name>
    <message>
        <source>Hourly forecast chart</source>
        <translation>Graphique des prévisions horaires</translation>
    </message>
    <message>
        <source>Ten-day forecast chart</source>
        <translation>Graphique des prévisions sur 10 jours</translation>
    </message>
    <message>
        <source>No forecast yet</source>
        <translation>Pas encore de prévisions</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickEntryDialog</name>
    <message>
        <source>Open in &amp;Editor...</source>
        <translation>Ouvrir dans l&apos;é&amp;diteur...</translation>
    </message>
    <message>
        <source>New Reminder from Text</source>
        <translation>Nouveau rappel à partir d&apos;un texte</translation>
    </message>
    <message>
        <source>&amp;Type the reminder:</source>
        <translation>&amp;Saisir le rappel :</translation>
    </message>
    <message>
        <source>What Daybrook read</source>
        <translation>Ce que Daybrook a compris</translation>
    </message>
    <message>
        <source>Words not placed</source>
        <translation>Mots non placés</translation>
    </message>
    <message>
        <source>Edit every field of the reminder before storing it</source>
        <translation>Modifier chaque champ du rappel avant de l&apos;enregistrer</translation>
    </message>
    <message>
        <source>Type a day, a time or a repeat with the text.</source>
        <translation>Saisissez un jour, une heure ou une répétition avec le texte.</translation>
    </message>
    <message>
        <source>Not placed (kept in the text): %1</source>
        <translation>Non placé (conservé dans le texte) : %1</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Le rappel n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find notes, reminders, todo items and events</source>
        <translation>Rechercher dans les notes, les rappels, les tâches et les événements</translation>
    </message>
</context>
<context>
    <name>RemindersFeature</name>
    <message>
        <source>Add &amp;Quick Reminder...</source>
        <translation>Ajouter un rappel &amp;rapide...</translation>
    </message>
    <message>
        <source>Add a one-time reminder</source>
        <translation>Ajouter un rappel unique</translation>
    </message>
    <message>
        <source>New from &amp;Text...</source>
        <translation>Nouveau à partir d&apos;un &amp;texte...</translation>
    </message>
    <message>
        <source>Add a reminder typed in plain words</source>
        <translation>Ajouter un rappel écrit en langage courant</translation>
    </message>
</context>
<context>
    <name>CalendarFeature</name>
    <message>
        <source>&amp;Edit Events...</source>
        <translation>Modifier les é&amp;vénements spéciaux...</translation>
    </message>
</context>
<context>
    <name>DesktopFeature</name>
    <message>
        <source>Show &amp;Desklet</source>
        <translation>Afficher le &amp;desklet</translation>
    </message>
    <message>
        <source>Show/Hide the desklet</source>
        <translation>Afficher/masquer le desklet</translation>
    </message>
    <message>
        <source>Hide &amp;Desklet</source>
        <translation>Masquer le &amp;desklet</translation>
    </message>
    <message>
        <source>&amp;Lock Desklet</source>
        <translation>&amp;Verrouiller le desklet</translation>
    </message>
</context>
<context>
    <name>UndoFeature</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Make the change undone last again</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>daybrook::UndoHistory</name>
    <message>
        <source>&quot;%1&quot; could not be redone completely.</source>
        <translation>« %1 » n’a pas pu être rétabli entièrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be undone completely.</source>
        <translation>« %1 » n’a pas pu être annulé entièrement.</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <source>Delete Reminders</source>
        <translation>Supprimer les rappels</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Ajouter le rappel</translation>
    </message>
    <message>
        <source>Add Reminders</source>
        <translation>Ajouter les rappels</translation>
    </message>
    <message>
        <source>Edit Reminders</source>
        <translation>Modifier les rappels</translation>
    </message>
    <message>
        <source>Enable Reminder</source>
        <translation>Activer le rappel</translation>
    </message>
    <message>
        <source>Disable Reminder</source>
        <translation>Désactiver le rappel</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <translation>Sauter l’occurrence</translation>
    </message>
    <message>
        <source>Move Occurrence</source>
        <translation>Déplacer l’occurrence</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <translation>Reporter le rappel</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <source>Add Todo Item</source>
        <translation>Ajouter la tâche</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Supprimer les tâches terminées</translation>
    </message>
    <message>
        <source>Delete Todo Item</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Delete Todo Items</source>
        <translation>Supprimer les tâches</translation>
    </message>
    <message>
        <source>Complete Todo Item</source>
        <translation>Terminer la tâche</translation>
    </message>
    <message>
        <source>Edit Todo Item</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Déplacer les tâches terminées</translation>
    </message>
    <message>
        <source>Reorder Todo Items</source>
        <translation>Réordonner les tâches</translation>
    </message>
    <message>
        <source>Edit Todo Items</source>
        <translation>Modifier les tâches</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Delete Notes</source>
        <translation>Supprimer les notes</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Edit Special Events</source>
        <translation>Modifier les événements spéciaux</translation>
    </message>
</context>
<context>
    <name>BackupFeature</name>
    <message>
        <source>Restore the backup %1, as asked on the command line? Everything changed since then is replaced; the database as it is now is kept among the backups.</source>
        <translation>Restaurer la sauvegarde %1, comme demandé en ligne de commande ? Tout ce qui a changé depuis est remplacé ; la base de données actuelle est conservée parmi les sauvegardes.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
</context>
</TS>
