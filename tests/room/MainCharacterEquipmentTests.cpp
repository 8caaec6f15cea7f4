/*
 * Drives the equipment screen of the main character through the shared fixture: it opens the
 * screen on a recorded account, then taps or holds rows of its table and reads labels, icons, sums
 * and posted requests back from the node tree. Table rows stand for slots by index: 0 weapon, 1
 * head, 2 body, 3 other. Rows are looked up again after a change, and the screen pointer is
 * replaced by the one the wear picker step returns. Replies that a test supplies itself have to be
 * queued before the tap that sends the requests.
 */
#include "MainCharacterTestSupport.h"
#include "room/MainCharacterEquipmentScene.h"
#include "room/MainCharacterEquipmentSceneLayer.h"
#include "room/MainCharacterEquipmentTable.h"
#include "ui/AvatarCharaView.h"
#include "ui/AvatarIcon.h"

namespace {

using roomtest::MainCharacterTest;

// Adds row and icon lookup for this screen to the shared fixture, which supplies the account,
// touches, frames and request log used below.
class MainCharacterEquipmentTest : public MainCharacterTest {
protected:
    MainCharacterEquipmentScene* equipmentScreen() {
        return open<MainCharacterEquipmentScene>(MainCharacterEquipmentScene::kScreenName);
    }
    CSLoaderEx* rowOf(MainCharacterEquipmentScene* screen, size_t kind) {
        return support::ScreenSteps(frames, touches).row(screen->getTable(), kind);
    }
    // Gives null for a null row, for a row without the icon holder and for a holder with no
    // AvatarIcon among its direct children. A null result therefore means an empty slot only once
    // the row itself is known to exist.
    static AvatarIcon* iconIn(CSLoaderEx* row) {
        engine::Node* holder = row ? row->searchChild("background.icon") : nullptr;
        if (!holder) return nullptr;
        for (engine::Node* child : holder->children()) {
            if (auto* icon = dynamic_cast<AvatarIcon*>(child)) return icon;
        }
        return nullptr;
    }
};

TEST_F(MainCharacterEquipmentTest, FourEmptySlotsShowTheirKindLabelsAndSumsOfZero) {
    play("main-character-bare");
    MainCharacterEquipmentScene* screen = equipmentScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getTable()->numberOfCellsInTableView(screen->getTable()), 4u);
    const char* labels[] = {"background.weapon", "background.head", "background.body", "background.other"};
    for (size_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        CSLoaderEx* row = rowOf(screen, kind);
        ASSERT_NE(row, nullptr);
        // One label per row: row 2 must show the body label and hide the weapon, head and other
        // ones.
        for (size_t other = 0; other < 4; ++other) EXPECT_EQ(shown(row, labels[other]), other == kind) << labels[other];
        EXPECT_FALSE(shown(row, "background.name"));
        EXPECT_FALSE(shown(row, "background.frame.comment"));
        EXPECT_EQ(iconIn(row), nullptr);
    }
    for (const char* sum : {"Image_1.magic.point", "Image_1.chant.point", "Image_1.inte.point"}) {
        EXPECT_EQ(text(screen->getLayout(), sum), "0") << sum;
    }
}

TEST_F(MainCharacterEquipmentTest, ASewnAvatarShowsItsOwnNameWithTheOthersBonusInBlue) {
    MainCharacterEquipmentScene* screen = equipmentScreen();
    ASSERT_NE(screen, nullptr);
    shootRoom("main-equipment");
    // The hat (6402) carries the sage's hood (6403): chant 1, intelligence 4, no skill.
    CSLoaderEx* head = rowOf(screen, 1);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(text(head, "background.name"), "羽根の帽子");
    EXPECT_EQ(text(head, "background.frame.comment"), "詠唱+1\u3000知力+4");
    EXPECT_EQ(colourOf(head, "background.frame.comment"), MainCharacterEquipmentTable::kSewnColor.rgb());
    ASSERT_NE(iconIn(head), nullptr);
    EXPECT_FALSE(shown(head, "background.head"));

    // The staff carries its own skill and magic 2: the two texts take turns, in black.
    CSLoaderEx* weapon = rowOf(screen, 0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(text(weapon, "background.name"), "雷鳴の杖");
    EXPECT_EQ(colourOf(weapon, "background.frame.comment"), (engine::Color3{0, 0, 0}));
    std::set<std::string> seen;
    // The comment text changes over time, so the loop samples it once a frame and stops as soon as
    // two different texts were seen. The limit of 200 frames makes a text that doesn't alternate
    // fail at the comparison below instead of looping forever.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        seen.insert(text(weapon, "background.frame.comment"));
        frames.step();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"体力と攻撃が上がる", "魔力+2"}));
    // The sums add up the worn bonuses: magic 2 comes from the staff, intelligence 4 from the hood
    // sewn to the hat.
    EXPECT_EQ(text(screen->getLayout(), "Image_1.magic.point"), "2");
    EXPECT_EQ(text(screen->getLayout(), "Image_1.inte.point"), "4");
}

