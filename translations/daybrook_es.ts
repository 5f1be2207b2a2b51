<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CalendarControl</name>
    <message>
        <source> Precipitation</source>
        <translation> Precipitación</translation>
    </message>
    <message>
        <source>Wind: </source>
        <translation>Viento: </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Humedad: </translation>
    </message>
    <message>
        <source>Sun: </source>
        <translation>Sol: </translation>
    </message>
</context>
<context>
    <name>DavSession</name>
    <message>
        <source>The server refused the password.</source>
        <translation>El servidor rechazó la contraseña.</translation>
    </message>
    <message>
        <source>The server could not be reached; changes will be sent later.</source>
        <translation>No se pudo contactar con el servidor; los cambios se enviarán más tarde.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be used.</source>
        <translation>La respuesta del servidor no se pudo usar.</translation>
    </message>
</context>
<context>
    <name>DaySpeech</name>
    <message>
        <source>high %1</source>
        <translation>máx. %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <translation>mín. %1</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders: </source>
        <comment>%n reminder: </comment>
        <translation>
            <numerusform>%n recordatorio: </numerusform>
            <numerusform>%n recordatorios: </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Notify</source>
        <translation>Notificar</translation>
    </message>
</context>
<context>
    <name>EventEditor</name>
    <message>
        <source>Event Editor</source>
        <translation>Editor de eventos</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>One-Time</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You must enter a description</source>
        <translation>Debe escribir una descripción</translation>
    </message>
    <message>
        <source>You must choose a frequency</source>
        <translation>Debe elegir una frecuencia</translation>
    </message>
    <message>
        <source>You must choose a month</source>
        <translation>Debe elegir un mes</translation>
    </message>
    <message>
        <source>Day is not valid (1-31)</source>
        <translation>El día no es válido (1-31)</translation>
    </message>
    <message>
        <source>Year is not valid (1970-5000)</source>
        <translation>El año no es válido (1970-5000)</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Delete Events?</source>
        <translation>¿Eliminar los eventos?</translation>
    </message>
</context>
<context>
    <name>GuiReminderAnnouncer</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Snooze 5 minutes</source>
        <translation>Posponer 5 minutos</translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation>Posponer 15 minutos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>HotKeyText</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Tecl. num. *</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Tecl. num. +</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Tecl. num. -</translation>
    </message>
    <message>
        <source>Num .</source>
        <translation>Tecl. num. .</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Tecl. num. /</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num %1</source>
        <translation>Tecl. num. %1</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message>
        <source>Reminder &quot;%1&quot; — %2</source>
        <translation>Recordatorio «%1» — %2</translation>
    </message>
    <message>
        <source>Special event &quot;%1&quot; — %2</source>
        <translation>Evento especial «%1» — %2</translation>
    </message>
