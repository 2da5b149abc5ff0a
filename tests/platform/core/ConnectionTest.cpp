#include "platform/core/Event.h"

#include <gtest/gtest.h>
#include <optional>

namespace mh::test {
namespace {

// A component holding a connection is copied when a template is spawned; the copy must neither
// share nor steal the original's listener.
TEST(ConnectionTest, ACopyHoldsNothingAndLeavesTheOriginalConnected) {
    Event<int> event;
    int heard = 0;
    std::optional<Connection> original = event.connect([&](int v) { heard += v; });
    {
        Connection copy = *original;
        EXPECT_FALSE(copy.connected());
        Connection assigned = event.connect([&](int v) { heard += 100 * v; });
        assigned = *original; // drops its own listener, takes none
        EXPECT_FALSE(assigned.connected());
    }
    EXPECT_TRUE(original->connected());
    event.invoke(1);
    EXPECT_EQ(heard, 1);
    original.reset();
    event.invoke(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(event.listenerCount(), 0u);
}

} // namespace
} // namespace mh::test
