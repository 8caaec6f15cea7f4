/*
 * Checks the Java services that answer later, through native entries called from a thread other
 * than the test's. The usual path is to install an entry that fulfils a promise, call the Java
 * method, then wait up to ten seconds on the future before looking at the values. Purchases also
 * show the hand-over to the main thread, where a posted function has no effect until the queue is
 * run. Much of the state behind these services is static or shared, so tests reset it first and
 * entries are removed when their scope ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <rapidjson/document.h>

#include "engine/MainThread.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/QfnDevice.h"
#include "java/QfnIABService.h"
#include "java/QfnRemoteNotification.h"
#include "java/QfnStatusNotification.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace {

using namespace java;
using namespace std::chrono_literals;

// Installs a native entry for one test and removes it afterwards.
class NativeEntry {
public:
    // Keeps copies of the class, name and signature, because the destructor needs the same three
    // values to find the entry again. The function itself is moved into the registry.
    NativeEntry(std::string cls, std::string name, std::string sig, Registry::NativeMethod fn)
        : cls_(std::move(cls)), name_(std::move(name)), sig_(std::move(sig)) {
        Registry::shared().registerNative(cls_, name_, sig_, std::move(fn));
    }
    ~NativeEntry() { Registry::shared().unregisterNative(cls_, name_, sig_); }

private:
    std::string cls_, name_, sig_;
};

// What one callback delivered: the thread it ran on and its string argument, kept apart so that a
// null string is not mistaken for an empty one.
struct Arrival {
    std::thread::id thread;
    std::optional<std::string> text;  // nullopt: a null string
};

const char* kIab = classes::kQfnIABService;
const char* kFinish = "onPurchaseFlowFinishNative";
const char* kStringArg = "(Ljava/lang/String;)V";

// Gives each test a service that is already connected and started, with an empty main-thread
// queue. Tests either call purchase, which installs its own native entry and waits, or install an
// entry themselves when they need to act inside the callback.
class PurchaseFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scripted outcomes and owned products would otherwise carry over from an earlier test, so
        // this comes before the new service is made.
        QfnIABService::resetSimulation();
        engine::MainThreadQueue::shared().clear();
        service = newObject(kIab, "()V");
        ASSERT_NE(service, nullptr);
        // The connection properties are set before startup, and the launches in the tests rely on
        // startup having succeeded.
        callVoid(service, "setConnectionProperty",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {Value("UA"), Value("post"), Value(""), Value("")});
        ASSERT_TRUE(callVoid(service, "startup", "()V"));
    }
    void TearDown() override {
        callVoid(service, "shutdown", "()V");
        // Cleared after shutdown, so a function posted by a late callback does not stay queued for
        // the next test.
        engine::MainThreadQueue::shared().clear();
    }

    // Launches a flow and returns what the native entry received.
    Arrival purchase(const std::string& productId) {
        // The callback holds its own reference to the promise, so the promise lives as long as the
        // registered function does, even if this method has already returned. It can be fulfilled
        // once, which fits one result per flow.
        auto arrived = std::make_shared<std::promise<Arrival>>();
        NativeEntry entry(kIab, kFinish, kStringArg, [&, arrived](const Arguments& a) {
            Arrival r{std::this_thread::get_id(), std::nullopt};
            // The optional stays empty for a null string, which is how the tests recognise a
            // failed flow.
            if (!a[0].isNull()) r.text = a[0].asString();
            arrived->set_value(r);
            return Value();
        });
        callVoid(service, "launchPurchaseFlow", kStringArg, {Value(productId)});
        auto f = arrived->get_future();
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // method that returns an Arrival.
        EXPECT_EQ(f.wait_for(10s), std::future_status::ready);
        return f.get();
    }

    // Gives an empty string when the text is not a JSON object, or when the key is absent or not a
    // string. A malformed result then fails the caller's comparison instead of tripping a
    // RapidJSON type assertion.
    static std::string field(const std::string& json, const char* key) {
        rapidjson::Document d;
        d.Parse(json.c_str());
        return d.IsObject() && d.HasMember(key) && d[key].IsString() ? d[key].GetString() : "";
    }

    ObjectRef service;
};

TEST_F(PurchaseFlowTest, TheResultArrivesOnAnotherThreadAndActsOnlyOnceRunOnTheMainThread) {
    // Read and written on the test thread alone, since the posted function runs inside runPending,
    // so it needs no lock.
    bool applied = false;
    auto posted = std::make_shared<std::promise<void>>();
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id callbackThread;
    NativeEntry entry(kIab, kFinish, kStringArg, [&, posted](const Arguments& a) {
        callbackThread = std::this_thread::get_id();
        std::string text = a[0].asString();
        // The text is captured by copy because the function runs after this callback has returned.
        // Posting comes before set_value, so once the test's wait ends the queue already holds the
        // function and its pending count is 1.
        engine::postToMainThread([&applied, text] { applied = !text.empty(); });
        posted->set_value();
        return Value();
    });

    callVoid(service, "launchPurchaseFlow", kStringArg, {Value("stone_001")});
    ASSERT_EQ(posted->get_future().wait_for(10s), std::future_status::ready);
    EXPECT_NE(callbackThread, mainThread);
    EXPECT_FALSE(applied);
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 1u);
    // Runs the posted function here, on the test thread. The checks just above show that nothing
    // had been applied until this point.
    engine::MainThreadQueue::shared().runPending();
    EXPECT_TRUE(applied);
}

TEST_F(PurchaseFlowTest, APurchaseReportsItsTokenAndBlocksTheProductUntilConsumed) {
    Arrival first = purchase("stone_001");
    ASSERT_TRUE(first.text);
    EXPECT_EQ(field(*first.text, "result"), "purchased");
    EXPECT_EQ(field(*first.text, "productId"), "stone_001");
    std::string token = field(*first.text, "purchaseToken");
    EXPECT_FALSE(token.empty());

    // The product is still owned, so the flow ends with a result text that says so, not with a
    // null string.
    Arrival again = purchase("stone_001");
    ASSERT_TRUE(again.text);
    EXPECT_EQ(field(*again.text, "result"), "alreadyOwned");

    // A token works once: the first consume succeeds and frees the product, the second finds
    // nothing to consume, and the third purchase goes through like the first.
    EXPECT_TRUE(callBool(service, "consume", "(Ljava/lang/String;)Z", {Value(token)}));
    EXPECT_FALSE(callBool(service, "consume", "(Ljava/lang/String;)Z", {Value(token)}));
    Arrival third = purchase("stone_001");
    ASSERT_TRUE(third.text);
    EXPECT_EQ(field(*third.text, "result"), "purchased");
}

TEST_F(PurchaseFlowTest, ScriptedOutcomesAndUnknownProducts) {
    // Scripted outcomes are used up in order, one per flow. The first purchase takes Cancel and
    // the second takes Fail, so the unknown product below fails on its own account.
    QfnIABService::scriptOutcome(QfnIABService::Outcome::Cancel);
    QfnIABService::scriptOutcome(QfnIABService::Outcome::Fail);
    Arrival cancelled = purchase("stone_010");
    ASSERT_TRUE(cancelled.text);
    EXPECT_EQ(field(*cancelled.text, "result"), "cancelled");
    EXPECT_FALSE(purchase("stone_010").text) << "a failed flow reports a null string";
    EXPECT_FALSE(purchase("no_such_product").text);
}

TEST_F(PurchaseFlowTest, AFlowOfAServiceThatWasNotStartedFails) {
    // A second service object that never gets startup. The fixture's service is running at the
    // same time, so being started belongs to the object and not to the class.
    ObjectRef cold = newObject(kIab, "()V");
    auto arrived = std::make_shared<std::promise<bool>>();
    // Entries are registered per class, so this one also receives the result of the cold object.
    NativeEntry entry(kIab, kFinish, kStringArg, [&, arrived](const Arguments& a) {
        arrived->set_value(a[0].isNull());
        return Value();
    });
    callVoid(cold, "launchPurchaseFlow", kStringArg, {Value("stone_001")});
    auto f = arrived->get_future();
    ASSERT_EQ(f.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(f.get());
}

TEST(QfnRemoteNotification, RegistrationAnswersWithATokenFromTheJavaThread) {
    const char* cls = classes::kQfnRemoteNotification;
    auto arrived = std::make_shared<std::promise<Arrival>>();
    NativeEntry ok(cls, "onRegistrationNative", kStringArg, [&, arrived](const Arguments& a) {
        arrived->set_value({std::this_thread::get_id(), a[0].asString()});
        return Value();
    });
    ASSERT_TRUE(callStaticVoid(cls, "registerPushId", "()V"));
    auto f = arrived->get_future();
    ASSERT_EQ(f.wait_for(10s), std::future_status::ready);
    Arrival a = f.get();
    EXPECT_NE(a.thread, std::this_thread::get_id());
    EXPECT_EQ(*a.text, QfnRemoteNotification::developmentToken());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(a.text->rfind("dev-", 0), 0u);
}

TEST(QfnRemoteNotification, AFailedRegistrationCallsTheFailureEntry) {
    const char* cls = classes::kQfnRemoteNotification;
    auto failed = std::make_shared<std::promise<std::string>>();
    bool succeeded = false;
    // Both entries are installed, so a success reported by mistake would be noticed and not merely
    // go unheard.
    NativeEntry ok(cls, "onRegistrationNative", kStringArg, [&, failed](const Arguments&) {
        succeeded = true;
        return Value();
    });
    NativeEntry bad(cls, "onFailureNative", kStringArg, [&, failed](const Arguments& a) {
        failed->set_value(a[0].asString());
        return Value();
    });
    // Must come before registerPushId, because it sets how the next registration ends.
    QfnRemoteNotification::failNextRegistration("SERVICE_NOT_AVAILABLE");
    callStaticVoid(cls, "registerPushId", "()V");
    auto f = failed->get_future();
    ASSERT_EQ(f.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(f.get(), "SERVICE_NOT_AVAILABLE");
    EXPECT_FALSE(succeeded);
}

TEST(QfnStatusNotification, LocalNotificationsAreKeptUntilCancelled) {
    // The pending list is static and may hold entries from elsewhere in the process.
    QfnStatusNotification::clearPending();
    ObjectRef n = newObject(classes::kQfnStatusNotification, "()V");
    ASSERT_NE(n, nullptr);
    const char* schedule = "(Ljava/lang/String;DLjava/lang/String;Z)V";
    callVoid(n, "schedule", schedule, {Value("ap_full"), Value(3600.0), Value("行動力が回復しました"), Value(true)});
    callVoid(n, "schedule", schedule, {Value("event"), Value(60.0), Value("イベント開始"), Value(false)});
    // Scheduling a key again replaces its entry and moves it to the end. The list goes from
    // ap_full, event to event, ap_full, so index 1 now has the delay 1800 and the size stays 2.
    callVoid(n, "schedule", schedule, {Value("ap_full"), Value(1800.0), Value("行動力が回復しました"), Value(true)});
    auto pending = QfnStatusNotification::pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].key, "ap_full");
    EXPECT_DOUBLE_EQ(pending[1].delay, 1800.0);

    callVoid(n, "cancel", "(Ljava/lang/String;)V", {Value("event")});
    ASSERT_EQ(QfnStatusNotification::pending().size(), 1u);
    callVoid(n, "cancelAll", "()V");
    EXPECT_TRUE(QfnStatusNotification::pending().empty());
    // Cancelling empties the pending list but leaves the recorder's history of schedule calls.
    EXPECT_FALSE(Recorder::shared().entries("schedule").empty());
}

TEST(QfnDevice, BatteryReportsGoThroughTheNativeEntryWhileMonitoring) {
    const char* cls = classes::kQfnDevice;
    auto first = std::make_shared<std::promise<float>>();
    auto second = std::make_shared<std::promise<float>>();
    int calls = 0;
    NativeEntry entry(cls, "onBatteryChangedNative", "(F)V", [&, first, second](const Arguments& a) {
        float level = static_cast<float>(a[0].asDouble());
        // Only the first two reports fulfil a promise. A further report is ignored, since setting
        // the same promise twice would throw.
        if (++calls == 1) first->set_value(level);
        else if (calls == 2) second->set_value(level);
        return Value();
    });
    // Set before monitoring starts, so the report that follows registration carries 0.5. Both
    // levels used here are exact in binary.
    QfnDevice::simulateBatteryChange(0.5f, QfnDevice::BatteryState::Discharging);
    callStaticVoid(cls, "registerBatteryMonitoring", "()V");
    auto f1 = first->get_future();
    ASSERT_EQ(f1.wait_for(10s), std::future_status::ready);
    EXPECT_FLOAT_EQ(f1.get(), 0.5f);
    QfnDevice::simulateBatteryChange(0.25f, QfnDevice::BatteryState::Discharging);
    auto f2 = second->get_future();
    ASSERT_EQ(f2.wait_for(10s), std::future_status::ready);
    EXPECT_FLOAT_EQ(f2.get(), 0.25f);
    callStaticVoid(cls, "unregisterBatteryMonitoring", "()V");
    EXPECT_FALSE(QfnDevice::isMonitoringBattery());
    // The level can still be read after monitoring has stopped, and it is the last one simulated.
    EXPECT_FLOAT_EQ(static_cast<float>(callStaticDouble(cls, "getBatteryLevel", "()F")), 0.25f);
}

TEST(QfnDevice, MemoryAndClipboard) {
    const char* cls = classes::kQfnDevice;
    EXPECT_GT(callStaticLong(cls, "getAvailableMemory", "()J"), 0);
    EXPECT_GT(callStaticLong(cls, "getUsedMemory", "()J"), 0);
    EXPECT_TRUE(callStaticVoid(cls, "copyToClipBoard", "(Ljava/lang/String;)V", {Value("ルームキー 1234")}));
    EXPECT_EQ(callStaticString(cls, "getClipBoard", "()Ljava/lang/String;"), "ルームキー 1234");
}

}  // namespace
