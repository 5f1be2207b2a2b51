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
    // After EndProcess a deleted store is not loaded again: the caller gets an inert store that
    // reads as empty and never writes settings.ini (see ProcessLifetime.h).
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
    // Writes the file when a value changed; false when it could not be written (the inert
    // store, bound to no file, never writes: false once a value was set on it).
    [[nodiscard]] bool Flush();
    // Switches to another settings file in the data folder; a missing one is made on next save.
    void ReloadFrom(const std::string& name);
    bool IsInert() const { return m_inert; }

    IniFile& Document() { return m_ini; }

    void SetFeeds(std::unique_ptr<HeldFeeds> feeds);
    HeldFeeds* Feeds() const { return m_feeds.get(); }

    ~SettingsStore();

private:
    struct Inert {};
    SettingsStore();
    explicit SettingsStore(Inert);
    void MakeFolderIfModified();

    bool m_inert = false;
    IniFile m_ini;
    std::unique_ptr<HeldFeeds> m_feeds;
};

} // namespace daybrook
