#pragma once

#include <QString>

namespace daybrook {

// Plays a WAV file without waiting for it. A missing or empty file beeps instead; without an
// audio device nothing is heard and nothing is reported.
void PlaySoundFile(const QString& path);

} // namespace daybrook
