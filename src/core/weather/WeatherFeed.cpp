// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherFeed.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Text.h"

namespace daybrook {

namespace {
// The document parses the decoded text, while xml keeps the bytes as they came, so Save writes
// back exactly what was received.
std::shared_ptr<const WeatherFeed::Data> MakeData(std::string xml, std::time_t time)
{
    auto data = std::make_shared<WeatherFeed::Data>();
    data->document.Load(DecodeFileText(xml));
    data->xml = std::move(xml);
    data->time = time;
    return data;
}

} // namespace

bool IsNumericText(std::string_view text)
{
    // Traced: "-5" is numeric. "-" is not. "--5" loses one minus, keeps digits, then fails on the
    // second "-".
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        if (text.find_first_of("0123456789") == std::string_view::npos)
            return false; // a lone "-" stands for a missing value
    }
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '.')
            return false;
    }
    return true;
}

WeatherFeed::WeatherFeed(std::string feedName, std::string topElement,
                         const std::string& cacheFolder)
    : m_name(std::move(feedName)), m_topElement(std::move(topElement)),
      m_cachePath(cacheFolder + m_name + ".xml"), m_data(std::make_shared<Data>())
{
    // m_data already holds an empty Data, so Snapshot() never returns null. Both generations stay
    // 0, so a freshly loaded cache is not dirty.
    LoadCache();
}

WeatherFeed::~WeatherFeed()
{
    // Save has logged why; the answer is fetched again at the next update.
    static_cast<void>(Save());
}

void WeatherFeed::LoadCache()
{
    // Save sets the file's modification time to the fetch time, so the age survives a restart. A
    // file whose time cannot be read is ignored.
    const auto time = FileWriteTime(m_cachePath);
    std::string xml;
    if (!time || !ReadFile(m_cachePath, xml))
        return;
    m_data = MakeData(std::move(xml), *time);
}

bool WeatherFeed::Download(const std::string& address, std::string* errorText, std::stop_token stop)
{
    if (errorText)
        errorText->clear();
    {
        std::lock_guard lock(m_mutex);
        // The address is recorded before the transfer, so RequestAddress() shows it even when the
        // download fails.
        m_requestAddress = address;
    }
    RetrieveResult answer = Retrieve(address, stop);
    if (!answer.error.empty())
        Log("WeatherFeed::Download()", m_name + ": " + answer.error);
    if (!answer.online || answer.text.empty())
        return false;

    // Parsed aside: the feed keeps its data until the answer has proved to be one.
    auto data = MakeData(std::move(answer.text), Clock::UnixNow());
    // Checked before the top element, so the service's error text reaches errorText instead of the
    // generic refusal.
    const std::string error = data->document.Query({"error", "err"});
    if (!error.empty()) {
        if (errorText)
            *errorText = error;
        Log("WeatherFeed::Download()", m_name + ": " + error);
        return false;
    }
    if (!data->document.Exists({m_topElement})) {
        Log("WeatherFeed::Download()", m_name + ": the answer is not weather data");
        return false;
    }
    // The tolerant parse makes something of half an answer too; one whose top element never
    // closes was cut short and would replace good data with less.
    if (data->xml.find("</" + m_topElement) == std::string::npos) {
        Log("WeatherFeed::Download()", m_name + ": the answer is cut short");
        return false;
    }
    // Readers that still hold the old snapshot keep it alive through their shared_ptr. Only the
    // pointer changes under the lock.
    std::lock_guard lock(m_mutex);
    m_data = std::move(data);
    // The new generation differs from the saved one, so IsDirty() stays true until Save writes
    // this answer.
    ++m_generation;
    return true;
}

void WeatherFeed::Clear()
{
    std::lock_guard lock(m_mutex);
    // The empty Data has no xml and time 0, so the next Save removes the cache file and
    // AgeMinutes() gives -1.
    m_data = std::make_shared<Data>();
    ++m_generation;
}

bool WeatherFeed::Save()
{
    // m_saveMutex keeps two saves, such as the worker's and the destructor's, apart. m_mutex is
    // held only around the short reads, never during the file work.
    std::lock_guard saving(m_saveMutex);
    std::shared_ptr<const Data> data;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        // Nothing has changed since the last write, so it succeeds without touching the disk.
        if (m_generation == m_savedGeneration)
            return true;
        data = m_data;
        generation = m_generation;
    }
    if (!CreateFolderPath(ParentFolder(m_cachePath))) {
        Log("WeatherFeed::Save()", "Cannot make the folder of " + m_cachePath);
        return false;
    }
    if (data->xml.empty()) {
        if (FileExists(m_cachePath) && !RemoveFile(m_cachePath)) {
            Log("WeatherFeed::Save()", "Cannot remove " + m_cachePath);
            return false;
        }
    } else if (!WriteFileAtomic(m_cachePath, data->xml) ||
               !SetFileWriteTime(m_cachePath, data->time)) {
        Log("WeatherFeed::Save()", "Cannot write " + m_cachePath);
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_savedGeneration = generation; // a newer answer that arrived meanwhile stays dirty
    return true;
}

int WeatherFeed::AgeMinutes() const
{
    return Reading(Snapshot()).AgeMinutes();
}

int WeatherFeed::Reading::AgeMinutes() const
{
    const std::time_t time = m_data->time;
    // A time of 0 marks the empty Data made by the constructor or by Clear().
    if (time == 0)
        return -1;
    const std::time_t seconds = Clock::UnixNow() - time;
    // Data stamped ahead of the clock (the clock was set back) is new, not missing.
    if (seconds < 0)
        return 0;
    // For example, 150 seconds gives 2 minutes. Very old stamps are capped at the largest 32-bit
    // int.
    return static_cast<int>(std::min<std::time_t>(seconds / 60, 0x7FFFFFFF));
}

std::time_t WeatherFeed::DataTime() const
{
    return Snapshot()->time;
}

std::string WeatherFeed::XmlText() const
{
    return Snapshot()->xml;
}

bool WeatherFeed::HasData() const
{
    return !Snapshot()->xml.empty();
}

bool WeatherFeed::IsDirty() const
{
    std::lock_guard lock(m_mutex);
    // The generations are read under the lock because Download, Clear and Save change them from
    // other threads.
    return m_generation != m_savedGeneration;
}

std::string WeatherFeed::RequestAddress() const
{
    std::lock_guard lock(m_mutex);
    return m_requestAddress;
}

std::shared_ptr<const WeatherFeed::Data> WeatherFeed::Snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_data;
}

} // namespace daybrook
