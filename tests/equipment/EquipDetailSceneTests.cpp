/*
 * Drives the equipment detail screen with taps and a scripted server, then reads the outcome from
 * layout nodes, the user tables and the recorded requests. The screen is opened either from an
 * owned piece's u_id or, in result mode, from a master's equipment_id, and a slot frame leads on
 * to the card picker and back. Taps that change the view or the scene are followed by settle() or
 * stepUntil(), since the checks after them read the finished state. The expected numbers and texts
 * come from the fixture's rows, so changing a row there changes the results here.
 */
#include "EquipmentTestSupport.h"
#include "data/user/UserCard.h"
#include "equipment/CardListScene.h"
#include "equipment/EquipDetailScene.h"

namespace {

using equiptest::EquipmentScreenTest;

class EquipDetailSceneTest : public EquipmentScreenTest {
protected:
    // Builds the scene by its registered name, as the game's screens are asked for elsewhere in
    // these tests, and pushes it over a scene below. The result can be null, so each test asserts
    // on it before touching the layout.
    EquipDetailScene* detail(int uId) {
        return pushOverBelow<EquipDetailScene>(SceneFactory::createScene("equip-detail", {{"u_id", engine::Value(uId)}}));
    }
    // Makes a row straight from JSON without going through the user table, so a test names just
    // the columns it cares about. Columns left out count as 0 for the stat lines, which is why
    // "{}" yields none.
    static UserEquipmentValueEx row(const std::string& json) { return UserEquipmentValueEx(qfn::JSON::decodeObjectFromString(json)); }
    // The slot button toggles, so it is tapped only when the slot view is not up yet; a second tap
    // would return to the status view and hide the frames. The slot number counts from 1 and must
    // be one digit, because it is appended to "SlotFrame0".
    CardListScene* pickerForSlot(EquipDetailScene* screen, int slot) {
        if (screen->getView() != EquipDetailScene::kViewSlot) tap(screen->getLayout(), "SlotButton");
        settle();
        tap(screen->getLayout(), "SlotFrame0" + std::to_string(slot));
        CardListScene* picker = nullptr;
        // The assignment inside the condition keeps the last scene polled, and the wait also
        // covers the list, which callers use at once. A timeout is recorded but does not stop the
        // helper, so callers still have to assert that the picker is not null.
        EXPECT_TRUE(stepUntil([&] { return (picker = running<CardListScene>()) && picker->getList(); }));
        settle();
        return picker;
    }
    // Reads the table and not the screen, looking the row up again on each call, so it sees what a
    // reply has just stored. It needs an owned u_id and a slot from 1 to 4: slot 2 takes index 1,
    // which is slot_card_id2.
    int slotCard(int uId, int slot) {
        const UserEquipmentValueEx* piece = UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId);
        const int cards[] = {piece->slot_card_id1(), piece->slot_card_id2(), piece->slot_card_id3(), piece->slot_card_id4()};
        return cards[slot - 1];
    }
};

