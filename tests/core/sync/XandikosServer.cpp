// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/XandikosServer.h"

#include "core/sync/ServerProcess.h"

#include <unistd.h>

namespace daybrook::test {

namespace {

// The server program is looked for at this one fixed path, and Installed only asks whether that
// file is executable.
constexpr const char* kProgram = "/usr/bin/xandikos";

} // namespace

bool XandikosServer::Installed()
{
    return ::access(kProgram, X_OK) == 0;
}

XandikosServer::XandikosServer()
{
    // When the program is missing, the reason goes into m_why and nothing is started: m_pid stays
    // -1, so Ok() is false, and the port stays 0.
    if (!Installed()) {
        m_why = "xandikos is not installed (scripts/packages.sh)";
        return;
    }
    // The port is chosen once, before the first Start, so Address and any later restart after Stop
    // use the same number.
    m_port = FreeLoopbackPort();
    Start();
}

XandikosServer::~XandikosServer()
{
    Stop();
}

std::string XandikosServer::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool XandikosServer::Start()
{
    // A server that is already running is kept, so calling Start twice never launches a second
    // process.
    if (m_pid > 0)
        return true;
    m_pid = StartServerProcess({kProgram, "--directory", m_folder.File("store"), "--defaults",
                                "--listen-address", "127.0.0.1", "--port", std::to_string(m_port)},
                               m_port, m_folder.File("log"), m_why);
    return m_pid > 0;
}

void XandikosServer::Stop()
{
    StopServerProcess(m_pid);
    // Resetting to -1 makes Ok() false and lets a later Start launch again; the destructor's Stop
    // then gets -1 for a server that never started.
    m_pid = -1;
}

} // namespace daybrook::test
