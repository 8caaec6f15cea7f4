#include "StartupTestSupport.h"

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "engine/Director.h"
#include "startup/DataManager.h"
#include "startup/StartupServices.h"
#include "support/TempPaths.h"
#include "ui/EngineUtils.h"
#include "ui/RegistManager.h"
#include "ui/TouchClock.h"

namespace startuptest {

void StartupTest::SetUp() {
    ServerTest::SetUp();
    // Screen changes of an earlier test must not keep this one's from happening.
    SceneBase::_sceneReplaceScene = true;
    DataManager::destroyInstance();
    RegistManager::destroyInstance();
    StartupServices::install();
    // Taps are told apart by their timing (a second within 0.5 s is a double touch); the clock
    // follows the stepped frames, so that a test's pauses are what the buttons see.
    TouchClock::followGameTime();
}

void StartupTest::TearDown() {
    TouchClock::setSource({});
    DataManager::destroyInstance();
    RegistManager::destroyInstance();
    RegistManager::installServices({});
    ServerTest::TearDown();
}

std::vector<std::string> StartupTest::apiOrder() {
    std::vector<std::string> order;
    for (const auto& received : server->received()) {
        if (received.path != kManifest) order.push_back(received.path);
    }
    return order;
}

bool StartupTest::stepUntilLoaded() {
    return stepUntil([] {
        return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle &&
               DataManager::getOrCreate()->initIsEnd();
    });
}

std::string StartupTest::accountFile() const {
    return support::TempPaths::readFile(paths->writable() + RegistManager::kFileNameUniqueData);
}

void StartupTest::writeAccountFile(const std::string& uuid) const {
    EngineUtils::writeToFile(uuid, RegistManager::kFileNameUniqueData);
}

}  // namespace startuptest