TEST_F(MainCharacterEquipmentTest, ResetPostsFourRemovalsAlsoForEmptySlots) {
    MainCharacterEquipmentScene* screen = equipmentScreen();
    ASSERT_NE(screen, nullptr);
    // One reply for each of the four requests, in slot order. The first still has the hat (2) on
    // the head, because at that point just the weapon has been removed; from the second on both
    // are 0.
    answerWear("{\"weapon_u_id\":0,\"head_u_id\":2}", "{\"weapon_u_id\":0,\"head_u_id\":0}",
               "{\"weapon_u_id\":0,\"head_u_id\":0}", "{\"weapon_u_id\":0,\"head_u_id\":0}");
    tap(screen->getLayout(), "reset_button");
    CSLoaderEx* emptied = rowOf(screen, 0);
    EXPECT_TRUE(shown(emptied, "background.weapon")) << "the slots go at once";
    // The count is tested first, so waiting for idle starts only after the fourth request went
    // out.
    ASSERT_TRUE(stepUntil([&] { return sentCount(kEquipmentConf) == 4 && waitForIdle(); }));
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        // Requests are read by their position in the log, so this also fixes the order: kinds 0,
        // 1, 2, 3, each with id 0 for taking the avatar off.
        EXPECT_EQ(sent(kEquipmentConf, kind).at("kind").asInt(), kind);
        EXPECT_EQ(sent(kEquipmentConf, kind).at("id").asInt(), 0);
    }
    settle();
    CSLoaderEx* weapon = rowOf(screen, 0);
    EXPECT_TRUE(shown(weapon, "background.weapon"));
    EXPECT_EQ(iconIn(weapon), nullptr);
    EXPECT_EQ(text(screen->getLayout(), "Image_1.inte.point"), "0");
}

TEST_F(MainCharacterEquipmentTest, ATapOpensThePickerOfTheSlotAndAHoldOnlyAFilledRowsDetail) {
    MainCharacterEquipmentScene* screen = equipmentScreen();
    ASSERT_NE(screen, nullptr);
    // Row 2, the body slot, is empty on this account, so neither the detail nor the picker may
    // open.
    holdRow(screen->getTable(), 2);
    settle();
    EXPECT_EQ(makers.count(kDetail), 0) << "an empty row's hold does nothing";
    EXPECT_EQ(makers.count(kWear), 0);

    tapRow(screen->getTable(), 2);
    screen = wearCloakInPicker<MainCharacterEquipmentScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(rowOf(screen, 2), "background.name"), "風の外套") << "the row follows the worn cloak";
    // The hood's 4 plus 1 from the cloak.
    EXPECT_EQ(text(screen->getLayout(), "Image_1.inte.point"), "5");

    holdRow(screen->getTable(), 1);
    charatest::BelowScreen* picker = pickerShown();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(makers.count(kDetail), 1);
    // 2 is the unique id of the worn hat, the same one the reset replies use for the head.
    EXPECT_EQ(makers.calls.back().args.at("uid").asInt(), 2);
}

// The dressed main character is drawn at its own scale once the screen has entered, and again
// after the picker: the reload makes a new view and does not change its scale.
TEST_F(MainCharacterEquipmentTest, TheDressedCharacterKeepsItsOwnScaleOnEveryEntry) {
    // A view made outside any screen gives the reference scale. The handle keeps it for the whole
    // test, since it is compared both before and after the picker.
    engine::Handle<AvatarCharaView> plain(AvatarCharaView::createOwn());
    ASSERT_NE(plain.get(), nullptr);
    ASSERT_FLOAT_EQ(plain->scale(), 1.0f) << "a new view's own scale";
    MainCharacterEquipmentScene* screen = equipmentScreen();
    ASSERT_NE(screen, nullptr);
    AvatarCharaView* first = screen->getLayout()->getCharaView();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->scale(), plain->scale());
    EXPECT_EQ(first->parent(), screen->getLayout()->searchChild("character_stage"));

    tapRow(screen->getTable(), 2);
    screen = wearCloakInPicker<MainCharacterEquipmentScene>();
    ASSERT_NE(screen, nullptr);
    // The view is fetched again from the returned screen, as the one from the first entry may have
    // been replaced by the reload.
    AvatarCharaView* again = screen->getLayout()->getCharaView();
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->scale(), plain->scale());
    EXPECT_EQ(again->parent(), screen->getLayout()->searchChild("character_stage"));
}

}  // namespace
