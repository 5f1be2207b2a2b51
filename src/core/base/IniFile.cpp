// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/IniFile.h"

#include "base/AppLog.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace daybrook {

namespace {
// Recent-list keys are the prefix, this infix and an index, such as "File_MRU_0".
constexpr std::string_view kMruInfix = "_MRU_";

bool EndsWithBackslash(std::string_view line)
{
    return !line.empty() && line.back() == '\\';
}
} // namespace

IniFile::~IniFile()
{
    // Writes only when Load asked for automatic saving and something has changed. A failed write
    // here can only be logged.
    if (m_autoSave && m_modified && !Save())
        Log("IniFile::~IniFile()", "cannot write " + m_filePath);
}

bool IniFile::Load(const std::string& path, bool autoSave)
{
    // The path is kept even when the read fails, so a later Save() can create the file. Parse adds
    // to any sections already held.
    m_filePath = path;
    m_autoSave = autoSave;
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    Parse(DecodeFileText(bytes));
    return true;
}

// One pass over the text; every line is looked at once, so reading stays linear in its size.
void IniFile::Parse(std::string_view text)
{
    // Keys that come before any "[...]" line land in the section named "", which SaveText never
    // writes.
    std::string section;
    std::string continuedKey; // non-empty while a value continues on the next line
    std::string continuedValue;
    bool continuing = false;

    auto store = [this, &section](const std::string& key, const std::string& value) {
        // Pairs with an empty key or an empty value are dropped, so "key =" reads back as the
        // default.
        if (!key.empty() && !value.empty())
            m_sections[section][key] = value;
    };

    std::size_t pos = 0;
    // Uses <= so that a last line without a line feed is still read. "a=1\n" leaves an empty final
    // piece, which the check below stops on.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = TrimLeft(text.substr(pos, end - pos));
        const bool atEnd = end >= text.size();
        pos = end + 1;
        if (atEnd && line.empty() && !continuing)
            break;

        if (continuing) {
            // A continuation line is taken whole, without looking for "=" or "#".
            line = TrimRight(line);
            const bool more = EndsWithBackslash(line);
            if (more) {
                line.remove_suffix(1);
                continuedValue.append(TrimRight(line)).append("\n");
            } else {
                // Each line that ends in a backslash adds its text and a "\n". So "k = one\"
                // followed by "two" stores "one\ntwo".
                continuedValue.append(line);
            }
            // If the text ends while a value is still continuing, the value is stored with its
            // trailing "\n".
            if (!more || atEnd) {
                continuing = false;
                store(continuedKey, continuedValue);
            }
            if (atEnd)
                break;
            continue;
        }

        // '#' starts a comment only at the beginning of a line, so "a = b # c" keeps "b # c" as
        // the value.
        if (line.empty() || line.front() == '#')
            continue;

        line = TrimRight(line);
        const bool continues = EndsWithBackslash(line);
        if (continues)
            line = TrimRight(line.substr(0, line.size() - 1));

        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            if (continues) {
                // Nothing to attach the following lines to: skip them with this one.
                continuing = true;
                // The empty key makes store drop whatever these skipped lines collect.
                continuedKey.clear();
                continuedValue.clear();
            } else if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
                // The name is kept exactly as written between the brackets, so "[ General ]" names
                // the section " General ".
                section.assign(line.substr(1, line.size() - 2));
            }
            continue;
        }

        // The line splits at the first "=", so the value may itself contain "=".
        const std::string key(TrimWhiteSpace(line.substr(0, equals)));
        std::string value(TrimWhiteSpace(line.substr(equals + 1)));
        if (continues) {
            continuing = true;
            continuedKey = key;
            continuedValue = value + "\n";
            if (atEnd) {
                continuing = false;
                store(continuedKey, continuedValue);
            }
            continue;
        }
        store(key, value);
    }
}

std::string IniFile::SaveText() const
{
    std::string out;
    for (const auto& [name, keys] : m_sections) {
        // The section without a name is left out. Every other section is preceded by an empty CRLF
        // line.
        if (name.empty())
            continue;
        out.append("\r\n[").append(name).append("]\r\n");
        for (const auto& [key, value] : keys) {
            out.append(key).append(" = ");
            // A value holding line feeds is written as continuation lines so that it reads back
            // as one value instead of spilling into stray keys.
            std::string_view rest = value;
            for (std::size_t lf; (lf = rest.find('\n')) != std::string_view::npos;) {
                std::string_view piece = rest.substr(0, lf);
                // A "\r" before each line feed is dropped, so "a\r\nb" is written the same way as
                // "a\nb".
                if (!piece.empty() && piece.back() == '\r')
                    piece.remove_suffix(1);
                out.append(piece).append("\\\r\n");
                rest.remove_prefix(lf + 1);
            }
            out.append(rest).append("\r\n");
        }
    }
    return out;
}

