#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "java/ClassNames.h"
#include "java/JavaThread.h"
#include "java/QfnDevice.h"
#include "java/QfnIABService.h"
#include "java/QfnRemoteNotification.h"
#include "java/QfnStatusNotification.h"
#include "java/Recorder.h"
#include "java/Registry.h"
#include "lib/AppInfo.h"
#include "lib/CryptAES.h"
#include "lib/Device.h"
#include "lib/FileUtils.h"
#include "lib/Identifier.h"
#include "lib/JniHelper.h"
#include "lib/NativeEntryPoints.h"
#include "lib/Notifications.h"
#include "lib/StoreService.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

using namespace std::chrono_literals;

// Waits until the Java thread has run everything posted to it so far (it runs its work in order).
void drainJavaThread() {
    auto done = std::make_shared<std::promise<void>>();
    java::JavaThread::shared().post([done] { done->set_value(); });
    ASSERT_EQ(done->get_future().wait_for(10s), std::future_status::ready);
}

TEST(FileUtils, DirName) {
    EXPECT_EQ(qfn::FileUtils::getDirName("a/b/c.txt"), "a/b");
    EXPECT_EQ(qfn::FileUtils::getDirName("c.txt"), "c.txt");
    EXPECT_EQ(qfn::FileUtils::getDirName("a\\b.txt"), "a");
    EXPECT_EQ(qfn::FileUtils::getDirName("/abs/dir/"), "/abs/dir");
}

TEST(FileUtils, WritesMakeFoldersAndAppendsAdd) {
    support::TempPaths paths;
    auto& files = engine::FileSystem::shared();
    const std::string path = paths.writable() + "deep/er/file.bin";
    ASSERT_TRUE(qfn::FileUtils::writeToFile(std::string("abc"), path));
    ASSERT_TRUE(qfn::FileUtils::appendToFile(std::vector<uint8_t>{'d', 'e'}, path));
    const int32_t numbers[] = {1, 2};
    ASSERT_TRUE(qfn::FileUtils::appendToFile(numbers, sizeof numbers[0], 2, path));
    EXPECT_EQ(files.readBytes(path).size(), 5u + 8u);
    ASSERT_TRUE(qfn::FileUtils::writeToFile(std::string("new"), path));
    EXPECT_EQ(files.readText(path), "new");
    // A name without a folder lands in the writable folder itself.
    ASSERT_TRUE(qfn::FileUtils::writeToFile(std::string("top"), "top.txt"));
    EXPECT_EQ(files.readText(paths.writable() + "top.txt"), "top");
    EXPECT_TRUE(qfn::FileUtils::writeToFile(std::string(), paths.writable() + "empty.txt"));
    EXPECT_TRUE(files.fileExists(paths.writable() + "empty.txt"));
    EXPECT_FALSE(qfn::FileUtils::writeToFile(nullptr, 1, 4, path));
    EXPECT_FALSE(qfn::FileUtils::writeToFile(std::string("x"), ""));
}

TEST(FileUtils, ReadsTestsAndRemovesOnlyUnderTheWritablePath) {
    support::TempPaths paths;
    ASSERT_TRUE(qfn::FileUtils::writeToFile(std::string("saved"), "kept/file.dat"));
    EXPECT_TRUE(qfn::FileUtils::isFileExists("kept/file.dat"));
    EXPECT_TRUE(qfn::FileUtils::isFileExists(paths.writable() + "kept/file.dat"));
    EXPECT_EQ(qfn::FileUtils::readFromFile("kept/file.dat"), "saved");
    EXPECT_EQ(qfn::FileUtils::readFromFile("kept/file.dat", 5), "saved");
    EXPECT_EQ(qfn::FileUtils::readFromFile("kept/file.dat", 4), "") << "over its budget";
    // A file of the same name in the caches is not the game's own file.
    paths.writeFile("caches/other.dat", "cached");
    EXPECT_FALSE(qfn::FileUtils::isFileExists("other.dat"));
    EXPECT_EQ(qfn::FileUtils::readFromFile("other.dat"), "");
    EXPECT_TRUE(qfn::FileUtils::removeFile("kept/file.dat"));
    EXPECT_FALSE(qfn::FileUtils::isFileExists("kept/file.dat"));
    EXPECT_FALSE(qfn::FileUtils::removeFile("kept/file.dat"));
    EXPECT_FALSE(qfn::FileUtils::isFileExists(""));
    EXPECT_EQ(qfn::FileUtils::readFromFile(""), "");
}

