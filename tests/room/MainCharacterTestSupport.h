#pragma once

#include <string>

#include "RoomTestSupport.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"
#include "engine/ui/Text.h"

namespace roomtest {

// The main character's screens as the player of the fixture account `main-character` meets
// them (or `main-character-bare`), against the local server. The wear picker and the avatar
// detail belong to the avatar screens: doubles under their names record the call and stand as a
// screen of their own, so that a test can wear an avatar as the picker would and pop back.
class MainCharacterTest : public RoomScreenTest {
protected:
    static constexpr const char* kWear = "avatar-wear";
    static constexpr const char* kDetail = "avatar-detail";
    static constexpr const char* kStatusConf = "/user/status_conf.php";
    static constexpr const char* kStatusResetConf = "/user/status_reset_conf.php";
    static constexpr const char* kEquipmentConf = "/item_data/avatar/equipment_conf.php";
    static constexpr const char* kSetConf = "/item_data/esoteric/set_conf.php";
    static constexpr const char* kNewFlgConf = "/item_data/esoteric/new_flg_conf.php";

    void SetUp() override {
        setUpRoomScreens();
        if (HasFatalFailure()) return;
        for (const char* name : {kWear, kDetail}) {
            SceneFactory::setMaker(name, [this, name](const SceneArgs& args) -> engine::Scene* {
                makers.calls.push_back({name, args});
                return SceneBase::inPlainScene(charatest::BelowScreen::create());
            });
        }
        play("main-character");
    }

    // A double pushed over the screen: it is running once the switch is done.
    charatest::BelowScreen* pickerShown() {
        charatest::BelowScreen* picker = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (picker = running<charatest::BelowScreen>()) && waitForSwitch(); }));
        return picker;
    }
    // Back from the double to the screen below it.
    template <class T>
    T* popBack(charatest::BelowScreen* picker) {
        SceneBase::_sceneReplaceScene = true;
        picker->popSwitchScene(kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (screen = running<T>()) && waitForSwitch(); }));
        settle();
        return screen;
    }
    // The wear picker just opened for the body slot: it wears the cloak (u_id 3, intelligence 1)
    // as a player's choice there does, and pops back; the screen below once the reply is in.
    template <class T>
    T* wearCloakInPicker() {
        charatest::BelowScreen* picker = pickerShown();
        EXPECT_EQ(makers.count(kWear), 1);
        if (!picker || makers.calls.empty()) return nullptr;
        EXPECT_EQ(makers.calls.back().args.at("kind").asInt(), PHPDefine::kAvatarKindBody);
        answerWear("{\"weapon_u_id\":1,\"head_u_id\":2,\"body_u_id\":3,\"other_u_id\":0}");
        UserAvatar::getOrCreate()->equipmentConfRequest(3, PHPDefine::kAvatarKindBody);
        T* screen = popBack<T>(picker);
        EXPECT_TRUE(stepUntil([&] { return waitForIdle(); }));
        settle();
        return screen;
    }
    // Holds the middle of a row past the long press, as a player does.
    void holdRow(engine::ui::TableView* table, size_t index) {
        support::ScreenSteps steps(frames, touches);
        ASSERT_NE(steps.row(table, index), nullptr);
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        const engine::Size size = table->dataSource()->cellSizeForTable(table);
        const engine::Vec2 at = cell->toWorldSpace({size.width / 2, size.height / 2});
        touches.press(at);
        settle(1.3f);
        touches.release(at);
        frames.step();
    }
    void tapRow(engine::ui::TableView* table, size_t index) {
        support::ScreenSteps(frames, touches).tapRow(table, index);
        frames.step();
        frames.step();
    }
    static engine::Color3 colourOf(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        auto* label = dynamic_cast<engine::ui::Text*>(node);
        return label ? label->textColor().rgb() : (node ? node->color() : engine::Color3{});
    }
    // The wear endpoint belongs to the avatar screens: its replies here are what that server side
    // answers, the worn record after each change ({"weapon_u_id": ...} texts, one per request).
    template <class... Records>
    void answerWear(const Records&... records) {
        std::string replies;
        for (const std::string& record : {std::string(records)...}) {
            if (!replies.empty()) replies += ",";
            replies += "{\"result\": {\"equipment\": " + record + "}}";
        }
        ASSERT_TRUE(server->script(kEquipmentConf, "[" + replies + "]"));
    }
    static const UserStatusValueEx& status() { return *UserStatus::getInstance()->getValue(); }
    int sentCount(const std::string& path) const { return static_cast<int>(server->received(path).size()); }
};

}  // namespace roomtest