// The line builder is checked on bare rows first, where each rule can be isolated, and then
// through a drawn screen, where the limit of six and the order of the frames show.
TEST_F(EquipDetailSceneTest, TheStatLinesShowOnlyPositiveValuesUpToSix) {
    EXPECT_TRUE(EquipDetailScene::statusLines(row("{}")).empty()) << "all 0: no line";
    // Amount and rate share one line, so two positive columns give a single entry here: 10 and 30
    // become "10%/30%".
    EXPECT_EQ(EquipDetailScene::statusLines(row(R"({"reflection": 10, "reflection_rate": 30})")),
              std::vector<std::string>{"ダメージ反射（反射量/確率）10%/30%"});
    EXPECT_EQ(EquipDetailScene::statusLines(row(R"({"heal": 5, "heal_rate": 20, "hp": 7})")),
              (std::vector<std::string>{"体力　　+7", "体力回復（回復量/確率） 5%/20%"}));
    // Two rules meet in this row: a rate of 30 without an amount gives no reflection line, and a
    // speed of -2 is not positive. Either one slipping through would make the size 1.
    EXPECT_EQ(EquipDetailScene::statusLines(row(R"({"reflection_rate": 30, "speed": -2})")).size(), 0u)
        << "the reflection line is tested on its amount";
    // The hammer of the fixture has eleven positive values; the first six in the candidates' order.
    EquipDetailScene* screen = detail(5);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // The order matters as much as the texts, because entry i is looked for in frame i + 1: the
    // attack line in Status01, the gauge line in Status06. The gauge line prints a minus although
    // the value behind it is positive, as it tells of a reduction.
    const std::vector<std::string> expected = {"攻撃力　+105", "体力　　+100", "防御力　+30",
                                               "行動力　+2",   "会心力　+3",   "スキルゲージ消費量 -2"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string path = "StatusFrame.Status0" + std::to_string(i + 1);
        EXPECT_TRUE(shown(layout, path)) << path;
        EXPECT_EQ(text(layout, path + ".Text"), expected[i]);
    }
    EXPECT_EQ(text(layout, "NameFrame.NameText"), "大地の戦槌");
    EXPECT_EQ(text(layout, "Frame.KindFrame.KindText"), "ハンマー");
    EXPECT_EQ(text(layout, "Frame.LevelFrame.LevelText"), "3");
    // The icon is picked by the rarity's number; checking the neighbour too shows that the icons
    // do not pile up.
    EXPECT_TRUE(shown(layout, "RarityIcon02"));
    EXPECT_FALSE(shown(layout, "RarityIcon03"));
    EXPECT_TRUE(shown(layout, "SpStatusFrame"));
    EXPECT_EQ(text(layout, "SpStatusFrame.Text"), "体力20%未満で行動力+15");
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(shown(layout, "SlotIcon0" + std::to_string(slot)));
    EXPECT_TRUE(enabled(layout, "LockButton"));
    shootEquipment("detail-status");
}

// Walks one screen from status to slots, back to status, then to the profile and back. Each button
// undoes its own view on the second tap, and each stop checks something shown as well as something
// hidden, since a view that fails to clear the one before it would otherwise pass.
TEST_F(EquipDetailSceneTest, TheSlotAndProfileViewsTakeTurns) {
    EquipDetailScene* screen = detail(2);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "LockButton.LockedText")) << "a locked piece";
    EXPECT_FALSE(shown(layout, "LockButton.LockText"));
    // There is one frame for each slot the piece has, after the status text. This piece has three,
    // so SlotFrame04 must not be in the list.
    EXPECT_EQ(screen->getSlotViewNodes(),
              (std::vector<std::string>{"SlotButton.StatusText", "SlotFrame01", "SlotFrame02", "SlotFrame03"}));
    tap(layout, "SlotButton");
    settle();
    EXPECT_EQ(screen->getView(), EquipDetailScene::kViewSlot);
    EXPECT_FALSE(shown(layout, "StatusFrame"));
    EXPECT_FALSE(shown(layout, "LockButton"));
    EXPECT_TRUE(shown(layout, "SlotFrame03"));
    EXPECT_EQ(text(layout, "SlotFrame01.CardNameText"), "炎のカード");
    EXPECT_EQ(text(layout, "SlotFrame02.StatusFrame.Text"), "敵行動-10");
    EXPECT_TRUE(shown(layout, "SlotFrame02.KindIcon03"));
    EXPECT_FALSE(shown(layout, "SlotFrame02.KindIcon01"));
    // The third slot exists, so its frame is visible above, but it holds no card and the card's
    // back stays hidden. A missing slot and an empty one therefore look different.
    EXPECT_FALSE(shown(layout, "SlotFrame03.CardBack")) << "an empty slot";
    settle();
    shootEquipment("detail-slots");
    tap(layout, "SlotButton");
    settle();
    EXPECT_EQ(screen->getView(), EquipDetailScene::kViewStatus);
    EXPECT_TRUE(shown(layout, "StatusFrame"));
    EXPECT_FALSE(shown(layout, "SlotFrame01"));
    tap(layout, "DetailButton");
    settle();
    EXPECT_EQ(screen->getView(), EquipDetailScene::kViewProfile);
    EXPECT_TRUE(shown(layout, "StoryFrame"));
    EXPECT_EQ(text(layout, "StoryFrame.Text"), "スロットを増やしたミスリルソード。");
    EXPECT_FALSE(shown(layout, "SlotButton"));
    tap(layout, "DetailButton");
    settle();
    EXPECT_TRUE(shown(layout, "SlotButton"));
    EXPECT_FALSE(shown(layout, "ProfileFrame"));
}

