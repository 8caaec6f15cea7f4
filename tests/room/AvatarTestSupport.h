#pragma once

#include <string>
#include <vector>

#include "../character/CharacterTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "equipment/EquipmentScreens.h"
#include "room/AvatarDetailScene.h"
#include "room/AvatarDetailSceneLayer.h"
#include "room/AvatarList.h"
#include "room/AvatarListEquipmentSceneLayer.h"
#include "room/AvatarListSceneLayer.h"
#include "room/AvatarSellSceneLayer.h"
#include "room/PopUpAvatarSellConf.h"
#include "room/PopUpAvatarSort.h"
#include "room/SewingAvatarListSceneLayer.h"
#include "room/SewingSceneLayer.h"
#include "room/AvatarSellManager.h"
#include "room/RoomScreens.h"
#include "ui/AvatarIcon.h"
#include "ui/EngineUtils.h"

namespace roomtest {

// The avatar screens as the player of the fixture account `avatars` meets them (every kind of
// avatar, a hat sewn with the blue staff's magic, weapon, head and body worn, tickets and
// stones), against the local server; the home screen and the stone shop are recorded by doubles.
class AvatarScreenTest : public charatest::CharacterScreenTest {
protected:
    static constexpr const char* kEquipmentConf = "/item_data/avatar/equipment_conf.php";
    static constexpr const char* kLockConf = "/item_data/avatar/lock_conf.php";
    static constexpr const char* kSellConf = "/item_data/avatar/sell_conf.php";
    static constexpr const char* kCopyConf = "/item_data/avatar/copy_conf.php";
    static constexpr const char* kDefaultConf = "/item_data/avatar/default_conf.php";
    // u_ids of the fixture: the worn staff, hat and robe; the intelligence hat; the hat that
    // fetches nothing; the locked blue staff; the hat sewn with the blue staff's magic.
    static constexpr int kWornStaff = 1;
    static constexpr int kWornHat = 2;
    static constexpr int kWornRobe = 3;
    static constexpr int kNecklace = 4;
    static constexpr int kEarring = 5;
    static constexpr int kWiseHat = 7;
    static constexpr int kFreeHat = 8;
    static constexpr int kLockedStaff = 9;
    static constexpr int kSewnHat = 11;
    static constexpr int kSpareStaff = 12;

    void SetUp() override {
        setUpAvatarScreens();
        if (HasFatalFailure()) return;
        play("avatars");
    }
    // All of SetUp but the account, for the suites that play another.
    void setUpAvatarScreens() {
        setUpScreens();
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installCharacterScreens();
        installEquipmentScreens();
        installRoomScreens();
        makers.install({"home", "land"});
        AvatarSellManager::getOrCreate()->setSelectList({});
    }

    static std::vector<int> shownUIds(AvatarList* list) { return list ? list->getAvatarUIDs() : std::vector<int>{}; }
    static int masterKind(int uId) {
        return AvatarMaster::getOrCreate()->getValueFromPrimaryKey(UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId)->avatar_id())->kind();
    }
    static const UserAvatarValueEx& row(int uId) { return *UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId); }
    // Whether the avatar's icon is drawn grey (it scrolls the grid to find it).
    bool greyed(AvatarList* list, int uId) {
        AvatarIcon* icon = iconOf(list, uId);
        EXPECT_NE(icon, nullptr) << "no icon " << uId;
        if (!icon) return false;
        const engine::Color3 c = icon->color();
        return c.r == EngineUtils::kGrayScale.r && c.g == EngineUtils::kGrayScale.g && c.b == EngineUtils::kGrayScale.b;
    }
    // The selection number the icon shows ("" for none).
    std::string badgeOf(AvatarList* list, int uId) {
        AvatarIcon* icon = iconOf(list, uId);
        if (!icon) return "<none>";
        return icon->badgeLabel() ? icon->badgeLabel()->text() : "";
    }
    // The detail of an owned avatar pushed over a plain screen, as the grids push it.
    AvatarDetailScene* detailOf(int uId) { return pushOverBelow<AvatarDetailScene>(AvatarDetailScene::createScene(row(uId))); }
    std::string shootRoom(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "room", name);
    }
};

}  // namespace roomtest
