#include "TutorialTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/KeyListener.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "support/SceneQuery.h"
#include "support/SuiteServer.h"
#include "support/Workers.h"
#include "tutorial/TutorialService.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/TouchClock.h"

namespace tutorialtest {

TestScreen* TestScreen::create() { return engine::createObject<TestScreen>(); }

bool TestScreen::init() {
    if (!engine::Layer::init()) return false;
    setName("TestScreen");
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    auto* touch = engine::TouchListener::create();
    touch->setBeganHandler([this](engine::Touch*, engine::Event*) {
        ++taps;
        return true;
    });
    events.addNodeListener(touch, this);
    auto* keys = engine::KeyListener::create();
    keys->setReleasedHandler([this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) ++backKeys;
    });
    events.addNodeListener(keys, this);
    return true;
}

std::string script(const std::string& commands) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tutorial>" + commands + "</tutorial>\n";
}

support::LocalServer* TutorialTest::server = nullptr;

void TutorialTest::SetUpTestSuite() { support::SuiteServer::start(server); }

void TutorialTest::TearDownTestSuite() { support::SuiteServer::stop(server); }

void TutorialTest::SetUp() {
    RunningSceneFixture::SetUp();
    paths = std::make_unique<support::TempPaths>();
    // The package's assets but its tutorial scripts, so that each test's scripts are all there is.
    engine::FileSystem& files = engine::FileSystem::shared();
    realAssets_ = files.assetsPath();
    const std::filesystem::path assets = paths->root() + "assets";
    std::filesystem::create_directories(assets);
    for (const auto& entry : std::filesystem::directory_iterator(realAssets_)) {
        if (entry.path().filename() != "tutorial") {
            std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        }
    }
    std::filesystem::create_directories(assets / "tutorial");
    std::filesystem::copy_file(std::filesystem::path(realAssets_) / "tutorial" / "name.plist",
                               assets / "tutorial" / "name.plist");
    files.setAssetsPath(assets.string());
    ASSERT_TRUE(support::SuiteServer::prepare(server));
    HttpClientEx::destroyInstance();
    HttpClientEx::getInstance();
    SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(scene);
    RegistManager::getOrCreate()->useAccountInMemory("fixture-tutorial");
    TouchClock::followGameTime();
    SceneBase::_sceneReplaceScene = true;
    // They make no scene, so that the test screen stays where a switch would replace it.
    screens.install({"home", "gacha"}, false);
    setRecord(3, (1 << 24) - 2, 2);
    screen = TestScreen::create();
    scene->addChild(screen);
}

void TutorialTest::TearDown() {
    screen = nullptr;
    RunningSceneFixture::TearDown();
    TouchClock::setSource({});
    SceneFactory::clear();
    engine::FileSystem::shared().setAssetsPath(realAssets_);
    paths.reset();
}

void TutorialTest::usePackageScripts() { engine::FileSystem::shared().setAssetsPath(realAssets_); }

void TutorialTest::writeScript(const std::string& relative, const std::string& commands) {
    paths->writeFile("writable/tutorial/" + relative, script(commands));
}

void TutorialTest::setRecord(int mainStep, int sub1Flags, int sub2Flags) {
    UserTutorial* table = UserTutorial::getOrCreate();
    engine::ValueMap row{{"own_id", engine::Value(999)},
                         {"main_step", engine::Value(mainStep)},
                         {"sub1_flags", engine::Value(sub1Flags)},
                         {"sub2_flags", engine::Value(sub2Flags)}};
    engine::ValueMap reply{{"update_time", engine::Value(1)}, {"1", engine::Value(row)}};
    table->initResponse(reply);
}

bool TutorialTest::waitForRequests() {
    return support::waitForWorkers([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; });
}

CSPopup* TutorialTest::openPopup(const std::string& name, int maxFrames) {
    CSPopup* found = nullptr;
    frames.stepUntil(
        [&] {
            found = dynamic_cast<CSPopup*>(support::SceneQuery::find(name));
            return found && found->isOpen();
        },
        maxFrames);
    if (found) frames.step(15);  // its buttons slide in
    return found && found->isOpen() ? found : nullptr;
}

void TutorialTest::tapButton(CSPopup* popup, const std::string& name) {
    engine::Node* button = popup->searchChild(name);
    ASSERT_NE(button, nullptr) << name;
    touches.tapNode(button);
}

TutorialService* TutorialTest::service() const { return TutorialService::getInstance(); }

}  // namespace tutorialtest
