#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace mh {

template <class Signature> class FunctionRef;

/// A callable borrowed for one call, as a parameter: no copy and no heap, whatever the callable
/// captures (a std::function allocates once its captures outgrow its small buffer). The
/// callable must outlive the reference, as a lambda passed in a call's arguments does.
template <class R, class... Args> class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, F&, Args...>) FunctionRef(F&& callable)
    noexcept // NOLINT: converts like a function parameter
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(
                  std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

} // namespace mh
