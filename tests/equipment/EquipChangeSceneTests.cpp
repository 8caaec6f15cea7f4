#include "WorkshopTestSupport.h"
#include "data/user/UserCharacter.h"
#include "equipment/EquipChangeScene.h"
#include "equipment/EquipListScene.h"

namespace {

using workshoptest::WorkshopScreenTest;

class EquipChangeSceneTest : public WorkshopScreenTest {
protected:
    // Taps the character and waits for the equipment picker.
    EquipListScene* pickerFor(EquipChangeScene* screen, int characterUId) {
        tapIcon(screen->getList(), characterUId);
        EquipListScene* picker = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (picker = running<EquipListScene>()) && picker->getList(); }));
        settle();
        return picker;
    }
    bool backTo(EquipChangeScene* screen) {
        return stepUntil([&] { return running<EquipChangeScene>() == screen && SwitchScene::_sceneInstance == nullptr; });
    }
    static int wornBy(int characterUId) {
        return UserCharacter::getOrCreate()->getValueFromPrimaryKey(characterUId)->equipment_id();
    }
};

TEST_F(EquipChangeSceneTest, ACharacterPutsOnAPieceOfItsKindByOneRequest) {
    EquipChangeScene* screen = open<EquipChangeScene>("equip-change");
    ASSERT_NE(screen, nullptr);
    const std::vector<int> listed = uIdsOf(screen->getList()->getDisplayList());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 4), 0) << "Beryl is away on an invasion";
    EXPECT_EQ(listed.size(), 5u);

    // Raika is of kind 2: pieces for anyone and for kind 2 in colour, the rest grey; the dagger
    // Gareth wears is in colour but cannot be chosen.
    EquipListScene* picker = pickerFor(screen, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), EquipListScene::kShowModeCharacter);
    EXPECT_EQ(picker->getTypeRestriction(), 2);
    const struct {
        int uId;
        bool grey;
    } icons[] = {{3, false}, {6, false}, {8, false}, {1, true}, {4, true}, {9, false}};
    for (const auto& icon : icons) {
        EquipIcon* drawn = iconOf(picker->getList(), icon.uId);
        ASSERT_NE(drawn, nullptr) << icon.uId;
        EXPECT_EQ(drawn->color() == EngineUtils::kGrayScale, icon.grey) << icon.uId;
    }
    tapPiece(picker->getList(), 9);
    settle();
    EXPECT_EQ(running<EquipListScene>(), picker) << "worn by another";
    tapPiece(picker->getList(), 1);
    settle();
    EXPECT_EQ(running<EquipListScene>(), picker) << "not for her kind";
    EXPECT_TRUE(server->received(kEquipConf).empty());

    // The choice goes out and the picker pops at once, without waiting for the reply.
    tapPiece(picker->getList(), 8);
    ASSERT_TRUE(backTo(screen));
    ASSERT_EQ(server->received(kEquipConf).size(), 1u);
    EXPECT_EQ(sent(kEquipConf)["character_id"].asInt(), 1);
    EXPECT_EQ(sent(kEquipConf)["equipment_id"].asInt(), 8);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(wornBy(1), 8);

    // The next tap copies the row the reply left: taking the hammer off is a change.
    picker = pickerFor(screen, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(screen->getCharacter().equipment_id(), 8);
    tap(picker->getLayout(), "RemoveButton");
    ASSERT_TRUE(backTo(screen));
    ASSERT_EQ(server->received(kEquipConf).size(), 2u);
    EXPECT_EQ(sent(kEquipConf, 1)["equipment_id"].asInt(), 0);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(wornBy(1), 0);
}

TEST_F(EquipChangeSceneTest, TakingOffWhatIsNotWornSendsNothing) {
    EquipChangeScene* screen = open<EquipChangeScene>("equip-change");
    ASSERT_NE(screen, nullptr);
    // Shizuku wears nothing.
    EquipListScene* picker = pickerFor(screen, 5);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getTypeRestriction(), 1);
    tap(picker->getLayout(), "RemoveButton");
    ASSERT_TRUE(backTo(screen));
    settle();
    EXPECT_TRUE(server->received(kEquipConf).empty());

    // The return goes to the home screen's equipment view.
    touches.back();
    frames.step();
    ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 2);
}

}  // namespace