</context>
<context>
    <name>IcalFeature</name>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>Archivos iCalendar (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <source>The reminders could not be read again after the import: until Daybrook is restarted none is shown or goes off.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudieron volver a leer los recordatorios después de la importación: hasta que se reinicie Daybrook, ninguno se muestra ni suena.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>The todo list could not be read again after the import: until Daybrook is restarted it shows no items.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudo volver a leer la lista de tareas después de la importación: hasta que se reinicie Daybrook no muestra ninguna tarea.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importar iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>&amp;Exportar iCalendar...</translation>
    </message>
    <message>
        <source>Bring in events, journals and todos from an iCalendar file</source>
        <translation>Traer eventos, diarios y tareas desde un archivo iCalendar</translation>
    </message>
    <message>
        <source>Save reminders, notes, todo items and events as an iCalendar file</source>
        <translation>Guardar recordatorios, notas, tareas y eventos en un archivo iCalendar</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>%1 — only its first %2 days taken</source>
        <translation>%1 — solo se toman sus primeros %2 días</translation>
    </message>
    <message>
        <source>%1 — it has no valid DTSTART</source>
        <translation>%1 — no tiene un DTSTART válido</translation>
    </message>
    <message>
        <source>%1 — its time zone is unknown: its times are taken as local</source>
        <translation>%1 — su zona horaria es desconocida: sus horas se toman como locales</translation>
    </message>
    <message>
        <source>%1 — its alarm is not kept: special events have no alarm</source>
        <translation>%1 — su alarma no se conserva: los eventos especiales no tienen alarma</translation>
    </message>
    <message>
        <source>%1 — %2 has passed; Daybrook&apos;s one-time reminders are for times to come</source>
        <translation>%1 — %2 ya pasó; los recordatorios únicos de Daybrook son para momentos futuros</translation>
    </message>
    <message>
        <source>%1 — all its %2 occurrences have passed</source>
        <translation>%1 — ya pasaron todas sus %2 repeticiones</translation>
    </message>
    <message>
        <source>Journal %1 — it has no date</source>
        <translation>Diario %1 — no tiene fecha</translation>
    </message>
    <message>
        <source>Journal %1 — it has no text</source>
        <translation>Diario %1 — no tiene texto</translation>
    </message>
</context>
<context>
    <name>IcalReport</name>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>No se exportó nada: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <comment>%n reminder</comment>
        <translation>
            <numerusform>%n recordatorio</numerusform>
            <numerusform>%n recordatorios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n todo items</source>
        <comment>%n todo item</comment>
        <translation>
            <numerusform>%n tarea</numerusform>
            <numerusform>%n tareas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special events</source>
        <comment>%n special event</comment>
        <translation>
            <numerusform>%n evento especial</numerusform>
            <numerusform>%n eventos especiales</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importado: %1.</translation>
    </message>
    <message>
        <source>Exported: %1.</source>
        <translation>Exportado: %1.</translation>
    </message>
    <message>
        <source>%1: %2 taken, %3 taken in part, %4 not taken, %5 already imported before and left alone.</source>
        <translation>%1: %2 tomados, %3 tomados en parte, %4 no tomados, %5 ya importados antes y sin tocar.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n items</source>
        <comment>The file holds %n item</comment>
        <translation>
            <numerusform>El archivo contiene %n elemento</numerusform>
            <numerusform>El archivo contiene %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of repeating events had already passed and were not stored.</source>
        <comment>%n occurrence of repeating events had already passed and were not stored.</comment>
        <translation>
            <numerusform>%n repetición de eventos periódicos ya había pasado y no se guardó.</numerusform>
            <numerusform>%n repeticiones de eventos periódicos ya habían pasado y no se guardaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken (%1):</source>
        <translation>No tomados (%1):</translation>
    </message>
    <message>
        <source>Taken with changes (%1):</source>
        <translation>Tomados con cambios (%1):</translation>
    </message>
</context>
<context>
    <name>NavLineText</name>
    <message>
        <source>%1 Humidity</source>
        <translation>Humedad %1</translation>
    </message>
    <message>
        <source>UV: %1</source>
        <translation>UV: %1</translation>
    </message>
    <message>
        <source>Visibility: %1</source>
        <translation>Visibilidad: %1</translation>
    </message>
    <message>
        <source>Wind: %1</source>
        <translation>Viento: %1</translation>
    </message>
</context>
<context>
    <name>OnlineStatusText</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Online Status: %1</source>
        <translation>Estado en línea: %1</translation>
    </message>
    <message>
        <source>Online Status: %1 (%2)</source>
        <translation>Estado en línea: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OptionsFeature</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudieron guardar los ajustes.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Set the options</source>
        <translation>Ajustar las opciones</translation>
    </message>
</context>
<context>
    <name>PageOptionsTrayInfo</name>
    <message>
        <source>The information to display in the tray icon</source>
        <translation>La información que se muestra en el icono de la bandeja del sistema</translation>
    </message>
</context>
<context>
    <name>ReminderEntry</name>
    <message>
        <source>Su</source>
        <translation>Do</translation>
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
        <translation>Mi</translation>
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
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly (%1)</source>
        <translation>Semanal (%1)</translation>
    </message>
    <message>
        <source>Monthly (%1)</source>
        <translation>Mensual (%1)</translation>
    </message>
    <message>
        <source>Yearly (%1)</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day</extracomment>
        <translation>Anual (%1)</translation>
    </message>
    <message>
        <source>%b %d</source>
        <extracomment>strftime: %b the month&apos;s short name, %d the day, %Y the year</extracomment>
        <translation>%d %b</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>mañana %1</translation>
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
        <translation>La descripción es obligatoria</translation>
    </message>
    <message>
        <source>The specified date/time is in the past</source>
        <translation>La fecha u hora indicada ya pasó</translation>
    </message>
    <message>
        <source>At least one weekday must be checked</source>
        <translation>Hay que marcar al menos un día de la semana</translation>
    </message>
    <message>
        <source>The day must be between 1 and %1</source>
        <translation>El día debe estar entre 1 y %1</translation>
    </message>
</context>
<context>
    <name>ReminderPopup</name>
    <message>
        <source>Reminders for %1</source>
        <translation>Recordatorios para %1</translation>
    </message>
</context>
<context>
    <name>SubscriptionsFeature</name>
    <message>
        <source>Subscriptions</source>
        <translation>Suscripciones</translation>
    </message>
</context>
<context>
    <name>SyncReport</name>
    <message>
        <source>Sent: %1, received: %2, deleted: %3, conflicts: %4</source>
        <translation>Enviados: %1, recibidos: %2, eliminados: %3, conflictos: %4</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer; it stopped before deleting anything.</source>
        <translation>Esta sincronización eliminaría %1 de los %2 elementos de este equipo; se detuvo antes de eliminar nada.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server; it stopped before deleting anything.</source>
        <translation>Esta sincronización eliminaría %1 de los %2 elementos del servidor; se detuvo antes de eliminar nada.</translation>
    </message>
    <message>
        <source>If that is what you want, run daybrook --sync --allow-mass-delete.</source>
        <translation>Si es lo que desea, ejecute daybrook --sync --allow-mass-delete.</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before (it was made again, emptied, or is another server&apos;s); nothing here was changed.</source>
        <translation>El calendario del servidor no es el que se sincronizó antes (se volvió a crear, se vació o es de otro servidor); aquí no se cambió nada.</translation>
    </message>
    <message>
        <source>The calendar on the server is gone (404). Set it up again with --sync-setup; nothing here was changed.</source>
        <translation>El calendario del servidor ya no existe (404). Vuelva a configurarlo con --sync-setup; aquí no se cambió nada.</translation>
    </message>
    <message numerus="yes">
        <source>The server&apos;s storage is full (507); %n changes wait to be sent.</source>
        <comment>The server&apos;s storage is full (507); %n change waits to be sent.</comment>
        <translation>
            <numerusform>El almacenamiento del servidor está lleno (507); %n cambio espera a ser enviado.</numerusform>
            <numerusform>El almacenamiento del servidor está lleno (507); %n cambios esperan a ser enviados.</numerusform>
        </translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>no queda espacio</translation>
    </message>
    <message>
        <source>another item there has the same UID</source>
        <translation>otro elemento allí tiene el mismo UID</translation>
    </message>
    <message>
        <source>beyond what the server keeps</source>
        <translation>fuera de lo que guarda el servidor</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>no permitido</translation>
    </message>
    <message>
        <source>not a valid calendar file</source>
        <translation>no es un archivo de calendario válido</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>The server refused to delete &quot;%1&quot;: %2.</source>
        <translation>El servidor se negó a eliminar «%1»: %2.</translation>
    </message>
    <message>
        <source>The server refused &quot;%1&quot;: %2.</source>
        <translation>El servidor rechazó «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps changing on the server; it is sent again next time.</source>
        <translation>«%1» sigue cambiando en el servidor; se enviará de nuevo la próxima vez.</translation>
    </message>
    <message>
        <source>The server did not confirm that it keeps &quot;%1&quot;; it is sent again next time.</source>
        <translation>El servidor no confirmó que guarda «%1»; se enviará de nuevo la próxima vez.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; the last good version here was kept.</source>
        <translation>El servidor tiene un elemento que no se puede leer: %1; se conservó la última versión buena de aquí.</translation>
    </message>
    <message>
        <source>The server holds an item that cannot be read: %1; it was left alone.</source>
        <translation>El servidor tiene un elemento que no se puede leer: %1; se dejó como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar on the server is not the one synchronized before: the %n items here are sent to it as new, and nothing here is deleted.</source>
        <comment>The calendar on the server is not the one synchronized before: the %n item here is sent to it as new, and nothing here is deleted.</comment>
        <translation>
            <numerusform>El calendario del servidor no es el que se sincronizó antes: el elemento de aquí (%n) se le envía como nuevo y aquí no se elimina nada.</numerusform>
            <numerusform>El calendario del servidor no es el que se sincronizó antes: los %n elementos de aquí se le envían como nuevos y aquí no se elimina nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Sincronizando: %1 de %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source>The server could not be reached.</source>
        <translation>No se pudo contactar con el servidor.</translation>
    </message>
</context>
<context>
    <name>TrayTipFormat</name>
    <message>
        <source>Feels Like:</source>
        <translation>Sensación:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <translation>Barómetro:</translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation>Visibilidad:</translation>
    </message>
    <message>
        <source>UV:</source>
        <translation>UV:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <translation>Punto de rocío:</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sol:</translation>
    </message>
</context>
<context>
    <name>WeatherFeature</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Set &amp;Location...</source>
        <translation>Establecer &amp;ubicación...</translation>
    </message>
    <message>
        <source>&amp;Update Weather</source>
        <translation>Ac&amp;tualizar el tiempo</translation>
    </message>
    <message>
        <source>Set the location for weather information</source>
        <translation>Establecer la ubicación para la información del tiempo</translation>
    </message>
    <message>
        <source>Update Weather conditions</source>
        <translation>Actualizar las condiciones del tiempo</translation>
    </message>
</context>
<context>
    <name>daybrook::AboutDialog</name>
    <message>
        <source>About Daybrook</source>
        <translation>Acerca de Daybrook</translation>
    </message>
    <message>
        <source>A desktop calendar with notes, reminders, a todo list and the weather.</source>
        <translation>Un calendario de escritorio con notas, recordatorios, lista de tareas y el tiempo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Daybrook&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Daybrook&lt;/b&gt; versión %1</translation>
    </message>
</context>
<context>
    <name>daybrook::DaybrookApp</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There was an error initializing the database.

Reinstall and try again.

If the problem persists, contact tech support.</source>
        <translation>Se produjo un error al inicializar la base de datos.

Reinstale e inténtelo de nuevo.

Si el problema continúa, contacte con el soporte técnico.</translation>
    </message>
    <message>
        <source>There was an error opening the database.

Exit and try again.  Reinstall if the error persists.</source>
        <translation>Se produjo un error al abrir la base de datos.

Salga e inténtelo de nuevo. Reinstale si el error continúa.</translation>
    </message>
    <message>
        <source>There was an error reading the reminders from the database.

Daybrook cannot start without them: an alarm would be missed.  Try again; reinstall if the error persists.</source>
        <translation>Se produjo un error al leer los recordatorios de la base de datos.

Daybrook no puede iniciarse sin ellos: se perdería una alarma. Inténtelo de nuevo; reinstale si el error continúa.</translation>
    </message>
    <message>
        <source>There was an error reading the todo list from the database.

Daybrook cannot start without it.  Try again; reinstall if the error persists.</source>
        <translation>Se produjo un error al leer la lista de tareas de la base de datos.

Daybrook no puede iniciarse sin ella. Inténtelo de nuevo; reinstale si el error continúa.</translation>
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
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The note could not be saved.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudo guardar la nota.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>Auto-hide Calendar/Todo</source>
        <translation>Ocultar automáticamente calendario/tareas</translation>
    </message>
    <message>
        <source>Show Weather</source>
        <translation>Mostrar el tiempo</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar el calendario</translation>
    </message>
    <message>
        <source>Show Todo</source>
        <translation>Mostrar las tareas</translation>
    </message>
</context>
<context>
    <name>daybrook::EditNotesDialog</name>
    <message>
        <source>Edit Notes</source>
        <translation>Editar notas</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>[Full Date]</source>
        <translation>[Fecha completa]</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The note could not be saved.</source>
        <translation>No se pudo guardar la nota.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>daybrook::EventEditorDialog</name>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mes:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>The events could not be saved to </source>
        <translation>No se pudieron guardar los eventos en </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>daybrook::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, -left out</source>
        <translation>Palabras, &quot;una frase&quot;, -excluida</translation>
    </message>
    <message>
        <source>Items found</source>
        <translation>Elementos encontrados</translation>
    </message>
    <message>
        <source>The notes could not be searched. The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudo buscar en las notas. El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n encontrado</numerusform>
            <numerusform>%n encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::IcalReportDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>daybrook::LocationDialog</name>
    <message>
        <source>Enter your city or zip code and press search:</source>
        <translation>Escriba su ciudad o código postal y pulse Buscar:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Enable Weather Conditions and Forecasts</source>
        <translation>Activar las condiciones y previsiones del tiempo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Find Location</source>
        <translation>Buscar ubicación</translation>
    </message>
    <message>
        <source>Locations found</source>
        <translation>Ubicaciones encontradas</translation>
    </message>
    <message>
        <source>The following error was returned by the server:

- </source>
        <translation>El servidor devolvió el siguiente error:

- </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No locations were found for your search request.</source>
        <translation>No se encontraron ubicaciones para su búsqueda.</translation>
    </message>
    <message>
        <source>

Enter a valid search string (zip code or city with optional state) and try again.</source>
        <translation>

Escriba una búsqueda válida (código postal o ciudad, con provincia opcional) e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>daybrook::LogDialog</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>daybrook::MainWindow</name>
    <message>
        <source>Themes and Packs (*.wct; *.wtp)</source>
        <translation>Temas y paquetes (*.wct; *.wtp)</translation>
    </message>
    <message>
        <source>Theme Packs (*.wtp)</source>
        <translation>Paquetes de temas (*.wtp)</translation>
    </message>
    <message>
        <source>Themes (*.wct)</source>
        <translation>Temas (*.wct)</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Abrir tema</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL notes?</source>
        <translation>¿Seguro que desea eliminar TODAS las notas?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes older than today?

Today is: %1</source>
        <translation>¿Seguro que desea eliminar todas las notas anteriores a hoy?

Hoy es: %1</translation>
    </message>
    <message>
        <source>The notes could not be deleted.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudieron eliminar las notas.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Weather</source>
        <translation>&amp;Tiempo</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Reminders</source>
        <translation>&amp;Recordatorios</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Load Theme...</source>
        <translation>Cargar tema...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>Delete &amp;Old Notes...</source>
        <translation>Eliminar notas &amp;antiguas...</translation>
    </message>
    <message>
        <source>Delete &amp;All Notes...</source>
        <translation>Eliminar &amp;todas las notas...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>Daybrook Home</source>
        <translation>Sitio web de Daybrook</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Foro de ayuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Get more themes</source>
        <translation>Conseguir más temas</translation>
    </message>
    <message>
        <source>&amp;About Daybrook...</source>
        <translation>&amp;Acerca de Daybrook...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Change the current Calendar Theme</source>
        <translation>Cambiar el tema del calendario</translation>
    </message>
    <message>
        <source>Delete all notes older than today</source>
        <translation>Eliminar todas las notas anteriores a hoy</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>Eliminar todas las notas</translation>
    </message>
    <message>
        <source>Open the Help File</source>
        <translation>Abrir el archivo de ayuda</translation>
    </message>
    <message>
        <source>Visit Daybrook online</source>
        <translation>Visitar Daybrook en línea</translation>
    </message>
    <message>
        <source>Online Support Forum</source>
        <translation>Foro de ayuda en línea</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Preguntas frecuentes en línea</translation>
    </message>
    <message>
        <source>Online contact page</source>
        <translation>Página de contacto en línea</translation>
    </message>
    <message>
        <source>Download additional themes</source>
        <translation>Descargar más temas</translation>
    </message>
    <message>
        <source>Check for new updates</source>
        <translation>Buscar nuevas actualizaciones</translation>
    </message>
    <message>
        <source>E&amp;xit Daybrook</source>
        <translation>Sa&amp;lir de Daybrook</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>daybrook::ManageSubscriptionsDialog</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Gestionar suscripciones</translation>
    </message>
    <message>
        <source>Subscribed calendars</source>
        <translation>Calendarios suscritos</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Unsubscribe</source>
        <translation>&amp;Cancelar suscripción</translation>
    </message>
    <message>
        <source>Subscribed calendars (read-only):</source>
        <translation>Calendarios suscritos (solo lectura):</translation>
    </message>
</context>
<context>
    <name>daybrook::MissedRemindersWindow</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Recordatorios perdidos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsReminder</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Usar las notificaciones del escritorio (globos)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Mostrar un cuadro de mensaje</translation>
    </message>
    <message>
        <source>Use a Popup window to display reminders</source>
        <translation>Usar una ventana emergente para mostrar los recordatorios</translation>
    </message>
    <message>
        <source>Specify a default sound to use, which can be overriden per reminder</source>
        <translation>Indicar un sonido predeterminado, que se puede cambiar en cada recordatorio</translation>
    </message>
    <message>
        <source>When a reminder activates:</source>
        <translation>Cuando se activa un recordatorio:</translation>
    </message>
    <message>
        <source>Use the following sound by default:</source>
        <translation>Usar este sonido de forma predeterminada:</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons) to display reminders; not available on all systems</source>
        <translation>Mostrar los recordatorios con las notificaciones del escritorio (globos); no disponible en todos los sistemas</translation>
    </message>
    <message>
        <source>Tell me about reminders I missed while Daybrook was not running or the computer was asleep</source>
        <translation>Avisarme de los recordatorios perdidos mientras Daybrook no estaba abierto o el equipo estaba en suspensión</translation>
    </message>
    <message>
        <source>List the reminders that went by unannounced, once, when Daybrook starts or the computer wakes</source>
        <translation>Mostrar una vez los recordatorios que pasaron sin avisar, al iniciar Daybrook o al reanudar el equipo</translation>
    </message>
