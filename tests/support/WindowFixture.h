#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace mh::test {

/// The engine fixture with a real 640x360 window and a renderer to draw its scenes into. Needs a
/// display (the test run provides a virtual one); skipped without.
class WindowFixture : public EngineFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to draw on";
        std::string whyNot;
        window = Window::open("Mudhaul test", {640, 360}, whyNot);
        ASSERT_TRUE(window) << whyNot;
        renderer = Renderer::create({});
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

} // namespace mh::test
