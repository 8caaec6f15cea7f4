#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "java/AppClasses.h"
#include "java/Registry.h"
#include "lib/AppUtils.h"
#include "lib/JniCallHelpers.h"
#include "render/FrameRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(AppUtilsURLParam, TheQueryGivesItsNamedValues) {
    const struct {
        const char* query;
        std::map<std::string, std::string> params;
    } cases[] = {
        {"key=abc&x", {{"key", "abc"}}},
        {"a=1&a=2", {{"a", "2"}}},
        {"k=v=w", {{"k", "v"}}},
        {"", {}},
        {"key=&room=7", {{"key", ""}, {"room", "7"}}},
        {"&&key=abc&", {{"key", "abc"}}},
    };
    for (const auto& c : cases) {
        AppUtils::URLParam param = AppUtils::URLParam::parse("versus", c.query);
        EXPECT_EQ(param.host, "versus");
        EXPECT_EQ(param.params, c.params) << "query \"" << c.query << "\"";
    }
}

TEST(AppUtils, OpenURLGoesToTheEnginesOpener) {
    engine::Application::shared().reset();
    AppUtils::openURL("https://example.test/inquiry");
    EXPECT_EQ(engine::Application::shared().openedUrls(), (std::vector<std::string>{"https://example.test/inquiry"}));
    engine::Application::shared().reset();
}

TEST(JniCallHelpers, AMissingMethodGivesTheEmptyResult) {
    const std::string cls = "org/example/test/Helpers";
    EXPECT_EQ(callStaticMethodString(cls, "missing"), "");
    EXPECT_EQ(callStaticMethodInt(cls, "missing"), 0);
    EXPECT_EQ(callStaticMethodContext(cls, "missing"), nullptr);
    callStaticMethodVoid(cls, "missing");
    callStaticStringMethodVoid(cls, "missing", "text");

    // The same names with the helpers' signatures are reached.
    auto& registry = java::Registry::shared();
    std::vector<std::string> heard;
    registry.addStatic(cls, "name", "()Ljava/lang/String;", [](const java::Arguments&) { return java::Value("glue"); });
    registry.addStatic(cls, "count", "()I", [](const java::Arguments&) { return java::Value(7); });
    registry.addStatic(cls, "ping", "()V", [&heard](const java::Arguments&) {
        heard.push_back("ping");
        return java::Value();
    });
    registry.addStatic(cls, "say", "(Ljava/lang/String;)V", [&heard](const java::Arguments& a) {
        heard.push_back(a[0].asString());
        return java::Value();
    });
    EXPECT_EQ(callStaticMethodString(cls, "name"), "glue");
    EXPECT_EQ(callStaticMethodInt(cls, "count"), 7);
    callStaticMethodVoid(cls, "ping");
    callStaticStringMethodVoid(cls, "say", "こんにちは");
    EXPECT_EQ(heard, (std::vector<std::string>{"ping", "こんにちは"}));
    // A method of another signature is not the one asked for.
    EXPECT_EQ(callStaticMethodInt(cls, "name"), 0);
    registry.removeClass(cls);
}

// A drawn frame (through the software renderer, which is the app's screen capture) and a picture
// folder of the test's own.
class AppUtilsScreenshotTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(64, 32);
        director.setDesignResolution(32, 16, engine::ResolutionPolicy::FixedWidth);
        pictures = paths.root() + "pictures";
        engine::Settings::shared().setString("device.picturesDirectory", pictures);
        AppUtils::destroyInstance();
        AppUtils::createInstance();
    }
    void TearDown() override {
        AppUtils::destroyInstance();
        renderer.reset();
        engine::Settings::shared().setString("device.picturesDirectory", "");
        EngineFixture::TearDown();
    }

    void drawFrame() {
        renderer.emplace(render::FrameRenderer::Mode::Software);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create({200, 40, 40, 255}));
        engine::Director::shared().runWithScene(scene);
        frames.step();
    }

    // Asks for one shot and runs the frame that captures it; the callback's path, or nothing
    // when it was not called.
    std::optional<std::string> shoot(bool saveToPictures) {
        std::optional<std::string> reported;
        AppUtils::_instance->SStoSaveFile(saveToPictures, [&reported](const std::string& path) { reported = path; });
        frames.step();
        return reported;
    }

    std::vector<fs::path> savedPictures() const {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(pictures, ec)) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    static bool isPng(const fs::path& path, int width, int height) {
        const std::string bytes = support::TempPaths::readFile(path.string());
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        return engine::Texture::decodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), w, h, rgba) &&
               w == width && h == height;
    }

    support::TempPaths paths;
    std::string pictures;
    std::optional<render::FrameRenderer> renderer;
};

TEST_F(AppUtilsScreenshotTest, WithTheSaveFlagClearOnlyTheCapturedFileIsReported) {
    drawFrame();
    std::optional<std::string> reported = shoot(false);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, paths.writable() + AppUtils::kCaptureFileName);
    EXPECT_TRUE(isPng(*reported, 64, 32));
    EXPECT_TRUE(savedPictures().empty());
}

TEST_F(AppUtilsScreenshotTest, WithTheSaveFlagSetTheShotLandsInThePictureFolder) {
    drawFrame();
    std::optional<std::string> reported = shoot(true);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, paths.writable() + AppUtils::kCaptureFileName);
    std::vector<fs::path> saved = savedPictures();
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].filename().string();
    // "Screenshot_" + Y-m-d-H-i-s + ".png"
    ASSERT_EQ(name.size(), std::string("Screenshot_2024-01-02-03-04-05.png").size()) << name;
    EXPECT_EQ(name.rfind("Screenshot_", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    EXPECT_EQ(support::TempPaths::readFile(saved[0].string()), support::TempPaths::readFile(*reported));
}

TEST_F(AppUtilsScreenshotTest, EveryShotIsAFileOfItsOwnEvenWithinOneSecond) {
    drawFrame();
    // Three shots in far less than a second: at least two of them share their second.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(shoot(true).has_value());
    std::vector<fs::path> saved = savedPictures();
    ASSERT_EQ(saved.size(), 3u);
    std::map<std::string, int> perSecond;
    for (const fs::path& path : saved) {
        EXPECT_TRUE(isPng(path, 64, 32)) << path;
        ++perSecond[path.filename().string().substr(0, std::string("Screenshot_2024-01-02-03-04-05").size())];
    }
    EXPECT_LT(perSecond.size(), 3u) << "two of the shots should have shared a second";
}

TEST_F(AppUtilsScreenshotTest, AFailedCaptureCallsBackWithAnEmptyPath) {
    // Nothing is drawn without a software renderer, so there is no frame to capture.
    renderer.emplace(render::FrameRenderer::Mode::Null);
    engine::Director::shared().runWithScene(engine::Scene::create());
    frames.step();
    std::optional<std::string> reported = shoot(true);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, "");
    EXPECT_TRUE(savedPictures().empty());
}

TEST_F(AppUtilsScreenshotTest, WithoutAPictureFolderTheCaptureIsStillReported) {
    drawFrame();
    const std::string glue = java::AppClasses::nativeGlueClass();
    java::Registry::shared().removeClass(glue);
    std::optional<std::string> reported = shoot(true);
    java::AppClasses::registerMethods(java::Registry::shared());
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, paths.writable() + AppUtils::kCaptureFileName);
    EXPECT_TRUE(savedPictures().empty());
}

}  // namespace
