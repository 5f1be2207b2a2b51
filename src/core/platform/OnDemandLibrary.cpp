// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/OnDemandLibrary.h"

#include <cstdio>
#include <dlfcn.h>

namespace daybrook {

OnDemandLibrary::OnDemandLibrary(const char* soname) : m_soname(soname) {}

void* OnDemandLibrary::Handle()
{
    std::call_once(m_opened, [this] {
        // Local: its names stay out of the program's global scope, as with a plain link.
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* reason = ::dlerror();
            std::fprintf(stderr, "daybrook: %s could not be loaded: %s\n", m_soname,
                         reason ? reason : "unknown reason");
        }
    });
    return m_handle;
}

bool OnDemandLibrary::Available()
{
    return Handle() != nullptr;
}

void* OnDemandLibrary::Symbol(const char* name)
{
    void* handle = Handle();
    if (!handle)
        return nullptr;
    void* symbol = ::dlsym(handle, name);
    if (!symbol)
        std::fprintf(stderr, "daybrook: %s has no %s\n", m_soname, name);
    return symbol;
}

} // namespace daybrook
