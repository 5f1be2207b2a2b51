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
// its listeners must only hand the news on). A listener may subscribe or cancel from inside a
// call; the change reaches the listeners there were when it was announced.
template <typename Change>
class Announcer {
public:
    using Listener = std::function<void(const Change&)>;

    Announcer() : m_state(std::make_shared<State>()) {}
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    [[nodiscard]] Subscription Listen(Listener listener)
    {
        std::lock_guard lock(m_state->mutex);
        const int id = ++m_state->lastId;
        m_state->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Subscription([weak = std::weak_ptr<State>(m_state), id] {
            if (const std::shared_ptr<State> state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->listeners,
                              [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void Announce(const Change& change) const
    {
        std::vector<std::shared_ptr<Listener>> listeners;
        {
            std::lock_guard lock(m_state->mutex);
            for (const Entry& entry : m_state->listeners)
                listeners.push_back(entry.listener);
        }
        for (const std::shared_ptr<Listener>& listener : listeners)
            (*listener)(change);
    }

    std::size_t ListenerCount() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->listeners.size();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::mutex mutex;
        int lastId = 0;
        std::vector<Entry> listeners;
    };
    std::shared_ptr<State> m_state;
};

} // namespace daybrook