bool IniFile::Save(const std::string& path)
{
    const std::string& target = path.empty() ? m_filePath : path;
    if (target.empty())
        return false;
    std::string bytes;
    // When saving to its own file, the file is read again. Keys held only in memory are added
    // where the file lacks them, and then this object's recorded changes overwrite or erase keys.
    // Any other key that another writer changed on disk keeps the disk value.
    if (target == m_filePath && ReadFile(target, bytes)) {
        IniFile disk;
        disk.Parse(DecodeFileText(bytes));
        // What another writer left out (a rewrite of the whole file) comes back from here.
        for (const auto& [name, keys] : m_sections) {
            for (const auto& [key, value] : keys)
                disk.m_sections[name].try_emplace(key, value);
        }
        for (const auto& [where, value] : m_changes) {
            if (value)
                disk.m_sections[where.first][where.second] = *value;
            else if (const auto section = disk.m_sections.find(where.first);
                     section != disk.m_sections.end())
                section->second.erase(where.second);
        }
        if (!WriteFileAtomic(target, disk.SaveText()))
            return false;
        // Memory takes on the merged result, including other writers' keys.
        m_sections = std::move(disk.m_sections);
    } else if (!WriteFileAtomic(target, SaveText())) {
        return false;
    }
    // Changes are forgotten only after a write succeeds, so a failed Save keeps them for the next
    // attempt.
    m_changes.clear();
    m_modified = false;
    return true;
}

bool IniFile::SaveIfModified()
{
    // Returns true when there is nothing to write.
    return !m_modified || Save();
}

std::string IniFile::GetString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const
{
    const auto s = m_sections.find(section);
    if (s == m_sections.end())
        return defaultValue;
    const auto k = s->second.find(key);
    return k == s->second.end() ? defaultValue : k->second;
}

int IniFile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const std::string value = GetString(section, key);
    // A missing or empty value gives defaultValue.
    return value.empty() ? defaultValue : AtoI(value);
}

std::uint32_t ParseColorText(std::string_view text, std::uint32_t defaultValue)
{
    if (text.empty())
        return defaultValue;
    // "-1" stands for no colour. Otherwise up to three blank-separated numbers are read, each
    // masked to 8 bits, and missing ones count as 0.
    if (TrimWhiteSpace(text) == "-1")
        return kNoColor;
    std::uint32_t components[3] = {0, 0, 0};
    for (std::uint32_t& component : components) {
        text = TrimLeft(text);
        if (text.empty())
            break;
        component = static_cast<std::uint32_t>(AtoI(text)) & 0xFF;
        std::size_t skip = 0;
        while (skip < text.size() && !IsWhiteSpace(text[skip]))
            ++skip;
        text.remove_prefix(skip);
    }
    // The first number goes in bits 0-7, the second in bits 8-15 and the third in bits 16-23, so
    // "255 128" gives 0x0080FF.
    return components[0] | (components[1] << 8) | (components[2] << 16);
}

std::uint32_t IniFile::GetColor(const std::string& section, const std::string& key,
                                std::uint32_t defaultValue) const
{
    return ParseColorText(GetString(section, key), defaultValue);
}

bool IniFile::SetString(const std::string& section, const std::string& key,
                        const std::string& value)
{
    // operator[] creates the section and key when they are missing. Setting the value already held
    // returns false and records nothing.
    std::string& stored = m_sections[section][key];
    if (stored == value)
        return false;
    stored = value;
    // Recorded so that Save can apply it again on top of what is on disk. An empty value is
    // written as "key = ", which Parse drops on reading.
    m_changes[{section, key}] = value;
    m_modified = true;
    return true;
}

void IniFile::GetMRU(const std::string& section, const std::string& prefix,
                     std::vector<std::string>& list) const
{
    const auto s = m_sections.find(section);
    if (s == m_sections.end())
        return;
    const std::string marker = prefix + std::string(kMruInfix);
    for (const auto& [key, value] : s->second) {
        // The prefix is matched without regard to case. Matches are appended to list, which is not
        // cleared first.
        if (StartsWithIgnoreCase(key, marker))
            list.push_back(value);
    }
}

void IniFile::ClearMRU(const std::string& section, const std::string& prefix)
{
    const auto s = m_sections.find(section);
    if (s == m_sections.end())
        return;
    const std::string marker = prefix + std::string(kMruInfix);
    for (auto it = s->second.begin(); it != s->second.end();) {
        if (StartsWithIgnoreCase(it->first, marker)) {
            // Recording std::nullopt makes Save erase the key from the file's copy as well.
            m_changes[{section, it->first}] = std::nullopt;
            it = s->second.erase(it);
            m_modified = true;
        } else {
            ++it;
        }
    }
}

bool IniFile::AddMRU(const std::string& section, const std::string& prefix, const std::string& item)
{
    if (item.empty())
        return false;
    std::vector<std::string> list;
    GetMRU(section, prefix, list);
    // The new item goes first, followed by the old entries minus case-insensitive duplicates, up
    // to kMaxMruItems in all. For example, {b, a} plus "A" gives {A, b}.
    std::vector<std::string> updated{item};
    for (const std::string& entry : list) {
        if (updated.size() < kMaxMruItems && !EqualsIgnoreCase(entry, item))
            updated.push_back(entry);
    }
    // The exact comparison skips writing only when the item is already first, in the same case,
    // and nothing was dropped.
    if (updated == list)
        return true; // already first: nothing to write
    // All old keys are removed before writing indices 0, 1 and so on, so the numbering has no
    // gaps.
    ClearMRU(section, prefix);
    for (std::size_t i = 0; i < updated.size(); ++i)
        SetString(section, prefix + std::string(kMruInfix) + std::to_string(i), updated[i]);
    return true;
}

void IniFile::Clear()
{
    // Pending changes are dropped together with the sections, so a later Save has nothing of this
    // object's own to merge back into the file.
    m_sections.clear();
    m_changes.clear();
}

} // namespace daybrook
