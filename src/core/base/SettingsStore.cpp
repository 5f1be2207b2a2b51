// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cstdlib>

namespace daybrook {

// The load's result is ignored. A missing file leaves the document empty, and the remembered path
// lets the first save create it.
SettingsStore::SettingsStore()
{
    m_ini.Load(DataFolder() + "settings.ini", true);
}

// The body runs before m_ini is destroyed, so the data folder exists again by the time the
// auto-saving IniFile writes.
SettingsStore::~SettingsStore()
{
    MakeFolderIfModified();
    // m_ini saves itself when modified.
}

// Nothing happens when no value changed or no path is known. A failure to make the folder is
// ignored here; the save that follows reports the outcome.
void SettingsStore::MakeFolderIfModified()
{
    // Another program may have removed the data folder since start-up: the settings make it
    // again rather than fail to save.
    if (m_ini.IsModified() && !m_ini.FilePath().empty())
        static_cast<void>(CreateFolderPath(ParentFolder(m_ini.FilePath())));
}

// The default goes in as 1 or 0, so a missing key reads as defaultValue and any nonzero stored
// number reads as on.
bool SettingsStore::Get(const FlagSetting& setting) const
{
    return m_ini.GetInt(setting.section, setting.key, setting.defaultValue ? 1 : 0) != 0;
}

int SettingsStore::Get(const IntSetting& setting) const
{
    return FitToRange(setting, m_ini.GetInt(setting.section, setting.key, setting.defaultValue));
}

std::string SettingsStore::Get(const TextSetting& setting) const
{
    return m_ini.GetString(setting.section, setting.key, DefaultText(setting));
}

// A missing key and a stored empty text both give the default. For example, "-1" becomes -1
// through strtoll and is cast to 0xFFFFFFFF (kNoColor), while "16769728" stays as it is.
std::uint32_t SettingsStore::Get(const ColourSetting& setting) const
{
    const std::string text = m_ini.GetString(setting.section, setting.key);
    if (text.empty())
        return setting.defaultValue;
    // Older files may hold the value as a signed number; both read as the same 32 bits.
    return static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

// Example: kSevereBalloon with balloons available defaults to on (true == true). kSeverePopup's
// default is the opposite of what kSevereBalloon reads, its stored value included, so with Balloon
// stored as 0 the popup defaults to on.
bool SettingsStore::Get(const NoticeSetting& setting, bool balloonsAvailable) const
{
    const bool byDefault = setting.oppositeOf != nullptr
                               ? !Get(*setting.oppositeOf, balloonsAvailable)
                               : setting.onWithBalloons == balloonsAvailable;
    return m_ini.GetInt(setting.section, setting.key, byDefault ? 1 : 0) != 0;
}

std::vector<std::string> SettingsStore::Get(const RecentSetting& list) const
{
    std::vector<std::string> items;
    m_ini.GetMRU(list.section, list.prefix, items);
    return items;
}

bool SettingsStore::Set(const FlagSetting& setting, bool on)
{
    return SetInt(setting.section, setting.key, on ? 1 : 0);
}

bool SettingsStore::Set(const IntSetting& setting, int value)
{
    return SetInt(setting.section, setting.key, value);
}

bool SettingsStore::Set(const TextSetting& setting, const std::string& value)
{
    return SetString(setting.section, setting.key, value);
}

// The colour is stored unsigned, so kNoColor is written as 4294967295, which Get turns back into
// the same 32 bits.
bool SettingsStore::Set(const ColourSetting& setting, std::uint32_t colour)
{
    return SetString(setting.section, setting.key, std::to_string(colour));
}

bool SettingsStore::Set(const NoticeSetting& setting, bool on)
{
    return SetInt(setting.section, setting.key, on ? 1 : 0);
}

bool SettingsStore::Add(const RecentSetting& list, const std::string& item)
{
    return AddMRU(list.section, list.prefix, item);
}

std::string SettingsStore::GetString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const
{
    return m_ini.GetString(section, key, defaultValue);
}

int SettingsStore::GetInt(const std::string& section, const std::string& key,
                          int defaultValue) const
{
    return m_ini.GetInt(section, key, defaultValue);
}

// The announcement goes out only after IniFile reports a real change, and only after the value is
// stored. Setting the same value twice therefore announces once, and listeners read the new value.
bool SettingsStore::SetString(const std::string& section, const std::string& key,
                              const std::string& value)
{
    if (!m_ini.SetString(section, key, value))
        return false;
    m_changes.Announce({section, key});
    return true;
}

bool SettingsStore::SetInt(const std::string& section, const std::string& key, int value)
{
    return SetString(section, key, std::to_string(value));
}

void SettingsStore::GetMRU(const std::string& section, const std::string& prefix,
                           std::vector<std::string>& list) const
{
    m_ini.GetMRU(section, prefix, list);
}

// The list is read before and after the add, and an announcement goes out only when the read-back
// list differs. A true return that leaves the list as it was announces nothing, and a false return
// announces nothing either.
bool SettingsStore::AddMRU(const std::string& section, const std::string& prefix,
                           const std::string& item)
{
    std::vector<std::string> before;
    m_ini.GetMRU(section, prefix, before);
    if (!m_ini.AddMRU(section, prefix, item))
        return false;
    std::vector<std::string> after;
    m_ini.GetMRU(section, prefix, after);
    if (after != before)
        m_changes.Announce({section, prefix});
    return true;
}

// The folder is made first, so the save can create the file even if the data folder was removed.
bool SettingsStore::Flush()
{
    MakeFolderIfModified();
    return m_ini.SaveIfModified();
}

// Order matters: the old document is saved before Clear drops its changes. A failed save is only
// logged and the switch goes ahead. Marking the cleared document as modified makes the next save
// write the new file, so a missing file is created then.
void SettingsStore::ReloadFrom(const std::string& name)
{
    // Whatever changed in the old file is kept there.
    if (!m_ini.SaveIfModified())
        Log("SettingsStore::ReloadFrom()", "cannot write " + m_ini.FilePath());
    m_ini.Clear();
    m_ini.SetModified(true);
    m_ini.Load(DataFolder() + name, true);
}

} // namespace daybrook
