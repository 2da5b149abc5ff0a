#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mh::test {

/// A fresh engine with a scene registry the test fills, a log capture and a fixed step.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Registers a scene built by `build` and loads it.
    Scene& loadScene(const std::string& name, std::function<void(Scene&)> build);
    void frames(int n);
    /// Advances by whole fixed steps of `step` seconds until `seconds` have passed.
    void simulate(double seconds);

    static constexpr float kStep = 1.0f / 60.0f;
    SceneRegistry registry;
    LogCapture log;
    std::unique_ptr<Engine> engine;
};

} // namespace mh::test