</context>
<context>
    <name>daybrook::OptionsSheet</name>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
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
        <translation>Activar el desklet</translation>
    </message>
    <message>
        <source>Show or Hide the desklet</source>
        <translation>Mostrar u ocultar el desklet</translation>
    </message>
    <message>
        <source>Lock Desklet</source>
        <translation>Bloquear el desklet</translation>
    </message>
    <message>
        <source>Set the background color of the desklet</source>
        <translation>Elegir el color de fondo del desklet</translation>
    </message>
    <message>
        <source>Set the translucency level of the desklet</source>
        <translation>Elegir el nivel de transparencia del desklet</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Translucency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Embeds the desklet into your desktop; mouse clicks will have no effect</source>
        <translation>Integra el desklet en el escritorio; los clics del ratón no tienen efecto</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsGeneral</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Run at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Run Daybrook minimized when you log in</source>
        <translation>Iniciar Daybrook minimizado al iniciar sesión</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compactar la base de datos</translation>
    </message>
    <message>
        <source>Compact the database for size and efficiency</source>
        <translation>Compactar la base de datos para reducir su tamaño y ganar eficiencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Compacting the database periodically can improve efficiency and decrease the file size</source>
        <translation>Compactar la base de datos de vez en cuando puede mejorar la eficiencia y reducir el tamaño del archivo</translation>
    </message>
    <message>
        <source>The database could not be compacted.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudo compactar la base de datos.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsHotKeys</name>
    <message>
        <source>Hot Keys</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset this hotkey to the last saved value</source>
        <translation>Restablecer esta tecla rápida a su último valor guardado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open &amp;Interface</source>
        <translation>Abrir la &amp;interfaz</translation>
    </message>
    <message>
        <source>Global Hotkey to Open/Minimize the main application window</source>
        <translation>Tecla rápida global para abrir o minimizar la ventana principal</translation>
    </message>
    <message>
        <source>Add &amp;Reminder</source>
        <translation>Añadir &amp;recordatorio</translation>
    </message>
    <message>
        <source>Global Hotkey to add a quick reminder</source>
        <translation>Tecla rápida global para añadir un recordatorio rápido</translation>
    </message>
    <message>
        <source>Lock &amp;Desklet</source>
        <translation>&amp;Bloquear el desklet</translation>
    </message>
    <message>
        <source>Global Hotkey to lock/unlock the desklet window</source>
        <translation>Tecla rápida global para bloquear o desbloquear el desklet</translation>
    </message>
    <message>
        <source>Update &amp;Weather</source>
        <translation>Actualizar el &amp;tiempo</translation>
    </message>
    <message>
        <source>Global Hotkey to update weather data</source>
        <translation>Tecla rápida global para actualizar los datos del tiempo</translation>
    </message>
    <message>
        <source>System-wide HotKeys can be used when the application is running, even if minimized</source>
        <translation>Las teclas rápidas globales funcionan mientras el programa está abierto, aunque esté minimizado</translation>
    </message>
    <message>
        <source>Clears the hotkey so that no global hotkey is available for this action</source>
        <translation>Borra la tecla rápida: esta acción se queda sin tecla rápida global</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSevere</name>
    <message>
        <source>Severe Weather</source>
        <translation>Alertas del tiempo</translation>
    </message>
    <message>
        <source>Change Desklet&apos;s Color:</source>
        <translation>Cambiar el color del desklet:</translation>
    </message>
    <message>
        <source>Desklet color</source>
        <translation>Color del desklet</translation>
    </message>
    <message>
        <source>Use desktop notifications (tray balloons)</source>
        <translation>Usar las notificaciones del escritorio (globos)</translation>
    </message>
    <message>
        <source>Pop up a Message Box</source>
        <translation>Mostrar un cuadro de mensaje</translation>
    </message>
    <message>
        <source>Use a Popup window to display severe weather alerts</source>
        <translation>Usar una ventana emergente para mostrar las alertas meteorológicas</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Reproducir sonido:</translation>
    </message>
    <message>
        <source>Play a sound when there is a severe weather alert</source>
        <translation>Reproducir un sonido cuando haya una alerta meteorológica</translation>
    </message>
    <message>
        <source>Plays this sound when there is a severe weather alert</source>
        <translation>Reproduce este sonido cuando hay una alerta meteorológica</translation>
    </message>
    <message>
        <source>When there is severe weather, perform the following actions:</source>
        <translation>Cuando haya una alerta meteorológica, realizar estas acciones:</translation>
    </message>
    <message>
        <source>Change the desklet color when there is a severe weather alert</source>
        <translation>Cambiar el color del desklet cuando haya una alerta meteorológica</translation>
    </message>
    <message>
        <source>Set the background color of the desklet when there is a severe weather alert</source>
        <translation>Elegir el color de fondo del desklet cuando haya una alerta meteorológica</translation>
    </message>
    <message>
        <source>Display severe weather alerts using desktop notifications (tray balloons)</source>
        <translation>Mostrar las alertas meteorológicas con las notificaciones del escritorio (globos)</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsSync</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Stop synchronizing</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>A calendar&apos;s address, or the server&apos;s: Daybrook then uses (or makes) the calendar named &quot;Daybrook&quot;</source>
        <translation>La dirección de un calendario, o la del servidor: Daybrook usa entonces (o crea) el calendario llamado «Daybrook»</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Forget the account; every item stays on this computer</source>
        <translation>Olvidar la cuenta; todos los elementos se quedan en este equipo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Synchronize every:</source>
        <translation>Sincronizar cada:</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Synchronizing with %1.</source>
        <translation>Sincronizando con %1.</translation>
    </message>
    <message>
        <source>Synchronization is not set up.</source>
        <translation>La sincronización no está configurada.</translation>
    </message>
    <message>
        <source>Looking for the calendar...</source>
        <translation>Buscando el calendario...</translation>
    </message>
    <message>
        <source>The synchronization state could not be cleared.</source>
        <translation>No se pudo borrar el estado de la sincronización.</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayIcon</name>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Enable Tray Icon</source>
        <translation>Activar el icono de la bandeja</translation>
    </message>
    <message>
        <source>Display an icon in the tray to access Daybrook</source>
        <translation>Mostrar un icono en la bandeja del sistema para acceder a Daybrook</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Close button minimizes to tray</source>
        <translation>El botón Cerrar minimiza a la bandeja</translation>
    </message>
    <message>
        <source>Pressing the minimize button will hide the application from the taskbar</source>
        <translation>El botón Minimizar quita el programa de la barra de tareas</translation>
    </message>
    <message>
        <source>Pressing the close button will minimize to the tray instead of exiting</source>
        <translation>El botón Cerrar minimiza a la bandeja en lugar de salir</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayInfo</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Tray Icon::Tray Info</source>
        <translation>Icono de la bandeja::Datos del icono</translation>
    </message>
    <message>
        <source>Line 1 color</source>
        <translation>Color de la línea 1</translation>
    </message>
    <message>
        <source>The color of the first line of information</source>
        <translation>El color de la primera línea de información</translation>
    </message>
    <message>
        <source>Line 2 color</source>
        <translation>Color de la línea 2</translation>
    </message>
    <message>
        <source>The color of the second line of information</source>
        <translation>El color de la segunda línea de información</translation>
    </message>
    <message>
        <source>Line 1:</source>
        <translation>Línea 1:</translation>
    </message>
    <message>
        <source>Line 2:</source>
        <translation>Línea 2:</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsTrayTips</name>
    <message>
        <source>Tray Icon::Tray Tips</source>
        <translation>Icono de la bandeja::Texto emergente</translation>
    </message>
    <message>
        <source>Tooltip format</source>
        <translation>Formato de la información</translation>
    </message>
    <message>
        <source>Allows you to fine-tune the text and format of the tooltip text</source>
        <translation>Permite ajustar el texto y el formato de la información emergente</translation>
    </message>
    <message>
        <source>Uses current weather data to display what the tooltip would display</source>
        <translation>Usa el tiempo actual para mostrar lo que mostraría la información emergente</translation>
    </message>
    <message>
        <source>Estimated Characters:</source>
        <translation>Caracteres estimados:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Sun Rise/Set</source>
        <translation>Salida/puesta del sol</translation>
    </message>
    <message>
        <source>The information to display when you hover your mouse over the tray icon.</source>
        <translation>La información que se muestra al pasar el ratón sobre el icono de la bandeja.</translation>
    </message>
    <message>
        <source>Estimated/Max number of characters; actual number depends on weather data</source>
        <translation>Número de caracteres estimado/máximo; el número real depende de los datos del tiempo</translation>
    </message>
