/*
 * Opens the character detail screen in three ways and checks what it shows and what it asks the
 * server: with an own u_id, with another player's whole row, and with a bare character_id. The
 * fixture plays the account `roster` against the local server, and most tests push the screen over
 * a plain one and start once its layout stands. They read the layout by path and compare it with
 * the requests the server received. A change made by a tap is waited for through the reply, since
 * the screen follows the server's row.
 */
#include "CharacterTestSupport.h"
#include "character/CharacterDetailScene.h"
#include "data/user/UserCharacter.h"

namespace {

using charatest::CharacterScreenTest;

using charatest::kNewConf;
constexpr const char* kLockConf = "/item_data/character/lock_conf.php";
constexpr const char* kGetEquipment = "/item_data/equipment/get_equipment.php";

class CharacterDetailSceneTest : public CharacterScreenTest {
protected:
    // Waits until the layout exists and has settled, so a caller can read it at once. That is too
    // late for a test about the first frame, which has to push its scene itself.
    CharacterDetailScene* detail(const SceneArgs& args) {
        return pushOverBelow<CharacterDetailScene>(SceneFactory::createScene("chara-detail", args));
    }
};

TEST_F(CharacterDetailSceneTest, ANewCharacterClearsItsMarkBeforeTheLayoutShows) {
    engine::Scene* scene = SceneFactory::createScene("chara-detail", {{"u_id", engine::Value(5)}});
    ASSERT_NE(scene, nullptr);
    auto* screen = dynamic_cast<CharacterDetailScene*>(scene->childByTag(SceneBase::kSceneTag));
    engine::Handle<engine::Scene> held(scene);
    SceneBase::_sceneReplaceScene = true;
    SceneBase::pushSwitchScene(scene, kTransitionAnimationLoading);
    // Frame by frame: when the layout first shows, the reply has cleared the mark already.
    bool answeredFirst = false;
    ASSERT_TRUE(stepUntil([&] {
        if (!screen->getLayout()) return false;
        // Sampled in the very step in which the layout first exists: a reply that came a frame
        // later would also clear the flag, and a check after the wait could not tell the two
        // apart. The count of one rules out a repeated request.
        answeredFirst = server->received(kNewConf).size() == 1 &&
                        !UserCharacter::getOrCreate()->getValueFromPrimaryKey(5)->new_flag();
        return true;
    }));
    EXPECT_TRUE(answeredFirst);
    EXPECT_EQ(sent(kNewConf)["u_id"].asInt(), 5);
    EXPECT_FALSE(screen->getCharacter().new_flag());
    EXPECT_EQ(text(screen->getLayout(), "name.text"), "ヒカリ");
    // The account keeps the mark cleared.
    play("roster");
    EXPECT_FALSE(UserCharacter::getOrCreate()->getValueFromPrimaryKey(5)->new_flag());
}

TEST_F(CharacterDetailSceneTest, AnOwnCharacterInFull) {
    CharacterDetailScene* screen = detail({{"u_id", engine::Value(2)}});
    ASSERT_NE(screen, nullptr);
    // u_id 2 is not new, so unlike u_id 5 above it must open without the request that clears the
    // mark.
    EXPECT_TRUE(server->received(kNewConf).empty());
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "name.text"), "リリス");
    EXPECT_TRUE(shown(layout, "rarity03"));
    EXPECT_FALSE(shown(layout, "rarity02"));
    EXPECT_EQ(text(layout, "theme.theme01.text"), "魔女");
    EXPECT_EQ(text(layout, "status.level.now"), "20");
    EXPECT_EQ(text(layout, "status.level.max"), "50");
    EXPECT_EQ(text(layout, "status.cost.num"), "8");
    // The suffix is the element level less one: level 2 reads +1.
    EXPECT_EQ(text(layout, "status.element.element"), "闇 +1") << "element level 2";
    EXPECT_EQ(text(layout, "skill.name.text"), "ナイトメア");
    EXPECT_EQ(text(layout, "skill.use.num"), "150");
    EXPECT_FALSE(text(layout, "equip.name.text").empty()) << "wears piece 2";
    EXPECT_TRUE(shown(layout, "lock_button"));
    EXPECT_TRUE(shown(layout, "lock_button.lock"));
    EXPECT_FALSE(shown(layout, "lock_button.locked"));
    // Lilith has an illustration: it shows first, in place of the animated view.
    ASSERT_NE(screen->getIllust(), nullptr);
    EXPECT_TRUE(screen->getIllust()->isVisible());
    EXPECT_FALSE(screen->getCharaView()->isVisible());
    shoot("detail");

    tap(layout, "change_button");
    EXPECT_FALSE(screen->getIllust()->isVisible());
    EXPECT_TRUE(screen->getCharaView()->isVisible());
    settle();
    tap(layout, "detail_button");
    EXPECT_TRUE(shown(layout, "profile"));
    EXPECT_FALSE(shown(layout, "status"));
    EXPECT_EQ(text(layout, "profile.street.name"), "宵闇の魔女");
    settle();
    tap(layout, "detail_button");
    EXPECT_TRUE(shown(layout, "status"));
    tap(layout, "return_button");
    EXPECT_TRUE(backBelow());
}

