#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mh {

/// What a suspended timed step waits for.
struct WaitCondition {
    enum class Kind { None, ScaledSeconds, UnscaledSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> predicate;

    bool satisfied() const;
};

/// A timed step: a coroutine that waits across frames. Created suspended; a behaviour's
/// startCoroutine runs it to its first wait and the scheduler resumes it after each Update.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitCondition wait;
        std::unique_ptr<Task> child; // the nested step this one awaits

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Timed steps never throw across frames.
        void unhandled_exception() { std::terminate(); }
        ~promise_type();
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    /// Runs until the first wait; true while the step still has work left.
    bool begin();
    /// Resumes when the awaited condition holds (innermost nested step first); true while running.
    bool advance();

    /// `co_await otherStep()` runs the nested step to its end before going on.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Task task;
            bool await_ready() { return !task.begin(); }
            void await_suspend(Handle parent) {
                parent.promise().child = std::make_unique<Task>(std::move(task));
            }
            void await_resume() {}
        };
        return Awaiter{std::move(*this)};
    }

private:
    void destroy() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

/// Waits the given seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits the given seconds of real time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the predicate holds, tested once per frame.
/// GCC 12 destroys a co_await operand's temporaries twice when they own resources: bind a
/// WaitUntil whose lambda captures more than pointers to a local first (`WaitUntil w{...};
/// co_await w;`).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace mh