TEST(FileUtils, OpenFileChecksModeAndFolder) {
    support::TempPaths paths;
    EXPECT_EQ(qfn::FileUtils::openFile("", "wb"), nullptr);
    EXPECT_EQ(qfn::FileUtils::openFile(paths.writable() + "x", ""), nullptr);
    EXPECT_EQ(qfn::FileUtils::openFile("nofolder.txt", "w"), nullptr);
    FILE* f = qfn::FileUtils::openFile(paths.writable() + "made/here.txt", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("hi", f);
    std::fclose(f);
    f = qfn::FileUtils::openFile(paths.writable() + "made/here.txt", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(qfn::FileUtils::openFile(paths.writable() + "none/here.txt", "rb"), nullptr);
}

TEST(FileUtils, StandardFolders) {
    support::TempPaths paths;
    qfn::FileUtils::setup("game");
    EXPECT_EQ(qfn::FileUtils::getDocumentsPath(), paths.writable() + "Documents/");
    EXPECT_EQ(qfn::FileUtils::getCachesPath(), paths.writable() + "Caches/");
    for (const std::string& dir : {qfn::FileUtils::getDocumentsPath(), qfn::FileUtils::getAppSupportPath(),
                                   qfn::FileUtils::getCachesPath()}) {
        EXPECT_TRUE(engine::FileSystem::shared().directoryExists(dir)) << dir;
    }
}

class IdentifierTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UserDefaults::shared().reload(); }
    support::TempPaths paths;
};

TEST_F(IdentifierTest, ClientIdIsMadeOnceAndOnlyWithAKey) {
    const std::string key = engine::Settings::shared().aesKey("http");
    ASSERT_EQ(key.size(), 16u);
    EXPECT_EQ(qfn::Identifier::cidKey(), engine::Settings::shared().reverseDomainPrefix() + ".CID");

    EXPECT_EQ(qfn::Identifier::getCID(""), "");
    EXPECT_FALSE(engine::UserDefaults::shared().hasKey(qfn::Identifier::cidKey()));

    const std::string cid = qfn::Identifier::getCID(key);
    ASSERT_FALSE(cid.empty());
    EXPECT_EQ(qfn::decAES128AndBase64(key, cid).size(), 36u);  // a UUID
    EXPECT_EQ(qfn::Identifier::getCID(key), cid);
    EXPECT_EQ(qfn::Identifier::getCID(""), cid);
    // Kept across a restart: the store was flushed.
    engine::UserDefaults::shared().reload();
    EXPECT_EQ(qfn::Identifier::getCID(""), cid);
}

TEST(Identifier, JavaHelperValuesAndTheirAbsence) {
    EXPECT_EQ(qfn::Identifier::genRandomUUID().size(), 36u);
    EXPECT_NE(qfn::Identifier::genRandomUUID(), qfn::Identifier::genRandomUUID());
    EXPECT_FALSE(qfn::Identifier::getVirtualUDID().empty());
    EXPECT_EQ(qfn::AppInfo::getProductName(), engine::Settings::shared().productName());
    EXPECT_EQ(qfn::AppInfo::getBuildVersion(), engine::Settings::shared().buildVersion());
    EXPECT_EQ(qfn::AppInfo::getDisplayVersion(), engine::Settings::shared().displayVersion());

    qfn::JniMethodInfo info;
    EXPECT_TRUE(qfn::jniGetStaticMethodInfo(info, java::classes::kQfnHelper, "getProductName", "()Ljava/lang/String;"));
    EXPECT_EQ(info.methodName, "getProductName");
    EXPECT_FALSE(qfn::jniGetStaticMethodInfo(info, java::classes::kQfnHelper, "getProductName", "()I"));
    EXPECT_FALSE(qfn::jniGetMethodInfo(info, java::classes::kQfnIABService, "nope", "()V"));
    EXPECT_TRUE(qfn::jniGetMethodInfo(info, java::classes::kQfnIABService, "startup", "()V"));
    EXPECT_EQ(qfn::jniNewObject("org/qfn/NoSuchClass", "()V"), nullptr);
    EXPECT_EQ(qfn::jniNewObject(java::classes::kQfnIABService, "(I)V"), nullptr);
}