TEST_F(CharacterDetailSceneTest, TheLockShowsTheRowTheServerAnswers) {
    CharacterDetailScene* screen = detail({{"u_id", engine::Value(7)}});
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "lock_button");
    // Waiting for the request alone would be too early: the flag and the button change with the
    // reply.
    ASSERT_TRUE(stepUntil([&] { return screen->getCharacter().lock_flg(); }));
    EXPECT_EQ(sent(kLockConf)["u_id"].asInt(), 7);
    EXPECT_TRUE(shown(screen->getLayout(), "lock_button.locked"));
    EXPECT_FALSE(shown(screen->getLayout(), "lock_button.lock"));
    // The server toggles: a second tap unlocks.
    settle();
    tap(screen->getLayout(), "lock_button");
    ASSERT_TRUE(stepUntil([&] { return !screen->getCharacter().lock_flg(); }));
    EXPECT_TRUE(shown(screen->getLayout(), "lock_button.lock"));
}

TEST_F(CharacterDetailSceneTest, AnotherPlayersCharacterAsksForItsPieceAndHasNoLock) {
    // Here equipment_id is the u_id of the worn piece, not its kind: 88 goes out as u_id, and the
    // received piece has u_id 88 with equipment_id 3. The owner is named by own_id 2002, sent as
    // friend_own_id.
    const engine::ValueMap row = qfn::JSON::decodeObjectFromString(R"({"own_id": 2002, "u_id": 20021, "character_id": 1,
        "lv": 22, "skill_lv": 0, "element_lv": 1, "limit_num": 2, "equipment_id": 88, "total_hp": 700,
        "total_attack": 260, "total_defense": 150, "total_speed": 60, "insert_date": "2024-02-01 12:00:00"})");
    CharacterDetailScene* screen = detail({{"character", engine::Value(row)}, {"other", engine::Value(true)}});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(server->received(kGetEquipment).size(), 1u);
    EXPECT_EQ(sent(kGetEquipment)["friend_own_id"].asInt(), 2002);
    EXPECT_EQ(sent(kGetEquipment)["u_id"].asInt(), 88);
    EXPECT_TRUE(screen->isOther());
    EXPECT_EQ(screen->getOtherEquipment().u_id(), 88);
    EXPECT_EQ(screen->getOtherEquipment().equipment_id(), 3);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_FALSE(shown(layout, "lock_button"));
    EXPECT_FALSE(enabled(layout, "equip.select_button"));
    EXPECT_EQ(text(layout, "equip.refining.num"), "7") << "the received piece";
    EXPECT_EQ(text(layout, "status.hp.num"), "700");
    EXPECT_FALSE(shown(layout, "skill.name.level")) << "skill level 0 hides its texts";
    EXPECT_FALSE(shown(layout, "skill.name.text01"));
    EXPECT_TRUE(shown(layout, "status.limit.limit02.icon"));
    EXPECT_FALSE(shown(layout, "status.limit.limit03.icon"));
    // The button is still in the layout though hidden, so the tap finds its node and must have no
    // effect. The settling gives a request time to arrive before its absence is checked.
    tap(layout, "lock_button");
    settle();
    EXPECT_TRUE(server->received(kLockConf).empty());
}

TEST_F(CharacterDetailSceneTest, ACharacterByIdAloneIsAtItsFirstLevel) {
    CharacterDetailScene* screen =
        pushOverBelow<CharacterDetailScene>(SceneFactory::createScene("chara-detail-result", {{"character_id", engine::Value(12)}}));
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "status.level.now"), "1");
    EXPECT_EQ(text(layout, "status.hp.num"), "350") << "the first of \"350:2300\"";
    EXPECT_EQ(text(layout, "status.atk.num"), "130");
    EXPECT_EQ(text(layout, "skill.name.level"), "1");
    EXPECT_FALSE(shown(layout, "lock_button"));
    EXPECT_TRUE(server->received().empty()) << "nothing to ask the server";
    EXPECT_EQ(screen->getIllust(), nullptr) << "no illustration";
    // With no illustration to swap to, the button must leave the animated view visible.
    tap(layout, "change_button");
    EXPECT_TRUE(screen->getCharaView()->isVisible());
}

TEST_F(CharacterDetailSceneTest, TheWornPieceIsChangedThroughThePicker) {
    int kind = -1;
    std::function<void(int)> report;
    // Both locals are filled when the screen opens the picker: the kind it asks for and the
    // callback through which a choice is reported. The test keeps the callback and calls it in the
    // player's place.
    CharacterDetailScene::setEquipmentPicker([&](int characterKind, std::function<void(int)> decided) {
        kind = characterKind;
        report = std::move(decided);
        return SceneBase::inPlainScene(charatest::BelowScreen::create());
    });
    CharacterDetailScene* screen = detail({{"u_id", engine::Value(1)}});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "equip.slot.slot01"));
    tap(screen->getLayout(), "equip.select_button");
    settle(1.0f);
    EXPECT_EQ(kind, 3) << "Alto's kind";
    ASSERT_TRUE(report);
    // Alto wears piece 1, so reporting it again must send nothing; 0 differs from it and is sent
    // as it is.
    report(1);
    settle();
    EXPECT_TRUE(server->received("/item_data/equipment/equipment_conf.php").empty()) << "the piece already worn";
    report(0);
    ASSERT_TRUE(stepUntil([&] { return !server->received("/item_data/equipment/equipment_conf.php").empty(); }));
    EXPECT_EQ(sent("/item_data/equipment/equipment_conf.php")["equipment_id"].asInt(), 0);
    // The picker is static and its lambda refers to this test's locals, so it is removed before
    // they go away.
    CharacterDetailScene::setEquipmentPicker(nullptr);
}

}  // namespace
