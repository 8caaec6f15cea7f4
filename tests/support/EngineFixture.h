#pragma once

#include <gtest/gtest.h>

#include "support/FrameStepper.h"

namespace support {

// A fresh director for every test, torn down afterwards, so that tests never see each other's
// scenes, schedules or listeners.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    FrameStepper frames;
};

}  // namespace support
