#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mh {

using ListenerId = int;

/// Removes its listener when it goes away, so a listener can never outlive its owner. A copy
/// holds no listener: a copied component connects its own when it is enabled.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) {}
    Connection& operator=(const Connection& other) {
        if (this != &other) disconnect();
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

/// A list of listeners called in the order they were added. Copying an event copies no
/// listeners: they belong to whoever added them, not to the copy.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : impl_(std::make_shared<Impl>()) {}
    Event& operator=(const Event&) { return *this; }

    ListenerId addListener(Listener listener) {
        ListenerId id = impl_->nextId++;
        impl_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void removeListener(ListenerId id) { impl_->remove(id); }

    /// Adds a listener held by the returned connection.
    [[nodiscard]] Connection connect(Listener listener) {
        ListenerId id = addListener(std::move(listener));
        std::weak_ptr<Impl> weak = impl_;
        return Connection([weak, id] {
            if (auto impl = weak.lock()) impl->remove(id);
        });
    }

    void removeAllListeners() {
        for (Entry& e : impl_->entries)
            e.listener.reset();
        if (impl_->depth == 0) impl_->sweep();
    }
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(impl_->entries.begin(), impl_->entries.end(),
                                                      [](const Entry& e) { return e.listener; }));
    }

    /// Calls every listener; one removed by an earlier listener of the same call is skipped,
    /// one added during the call waits for the next. Allocates nothing: a removal during a call
    /// only empties its entry, and the outermost call sweeps the empty entries afterwards.
    void invoke(Args... args) const {
        std::shared_ptr<Impl> impl = impl_; // a listener may destroy the event itself
        const Call call(*impl);
        const std::size_t count = impl->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Holding the listener keeps it alive while it runs, even if it removes itself
            // or an added listener moves the list.
            std::shared_ptr<Listener> listener = impl->entries[i].listener;
            if (listener) (*listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    struct Impl {
        std::vector<Entry> entries;
        ListenerId nextId = 1;
        int depth = 0; // calls of invoke under way

        void remove(ListenerId id) {
            for (Entry& e : entries)
                if (e.id == id) e.listener.reset();
            if (depth == 0) sweep();
        }
        void sweep() {
            std::erase_if(entries, [](const Entry& e) { return !e.listener; });
        }
    };
    // Counts a call under way; the outermost sweeps even when a listener throws.
    struct Call {
        Impl& impl;
        explicit Call(Impl& i) : impl(i) { ++impl.depth; }
        ~Call() {
            if (--impl.depth == 0) impl.sweep();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
    };
    std::shared_ptr<Impl> impl_ = std::make_shared<Impl>();
};

} // namespace mh
