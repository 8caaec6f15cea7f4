#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/MainThread.h"
#include "support/TempPaths.h"

using engine::Application;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    Application& app = Application::shared();
    void SetUp() override { app.reset(); engine::MainThreadQueue::shared().clear(); }
    void TearDown() override { app.reset(); }
};

TEST_F(ApplicationTest, LanguageComesFromTheEnvironment) {
    std::string oldLang = std::getenv("LANG") ? std::getenv("LANG") : "";
    std::string oldAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    unsetenv("LC_ALL");
    struct Case { const char* lang; const char* code; };
    for (const Case& c : {Case{"ja_JP.UTF-8", "ja"}, Case{"en_US", "en"}, Case{"C", "en"},
                          Case{"POSIX", "en"}, Case{"", "en"}, Case{"fr", "fr"}}) {
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(app.languageCode(), c.code) << c.lang;
    }
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(app.languageCode(), "ko");
    app.setLanguageCode("ja");
    EXPECT_EQ(app.languageCode(), "ja");
    setenv("LANG", oldLang.c_str(), 1);
    if (oldAll.empty()) unsetenv("LC_ALL"); else setenv("LC_ALL", oldAll.c_str(), 1);
}

TEST_F(ApplicationTest, RequestsAreRecorded) {
    app.openUrl("https://example.com/help");
    app.showMessageBox("通信エラー", "エラー");
    ASSERT_EQ(app.openedUrls().size(), 1u);
    EXPECT_EQ(app.openedUrls()[0], "https://example.com/help");
    ASSERT_EQ(app.messageBoxes().size(), 1u);
    EXPECT_EQ(app.messageBoxes()[0].title, "エラー");
    EXPECT_EQ(app.messageBoxes()[0].text, "通信エラー");
    app.setKeepScreenOn(true);
    EXPECT_TRUE(app.keepScreenOn());
}

TEST_F(ApplicationTest, ScreenCaptureReportsThroughTheCallbackOnTheNextPass) {
    support::TempPaths paths;
    std::string hookPath;
    app.setCaptureHook([&](const std::string& path) { hookPath = path; return true; });
    bool called = false, ok = false;
    std::string reported;
    app.captureScreen("shot.png", [&](bool succeeded, const std::string& path) {
        called = true;
        ok = succeeded;
        reported = path;
    });
    EXPECT_FALSE(called);
    engine::MainThreadQueue::shared().runPending();
    EXPECT_TRUE(called);
    EXPECT_TRUE(ok);
    EXPECT_EQ(reported, paths.writable() + "shot.png");
    EXPECT_EQ(hookPath, reported);
}

TEST_F(ApplicationTest, ScreenCaptureFailsWithoutAHookOrWithAnEscapingName) {
    support::TempPaths paths;
    int failures = 0;
    auto count = [&](bool succeeded, const std::string&) { failures += succeeded ? 0 : 1; };
    app.captureScreen("shot.png", count);
    engine::MainThreadQueue::shared().runPending();
    bool hookRan = false;
    app.setCaptureHook([&](const std::string&) { hookRan = true; return true; });
    app.captureScreen("../outside.png", count);
    engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(hookRan);
}

}  // namespace
