// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/WaveFile.h"

#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace daybrook {
namespace {

// Le writes the low `bytes` bytes of value, least significant first, as RIFF stores numbers;
// Le(22050, 2) gives 0x22 then 0x56.
std::string Le(std::uint32_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

// A chunk is its four-letter id, the body size in four bytes, then the body; an odd body gets one
// pad byte the size leaves out, so "odd" makes 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body)
{
    std::string chunk = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

// The 16-byte format body holds tag, channels, a 22050 Hz rate, byte rate, block align and bits;
// 8-bit stereo gives a byte rate of 22050 * 2 * 8 / 8 = 44100 and a block align of 2.
std::string FormatBody(int format, int bits, int channels = 1)
{
    std::string body = Le(format, 2) + Le(channels, 2) + Le(22050, 4) +
                       Le(22050 * channels * bits / 8, 4) + Le(channels * bits / 8, 2) +
                       Le(bits, 2);
    return body;
}

std::string Extensible(int subFormat, int bits)
{
    // cbSize, valid bits, channel mask, then the sub-format GUID (its first two bytes matter).
    return FormatBody(0xFFFE, bits) + Le(22, 2) + Le(bits, 2) + Le(4, 4) + Le(subFormat, 2) +
           std::string(14, '\x01');
}

// The `before` chunks come ahead of the format chunk, which comes ahead of the data chunk.
std::string Wave(const std::string& format, const std::string& before = {},
                 const std::string& data = std::string(64, '\x10'))
{
    const std::string chunks = before + Chunk("fmt ", format) + Chunk("data", data);
    // The RIFF size counts "WAVE" and every chunk: for 16-bit PCM, 4 + (8 + 16) + (8 + 64) = 100.
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

TEST(WaveFileTest, OnlyIntegerPcmWavesWithDataArePlayable)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool playable;
    };
    // Cut at 30 bytes, a wave keeps its 12-byte header, the format chunk's 8-byte head and only 10
    // of the 16 format bytes.
    const Case cases[] = {
        {"16-bit PCM", Wave(FormatBody(1, 16)), true},
        {"8-bit stereo PCM", Wave(FormatBody(1, 8, 2)), true},
        {"24-bit PCM after a comment chunk", Wave(FormatBody(1, 24), Chunk("LIST", "odd")), true},
        {"extensible PCM", Wave(Extensible(1, 16)), true},
        {"32-bit float", Wave(FormatBody(3, 32)), false},
        {"extensible float", Wave(Extensible(3, 32)), false},
        {"MP3 in a WAVE", Wave(FormatBody(0x55, 16)), false},
        {"12-bit samples", Wave(FormatBody(1, 12)), false},
        {"no data", Wave(FormatBody(1, 16), {}, {}), false},
        {"data before format",
         "RIFF" + Le(100, 4) + "WAVE" + Chunk("data", "abcd") + Chunk("fmt ", FormatBody(1, 16)),
         false},
        {"cut in the format", Wave(FormatBody(1, 16)).substr(0, 30), false},
        {"an MP3 file", "ID3\x03" + std::string(200, 'x'), false},
        {"a text file", "This is not a sound.\n", false},
        {"empty", "", false},
    };
    // Each failure is tagged with its case's description.
    for (const Case& c : cases)
        EXPECT_EQ(IsPlayableWave(c.bytes), c.playable) << c.what;
}

TEST(WaveFileTest, FilesAreReadFromDisk)
{
    test::TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.File("good.wav"), Wave(FormatBody(1, 16))));
    ASSERT_TRUE(WriteFileAtomic(folder.File("float.wav"), Wave(FormatBody(3, 32))));
    EXPECT_TRUE(IsPlayableWaveFile(folder.File("good.wav")));
    EXPECT_FALSE(IsPlayableWaveFile(folder.File("float.wav")));
    EXPECT_FALSE(IsPlayableWaveFile(folder.File("missing.wav")));
    // A folder, like a missing file, reads as not playable.
    EXPECT_FALSE(IsPlayableWaveFile(folder.Path()));
    // The sounds Daybrook ships play.
    for (const char* name : {"chimes.wav", "siren.wav"})
        EXPECT_TRUE(IsPlayableWaveFile(std::string(DAYBROOK_SOURCE_DIR) + "/data/Sounds/" + name))
            << name;
}

} // namespace
} // namespace daybrook
