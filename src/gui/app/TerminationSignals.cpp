// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/TerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace daybrook {

namespace {
// Socket pair shared by the handler and the notifier, -1 while no pair is open; the handler writes
// to end 0 and the event loop reads end 1.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int signalNumber)
{
    // Only the byte's arrival matters; ReadSignal ignores which signal it carries.
    const char byte = static_cast<char>(signalNumber);
    // Only async-signal-safe calls here: hand the signal to the event loop.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // On failure no notifier is made and no handler installed, so both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignal);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // The handlers go back to default before the sockets close, so a later signal ends the process
    // instead of writing to a closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    for (int& fd : g_signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::ReadSignal()
{
    char byte;
    // One byte per activation: each signal caught yields one terminationRequested.
    if (::read(g_signalPipe[1], &byte, 1) == 1)
        emit terminationRequested();
}

} // namespace daybrook
