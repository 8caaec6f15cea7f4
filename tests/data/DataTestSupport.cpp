/*
 * Puts the tables, clock, API client and screen into a known state around tests and gives the
 * tests ways to drive them. TableTest resets only tables and clock, while ServerTest shares one
 * local server per suite and rebuilds the client, error layer, temporary folders and screen for
 * each test. Loading helpers start a request and then wait for a state change, since replies come
 * through network threads. The popup helpers look on the current screen, so showScreen must have
 * run before them.
 */
#include "DataTestSupport.h"

#include "AllTables.h"

#include "core/HttpClientEx.h"
#include "data/ini/DataIniFileManager.h"
#include "data/master/GameUtils.h"
#include "data/master/MainteDataManager.h"
#include "data/user/DataBaseManager.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "lib/DateTime.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "support/SuiteServer.h"
#include "support/TouchInjector.h"
#include "support/Workers.h"
#include "ui/CSPopup.h"
#include "ui/SystemErrorLayer.h"

namespace datatest {

support::LocalServer* ServerTest::server = nullptr;

std::vector<std::string> names(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= keeps an empty last name: "a:" gives "a" and "", while "a" stops after one name
    // because start moves to 2. Empty text is excluded separately, as it would otherwise give one
    // empty name.
    while (start <= list.size() && !list.empty()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

engine::ValueMap json(const std::string& text) { return qfn::JSON::decodeObjectFromString(text); }

long at(const std::string& date) { return static_cast<long>(qfn::DateTime::toUnixTime(date)); }

void TableTest::SetUp() {
    EngineFixture::SetUp();
    // Dropping tables here as well as in TearDown hides those left behind by a test of another
    // fixture.
    destroyAllTables();
    GameUtils::setFixedNow(0);
}

void TableTest::TearDown() {
    destroyAllTables();
    GameUtils::setFixedNow(0);
    EngineFixture::TearDown();
}

void ServerTest::SetUpTestSuite() { support::SuiteServer::start(server); }

void ServerTest::TearDownTestSuite() { support::SuiteServer::stop(server); }

void ServerTest::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(support::SuiteServer::prepare(server));
    // The old version must be read before the override, because TearDown puts it back into the
    // shared settings.
    oldBuildVersion = engine::Settings::shared().buildVersion();
    engine::Settings::shared().setString("product.buildVersion", "10");
    paths = new support::TempPaths();
    // The error layer has to exist before showScreen, which hands it the new screen.
    SystemErrorLayer::createInstance();
    showScreen();
    dropEverything();
    HttpClientEx::destroyInstance();
    HttpClientEx::getInstance();
}

void ServerTest::TearDown() {
    dropEverything();
    HttpClientEx::destroyInstance();
    SystemErrorLayer::destroyInstance();
    delete paths;
    engine::Settings::shared().setString("product.buildVersion", oldBuildVersion);
    EngineFixture::TearDown();
}

void ServerTest::dropEverything() {
    DataBaseManager::destroyInstance();
    // The rule-table loader takes its tables with it.
    DataIniFileManager::destroyInstance();
    MainteDataManager::destroyInstance();
    destroyAllTables();
}

bool ServerTest::stepUntil(const std::function<bool()>& done) { return support::waitForWorkers(done); }

bool ServerTest::stepUntilIdle() {
    return stepUntil([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; });
}

bool ServerTest::stepUntilFailed() {
    return stepUntil([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; });
}

engine::ValueMap ServerTest::sent(const std::string& path, size_t index) const {
    return qfn::JSON::decodeObjectFromString(server->received(path).at(index).data);
}

bool ServerTest::loadUserTable(BaseDataTable* table) {
    if (!table->initRequest()) return false;
    // The wait also ends when the load fails, so the final state still has to be compared with
    // kStateLoaded.
    if (!stepUntil([&] { return table->getLoadState() != BaseDataTable::kStateRequest; })) return false;
    return table->getLoadState() == BaseDataTable::kStateLoaded;
}

void ServerTest::loadAllTables() {
    DataBaseManager* db = DataBaseManager::getOrCreate();
    DataIniFileManager* ini = DataIniFileManager::getOrCreate();
    // A failed ASSERT leaves only this method, so a test that must not go on has to check
    // HasFatalFailure itself.
    ASSERT_TRUE(db->allMasterInitRequest());
    ASSERT_EQ(ini->allInitRequest(), 1);
    ASSERT_TRUE(db->allUserDataInitRequest());
    ASSERT_TRUE(stepUntil([&] { return db->MasterInitIsEnd() && ini->initIsEnd() && db->UserInitIsEnd(); }));
}

engine::Node* ServerTest::popup(const std::string& name) const { return screen->childByName(name); }

bool ServerTest::answerPopup(const std::string& name, const std::string& button) {
    // Casting null gives null, so one check covers both a missing popup and a node of another
    // class.
    auto* shown = dynamic_cast<CSPopup*>(popup(name));
    if (!shown) return false;
    // The handle holds the popup while frames run, so the pointer stays valid even if the popup
    // leaves the screen meanwhile.
    engine::Handle<CSPopup> keep(shown);
    frames.stepSeconds(0.4f);
    engine::Node* target = shown->searchChild(button);
    if (!target) return false;
    support::TouchInjector().tapNode(target);
    frames.stepSeconds(0.6f);
    return true;
}

bool ServerTest::answerStartOverPopup(const std::string& name) {
    if (!answerPopup(name, "button_title")) return false;
    showScreen();
    return true;
}

void ServerTest::showScreen() {
    engine::Scene* scene = engine::Scene::create();
    screen = engine::Layer::create();
    scene->addChild(screen, 0, 1);
    engine::Director::shared().replaceScene(scene);
    // A replacing scene takes over at the next frame.
    if (engine::Director::shared().runningScene() != scene) frames.step();
    // Without this the error layer would keep the screen of the replaced scene, and popup() would
    // not find later errors on the new one.
    SystemErrorLayer::_instance->setLayer(screen);
}

std::vector<std::string> ServerTest::lists(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& received : server->received(path)) {
        out.push_back(qfn::JSON::decodeObjectFromString(received.data)["list"].asString());
    }
    return out;
}

}  // namespace datatest
