// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "support/TestSupport.h"

#include <string>
#include <sys/types.h>

namespace daybrook::test {

// Debian's Radicale CalDAV server, run by a test on a free loopback port with a store in a
// temporary folder. With a password file it refuses every user but "alice" with "secret";
// without one it takes any user and password. With a certificate it speaks HTTPS only.
class RadicaleServer {
public:
    struct Options {
        bool passwords = false;
        bool https = false;
        // The rights file (Radicale's from_file rights), to make a calendar read-only; empty:
        // each user owns what is under their name.
        std::string rights = {};
    };

    RadicaleServer();
    explicit RadicaleServer(Options options);
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    static bool Installed();

    // Whether it started and answers.
    bool Ok() const { return m_pid > 0; }
    const std::string& Why() const { return m_why; }
    // "http://127.0.0.1:PORT" + path.
    std::string Address(const std::string& path = "/") const;

    // The folder of alice's collection "name" in the server's store, for a test that fills it
    // as a big existing calendar would be (with the server stopped).
    std::string CollectionFolder(const std::string& name) const
    {
        return m_folder.File("store/collection-root/alice/" + name);
    }

    // Ends the server (the store stays) and starts it again on the same port.
    void Stop();
    bool Start();

private:
    Options m_options;
    TempFolder m_folder;
    int m_port = 0;
    pid_t m_pid = -1;
    std::string m_why;
};

} // namespace daybrook::test