</context>
<context>
    <name>daybrook::PageOptionsWeather</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Set Location...</source>
        <translation>Establecer ubicación...</translation>
    </message>
    <message>
        <source>Select the city for weather information or disable weather retrieval</source>
        <translation>Elegir la ciudad para la información del tiempo o desactivar su descarga</translation>
    </message>
    <message>
        <source>Specify how often weather data is retrieved automatically</source>
        <translation>Indicar cada cuánto se descargan automáticamente los datos del tiempo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Use Metric System (will require weather update)</source>
        <translation>Usar el sistema métrico (requiere actualizar el tiempo)</translation>
    </message>
    <message>
        <source>Update Weather on startup, if update time has passed</source>
        <translation>Actualizar el tiempo al iniciar, si ya pasó la hora de actualización</translation>
    </message>
    <message>
        <source>Update Forecasts</source>
        <translation>Actualizar las previsiones</translation>
    </message>
    <message>
        <source>Retrieve weather forecasts</source>
        <translation>Descargar las previsiones del tiempo</translation>
    </message>
    <message>
        <source>Update Detailed Forecasts</source>
        <translation>Actualizar las previsiones detalladas</translation>
    </message>
    <message>
        <source>Retrieve detailed forecasts</source>
        <translation>Descargar las previsiones detalladas</translation>
    </message>
    <message>
        <source>Update Hourly Forecasts</source>
        <translation>Actualizar las previsiones por horas</translation>
    </message>
    <message>
        <source>Retrieve hourly forecasts</source>
        <translation>Descargar las previsiones por horas</translation>
    </message>
    <message>
        <source>Update Weather every</source>
        <translation>Actualizar el tiempo cada</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Check to display Metric units, or unchecked for Imperial units</source>
        <translation>Márquelo para ver unidades métricas; desmárquelo para unidades imperiales</translation>
    </message>
    <message>
        <source>Uncheck to prevent weather data from being retrieved immediately on startup</source>
        <translation>Desmárquelo para no descargar el tiempo nada más iniciar</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickSetDialog</name>
    <message>
        <source>Reminder Time:</source>
        <translation>Hora del recordatorio:</translation>
    </message>
    <message>
        <source>Reminder: Quick Set</source>
        <translation>Recordatorio: ajuste rápido</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>¡Recordatorio!</translation>
    </message>
    <message>
        <source>&amp;Reminder:</source>
        <translation>&amp;Recordatorio:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Horas:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>Hor&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Sonido:</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>No se pudo guardar el recordatorio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderBox</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderEditorDialog</name>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mes:</translation>
    </message>
    <message>
        <source>&amp;Quick Set...</source>
        <translation>Ajuste &amp;rápido...</translation>
    </message>
    <message>
        <source>Display on Calendar Interface</source>
        <translation>Mostrar en el calendario</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <source>Reminder!</source>
        <translation>¡Recordatorio!</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Access the QuickSet Reminder dialog</source>
        <translation>Abrir el cuadro de ajuste rápido del recordatorio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation>Archivo de sonido:</translation>
    </message>
    <message>
        <source>Display this reminder on the main Calendar</source>
        <translation>Mostrar este recordatorio en el calendario principal</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>No se pudo guardar el recordatorio.</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Una vez</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>A&amp;nual</translation>
    </message>