// Covers the two sparse cases: an owned piece with neither slots nor a special skill, and a master
// id opened with or without an owned copy behind it.
TEST_F(EquipDetailSceneTest, APieceWithoutSlotsAndAMasterNotOwned) {
    EquipDetailScene* dagger = detail(4);
    ASSERT_NE(dagger, nullptr);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(shown(dagger->getLayout(), "SlotIcon0" + std::to_string(slot)));
    EXPECT_EQ(dagger->getSlotViewNodes(), std::vector<std::string>{"SlotButton.StatusText"});
    EXPECT_FALSE(shown(dagger->getLayout(), "SpStatusFrame")) << "no special skill";

    // The story's steel sword, which this player has none of.
    EquipDetailScene* result =
        pushOverBelow<EquipDetailScene>(SceneFactory::createScene("equip-detail-result", {{"equipment_id", engine::Value(3)}}));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isResultMode());
    // With no owned copy there is no u_id to report, so it is 0. The name still comes from the
    // master, while level and stats are those of an empty row.
    EXPECT_EQ(result->getUId(), 0);
    CSLoaderEx* layout = result->getLayout();
    EXPECT_FALSE(enabled(layout, "LockButton"));
    EXPECT_FALSE(enabled(layout, "SlotButton"));
    EXPECT_EQ(text(layout, "NameFrame.NameText"), "鋼の剣");
    EXPECT_FALSE(shown(layout, "StatusFrame.Status01")) << "the stats of an empty row";
    EXPECT_EQ(text(layout, "Frame.LevelFrame.LevelText"), "0");
    // The newest owned copy of a master piece.
    EquipDetailScene* owned =
        pushOverBelow<EquipDetailScene>(SceneFactory::createScene("equip-detail-result", {{"equipment_id", engine::Value(5803)}}));
    ASSERT_NE(owned, nullptr);
    // The player owns two pieces of master 5803, u_ids 3 and 8, and the screen has to settle on 8.
    EXPECT_EQ(owned->getUId(), 8);
    // The record runs from the start of the test, so this also says that opening the dagger sent
    // no request to clear a mark.
    EXPECT_TRUE(server->received(kNewConf).empty()) << "a result shows and changes nothing";
}

// A lock that succeeds comes first and one that fails second, on the same screen, so the failure
// starts from a locked piece.
TEST_F(EquipDetailSceneTest, LockingTogglesTheLookAfterTheReply) {
    EquipDetailScene* screen = detail(6);
    ASSERT_NE(screen, nullptr);
    // The error's way out leaves for the start; the screen is read as it was left.
    engine::Handle<EquipDetailScene> keep(screen);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "LockButton.LockText"));
    tap(layout, "LockButton");
    // Waits for the label and not for the request; once the label has turned, the request is on
    // record and sent() can read it.
    ASSERT_TRUE(stepUntil([&] { return shown(layout, "LockButton.LockedText"); }));
    EXPECT_EQ(sent(kLockConf)["u_id"].asInt(), 6);
    EXPECT_TRUE(shown(layout, "LockButton.Icon"));
    // A lock the server does not take leaves the look as the table has it.
    settle();
    // The piece is locked by now, so a look that flipped without the server's consent would show
    // LockText here.
    tapAndGiveUp(layout, "LockButton", kLockConf);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_TRUE(shown(layout, "LockButton.LockedText"));
    // The table is read as well as the label, to catch a flag that changed while the screen stayed
    // as it was.
    EXPECT_TRUE(UserEquipment::getOrCreate()->getValueFromPrimaryKey(6)->lock_flg());
}

