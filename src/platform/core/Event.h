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
template <class... Args>
class Event {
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

    void removeListener(ListenerId id) {
        std::erase_if(impl_->entries, [id](const Entry& e) { return e.id == id; });
    }

    /// Adds a listener held by the returned connection.
    [[nodiscard]] Connection connect(Listener listener) {
        ListenerId id = addListener(std::move(listener));
        std::weak_ptr<Impl> weak = impl_;
        return Connection([weak, id] {
            if (auto impl = weak.lock())
                std::erase_if(impl->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    void removeAllListeners() { impl_->entries.clear(); }
    std::size_t listenerCount() const { return impl_->entries.size(); }

    /// Calls every listener; one removed by an earlier listener of the same call is skipped.
    void invoke(Args... args) const {
        auto impl = impl_;
        auto snapshot = impl->entries;
        for (auto& entry : snapshot) {
            bool stillThere = std::any_of(impl->entries.begin(), impl->entries.end(),
                                          [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere) (*entry.listener)(args...);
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
    };
    std::shared_ptr<Impl> impl_ = std::make_shared<Impl>();
};

} // namespace mh