</context>
<context>
    <name>daybrook::ReminderListModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source> (Snoozed until %1)</source>
        <translation> (pospuesto hasta %1)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Next Active Time</source>
        <translation>Próxima activación</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>daybrook::SegmentClock</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Reloj </translation>
    </message>
</context>
<context>
    <name>daybrook::SnoozeChoice</name>
    <message>
        <source>How long to snooze</source>
        <translation>Cuánto posponer</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daybrook::SoundChooser</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Buscar un archivo wav</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Reproducir el archivo de sonido elegido</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Buscar sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
</context>
<context>
    <name>daybrook::SoundPicker</name>
    <message>
        <source>Browse for a wav file</source>
        <translation>Buscar un archivo wav</translation>
    </message>
    <message>
        <source>Play the selected sound file</source>
        <translation>Reproducir el archivo de sonido elegido</translation>
    </message>
    <message>
        <source>Find Sound</source>
        <translation>Buscar sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscribeDialog</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Suscribirse a un calendario</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Its events are shown in the calendar in a colour of their own, read-only, and refreshed every day.</source>
        <translation>Sus eventos se muestran en el calendario con un color propio, en solo lectura, y se actualizan cada día.</translation>
    </message>
</context>
<context>
    <name>daybrook::SubscriptionsFeature</name>
    <message>
        <source>Manage Subscriptions</source>
        <translation>Gestionar suscripciones</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refreshed: %2%3</source>
        <translation>No se pudo actualizar «%1»: %2%3</translation>
    </message>
    <message>
        <source> Its last good copy is still shown.</source>
        <translation> Se sigue mostrando su última copia buena.</translation>
    </message>
    <message>
        <source>You subscribe to no calendar yet: File, Subscribe to Calendar... adds one.</source>
        <translation>Todavía no está suscrito a ningún calendario: Archivo, Suscribirse a un calendario... añade uno.</translation>
    </message>
    <message>
        <source>Unsubscribe from &quot;%1&quot;? Its events leave the calendar; your own items stay as they are.</source>
        <translation>¿Cancelar la suscripción a «%1»? Sus eventos salen del calendario; sus propios elementos se quedan como están.</translation>
    </message>
    <message>
        <source>The list of subscriptions could not be written: the subscription stays.

