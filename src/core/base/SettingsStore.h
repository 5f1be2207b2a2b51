// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "base/IniFile.h"
#include "base/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace daybrook {

// One stored value that changed.
struct SettingChange {
    std::string section;
    std::string key; // the list's prefix for a recently-used list
};

// The user's settings over DataFolder() + "settings.ini". Settings are written only when a
// value changed: on Flush and when the store is destroyed.
class SettingsStore {
public:
    // Loads DataFolder() + "settings.ini"; a missing file reads as empty and is made on the
    // first save.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The settings of the table in Settings.h.
    bool Get(const FlagSetting& setting) const;
    int Get(const IntSetting& setting) const;
    std::string Get(const TextSetting& setting) const;
    std::uint32_t Get(const ColourSetting& setting) const;
    bool Get(const NoticeSetting& setting, bool balloonsAvailable) const;
    std::vector<std::string> Get(const RecentSetting& list) const;
    // Each returns true when the stored value changed. A number is stored as given; Get reads it
    // under the setting's range.
    bool Set(const FlagSetting& setting, bool on);
    bool Set(const IntSetting& setting, int value);
    bool Set(const TextSetting& setting, const std::string& value);
    bool Set(const ColourSetting& setting, std::uint32_t colour);
    bool Set(const NoticeSetting& setting, bool on);
    // Puts the item first in the list (see IniFile::AddMRU); an empty item does nothing.
    bool Add(const RecentSetting& list, const std::string& item);
    // A flag is set from a bool only (a text would silently read as true).
    bool Set(const FlagSetting&, const char*) = delete;
    bool Set(const NoticeSetting&, const char*) = delete;

    // Any section and key, for what the table does not describe.
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue = {}) const;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    bool SetString(const std::string& section, const std::string& key, const std::string& value);
    bool SetInt(const std::string& section, const std::string& key, int value);
    void GetMRU(const std::string& section, const std::string& prefix,
                std::vector<std::string>& list) const;
    bool AddMRU(const std::string& section, const std::string& prefix, const std::string& item);

    // Writes the file when a value changed; false when it could not be written.
    [[nodiscard]] bool Flush();
    // Switches to another settings file in the data folder (the one named on the command line,
    // at start-up); a missing one is made on next save. Whatever changed in the old file is
    // saved there first. Announces nothing.
    void ReloadFrom(const std::string& name);

    // Announces each stored value that changed, after it changed, on the caller's thread.
    Announcer<SettingChange>& Changes() { return m_changes; }

private:
    void MakeFolderIfModified();

    IniFile m_ini;
    Announcer<SettingChange> m_changes;
};

} // namespace daybrook
