#pragma once

#include <QString>
#include <functional>

namespace daybrook {

// Plays a WAV file without waiting for it. A missing or empty file beeps instead; without an
// audio device nothing is heard and nothing is reported.
void PlaySoundFile(const QString& path);

// Replaces the sound device (tests record the files instead); an empty function restores it.
void SetSoundPlayer(std::function<void(const QString&)> player);

} // namespace daybrook
