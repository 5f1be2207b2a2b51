// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/RadicaleServer.h"

#include "core/sync/ServerProcess.h"

#include <cstdlib>
#include <unistd.h>

namespace daybrook::test {

namespace {

constexpr const char* kProgram = "/usr/bin/radicale";

} // namespace

bool RadicaleServer::Installed()
{
    return ::access(kProgram, X_OK) == 0;
}

RadicaleServer::RadicaleServer() : RadicaleServer(Options{}) {}

RadicaleServer::RadicaleServer(Options options) : m_options(options)
{
    if (!Installed()) {
        m_why = "radicale is not installed (scripts/packages.sh)";
        return;
    }
    m_port = FreeLoopbackPort();
    std::string config = "[server]\nhosts = 127.0.0.1:" + std::to_string(m_port) +
                         "\n[storage]\nfilesystem_folder = " + m_folder.File("store") +
                         "\n[logging]\nlevel = error\n";
    if (m_options.passwords) {
        m_folder.Write("users", "alice:secret\n");
        config += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + m_folder.File("users") +
                  "\nhtpasswd_encryption = plain\ndelay = 0\n";
    } else {
        config += "[auth]\ntype = none\n";
    }
    if (m_options.https) {
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout '" +
            m_folder.File("key.pem") + "' -out '" + m_folder.File("cert.pem") + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            m_why = "openssl could not make a certificate";
            return;
        }
        config.insert(config.find("[storage]"),
                      "ssl = True\ncertificate = " + m_folder.File("cert.pem") +
                          "\nkey = " + m_folder.File("key.pem") + "\n");
    }
    if (!m_options.rights.empty()) {
        m_folder.Write("rights", m_options.rights);
        config += "[rights]\ntype = from_file\nfile = " + m_folder.File("rights") + "\n";
    }
    m_folder.Write("config", config);
    Start();
}

RadicaleServer::~RadicaleServer()
{
    Stop();
}

std::string RadicaleServer::Address(const std::string& path) const
{
    return std::string(m_options.https ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(m_port) + path;
}

bool RadicaleServer::Start()
{
    if (m_pid > 0)
        return true;
    m_pid = StartServerProcess({kProgram, "-C", m_folder.File("config")}, m_port,
                               m_folder.File("radicale.log"), m_why);
    return m_pid > 0;
}

void RadicaleServer::Stop()
{
    if (m_pid > 0)
        StopServerProcess(m_pid);
    m_pid = -1;
}

} // namespace daybrook::test
