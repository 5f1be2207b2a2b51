#pragma once

#include "base/HeldFeeds.h"
#include "base/IniFile.h"

#include <memory>
#include <string>
#include <vector>

namespace daybrook {

// The process-wide settings over DataFolder() + "settings.ini". Settings are written only when
// a value changed: on Flush and when the store is destroyed.
class SettingsStore {
public:
    static SettingsStore& Instance();
    // Deletes the store (flushing it); the next Instance() loads it anew.
    static void Destroy();
    static bool Exists();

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
    // Switches to another settings file in the data folder; a missing one is made on next save.
    void ReloadFrom(const std::string& name);

    IniFile& Document() { return m_ini; }

    void SetFeeds(std::unique_ptr<HeldFeeds> feeds);
    HeldFeeds* Feeds() const { return m_feeds.get(); }

    ~SettingsStore();

private:
    SettingsStore();

    IniFile m_ini;
    std::unique_ptr<HeldFeeds> m_feeds;
};

} // namespace daybrook
