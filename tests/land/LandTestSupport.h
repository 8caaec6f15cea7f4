#pragma once

#include <string>
#include <vector>

#include "../character/CharacterTestSupport.h"
#include "data/user/UserBuild.h"
#include "data/user/UserData.h"
#include "equipment/EquipmentScreens.h"
#include "land/LandScreens.h"
#include "lwf/Movie.h"
#include "room/RoomScreens.h"
#include "social/SocialScreens.h"
#include "startup/InformationData.h"
#include "support/ScreenSteps.h"
#include "ui/LWFNodeEx.h"

namespace landtest {

// The town as the players of the fixture accounts `land`, `land-even` and `land-poor` meet it,
// against the local server, on the character box's harness: the land's, the room's and the
// friends' screens opened through SceneFactory, and the screens beside and above (home, the
// records facility, the conversation replay) recorded by doubles.
class LandScreenTest : public charatest::CharacterScreenTest {
protected:
    static constexpr const char* kInvestment = "/build/investment_conf.php";
    static constexpr const char* kInfoInit = "/build/info_init.php";
    static constexpr const char* kUpdateCheck = "/user/update_check.php";

    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installCharacterScreens();
        installEquipmentScreens();
        installRoomScreens();
        installSocialScreens();
        installLandScreens();
        makers.install({"home", "document", "recollection", "title"});
        InformationData::destroyInstance();
        play("land");
    }
    void TearDown() override {
        InformationData::destroyInstance();
        CharacterScreenTest::TearDown();
    }

    static int level(int facility) { return UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv(); }
    static int gold() {
        const UserDataValueEx* player = UserData::getInstance()->getValue();
        return player ? player->getGameMoney() : -1;
    }
    // The frame an icon's root movie stands on; 0 without a movie.
    static int frameOf(LWFNodeEx* icon) {
        lwf::Movie* root = icon && icon->player() ? icon->player()->rootMovie() : nullptr;
        return root ? root->currentFrame() : 0;
    }
    bool visible(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        return node && node->isVisible();
    }
    template <class T>
    T* arrive() {
        return support::ScreenSteps(frames, touches).arrive<T>();
    }
    std::string shootLand(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "land", name);
    }
};

}  // namespace landtest
