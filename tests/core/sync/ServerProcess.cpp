// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/ServerProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Gives execve the test's own environment for the child.
extern char** environ;

namespace daybrook::test {

// Binds to port 0 on loopback so the kernel picks an unused port, then reads that port back and
// closes the socket.
int FreeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // If the socket, bind or getsockname step fails, port stays 0, which callers read as no port.
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        ::close(probe);
    return port;
}

// A connect that succeeds means something is listening on the port. The socket is closed at once.
bool AcceptsOnLoopback(int port)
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

pid_t StartServerProcess(const std::vector<std::string>& arguments, int port,
                         const std::string& log, std::string& why)
{
    // The pointers point into arguments' strings. The child uses them only up to execve, while
    // arguments is still alive.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Taken before fork, so the child can tell whether its parent is still the test program.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A test program that aborts or is killed at its time limit takes its server along.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, the child has been reparented. It exits
        // rather than run on unsupervised.
        if (::getppid() != parent)
            ::_exit(127);
        // Append mode keeps the output of a restarted server in the same file. The dup2 copies do
        // not carry O_CLOEXEC, so stdout and stderr stay open across execve.
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (output >= 0) {
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
        }
        ::execve(argv[0], argv.data(), environ);
        ::_exit(127);
    }
    if (pid < 0) {
        why = arguments.front() + " could not be started";
        return -1;
    }
    // Polls every 50 ms. The server is ready once the port accepts a connection. A child that has
    // already exited, for example after a failed execve with status 127, is reaped and reported.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (AcceptsOnLoopback(port))
            return pid;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            why = arguments.front() + " ended at start";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // On timeout, the child is stopped and reaped before returning -1.
    StopServerProcess(pid);
    why = arguments.front() + " did not answer in time";
    return -1;
}

void StopServerProcess(pid_t pid)
{
    // The -1 from a failed start is ignored, so callers may pass it without checking.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop ends once waitpid reaps the child, and also when it returns -1. Every 20 ms it
    // checks whether 10 s have passed, then escalates to SIGKILL and a blocking wait.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace daybrook::test
