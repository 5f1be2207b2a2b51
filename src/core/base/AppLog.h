#pragma once

#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook {

// In-memory diagnostics nobody must see unless they open the Log dialog.
class AppLog {
public:
    struct Entry {
        std::time_t time = 0;
        std::string place; // "Class::Method()"
        std::string text;
    };

    static AppLog& Instance();

    void Add(const std::string& place, const std::string& text);
    std::vector<Entry> Entries() const;
    void Clear();

    // "[%H:%M:%S]  " in local time, the place, a tab and the text.
    static std::string FormatEntry(const Entry& entry);

    // The oldest entries are dropped beyond this many, so a long-running session stays small.
    static constexpr std::size_t kMaxEntries = 2000;

private:
    AppLog() = default;

    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
};

} // namespace daybrook