The Log (Ctrl+F11) tells why.</source>
        <translation>No se pudo escribir la lista de suscripciones: la suscripción se mantiene.

El registro (Ctrl+F11) indica el motivo.</translation>
    </message>
    <message>
        <source>&amp;Subscribe to Calendar...</source>
        <translation>&amp;Suscribirse a un calendario...</translation>
    </message>
    <message>
        <source>&amp;Refresh Subscriptions</source>
        <translation>A&amp;ctualizar suscripciones</translation>
    </message>
    <message>
        <source>&amp;Manage Subscriptions...</source>
        <translation>&amp;Gestionar suscripciones...</translation>
    </message>
    <message>
        <source>Show a published calendar (holidays, fixtures, term dates) beside your own events</source>
        <translation>Mostrar un calendario publicado (festivos, partidos, fechas escolares) junto a sus propios eventos</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar again now</source>
        <translation>Descargar de nuevo ahora todos los calendarios suscritos</translation>
    </message>
    <message>
        <source>See, refresh or remove the subscribed calendars</source>
        <translation>Ver, actualizar o quitar los calendarios suscritos</translation>
    </message>
</context>
<context>
    <name>daybrook::SyncFeature</name>
    <message>
        <source>Synchronization is not set up: Options, Synchronization.</source>
        <translation>La sincronización no está configurada: Opciones, Sincronización.</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Synchronized at %1: %2</source>
        <translation>Sincronizado a las %1: %2</translation>
    </message>
    <message>
        <source>Synchronization at %1 failed: %2</source>
        <translation>La sincronización de las %1 falló: %2</translation>
    </message>
    <message>
        <source> (both versions of a changed item were kept)</source>
        <translation> (se conservaron las dos versiones de un elemento modificado)</translation>
    </message>
    <message>
        <source>The calendar on the server is not the one synchronized before: it was made again, emptied, or is another server&apos;s.

Send the items of this computer to it? Nothing here is deleted.</source>
        <translation>El calendario del servidor no es el que se sincronizó antes: se volvió a crear, se vació o es de otro servidor.

