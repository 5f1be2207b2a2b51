#include "platform/OnDemandLibrary.h"

#include "base/AppLog.h"

#include <dlfcn.h>
#include <string>

namespace daybrook {

OnDemandLibrary::OnDemandLibrary(const char* soname) : m_soname(soname) {}

void* OnDemandLibrary::Handle()
{
    std::call_once(m_opened, [this] {
        // Local: its names stay out of the program's global scope, as with a plain link.
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* reason = ::dlerror();
            Log("OnDemandLibrary", std::string(m_soname) + " could not be loaded: " +
                                       (reason ? reason : "unknown reason"));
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
        Log("OnDemandLibrary", std::string(m_soname) + " has no " + name);
    return symbol;
}

} // namespace daybrook
