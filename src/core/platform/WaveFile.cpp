// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/WaveFile.h"

#include <cstdint>
#include <fstream>

namespace daybrook {

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatExtensible = 0xFFFE;
// Enough of a file to pass long comment chunks before the data; the data only has to begin.
constexpr std::streamsize kHeaderBytes = 1 << 20;

// Little-endian, with the last byte shifted in first: the bytes 0x10 0x00 with count 2 read as 16.
// The caller keeps at + count within bytes.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Fields of the format chunk body: the format tag at 0, the channel count at 2, the sample rate at
// 4 and the bits per sample at 14.
bool PlayableFormat(std::string_view chunk)
{
    if (chunk.size() < 16)
        return false;
    int format = static_cast<int>(Little(chunk, 0, 2));
    const std::uint32_t channels = Little(chunk, 2, 2);
    const std::uint32_t sampleRate = Little(chunk, 4, 4);
    const std::uint32_t bits = Little(chunk, 14, 2);
    if (format == kFormatExtensible) {
        // The sub-format's first two bytes name the samples' format.
        if (chunk.size() < 40)
            return false;
        // In the extensible layout the sub-format starts at byte 24, which is why the chunk needs
        // at least 40 bytes.
        format = static_cast<int>(Little(chunk, 24, 2));
    }
    // Only integer PCM passes, with whole-byte samples of 8 to 32 bits.
    return format == kFormatPcm && channels >= 1 && sampleRate > 0 && bits >= 8 && bits <= 32 &&
           bits % 8 == 0;
}

} // namespace

bool IsPlayableWave(std::string_view bytes)
{
    // Needs the 12-byte RIFF header with the WAVE form type before any chunk is read.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    bool formatOk = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // The format chunk must lie wholly inside the bytes read; a later format chunk
            // replaces the verdict of an earlier one.
            if (body + size > bytes.size())
                return false;
            formatOk = PlayableFormat(bytes.substr(body, size));
        } else if (id == "data") {
            // The walk ends at the first data chunk, so a format chunk after it is never seen.
            // Only the data's first byte has to be present, not its whole declared size.
            return formatOk && size > 0 && body < bytes.size();
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    // The bytes ran out before a data chunk was found.
    return false;
}

bool IsPlayableWaveFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened counts as not playable.
    if (!file)
        return false;
    std::string header(static_cast<std::size_t>(kHeaderBytes), '\0');
    file.read(header.data(), kHeaderBytes);
    // A file shorter than the limit is read whole, and gcount trims the buffer to the bytes
    // actually read.
    header.resize(static_cast<std::size_t>(file.gcount()));
    return IsPlayableWave(header);
}

} // namespace daybrook
