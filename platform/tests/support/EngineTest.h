#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/LogCapture.h"

namespace engine::testing {

// A fresh engine for every test: fixed 60 fps clock, its own persistent folder, everything torn down after.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames.
    static void Step(int frames = 1) { PlayerLoop::Run(frames); }
    const std::filesystem::path& tempFolder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace engine::testing
