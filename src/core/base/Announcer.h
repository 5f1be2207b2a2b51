// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace daybrook {

// Ends one listener's subscription when it goes (or on Cancel). Safe to outlive the announcer.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ~Subscription() { Cancel(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }

    void Cancel()
    {
        if (m_cancel)
            std::exchange(m_cancel, {})();
    }

private:
    std::function<void()> m_cancel;
};

// Tells every listener of a store what changed in it. Listeners are called in the order they
// subscribed, on the thread that announces (the weather worker announces on its own thread, so
// its listeners must only hand the news on, never wait for another thread). A listener may
// subscribe or cancel from inside a call: one that subscribes hears the next change, not the
// one being announced. Once Cancel has returned the listener is never called again, and a call
// running on another thread when it was asked is over: whatever the listener uses may go.
template <typename Change>
class Announcer {
public:
    using Listener = std::function<void(const Change&)>;

    Announcer() : m_state(std::make_shared<State>()) {}
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    [[nodiscard]] Subscription Listen(Listener listener)
    {
        auto slot = std::make_shared<Slot>(std::move(listener));
        {
            std::lock_guard lock(m_state->mutex);
            m_state->listeners.push_back(slot);
        }
        return Subscription(
            [weakState = std::weak_ptr<State>(m_state), weakSlot = std::weak_ptr<Slot>(slot)] {
                const std::shared_ptr<Slot> slot = weakSlot.lock();
                if (!slot)
                    return; // the announcer is gone, and no call can be running
                if (const std::shared_ptr<State> state = weakState.lock()) {
                    std::lock_guard lock(state->mutex);
                    std::erase(state->listeners, slot);
                }
                // Waits for a call on another thread; from inside its own call the lock is ours.
                std::lock_guard calling(slot->calling);
                slot->cancelled = true;
            });
    }

    void Announce(const Change& change) const
    {
        std::vector<std::shared_ptr<Slot>> listeners;
        {
            std::lock_guard lock(m_state->mutex);
            listeners = m_state->listeners;
        }
        for (const std::shared_ptr<Slot>& slot : listeners) {
            std::lock_guard calling(slot->calling);
            if (!slot->cancelled)
                slot->listener(change);
        }
    }

    std::size_t ListenerCount() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->listeners.size();
    }

private:
    struct Slot {
        explicit Slot(Listener function) : listener(std::move(function)) {}
        // Held while the listener runs, and by Cancel to wait for that call to end.
        std::recursive_mutex calling;
        bool cancelled = false; // under calling
        Listener listener;
    };
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<Slot>> listeners;
    };
    std::shared_ptr<State> m_state;
};

} // namespace daybrook
