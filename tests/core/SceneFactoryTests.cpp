/*
 * Checks a registry that makes screens and popups by name: a maker is stored under its name,
 * called with a map of arguments, and a name without one gives null. The registry, the log sink
 * and the replacement guard are all static, so the fixture resets them around each test.
 * Replacement by name joins the registry to SceneBase: the guard is asked first, then the maker,
 * and the guard closes only if a scene came out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"
#include "ui/SystemErrorLayer.h"

namespace {

class SceneFactoryTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneFactory::clear();
        SceneBase::_sceneReplaceScene = true;
        // Keeps the lines of the "scene" area alone, since the expected log is compared as a whole
        // and an unrelated engine line would break it.
        engine::Log::setSink([this](engine::LogLevel, const std::string& area, const std::string& text) {
            if (area == "scene") logged.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it goes first; a line logged during the rest of the
        // teardown or by a later test must not reach a vector that is gone.
        engine::Log::setSink({});
        SceneFactory::clear();
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
    }

    std::vector<std::string> logged;
};

TEST_F(SceneFactoryTest, MakersAnswerByNameWithTheirArguments) {
    SceneArgs seen;
    SceneFactory::setMaker(
        "home", [&](const SceneArgs& args) -> engine::Scene* {
            seen = args;
            return engine::Scene::create();
        },
        {"view"});
    // Set after "home" yet listed before it below: names() answers in sorted order, not in the
    // order of setting.
    SceneFactory::setMaker("chara-list", [](const SceneArgs&) { return engine::Scene::create(); }, {"mode", "limit"});
    EXPECT_NE(SceneFactory::createScene("home", {{"view", engine::Value(4)}}), nullptr);
    EXPECT_EQ(seen.at("view").asInt(), 4);
    EXPECT_EQ(SceneFactory::names(), (std::vector<std::string>{"chara-list", "home"}));
    EXPECT_EQ(SceneFactory::argumentNames("chara-list"), (std::vector<std::string>{"mode", "limit"}));
    EXPECT_TRUE(SceneFactory::argumentNames("nowhere").empty());

    // Setting a null maker takes the name out of the registry, so hasMaker turns false instead of
    // reporting an entry that cannot be called.
    SceneFactory::setMaker("home", nullptr);
    EXPECT_FALSE(SceneFactory::hasMaker("home"));
    EXPECT_EQ(SceneFactory::createScene("home"), nullptr);
}

// The log line is written once a name, not once a call: "friend" is asked for twice and logged
// once. Popups report a missing maker in the same words.
TEST_F(SceneFactoryTest, AMissingNameIsLoggedOnceAndGivesNothing) {
    EXPECT_EQ(SceneFactory::createScene("friend"), nullptr);
    EXPECT_EQ(SceneFactory::createScene("friend"), nullptr);
    EXPECT_EQ(SceneFactory::createPopup("party-detail"), nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{"no maker for friend", "no maker for party-detail"}));
}

// SetUp cleared the registry, so kTitle has no maker here. It is the name that still answers,
// because a game without a title screen needs somewhere to return to.
TEST_F(SceneFactoryTest, WithoutATitleScreenTheTitleIsTheLogoScreen) {
    engine::Scene* title = SceneFactory::createScene(SceneFactory::kTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(dynamic_cast<LogoScene*>(title->childByTag(SceneBase::kSceneTag)), nullptr);
}

// Screens and popups are kept apart, so a popup's name cannot be used to replace a scene.
TEST_F(SceneFactoryTest, PopupsHaveMakersOfTheirOwn) {
    SceneFactory::setPopupMaker("party-detail", [](const SceneArgs& args) {
        engine::Node* popup = engine::Node::create();
        popup->setTag(args.at("party").asInt());
        return popup;
    });
    engine::Node* popup = SceneFactory::createPopup("party-detail", {{"party", engine::Value(3)}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tag(), 3);
    EXPECT_FALSE(SceneFactory::hasMaker("party-detail")) << "a popup is no screen";
    EXPECT_TRUE(SceneFactory::hasPopupMaker("party-detail"));
}

TEST_F(SceneFactoryTest, AReplacementByNameAsksForNothingWhileTheGuardIsClosed) {
    // A replacement needs a running scene to leave, so a plain one is put on stage first.
    engine::Director::shared().runWithScene(engine::Scene::create());
    frames.step();
    int made = 0;
    SceneFactory::setMaker("home", [&](const SceneArgs&) {
        ++made;
        return engine::Scene::create();
    });
    SceneBase::_sceneReplaceScene = false;
    SceneBase::replaceRootScene("home", {}, kTransitionAnimationLoading);
    // Had the maker been asked before the guard, its scene would have been built and thrown away.
    EXPECT_EQ(made, 0);
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceRootScene("home", {}, kTransitionAnimationLoading);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(SceneBase::_sceneReplaceScene) << "the change closed the guard";
    // Nothing installed: nothing happens, and the guard stays open for a change that can act.
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceRootScene("nowhere", {}, kTransitionAnimationLoading);
    EXPECT_TRUE(SceneBase::_sceneReplaceScene);
}

}  // namespace
