// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

// The sound player lives in a module of its own beside the executable: Qt Multimedia brings in
// PulseAudio and Qt Network, which would otherwise be loaded and linked at every start although
// most sessions play no sound.
namespace daybrook::sound_module {

inline constexpr const char* kFileName = "daybrook-sound.so";

// Plays a checked WAV file (UTF-8 path) without waiting; a new sound replaces the one playing.
inline constexpr const char* kPlayFunction = "daybrook_play_wave";
using PlayFunction = void (*)(const char* path);

} // namespace daybrook::sound_module