TEST(Device, MemoryClipboardAndSystemVersion) {
    EXPECT_GT(qfn::Device::getAvailableMemory(), 0);
    EXPECT_GT(qfn::Device::getUsedMemory(), 0);
    EXPECT_TRUE(qfn::Device::copyToClipBoard("招待コード"));
    EXPECT_EQ(java::QfnDevice::clipboard(), "招待コード");

    const std::pair<const char*, int> releases[] = {{"4.4.2", 4}, {"10", 10}, {"", 0}, {"5.0", 5}, {"x.1", 0},
                                                    {"12L", 12}};
    for (auto [release, major] : releases) EXPECT_EQ(qfn::Device::majorVersionOf(release), major) << release;
    EXPECT_EQ(qfn::Device::majorVersionOf(std::string(200, '9')), 0);
}

class JavaCallbackTest : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        qfn::NativeEntryPoints::install();
    }
    void TearDown() override {
        qfn::NativeEntryPoints::uninstall();
        qfn::Device::setBatteryMonitoringEnabled(false);
        qfn::Notifications::destroyInstance();
        qfn::StoreService::destroyInstance();
        java::QfnIABService::resetSimulation();
        java::QfnRemoteNotification::failNextRegistration("");
        support::EngineFixture::TearDown();
    }
};

TEST_F(JavaCallbackTest, BatteryLevelArrivesOnTheMainThread) {
    qfn::NativeEntryPoints::uninstall();  // enabling the monitoring installs the entry points
    EXPECT_FLOAT_EQ(qfn::Device::getBatteryLevel(), -1.0f);
    qfn::Device::setBatteryMonitoringEnabled(true);
    java::QfnDevice::simulateBatteryChange(0.25f, java::QfnDevice::BatteryState::Discharging);
    drainJavaThread();
    EXPECT_FLOAT_EQ(qfn::Device::getBatteryLevel(), -1.0f);  // posted, not yet run
    frames.step();
    EXPECT_FLOAT_EQ(qfn::Device::getBatteryLevel(), 0.25f);
    qfn::Device::setBatteryMonitoringEnabled(false);
    EXPECT_FLOAT_EQ(qfn::Device::getBatteryLevel(), -1.0f);
}

TEST_F(JavaCallbackTest, PushTokenArrivesOnTheMainThread) {
    qfn::NativeEntryPoints::uninstall();  // activating installs the entry points itself
    java::QfnRemoteNotification::setToken("push-token-1");
    auto* notifications = qfn::Notifications::getInstance();
    notifications->activateNotifications();
    drainJavaThread();
    EXPECT_EQ(notifications->pushToken(), "");
    frames.step();
    EXPECT_EQ(notifications->pushToken(), "push-token-1");

    // A failure changes nothing.
    java::QfnRemoteNotification::failNextRegistration("no network");
    notifications->activateNotifications();
    drainJavaThread();
    frames.step();
    EXPECT_EQ(notifications->pushToken(), "push-token-1");
    java::QfnRemoteNotification::setToken("");
}

