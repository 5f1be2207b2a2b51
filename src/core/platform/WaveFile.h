// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// Whether a sound file is one the player can decode: a RIFF WAVE file of integer PCM samples
// (8 to 32 bits, plain or in the extensible header) with a non-empty data chunk. Float
// samples, compressed formats and anything that is no WAVE file are not.
bool IsPlayableWave(std::string_view bytes);
// The same for a file; false when it cannot be read.
bool IsPlayableWaveFile(const std::string& path);

} // namespace daybrook
