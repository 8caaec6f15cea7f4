#pragma once

#include "support/RunningSceneFixture.h"

namespace engine_test {

using RunningSceneFixture = support::RunningSceneFixture;

}  // namespace engine_test
