#pragma once

#include <gtest/gtest.h>

#include "support/FrameStepper.h"

namespace support {

// A fresh process's state for every test, put back afterwards, so that tests never see each
// other's scenes, schedules, listeners, caches or singletons.
class EngineFixture : public ::testing::Test {
public:
    // Ends the scenes (while every service is still up), then every singleton the game made
    // (engine::Singletons), and puts the platform's services back as they start: the main-thread
    // queue and the release pool emptied, the texture, sprite-frame and bitmap-font caches, the
    // application's records, the random source, the sound and effect kits, the Java layer's
    // record, the SDK stand-ins' records, the shared HTTP client and the user defaults' file.
    static void resetEverything();

protected:
    void SetUp() override;
    void TearDown() override;

    FrameStepper frames;
};

}  // namespace support