// Holding the reply at a gate makes the order visible: the card is chosen, the loading animation
// stays up, the reply arrives, and only then does the detail screen return with the new card.
TEST_F(EquipDetailSceneTest, ACardSetInASlotWaitsBehindTheLoadingAnimation) {
    EquipDetailScene* screen = detail(2);
    ASSERT_NE(screen, nullptr);
    CardListScene* picker = pickerForSlot(screen, 2);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), CardListScene::kShowModeSlot);
    CardList* list = picker->getList();
    // Both cards this piece holds are marked, and may be chosen again.
    std::vector<int> marked;
    for (size_t i = 0; i < list->getShownRows().size(); ++i) {
        if (shown(cardRow(list, i), "SettingFrame")) marked.push_back(list->getShownRows()[i].getCardId());
    }
    // The piece holds two cards but three rows are marked, because card 5851 fills two rows and
    // the mark goes by card id.
    EXPECT_EQ(marked, (std::vector<int>{5851, 5851, 5853}));

    // The script has to be in place before the card is tapped, and its name "card" is the one
    // openGate() releases further down.
    ASSERT_TRUE(server->script(kCardConf, R"([{"holdUntil": "card"}])"));
    const size_t composite = list->getShownRows().size() - 1;
    // The last row is taken to be the composite card; stopping here if it is not keeps the later
    // checks from failing for the wrong reason.
    ASSERT_EQ(list->getShownRows()[composite].getCardId(), 5854);
    tapCardRow(list, composite);
    // While the reply is held the client stays busy; frames go on without waiting for it.
    frames.step(45);
    EXPECT_NE(SwitchScene::_sceneInstance, nullptr) << "the loading animation stays until the reply";
    EXPECT_NE(running<EquipDetailScene>(), screen);
    ASSERT_TRUE(server->openGate("card"));
    ASSERT_TRUE(stepUntil([&] { return !server->received(kCardConf).empty(); }));
    EXPECT_EQ(sent(kCardConf)["slot_index"].asInt(), 2);
    EXPECT_EQ(sent(kCardConf)["card_id"].asInt(), 5854);
    EXPECT_EQ(sent(kCardConf)["equipment_id"].asInt(), 2);
    // Both conditions are needed: the same detail instance must be running again, not a fresh one,
    // and the switching scene must be gone before the screen is read or tapped.
    ASSERT_TRUE(stepUntil([&] { return running<EquipDetailScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    EXPECT_EQ(slotCard(2, 2), 5854);
    EXPECT_EQ(text(screen->getLayout(), "SlotFrame02.CardNameText"), "万能のカード");
    EXPECT_TRUE(shown(screen->getLayout(), "SlotFrame02.KindIcon04"));
    EXPECT_FALSE(shown(screen->getLayout(), "SlotFrame02.KindIcon03"));
    // The exchange moves two cards: 5854 enters the slot, and 5853, which it pushed out, is
    // counted among the spare ones again.
    EXPECT_EQ(UserCard::getInstance()->getValueFromPrimaryKey(5853)->getNum(), 6) << "the card it replaced came back";

    picker = pickerForSlot(screen, 1);
    ASSERT_NE(picker, nullptr);
    tap(picker->getLayout(), "RemoveButton");
    ASSERT_TRUE(stepUntil([&] { return running<EquipDetailScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    // Requests are indexed from 0, so 1 is the second one. Taking a card out uses the same request
    // as setting one, with card_id 0 standing for none.
    EXPECT_EQ(sent(kCardConf, 1)["card_id"].asInt(), 0);
    EXPECT_EQ(sent(kCardConf, 1)["slot_index"].asInt(), 1);
    EXPECT_EQ(slotCard(2, 1), 0);
    EXPECT_EQ(text(screen->getLayout(), "SlotFrame01.CardNameText"), "");
    EXPECT_FALSE(shown(screen->getLayout(), "SlotFrame01.CardBack"));
}

}  // namespace
