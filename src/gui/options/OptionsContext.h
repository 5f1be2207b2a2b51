#pragma once

class QObject;

namespace daybrook {

class TrayIcon;

// What the pages of one options sheet need to know of the running program.
struct OptionsContext {
    // Receives the commands and messages the pages post (the main window); may be null.
    QObject* frame = nullptr;
    // The main window's tray icon, shown or hidden by the Tray Icon page; may be null.
    TrayIcon* tray = nullptr;
    // The tray can show balloon messages: the default of the "Balloon" settings.
    bool balloonsAvailable = false;
    // Characters the tray tooltip can hold: 128 with balloons, else 64.
    int tipLimit = 64;
};

} // namespace daybrook