¿Enviarle los elementos de este equipo? Aquí no se elimina nada.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on this computer.</source>
        <translation>Esta sincronización eliminaría %1 de los %2 elementos de este equipo.</translation>
    </message>
    <message>
        <source>This synchronization would delete %1 of the %2 items on the server.</source>
        <translation>Esta sincronización eliminaría %1 de los %2 elementos del servidor.</translation>
    </message>
    <message>
        <source>Delete them? If not, nothing is deleted, and the next synchronization asks again.</source>
        <translation>¿Eliminarlos? Si no, no se elimina nada y la próxima sincronización volverá a preguntar.</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>it stopped before deleting; nothing was deleted.</source>
        <translation>se detuvo antes de eliminar; no se eliminó nada.</translation>
    </message>
    <message>
        <source>Synchronizing: %1 of %2</source>
        <translation>Sincronizando: %1 de %2</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <source>Send and receive changes with the synchronization server now</source>
        <translation>Enviar y recibir ahora los cambios con el servidor de sincronización</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoDialog</name>
    <message>
        <source>Todo</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Completion:</source>
        <translation>Progreso:</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoListView</name>
    <message>
        <source>Todo list</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>The todo list could not be saved. Your change was not stored.</source>
        <translation>No se pudo guardar la lista de tareas. Su cambio no se guardó.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all completed item(s)?</source>
        <translation>¿Seguro que desea eliminar todos los elementos completados?</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>&amp;Add Todo...</source>
        <translation>&amp;Añadir tarea...</translation>
    </message>
    <message>
        <source>&amp;Edit Todo...</source>
        <translation>&amp;Editar tarea...</translation>
    </message>
    <message>
        <source>&amp;Delete Todo...</source>
        <translation>E&amp;liminar tarea...</translation>
    </message>
    <message>
        <source>&amp;Move Completed</source>
        <translation>&amp;Mover las completadas</translation>
    </message>
    <message>
        <source>Delete &amp;Completed...</source>
        <translation>Eliminar las &amp;completadas...</translation>
    </message>
</context>
<context>
    <name>daybrook::TodoModel</name>
    <message>
        <source>Completion</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewCalendar</name>
    <message>
        <source>Month calendar, </source>
        <translation>Calendario mensual, </translation>
    </message>
    <message>
        <source>, selected </source>
        <translation>, seleccionado </translation>
    </message>
    <message>
        <source>Go to &amp;Today</source>
        <translation>Ir a &amp;hoy</translation>
    </message>
    <message>
        <source>Go to &amp;Previous Month</source>
        <translation>Mes &amp;anterior</translation>
    </message>
    <message>
        <source>Go to &amp;Next Month</source>
        <translation>Mes &amp;siguiente</translation>
    </message>
    <message>
        <source>Go to Pre&amp;vious Year</source>
        <translation>Año ante&amp;rior</translation>
    </message>
    <message>
        <source>Go to Ne&amp;xt Year</source>
        <translation>Año si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Editar nota...</translation>
    </message>
    <message>
        <source>&amp;Clear Note</source>
        <translation>&amp;Borrar nota</translation>
    </message>
    <message>
        <source>Show Weather &amp;Forecasts</source>
        <translation>Mostrar las &amp;previsiones del tiempo</translation>
    </message>
    <message>
        <source>Show &amp;Reminders</source>
        <translation>Mostrar re&amp;cordatorios</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewNavigation</name>
    <message>
        <source>Update Weather</source>
        <translation>Actualizar el tiempo</translation>
    </message>
    <message>
        <source>[Wx Line %1]</source>
        <translation>[Línea del tiempo %1]</translation>
    </message>
    <message>
        <source>[Severe Weather Alert]</source>
        <translation>[Alerta meteorológica]</translation>
    </message>
    <message>
        <source>Weather service home page</source>
        <translation>Página principal del servicio meteorológico</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Datos del tiempo proporcionados por</translation>
    </message>
    <message>
        <source>Daybrook Weather</source>
        <translation>Tiempo Daybrook</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Switch to Calendar View</source>
        <translation>Cambiar a la vista de calendario</translation>
    </message>
    <message>
        <source>Switch to Weather View</source>
        <translation>Cambiar a la vista del tiempo</translation>
    </message>
    <message>
        <source>Switch to Reminders View</source>
        <translation>Cambiar a la vista de recordatorios</translation>
    </message>
    <message>
        <source>Switch to Todo View</source>
        <translation>Cambiar a la vista de tareas</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewReminders</name>
    <message>
        <source>Show One-Time Reminders</source>
        <translation>Mostrar recordatorios únicos</translation>
    </message>
    <message>
        <source>Show Recurring Reminders</source>
        <translation>Mostrar recordatorios periódicos</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Filter list to show/hide one-time reminders</source>
        <translation>Filtrar la lista para mostrar u ocultar los recordatorios únicos</translation>
    </message>
    <message>
        <source>Filter list to show/hide recurring reminders</source>
        <translation>Filtrar la lista para mostrar u ocultar los recordatorios periódicos</translation>
    </message>
    <message>
        <source>Add a new Reminder</source>
        <translation>Añadir un recordatorio nuevo</translation>
    </message>
    <message>
        <source>Edit the selected Reminder</source>
        <translation>Editar el recordatorio seleccionado</translation>
    </message>
    <message>
        <source>Delete the selected Reminder(s)</source>
        <translation>Eliminar los recordatorios seleccionados</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reminder(s)?</source>
        <translation>¿Seguro que desea eliminar los recordatorios seleccionados?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>&amp;Add Reminder...</source>
        <translation>&amp;Añadir recordatorio...</translation>
    </message>
    <message>
        <source>&amp;Edit Reminder...</source>
        <translation>&amp;Editar recordatorio...</translation>
    </message>
    <message>
        <source>&amp;Delete Reminder...</source>
        <translation>E&amp;liminar recordatorio...</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewTodo</name>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Delete Completed...</source>
        <translation>Eliminar completadas...</translation>
    </message>
    <message>
        <source>Delete all Todo items that are 100% completed</source>
        <translation>Eliminar todas las tareas completadas al 100 %</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Mover completadas</translation>
    </message>
    <message>
        <source>Move Todo items to the bottom of the list if they are 100% completed</source>
        <translation>Mover al final de la lista las tareas completadas al 100 %</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add a new Todo</source>
        <translation>Añadir una tarea nueva</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Edit the selected Todo</source>
        <translation>Editar la tarea seleccionada</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete the selected Todo(s)</source>
        <translation>Eliminar las tareas seleccionadas</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>No se pudieron guardar las notas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>daybrook::ViewWeather</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Current Conditions</source>
        <translation>Condiciones actuales</translation>
    </message>
    <message>
        <source>View current weather conditions</source>
        <translation>Ver las condiciones actuales del tiempo</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>View 10-day forecast</source>
        <translation>Ver la previsión a 10 días</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsión por horas</translation>
    </message>
    <message>
        <source>View hourly forecast</source>
        <translation>Ver la previsión por horas</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>, %1% precipitation</source>
        <translation>, %1 % de precipitación</translation>
    </message>
    <message>
        <source>, night</source>
        <translation>, noche</translation>
    </message>
    <message>
        <source> high %1</source>
        <translation> máx. %1</translation>
    </message>
    <message>
        <source> low %1</source>
        <translation> mín. %1</translation>
    </message>
