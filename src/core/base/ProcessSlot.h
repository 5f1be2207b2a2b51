#pragma once

#include "base/ProcessLifetime.h"

#include <memory>
#include <utility>

namespace daybrook {

// Holds one process-wide object for its Instance()/Destroy()/Exists(). The object is made on
// first use; after EndProcess a use of a deleted object is logged and answered by an inert
// stand-in (made once, by the class's own recipe) that never writes a file. A stand-in left
// from an ended session gives way to a real object once the next session has started.
template <typename T>
class ProcessSlot {
public:
    explicit ProcessSlot(const char* name) : m_name(name) {}
    ProcessSlot(const ProcessSlot&) = delete;
    ProcessSlot& operator=(const ProcessSlot&) = delete;

    template <typename Make, typename MakeInert>
    T& Get(Make&& make, MakeInert&& makeInert)
    {
        if (ProcessEnded()) {
            if (m_object && !m_inert)
                return *m_object; // never deleted: still the working object
            LogUseAfterShutdown(m_name);
            if (!m_object) {
                m_object = std::forward<MakeInert>(makeInert)();
                m_inert = true;
            }
            return *m_object;
        }
        if (!m_object || m_inert) {
            m_object.reset();
            m_inert = false;
            m_object = std::forward<Make>(make)();
        }
        return *m_object;
    }

    // Deletes the object (real or stand-in).
    void Reset()
    {
        // Cleared before the object goes, so that its destructor sees the slot empty.
        std::unique_ptr<T> object = std::move(m_object);
        m_inert = false;
        object.reset();
    }

    // True while a working object is held; a stand-in does not count.
    bool Exists() const { return m_object != nullptr && !m_inert; }

private:
    const char* m_name;
    std::unique_ptr<T> m_object;
    bool m_inert = false;
};

} // namespace daybrook
