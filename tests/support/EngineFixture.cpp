#include "support/EngineFixture.h"

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/ReleasePool.h"

namespace support {

void EngineFixture::SetUp() {
    engine::Director::reset();
    engine::MainThreadQueue::shared().clear();
}

void EngineFixture::TearDown() {
    engine::Director::reset();
    engine::MainThreadQueue::shared().clear();
    engine::ReleasePool::shared().drain();
}

}  // namespace support
