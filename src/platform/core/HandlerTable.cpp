/*
 * Looks up handlers by name and calls one only if the argument's kind fits.
 */
#include "platform/core/HandlerTable.h"

namespace mh {

HandlerTable::HandlerTable(std::initializer_list<Binding> bindings) {
    // With a duplicate name the first binding stays.
    for (const auto& b : bindings)
        bindings_.emplace(b.name, b);
}

bool HandlerTable::has(std::string_view name) const {
    return bindings_.find(name) != bindings_.end();
}

int HandlerTable::argKind(std::string_view name) const {
    auto it = bindings_.find(name);
    return it == bindings_.end() ? -1 : it->second.argKind;
}

bool HandlerTable::call(Behaviour& self, std::string_view name, const HandlerArg& arg) const {
    auto it = bindings_.find(name);
    if (it == bindings_.end()) return false;
    // An int has index 1, so a string handler (2) refuses it before its std::get could throw.
    if (static_cast<int>(arg.index()) != it->second.argKind) return false;
    it->second.call(self, arg);
    return true;
}

} // namespace mh
