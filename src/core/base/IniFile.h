// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// One settings or theme document: sections of case-sensitive keys with string values, kept and
// saved in byte order. Comments and the original order are not preserved on save.
class IniFile {
public:
    using Section = std::map<std::string, std::string>;
    using Sections = std::map<std::string, Section>;

    IniFile() = default;
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Reads the file into the document (present entries stay, equal keys are overwritten).
    // False when the file cannot be read; the path is remembered so a later save creates it.
    bool Load(const std::string& path, bool autoSave);
    // Parses text as the contents of a settings file.
    void Parse(std::string_view text);

    // Writes the whole document (empty path: the remembered one). False keeps it modified.
    // Saved to the file it was loaded from, the document is first read again from there: the
    // values this object changed are put over it, the ones it holds and the file lacks are
    // added, and the values another process wrote meanwhile (the command line setting up an
    // account while the program runs) are kept.
    [[nodiscard]] bool Save(const std::string& path = {});
    [[nodiscard]] bool SaveIfModified();
    std::string SaveText() const;

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue = {}) const;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // "-1" is no colour; else "r g b" gives r + g*256 + b*65536 (low 8 bits of each, missing
    // components 0).
    std::uint32_t GetColor(const std::string& section, const std::string& key,
                           std::uint32_t defaultValue) const;
    // True, and the document modified, only when the value differs from the stored one.
    bool SetString(const std::string& section, const std::string& key, const std::string& value);

    void GetMRU(const std::string& section, const std::string& prefix,
                std::vector<std::string>& list) const;
    void ClearMRU(const std::string& section, const std::string& prefix);
    bool AddMRU(const std::string& section, const std::string& prefix, const std::string& item);

    // Empties the document (used when switching to another settings file).
    void Clear();
    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    const std::string& FilePath() const { return m_filePath; }
    const Sections& AllSections() const { return m_sections; }

    static constexpr std::size_t kMaxMruItems = 10;

private:
    std::string m_filePath;
    bool m_autoSave = false;
    bool m_modified = false;
    Sections m_sections;
    // Every value set or removed since the last save; nullopt: removed.
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_changes;
};

// The colour value meaning "no colour".
constexpr std::uint32_t kNoColor = 0xFFFFFFFFu;

// Reads a colour text as IniFile::GetColor does; empty text gives the default.
std::uint32_t ParseColorText(std::string_view text, std::uint32_t defaultValue);

} // namespace daybrook
