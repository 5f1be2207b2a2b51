#pragma once

#include <QString>
#include <functional>

namespace daybrook {

// Plays a WAV file without waiting for it. A missing or empty file, or one the player cannot
// decode, beeps instead; without an audio device nothing is heard and nothing is reported.
void PlaySoundFile(const QString& path);

// Replaces the player (tests record the files instead); an empty function restores it.
void SetSoundHandler(std::function<void(const QString&)> handler);

} // namespace daybrook
