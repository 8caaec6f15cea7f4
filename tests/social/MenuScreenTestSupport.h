#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/user/UserData.h"
#include "data/user/UserSetting.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "lib/LocalizedStrings.h"
#include "social/SocialScreens.h"
#include "support/ScreenTest.h"
#include "support/SceneQuery.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/UiDataProvider.h"

namespace menutest {

// The home menu's screens as a player of a fixture account meets them, against the local
// server: the player's record and settings as the server holds them, the game's strings file,
// and the screens opened by name as the home menu opens them. The home screen and the present
// box stand above this library: doubles record them.
class MenuScreenTest : public support::ScreenTest {
protected:
    static constexpr const char* kOfficialSite = "http://127.0.0.1:8765/official/";
    static constexpr const char* kMakerSite = "http://127.0.0.1:8765/maker";

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        engine::UserDefaults::shared().setFilePath(paths.writable() + "defaults.plist");
        engine::Settings::shared().setString("urls.officialSite", kOfficialSite);
        engine::Settings::shared().setString("urls.makerSite", kMakerSite);
        qfn::LocalizedStrings::getInstance()->attachStringsWithFile("other");
        installSocialScreens();
        makers.install({"home", "present"}, false);
    }
    void TearDown() override {
        UiDataProvider::install(nullptr);
        UserData::destroyInstance();
        UserSetting::destroyInstance();
        RegistManager::destroyInstance();
        ScreenTest::TearDown();
    }

    // Plays the fixture account: its record and settings as the server answers them.
    void play(const std::string& account) {
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
        // The registration as the start road sends it, for the own id its reply carries.
        ASSERT_TRUE(HttpClientEx::getInstance()->sendPost(RegistManager::kRegistConfPhpFileName, [](engine::ValueMap& reply) {
            RegistManager::getOrCreate()->callbackRegistConfRequest(reply);
        }));
        ASSERT_TRUE(waitForIdle());
        ASSERT_TRUE(UserData::getInstance()->initRequest());
        ASSERT_TRUE(waitForIdle());
        ASSERT_TRUE(UserSetting::getOrCreate()->initRequest());
        ASSERT_TRUE(waitForIdle());
        server->clearRecords();
    }

    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) { return steps.stepUntil(done, maxFrames); }
    void settle(float seconds = 0.8f) { steps.settle(seconds); }
    // Opens a screen by name the way the home menu and --screen do, and waits until it shows.
    template <class T>
    T* open(const std::string& name) {
        engine::Scene* next = SceneFactory::createScene(name);
        EXPECT_NE(next, nullptr) << name;
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        EXPECT_TRUE(steps.waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return engine::Director::shared().runningScene() == next && screen && screen->layout();
        })) << name;
        settle();
        return screen;
    }
    // Taps a table cell's middle, scrolled into sight first as a player drags it.
    void tapCell(engine::ui::TableView* table, size_t index) {
        ASSERT_NE(table, nullptr);
        const engine::Size size = table->dataSource()->tableCellSizeForIndex(table, index);
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        if (!cell || !table->isInView(cell->toWorldSpace({size.width / 2, size.height / 2}))) {
            const float bottom = table->offsetFromIndex(index).y;
            table->setContentOffset({0, std::clamp(-bottom, table->minContainerOffset().y, 0.0f)});
            frames.step();
            cell = table->cellAtIndex(index);
        }
        ASSERT_NE(cell, nullptr) << "no cell " << index << " in sight";
        touches.tap(cell->toWorldSpace({size.width / 2, size.height / 2}));
    }
    // The popups of a layout file open on the screen.
    static std::vector<CSPopup*> openPopups(engine::Node* screen, const std::string& file) {
        std::vector<CSPopup*> out;
        if (!screen) return out;
        for (engine::Node* child : screen->children()) {
            auto* popup = dynamic_cast<CSPopup*>(child);
            if (popup && popup->file() == file && popup->isOpen()) out.push_back(popup);
        }
        return out;
    }
    static bool isOpen(const CSPopup* popup) { return popup && popup->isOpen() && popup->parent(); }

    size_t sentCount(const std::string& path) const { return server->received(path).size(); }
    const std::vector<std::string>& openedUrls() const { return engine::Application::shared().openedUrls(); }
    std::string shoot(const std::string& name) { return shootIn("menus", name); }
};

}  // namespace menutest
