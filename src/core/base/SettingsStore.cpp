#include "base/SettingsStore.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/ProcessSlot.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace daybrook {

namespace {
ProcessSlot<SettingsStore>& Slot()
{
    static ProcessSlot<SettingsStore> slot("SettingsStore");
    return slot;
}
} // namespace

SettingsStore& SettingsStore::Instance()
{
    return Slot().Get([] { return std::unique_ptr<SettingsStore>(new SettingsStore()); },
                      [] { return std::unique_ptr<SettingsStore>(new SettingsStore(Inert{})); });
}

void SettingsStore::Destroy()
{
    Slot().Reset();
}

bool SettingsStore::Exists()
{
    return Slot().Exists();
}

SettingsStore::SettingsStore()
{
    m_ini.Load(DataFolder() + "settings.ini", true);
}

// Bound to no file and never saving itself: whatever is set stays in memory.
SettingsStore::SettingsStore(Inert) : m_inert(true) {}

SettingsStore::~SettingsStore()
{
    m_feeds.reset();
    MakeFolderIfModified();
    // m_ini saves itself when modified.
}

void SettingsStore::MakeFolderIfModified()
{
    // Another program may have removed the data folder since start-up: the settings make it
    // again rather than fail to save.
    if (!m_inert && m_ini.IsModified() && !m_ini.FilePath().empty())
        static_cast<void>(CreateFolderPath(ParentFolder(m_ini.FilePath())));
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

bool SettingsStore::SetString(const std::string& section, const std::string& key,
                              const std::string& value)
{
    return m_ini.SetString(section, key, value);
}

bool SettingsStore::SetInt(const std::string& section, const std::string& key, int value)
{
    return m_ini.SetString(section, key, std::to_string(value));
}

void SettingsStore::GetMRU(const std::string& section, const std::string& prefix,
                           std::vector<std::string>& list) const
{
    m_ini.GetMRU(section, prefix, list);
}

bool SettingsStore::AddMRU(const std::string& section, const std::string& prefix,
                           const std::string& item)
{
    return m_ini.AddMRU(section, prefix, item);
}

bool SettingsStore::Flush()
{
    MakeFolderIfModified();
    return m_ini.SaveIfModified();
}

void SettingsStore::ReloadFrom(const std::string& name)
{
    if (m_inert)
        return;
    // Whatever changed in the old file is kept there.
    if (!m_ini.SaveIfModified())
        AppLog::Instance().Add("SettingsStore::ReloadFrom()", "cannot write " + m_ini.FilePath());
    m_ini.Clear();
    m_ini.SetModified(true);
    m_ini.Load(DataFolder() + name, true);
}

void SettingsStore::SetFeeds(std::unique_ptr<HeldFeeds> feeds)
{
    m_feeds = std::move(feeds);
}

} // namespace daybrook
