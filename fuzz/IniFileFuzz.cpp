// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A settings or theme document as read from disk, then read key by key the way the settings
// store does, saved and read back: whatever was read must survive a save unchanged.
#include "FuzzSupport.h"
#include "base/IniFile.h"

#include <cstdlib>

using namespace daybrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::Sandbox() + "/Settings/fuzz.ini";
    fuzz::WriteScratchFile(path, fuzz::AsText(data, size));

    IniFile file;
    if (!file.Load(path, false))
        std::abort();
    std::string sink;
    std::uint32_t colors = 0;
    for (const auto& [section, keys] : file.AllSections()) {
        for (const auto& [key, value] : keys) {
            sink += file.GetString(section, key);
            colors ^= file.GetColor(section, key, kNoColor);
            colors ^= static_cast<std::uint32_t>(file.GetInt(section, key, -1));
            const std::size_t mru = key.find("_MRU_");
            if (mru != std::string::npos) {
                std::vector<std::string> list;
                file.GetMRU(section, key.substr(0, mru), list);
                fuzz::Keep(list);
            }
        }
    }
    fuzz::Keep(sink);
    fuzz::Keep(colors);

    // Saved and read again, every section with a name comes back exactly; keys before the
    // first section header have no place in a saved file.
    IniFile reread;
    reread.Parse(file.SaveText());
    IniFile::Sections expected = file.AllSections();
    expected.erase("");
    for (auto it = expected.begin(); it != expected.end();)
        it = it->second.empty() ? expected.erase(it) : std::next(it);
    if (reread.AllSections() != expected)
        std::abort();

    // The recent-files lists are written back through the same document.
    if (!file.AllSections().empty()) {
        const std::string& section = file.AllSections().begin()->first;
        file.AddMRU(section, "File", "/tmp/x.wct");
        file.AddMRU(section, "File", sink.substr(0, 64));
        std::vector<std::string> list;
        file.GetMRU(section, "File", list);
        if (list.size() > IniFile::kMaxMruItems + file.AllSections().begin()->second.size())
            std::abort();
    }
    return 0;
}
