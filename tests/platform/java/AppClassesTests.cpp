/*
 * Exercises the app's Java-side classes, either directly or by class name, method name and JNI
 * signature. Two tests check a plain result: an entry in the recorder and a folder on disk. The
 * other two install a native entry in the shared registry, trigger the Java side, and remove the
 * entry at the end, because the registry outlives a single test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "java/AppClasses.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace {

using namespace java;
using namespace std::chrono_literals;

TEST(AppClasses, TheTweetDialogIsRecorded) {
    // The recorder is shared across the process, so earlier entries must go before a count of one
    // proves anything.
    Recorder::shared().clear();
    EXPECT_TRUE(callStaticVoid(AppClasses::mainActivityClass(), "openTweetDialog", "(Ljava/lang/String;)V",
                               {Value("ハイスコア 120 #ミビィ")}));
    auto entries = Recorder::shared().entries("openTweetDialog");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].arguments.at(0), "ハイスコア 120 #ミビィ");
}

TEST(AppClasses, TheScreenshotFolderExists) {
    std::string dir = callStaticString(AppClasses::nativeGlueClass(), "getScreenshotDirectory", "()Ljava/lang/String;");
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(AppClasses, ADeepLinkReachesTheNativeEntryFromTheJavaThread) {
    auto arrived = std::make_shared<std::promise<std::pair<std::string, std::string>>>();
    std::thread::id caller;
    const std::string cls = AppClasses::mainActivityClass();
    const char* sig = "(Ljava/lang/String;Ljava/lang/String;)V";
    Registry::shared().registerNative(cls, "exeCppUrl", sig, [&caller, arrived](const Arguments& a) {
        // Stored before set_value, so waiting on the future makes this write visible to the test
        // thread.
        caller = std::this_thread::get_id();
        arrived->set_value({a[0].asString(), a[1].asString()});
        return Value();
    });
    AppClasses::openDeepLink("versus", "key=abc&x=1");
    auto f = arrived->get_future();
    ASSERT_EQ(f.wait_for(10s), std::future_status::ready);
    auto link = f.get();
    EXPECT_EQ(link.first, "versus");
    EXPECT_EQ(link.second, "key=abc&x=1");
    EXPECT_NE(caller, std::this_thread::get_id());
    Registry::shared().unregisterNative(cls, "exeCppUrl", sig);
}

TEST(AppClasses, TheDebugFlagIsWhatTheNativeSideAnswers) {
    EXPECT_FALSE(AppClasses::debugFlag());
    Registry::shared().registerNative(classes::kQfnHelper, "getDebugFlag", "()Z", [](const Arguments&) { return Value(true); });
    // The same call gave false above, while no native entry was registered.
    EXPECT_TRUE(AppClasses::debugFlag());
    Registry::shared().unregisterNative(classes::kQfnHelper, "getDebugFlag", "()Z");
}

}  // namespace
