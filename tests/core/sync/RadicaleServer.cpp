// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/RadicaleServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace daybrook::test {

namespace {

constexpr const char* kProgram = "/usr/bin/radicale";

int FreePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        ::close(probe);
    return port;
}

bool Accepts(int port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok =
        probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return ok;
}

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
    m_port = FreePort();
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
    const std::string config = m_folder.File("config");
    const char* arguments[] = {kProgram, "-C", config.c_str(), nullptr};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A test program that aborts or is killed at its time limit takes its server along, so
        // that no server is left holding the test's output open.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::execve(kProgram, const_cast<char**>(arguments), environ);
        ::_exit(127);
    }
    if (pid < 0) {
        m_why = "radicale could not be started";
        return false;
    }
    m_pid = pid;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (Accepts(m_port))
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_why = "radicale ended at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
    m_why = "radicale did not answer in time";
    return false;
}

void RadicaleServer::Stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_pid = -1;
}

} // namespace daybrook::test