</context>
<context>
    <name>daybrook::ForecastChart</name>
    <message>
        <source>Hourly forecast chart</source>
        <translation>Gráfico de la previsión por horas</translation>
    </message>
    <message>
        <source>Ten-day forecast chart</source>
        <translation>Gráfico de la previsión a 10 días</translation>
    </message>
    <message>
        <source>No forecast yet</source>
        <translation>Todavía no hay previsión</translation>
    </message>
</context>
<context>
    <name>daybrook::QuickEntryDialog</name>
    <message>
        <source>Open in &amp;Editor...</source>
        <translation>Abrir en el &amp;editor...</translation>
    </message>
    <message>
        <source>New Reminder from Text</source>
        <translation>Nuevo recordatorio a partir de texto</translation>
    </message>
    <message>
        <source>&amp;Type the reminder:</source>
        <translation>Es&amp;criba el recordatorio:</translation>
    </message>
    <message>
        <source>What Daybrook read</source>
        <translation>Lo que Daybrook ha entendido</translation>
    </message>
    <message>
        <source>Words not placed</source>
        <translation>Palabras sin asignar</translation>
    </message>
    <message>
        <source>Edit every field of the reminder before storing it</source>
        <translation>Editar cada campo del recordatorio antes de guardarlo</translation>
    </message>
    <message>
        <source>Type a day, a time or a repeat with the text.</source>
        <translation>Escriba un día, una hora o una repetición junto con el texto.</translation>
    </message>
    <message>
        <source>Not placed (kept in the text): %1</source>
        <translation>Sin asignar (se queda en el texto): %1</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>No se pudo guardar el recordatorio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find notes, reminders, todo items and events</source>
        <translation>Buscar en notas, recordatorios, tareas y eventos</translation>
    </message>
</context>
<context>
    <name>RemindersFeature</name>
    <message>
        <source>Add &amp;Quick Reminder...</source>
        <translation>Añadir recordatorio &amp;rápido...</translation>
    </message>
    <message>
        <source>Add a one-time reminder</source>
        <translation>Añadir un recordatorio único</translation>
    </message>
    <message>
        <source>New from &amp;Text...</source>
        <translation>Nuevo a partir de &amp;texto...</translation>
    </message>
    <message>
        <source>Add a reminder typed in plain words</source>
        <translation>Añadir un recordatorio escrito con palabras normales</translation>
    </message>
</context>
<context>
    <name>CalendarFeature</name>
    <message>
        <source>&amp;Edit Events...</source>
        <translation>Editar e&amp;ventos especiales...</translation>
    </message>
</context>
<context>
    <name>DesktopFeature</name>
    <message>
        <source>Show &amp;Desklet</source>
        <translation>Mostrar el &amp;desklet</translation>
    </message>
    <message>
        <source>Show/Hide the desklet</source>
        <translation>Mostrar/ocultar el desklet</translation>
    </message>
    <message>
        <source>Hide &amp;Desklet</source>
        <translation>Ocultar el &amp;desklet</translation>
    </message>
    <message>
        <source>&amp;Lock Desklet</source>
        <translation>&amp;Bloquear el desklet</translation>
    </message>
</context>
<context>
    <name>UndoFeature</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Make the change undone last again</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>daybrook::UndoHistory</name>
    <message>
        <source>&quot;%1&quot; could not be redone completely.</source>
        <translation>«%1» no se pudo rehacer por completo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be undone completely.</source>
        <translation>«%1» no se pudo deshacer por completo.</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Eliminar recordatorio</translation>
    </message>
    <message>
        <source>Delete Reminders</source>
        <translation>Eliminar recordatorios</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Añadir recordatorio</translation>
    </message>
    <message>
        <source>Add Reminders</source>
        <translation>Añadir recordatorios</translation>
    </message>
    <message>
        <source>Edit Reminders</source>
        <translation>Editar recordatorios</translation>
    </message>
    <message>
        <source>Enable Reminder</source>
        <translation>Activar recordatorio</translation>
    </message>
    <message>
        <source>Disable Reminder</source>
        <translation>Desactivar recordatorio</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <translation>Omitir repetición</translation>
    </message>
    <message>
        <source>Move Occurrence</source>
        <translation>Mover repetición</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <translation>Posponer recordatorio</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <source>Add Todo Item</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Eliminar completadas</translation>
    </message>
    <message>
        <source>Delete Todo Item</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Delete Todo Items</source>
        <translation>Eliminar tareas</translation>
    </message>
    <message>
        <source>Complete Todo Item</source>
        <translation>Completar tarea</translation>
    </message>
    <message>
        <source>Edit Todo Item</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Move Completed</source>
        <translation>Mover completadas</translation>
    </message>
    <message>
        <source>Reorder Todo Items</source>
        <translation>Reordenar tareas</translation>
    </message>
    <message>
        <source>Edit Todo Items</source>
        <translation>Editar tareas</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Delete Notes</source>
        <translation>Eliminar notas</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Editar notas</translation>
    </message>
    <message>
        <source>Edit Special Events</source>
        <translation>Editar eventos especiales</translation>
    </message>
</context>
<context>
    <name>BackupFeature</name>
    <message>
        <source>Restore the backup %1, as asked on the command line? Everything changed since then is replaced; the database as it is now is kept among the backups.</source>
        <translation>¿Restaurar la copia de seguridad %1, como se pidió en la línea de órdenes? Todo lo cambiado desde entonces se sustituye; la base de datos actual se guarda entre las copias.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
</context>
</TS>