TEST_F(JavaCallbackTest, LocalNotificationsNeedActivation) {
    java::QfnStatusNotification::clearPending();
    auto* notifications = qfn::Notifications::getInstance();
    notifications->scheduleLocalNotification({"stamina", 60.0, "回復しました", true});
    EXPECT_TRUE(java::QfnStatusNotification::pending().empty());
    notifications->activateNotifications();
    notifications->scheduleLocalNotification({"stamina", 60.0, "回復しました", true});
    notifications->scheduleLocalNotification({"event", 5.0, "開始", false});
    auto pending = java::QfnStatusNotification::pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].key, "stamina");
    EXPECT_DOUBLE_EQ(pending[0].delay, 60.0);
    EXPECT_EQ(pending[0].text, "回復しました");
    EXPECT_TRUE(pending[0].flag);
    notifications->cancelLocalNotification("stamina");
    EXPECT_EQ(java::QfnStatusNotification::pending().size(), 1u);
    notifications->cancelAllLocalNotifications();
    EXPECT_TRUE(java::QfnStatusNotification::pending().empty());
    drainJavaThread();
}

TEST_F(JavaCallbackTest, PurchaseResultReachesTheCallbackOnTheMainThread) {
    qfn::NativeEntryPoints::uninstall();  // starting the service installs the entry points
    auto* store = qfn::StoreService::getInstance();
    std::vector<std::optional<std::string>> results;
    std::vector<std::thread::id> threads;
    store->setPurchaseFlowFinishCallback([&](const std::string* result) {
        results.push_back(result ? std::optional<std::string>(*result) : std::nullopt);
        threads.push_back(std::this_thread::get_id());
    });
    store->setUserAgent("UA")
        ->setPostParam("p=1")
        ->setInAppUrl("http://127.0.0.1/apply.php")
        ->setPayloadUrl("http://127.0.0.1/payload.php");

    // Before startup nothing is launched.
    store->launchInAppPurchaseFlow("stone_001");
    drainJavaThread();
    frames.step();
    EXPECT_TRUE(results.empty());

    store->startup();
    ASSERT_TRUE(store->isStarted());
    auto connection = java::QfnIABService::lastConnection();
    EXPECT_EQ(connection.userAgent, "UA");
    EXPECT_EQ(connection.postParameters, "p=1");
    EXPECT_EQ(connection.inAppUrl, "http://127.0.0.1/apply.php");
    EXPECT_EQ(connection.payloadUrl, "http://127.0.0.1/payload.php");

    // Without a verification URL the flow hands on the store's own receipt.
    store->setInAppUrl("")->setPayloadUrl("");
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    dispatcher.setEnabled(false);  // as the purchase screens do while the flow runs
    store->launchInAppPurchaseFlow("stone_001");
    drainJavaThread();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(dispatcher.isEnabled());
    frames.step();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].has_value());
    EXPECT_NE(results[0]->find("purchased"), std::string::npos);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_TRUE(dispatcher.isEnabled());

    // An unknown product finishes with a null result: the callback gets a null pointer.
    store->launchInAppPurchaseFlow("no_such_product");
    drainJavaThread();
    frames.step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].has_value());
}

TEST_F(JavaCallbackTest, FinishWithoutCallbackStillGivesInputBack) {
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    dispatcher.setEnabled(false);
    qfn::StoreService::getInstance()->onPurchaseFlowFinish(nullptr);
    EXPECT_TRUE(dispatcher.isEnabled());
    // A callback that takes input away for an animation of its own keeps it away.
    qfn::StoreService::getInstance()->setPurchaseFlowFinishCallback(
        [&dispatcher](const std::string*) { dispatcher.setEnabled(false); });
    qfn::StoreService::getInstance()->onPurchaseFlowFinish(nullptr);
    EXPECT_FALSE(dispatcher.isEnabled());
    dispatcher.setEnabled(true);
}

TEST_F(JavaCallbackTest, DestroyingTheServicesEndsTheirJavaObjects) {
    java::Recorder::shared().clear();
    qfn::StoreService::getInstance()->startup();
    qfn::StoreService::destroyInstance();
    EXPECT_EQ(java::Recorder::shared().entries("shutdown").size(), 1u);
    qfn::Notifications::getInstance()->activateNotifications();
    qfn::Notifications::destroyInstance();
    EXPECT_EQ(java::Recorder::shared().entries("end").size(), 1u);
    drainJavaThread();
}

}  // namespace
