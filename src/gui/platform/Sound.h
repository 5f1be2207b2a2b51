// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>
#include <functional>

namespace daybrook {

// Plays a WAV file without waiting for it. A missing or empty file, or one the player cannot
// decode, beeps instead; without an audio device nothing is heard and nothing is reported. The
// player is loaded on the first sound, from the program's folder.
void PlaySoundFile(const QString& path);

// Whether the player can be loaded (loading it); without it every sound beeps.
bool SoundPlayerAvailable();

// Replaces the player (tests record the files instead); an empty function restores it.
void SetSoundHandler(std::function<void(const QString&)> handler);

} // namespace daybrook
