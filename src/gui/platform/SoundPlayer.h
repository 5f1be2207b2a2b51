// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/SoundModule.h"

#include <QString>

namespace daybrook {

// Plays WAV files without waiting for them. A missing or empty file, or one the player cannot
// decode, beeps instead; without an audio device nothing is heard and nothing is reported. The
// player module is loaded on the first sound, from the program's folder. Tests hand the program
// one that records the files instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void Play(const QString& path);

    // Whether the player module can be loaded (loading it); without it every sound beeps.
    bool Available();

private:
    // The module's function; a failed attempt is tried again at the next sound (the module may
    // be installed meanwhile) and reported once.
    sound_module::PlayFunction Player();

    sound_module::PlayFunction m_play = nullptr;
    bool m_reported = false;
};

} // namespace daybrook
