#include "base/AppLog.h"

#include "platform/Clock.h"

namespace daybrook {

AppLog& AppLog::Instance()
{
    static AppLog log;
    return log;
}

void AppLog::Add(const std::string& place, const std::string& text)
{
    Entry entry{Clock::UnixNow(), place, text};
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > kMaxEntries)
        m_entries.pop_front();
}

std::vector<AppLog::Entry> AppLog::Entries() const
{
    std::lock_guard lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
}

void AppLog::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

std::string AppLog::FormatEntry(const Entry& entry)
{
    std::tm tm{};
    localtime_r(&entry.time, &tm);
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "[%H:%M:%S]  ", &tm);
    return std::string(stamp, length) + entry.place + "\t" + entry.text;
}

} // namespace daybrook
