#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mh {

class Behaviour;

/// The argument a handler is called with: none, an int or a string.
using HandlerArg = std::variant<std::monostate, int, std::string>;

/// Handlers of one class by name: what buttons, delayed calls and the script runner call.
class HandlerTable {
public:
    struct Binding {
        std::string name;
        std::function<void(Behaviour&, const HandlerArg&)> call;
        int argKind; // the HandlerArg alternative the handler takes

        template <class T>
        Binding(std::string n, void (T::*fn)())
            : name(std::move(n)),
              call([fn](Behaviour& b, const HandlerArg&) { (static_cast<T&>(b).*fn)(); }),
              argKind(0) {}
        template <class T>
        Binding(std::string n, void (T::*fn)(int))
            : name(std::move(n)), call([fn](Behaviour& b, const HandlerArg& a) {
                  (static_cast<T&>(b).*fn)(std::get<int>(a));
              }),
              argKind(1) {}
        template <class T>
        Binding(std::string n, void (T::*fn)(const std::string&))
            : name(std::move(n)), call([fn](Behaviour& b, const HandlerArg& a) {
                  (static_cast<T&>(b).*fn)(std::get<std::string>(a));
              }),
              argKind(2) {}
    };

    HandlerTable() = default;
    HandlerTable(std::initializer_list<Binding> bindings);

    bool has(std::string_view name) const;
    /// Calls the handler; false (and nothing called) when the name is unknown or the argument
    /// does not fit the handler.
    bool call(Behaviour& self, std::string_view name, const HandlerArg& arg = {}) const;
    /// The argument kind the handler takes (0 none, 1 int, 2 string), or -1 when unknown.
    int argKind(std::string_view name) const;

private:
    std::map<std::string, Binding, std::less<>> bindings_;
};

} // namespace mh
