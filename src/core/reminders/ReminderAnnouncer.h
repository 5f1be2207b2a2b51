#pragma once

#include <string>

namespace daybrook {

// The ways an alarm makes itself known. The user interface implements them (sound effect, tray
// balloon, message box); tests record the calls. That reminders changed (the list, month view
// and desklet show the next time) reaches them through the store's announcer.
class ReminderAnnouncer {
public:
    virtual ~ReminderAnnouncer() = default;

    // Whether the tray can show balloon tips; decides the defaults of "Balloon" and "Popup".
    virtual bool BalloonsAvailable() const = 0;
    // Starts playing the file and returns at once; an empty or missing file gives the default
    // beep, no audio device gives silence.
    virtual void PlaySound(const std::string& path) = 0;
    // title at most kBalloonTitleChars, text at most kBalloonTextChars.
    virtual void ShowBalloon(const std::string& title, const std::string& text) = 0;
    // A message box with an OK button; may return before or after the user closed it.
    virtual void ShowPopup(const std::string& text, const std::string& caption) = 0;

    static constexpr std::size_t kBalloonTitleChars = 63;
    static constexpr std::size_t kBalloonTextChars = 255;
};

} // namespace daybrook
