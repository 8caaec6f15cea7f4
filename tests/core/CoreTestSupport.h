#pragma once

#include <functional>

#include "support/Workers.h"

// The names the core tests have long used for the harness's waits.
namespace coretest {

using support::nextReply;
using support::waitUntilPosted;
inline bool stepUntil(const std::function<bool()>& done) { return support::waitForWorkers(done); }

}  // namespace coretest
