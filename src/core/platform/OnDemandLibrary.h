// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <mutex>

namespace daybrook {

// A shared library opened on its first use instead of by the loader at the program's start.
// The libraries behind downloads, the secret store and the synchronisation's hashes (libcurl
// with its TLS, Kerberos and LDAP dependencies, libsecret with GIO, libcrypto) cost more to load
// and link than the whole of a plain Qt window does, and a start that shows the calendar uses
// none of them. Safe to use from any thread.
class OnDemandLibrary {
public:
    // soname: the name the library is installed under, such as "libcurl.so.4".
    explicit OnDemandLibrary(const char* soname);
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The function of that name, from the library or one it depends on; nullptr when the library
    // cannot be opened or lacks it (said on standard error).
    template <typename Function>
    Function Find(const char* name)
    {
        return reinterpret_cast<Function>(Symbol(name));
    }

    // Whether the library could be opened (opening it when not yet done).
    bool Available();
    const char* Name() const { return m_soname; }

private:
    void* Symbol(const char* name);
    void* Handle();

    const char* m_soname;
    std::once_flag m_opened;
    void* m_handle = nullptr;
};

} // namespace daybrook
