// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace daybrook {

// The first use of a font is the largest single piece of a start: fontconfig reads its
// configuration and caches, then Qt lists every font and resolves the default one. This
// does that work on a thread of its own while the main thread makes the application, the
// settings, the database and the stores: fontconfig from the first line of main, Qt's font
// database once the application exists. Qt's font database is thread-safe; the main window's
// first font waits for the part still running instead of doing it a second time.
class FontWarmUp {
public:
    // Starts loading the font configuration.
    FontWarmUp();
    // Waits for the thread.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The QApplication exists: its font database is filled on the thread too.
    void ApplicationMade();
    // Waits for the thread to end; before the application goes.
    void Wait();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_told;
    bool m_decided = false;
    bool m_application = false;
    std::thread m_thread;
};

} // namespace daybrook
