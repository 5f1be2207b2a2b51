#include "calendar/SpecialEventList.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {
constexpr const char* kEventsFileName = "events.dat";
} // namespace

std::string EventsFilePath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder)
{
    if (portable)
        return programFolder + "/" + kEventsFileName;
    return dataFolder + kEventsFileName;
}

std::string EventsReadPath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder)
{
    const std::string own = EventsFilePath(portable, programFolder, dataFolder);
    if (FileExists(own))
        return own;
    return programFolder + "/" + kEventsFileName;
}

std::string EventsFilePath()
{
    return EventsFilePath(IsPortableLayout(), ProgramFolder(), DataFolder());
}

std::string EventsReadPath()
{
    return EventsReadPath(IsPortableLayout(), ProgramFolder(), DataFolder());
}

bool SpecialEventList::Load(const std::string& path)
{
    const bool read = ReadFrom(path);
    m_changes.Announce(SpecialEventsChange{});
    return read;
}

bool SpecialEventList::ReadFrom(const std::string& path)
{
    m_events.clear();
    m_modified = false;
    m_skipped = 0;
    if (!PathExists(path))
        return true;
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        Log("SpecialEventList::Load()", "cannot read " + path);
        return false;
    }
    const std::string text = DecodeFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        const std::string_view line = rest.substr(0, lf);
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
        if (auto event = SpecialEvent::FromLine(line))
            m_events.push_back(std::move(*event));
        else if (!TrimWhiteSpace(line).empty())
            ++m_skipped;
    }
    if (m_skipped > 0)
        Log("SpecialEventList::Load()",
            Format("%d malformed line(s) skipped in %s", m_skipped, path.c_str()));
    return true;
}

bool SpecialEventList::Reload()
{
    return Load(EventsReadPath());
}

std::string SpecialEventList::EventTextFor(const CalDate& date) const
{
    for (const SpecialEvent& event : m_events) {
        if (event.FallsOn(date.Day(), date.Month(), date.Year()))
            return event.description;
    }
    return {};
}

std::string SpecialEventList::FileText() const
{
    std::string text;
    for (const SpecialEvent& event : m_events)
        text.append(event.LineText()).append("\r\n");
    return text;
}

bool SpecialEventList::Save(const std::string& path)
{
    if (!m_modified)
        return true;
    const std::size_t slash = path.rfind('/');
    // The user's data folder on first save; a folder that cannot be made fails the write below.
    if (slash != std::string::npos && slash > 0 && !CreateFolderPath(path.substr(0, slash)))
        Log("SpecialEventList::Save()", "cannot make the folder of " + path);
    if (!WriteFileAtomic(path, FileText())) {
        Log("SpecialEventList::Save()", "cannot write " + path);
        return false;
    }
    m_modified = false;
    return true;
}

const SpecialEvent* SpecialEventList::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_events[static_cast<std::size_t>(index)];
}

int SpecialEventList::Store(int index, const SpecialEvent& event)
{
    m_modified = true;
    if (index >= 0 && index < Count()) {
        m_events[static_cast<std::size_t>(index)] = event;
        return index;
    }
    m_events.push_back(event);
    return Count() - 1;
}

void SpecialEventList::Delete(std::vector<int> indexes)
{
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int index : indexes) {
        if (index >= 0 && index < Count()) {
            m_events.erase(m_events.begin() + index);
            m_modified = true;
        }
    }
}

std::vector<std::string> SpecialEventList::Descriptions() const
{
    std::vector<std::string> descriptions;
    descriptions.reserve(m_events.size());
    for (const SpecialEvent& event : m_events)
        descriptions.push_back(event.description);
    return descriptions;
}

void SpecialEventList::SetSubscribed(std::shared_ptr<const SubscribedDays> days)
{
    m_subscribed = std::move(days);
    m_changes.Announce(SpecialEventsChange{});
}

const SubscribedEvent* SpecialEventList::SubscribedEventFor(const CalDate& date) const
{
    if (!m_subscribed)
        return nullptr;
    const std::vector<SubscribedEvent>& events = m_subscribed->On(date);
    return events.empty() ? nullptr : &events.front();
}

} // namespace daybrook
