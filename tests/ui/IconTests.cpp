/*
 * Checks the icon classes by their node trees: which pictures hang on an icon, in what order,
 * where, and with what number. Icons take their data from the tables double, which the fixture
 * fills with avatar parts and single tests extend with owned, worn, equipment and card rows before
 * they create an icon. The helpers turn children into lists of picture paths, so one comparison
 * covers both presence and drawing order. Icons with one path show that picture, while set and
 * face icons compose several layers into one. One broad test builds the icons with many marks and
 * reports artwork that is not there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/AvatarIcon.h"
#include "ui/CardIcon.h"
#include "ui/CharaIconSprite.h"
#include "ui/EquipIcon.h"
#include "ui/IconLevelSprite.h"
#include "ui/LabelBMFontEx.h"
#include "ui/MainCharacterIcon.h"
#include "ui/MaterialIcon.h"
#include "ui/UseItemIcon.h"
#include "UiFixture.h"
#include "UiTablesDouble.h"

namespace {

using Paths = std::vector<std::string>;

// The image a sprite shows, as the code names it (textures keep the full path they loaded).
std::string imageOf(const engine::Sprite* sprite) {
    // A missing sprite or texture counts as no picture, so callers may pass the result of a failed
    // cast.
    if (!sprite || !sprite->texture()) return "";
    const std::string& path = sprite->texture()->path();
    // The part up to and including "/assets/" depends on where the program runs, so it is cut off
    // before paths are compared.
    const auto assets = path.rfind("/assets/");
    return assets == std::string::npos ? path : path.substr(assets + 8);
}

// The images of a node's direct children, in drawing order ("" for a child that is not a
// textured sprite).
Paths childImages(const engine::Node* node) {
    Paths paths;
    // Children that are not sprites keep their place as an empty string, so an index in this list
    // is also the index of the child.
    for (const engine::Node* child : node->children()) paths.push_back(imageOf(dynamic_cast<const engine::Sprite*>(child)));
    return paths;
}

// Looks at direct children only; a picture that hangs deeper, such as a mark on a count label, is
// found by passing that label.
bool hasImage(const engine::Node* node, const std::string& path) {
    for (const std::string& each : childImages(node))
        if (each == path) return true;
    return false;
}

class IconTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tables = uitest::UiTablesDouble::install();
        // Part 1 and 3 of the set 5, and an avatar of no known slot.
        tables->avatars[101] = {5, 0, 0};
        // The values are set, slot and accessory variant. Slot 1 is the head, so this row leads to
        // "image/avatar/5/_thum_head.png".
        tables->avatars[102] = {5, 1, 0};
        tables->avatars[103] = {5, 2, 0};
        // For slot 3 the last value picks the picture: 1 gives "_acc_d", 2 gives "_acc_u" and 0
        // the plain "_acc".
        tables->avatars[104] = {5, 3, 1};
        tables->avatars[105] = {5, 3, 2};
        tables->avatars[106] = {5, 3, 0};
        // Slot 4 has no picture name, so the path comes out empty and the icon cannot be made.
        tables->avatars[107] = {5, 4, 0};
        // A body from another set, needed where a part is dyed or where the worn head and body
        // must come from different sets.
        tables->avatars[201] = {7, 2, 0};
    }
    void TearDown() override {
        AvatarIcon::setSellSelection({});
        uitest::UiTablesDouble::uninstall();
        UiFixture::TearDown();
    }
    uitest::UiTablesDouble* tables = nullptr;
};

TEST_F(IconTest, BadgeShowsCountsCapsAtNinetyNinePlusWarnsForNegativesAndIsReused) {
    struct Case {
        int number;
        const char* text;  // null: no badge
    };
    // 99 is the last number shown as it is and 100 the first that is capped. 0 makes no badge at
    // all, while -1 makes one with a warning.
    const Case cases[] = {{0, nullptr}, {7, "7"}, {99, "99"}, {100, "99+"}, {-1, "!"}};
    for (const Case& c : cases) {
        CharaIconSprite* icon = CharaIconSprite::create(1, false, c.number);
        ASSERT_NE(icon, nullptr);
        if (!c.text) {
            EXPECT_EQ(icon->badgeImage(), nullptr) << c.number;
            // Without a badge there is no image or label to look at, so the remaining checks would
            // use null pointers.
            continue;
        }
        ASSERT_NE(icon->badgeImage(), nullptr) << c.number;
        EXPECT_EQ(imageOf(icon->badgeImage()), BaseBadgeIcon::kBadgeImage);
        // The badge sits near the upper right corner of the 68-point icon, at (60.2, 58.2).
        EXPECT_EQ(icon->badgeImage()->position(), engine::Vec2(68 * 0.9f - 1, 68 * 0.9f - 3));
        ASSERT_NE(icon->badgeLabel(), nullptr) << "the badge font is an asset";
        EXPECT_EQ(icon->badgeLabel()->text(), c.text);
    }

    CharaIconSprite* icon = CharaIconSprite::create(1, false, 7);
    engine::Sprite* badge = icon->badgeImage();
    // Hiding keeps the sprite, so the pointer taken above stays valid and the next showBadge can
    // use the same one.
    icon->hideBadge();
    EXPECT_FALSE(badge->isVisible());
    icon->showBadge(5);
    EXPECT_EQ(icon->badgeImage(), badge) << "the badge is made once";
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(icon->badgeLabel()->text(), "5");
    // 0 neither changes the text nor removes the badge; hideBadge is the way to take it off the
    // screen.
    icon->showBadge(0);
    EXPECT_EQ(icon->badgeLabel()->text(), "5") << "0 changes nothing";
}

TEST_F(IconTest, OwnedCharacterShowsLockLimitAndNewAndThePartyMarkReplacesNew) {
    // The values are id 3, locked, limit 2 and new, and the marks are added in that order: lock,
    // limit, new.
    CharaIconSprite* icon = CharaIconSprite::create(UiDataProvider::OwnedCharacter{3, true, 2, true}, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconPath(), "image/chara/3/_thum.png");
    EXPECT_EQ(icon->contentSize(), engine::Size(68, 68));
    EXPECT_EQ(childImages(icon), (Paths{BaseIconSprite::kLockImage, CharaIconSprite::kLimitImage,
                                        BaseIconSprite::kNewImage}));
    engine::Node* lock = icon->children()[0];
    // With the anchor at the middle of its right side, the lock ends flush with the icon's right
    // edge at x 68, halfway up at 34.
    EXPECT_EQ(lock->anchor(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(lock->position(), engine::Vec2(68, 34));
    engine::Node* mark = icon->childByTag(BaseIconSprite::kNewTag);
    ASSERT_NE(mark, nullptr);
    // The new mark is centred on the upper edge, where 34 is half the width.
    EXPECT_EQ(mark->position(), engine::Vec2(34, 68));

    icon->showParty();
    // The mark is found by its tag and removed, not covered, so its tag is free again and the
    // party mark stands in its place at the end of the children.
    EXPECT_EQ(icon->childByTag(BaseIconSprite::kNewTag), nullptr);
    EXPECT_EQ(childImages(icon), (Paths{BaseIconSprite::kLockImage, CharaIconSprite::kLimitImage,
                                        CharaIconSprite::kPartyImage}));

    CharaIconSprite* plain = CharaIconSprite::create(UiDataProvider::OwnedCharacter{3, false, 0, false}, 0);
    EXPECT_TRUE(plain->children().empty()) << "no lock, no limit, not new";
}

TEST_F(IconTest, MissingArtStandsInAsAPlaceholderOfTheIconsSize) {
    CharaIconSprite* icon = CharaIconSprite::create(424242, false, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->texture()->isPlaceholder());
    EXPECT_EQ(icon->contentSize(), engine::Size(68, 68));
    EXPECT_EQ(MaterialIcon::create(424242)->contentSize(), engine::Size(50, 50));
}

TEST_F(IconTest, OnlyAnEmptyPathOrAFailedCompositionFailsAnIcon) {
    using Data = BaseIconSprite::InitData;
    // The data holds the paths, the size, the lock and the badge number. Creation fails here
    // because there is no path to load.
    EXPECT_EQ(BaseIconSprite::create(Data{{}, {68, 68}, false, 0}, false), nullptr) << "no path";
    // One empty path among several fails the whole icon, unlike a path whose file is missing.
    EXPECT_EQ(BaseIconSprite::create(Data{{"image/icon/frame.png", ""}, {68, 68}, false, 0}, false), nullptr);
    // Two paths need a canvas to be composed on, and one of 0 by 0 cannot be made.
    EXPECT_EQ(BaseIconSprite::create(Data{{"image/icon/frame.png", "image/icon/background.png"}, {0, 0}, false, 0},
                                      false),
              nullptr)
        << "a canvas of no size";
    BaseIconSprite* layered =
        BaseIconSprite::create(Data{{"image/none/a.png", "image/none/b.png"}, {40, 30}, true, 2}, true);
    ASSERT_NE(layered, nullptr) << "missing layers stand in as placeholders";
    EXPECT_EQ(layered->contentSize(), engine::Size(40, 30));
    EXPECT_TRUE(layered->getLockFlag());
    EXPECT_EQ(layered->getBadgeNumber(), 2);
    // For a composed icon the first layer, the one at the bottom, is what getIconPath gives.
    EXPECT_EQ(layered->getIconPath(), "image/none/a.png");
}

TEST_F(IconTest, AvatarPartPathsFollowTheirSlotAndAnUnknownSlotGivesNoIcon) {
    struct Case {
        int avatarId;
        const char* path;
    };
    const Case cases[] = {{101, "image/avatar/5/_thum_weapon.png"}, {102, "image/avatar/5/_thum_head.png"},
                          {103, "image/avatar/5/_thum_body.png"},   {104, "image/avatar/5/_thum_acc_d.png"},
                          {105, "image/avatar/5/_thum_acc_u.png"},  {106, "image/avatar/5/_thum_acc.png"},
                          {107, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarIcon::makeImagePath(c.avatarId), c.path) << c.avatarId;
        AvatarIcon* icon = AvatarIcon::create(c.avatarId, false, 0);
        // The expected path also says whether an icon is expected: it is empty for 107 alone,
        // which must give null.
        EXPECT_EQ(icon != nullptr, *c.path != '\0') << c.avatarId;
    }
}

TEST_F(IconTest, OwnedAvatarShowsItsLockWornAndDyedMarksAndItsSalePlace) {
    // Avatar 103 is the body of set 5 and its look comes from 201, the body of set 7. The two ids
    // differ, which is what brings up the changed mark.
    tables->ownedAvatars[31] = {103, true, 201};   // worn as the body, dyed from another part
    tables->ownedAvatars[32] = {103, false, 103};  // the same part, not worn
    // Index 2 is the body slot and the list holds owned ids, so 31 counts as worn and 32 does not.
    tables->worn = {0, 0, 31, 0};
    // Gives the place of an owned avatar in the sale, where 0 means not selected. Only 32 is
    // selected, at place 4.
    AvatarIcon::setSellSelection([](int uId) { return uId == 32 ? 4 : 0; });

    AvatarIcon* worn = AvatarIcon::createFromUserUniqueId(31, true);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getIconPath(), "image/avatar/5/_thum_body.png");
    // The row brings three marks: locked, worn, and dyed from another part. Their order here is
    // the order in which they are drawn.
    EXPECT_EQ(childImages(worn), (Paths{BaseIconSprite::kLockImage, AvatarIcon::kEquippedImage,
                                        AvatarIcon::kChangedImage}));
    EXPECT_EQ(worn->badgeImage(), nullptr) << "not selected for sale";
    // Index 1 is the worn mark, centred at the top at (34, 61.2); index 2 is the changed mark, at
    // the left at (5, 54.4).
    EXPECT_EQ(worn->children()[1]->position(), engine::Vec2(34, 68 * 0.9f));
    EXPECT_EQ(worn->children()[2]->position(), engine::Vec2(5, 68 * 0.8f));

    AvatarIcon* selected = AvatarIcon::createFromUserUniqueId(32, true);
    // This one is not locked, not worn and has its own look, so the sale badge is its single
    // child.
    EXPECT_TRUE(childImages(selected).size() == 1 && selected->badgeImage());
    EXPECT_EQ(selected->badgeLabel()->text(), "4");
    // The selection still answers 4 for 32, but the second argument is false and so it is not used
    // for this icon.
    EXPECT_EQ(AvatarIcon::createFromUserUniqueId(32, false)->badgeImage(), nullptr) << "the badge is for sales";
}

TEST_F(IconTest, SetAndMainCharacterIconsComposeTheirEightLayersInOrder) {
    // Set 9 has no rows in the tables: the layer paths follow from the set id alone.
    AvatarIcon* set = AvatarIcon::createWithSetId(9);
    ASSERT_NE(set, nullptr);
    // The layers are drawn from first to last, so the background must come first and the frame
    // last, where it covers the edges of the parts.
    EXPECT_EQ(set->getImagePaths(),
              (Paths{"image/icon/background.png", "image/avatar/9/_parts_thum_acc.png",
                     "image/avatar/9/_parts_thum_hair.png", "image/avatar/9/_parts_thum_acc_u.png",
                     "image/avatar/9/_parts_thum_acc_d.png", "image/avatar/9/_parts_thum_body.png",
                     "image/avatar/9/_parts_thum_head.png", "image/icon/frame.png"}));
    EXPECT_EQ(set->contentSize(), engine::Size(68, 68));
    // Without the flip the composed picture would stand on its head, as the canvas starts with its
    // lowest row.
    EXPECT_TRUE(set->isFlippedY()) << "a canvas keeps its rows bottom-up";

    // Worn: the head of set 5 (u_id 41), the body of set 7 (42), no accessory.
    tables->ownedAvatars[41] = {102, false, 102};
    tables->ownedAvatars[42] = {201, false, 201};
    // The list holds owned ids by slot. 41 leads to avatar 102 and set 5, which gives the hair and
    // the head; 42 leads to 201 and set 7, which gives the body. The empty accessory slot falls
    // back to set 0 for its three layers.
    MainCharacterIcon* face = MainCharacterIcon::create({0, 41, 42, 0}, MainCharacterIcon::kScale80IconSize);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getImagePaths(),
              (Paths{"image/icon/background.png", "image/avatar/0/_parts_thum_acc.png",
                     "image/avatar/5/_parts_thum_hair.png", "image/avatar/0/_parts_thum_acc_u.png",
                     "image/avatar/0/_parts_thum_acc_d.png", "image/avatar/7/_parts_thum_body.png",
                     "image/avatar/5/_parts_thum_head.png", "image/icon/frame.png"}));
    // The smaller face measures 68 * 0.9 = 61.2 points.
    EXPECT_EQ(face->contentSize(), engine::Size(61.2f, 61.2f));
    // Without the player's level the face shows none; with it, the level at its origin.
    for (const engine::Node* child : face->children()) EXPECT_EQ(dynamic_cast<const engine::Label*>(child), nullptr);
    MainCharacterIcon* levelled = MainCharacterIcon::create({0, 41, 42, 0}, MainCharacterIcon::kScale80IconSize, 12);
    ASSERT_NE(levelled, nullptr);
    // The level is the last child, so it is drawn over the other children of the face.
    auto* level = dynamic_cast<engine::Label*>(levelled->children().back());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "Lv:12");
    EXPECT_EQ(level->position(), engine::Vec2(0, 0));
}

TEST_F(IconTest, StatusStripsShowTheirCaptionAndNumber) {
    CharaIconSprite* icon = CharaIconSprite::create(1, false, 0);
    icon->showStatus(CharaIconSprite::kStatusLevel, 12, false);
    // A new strip is added at the end and earlier ones stay, so back() has to be read again after
    // each call of showStatus.
    engine::Node* strip = icon->children().back();
    // The strip is four fifths as wide as the icon, 68 * 0.8 = 54.4.
    EXPECT_EQ(strip->contentSize(), engine::Size(68 * 0.8f, 13.5f));
    EXPECT_EQ(strip->position(), engine::Vec2(34, 5));
    // Anchored at the middle of its top, the strip hangs from y 5 down to -8.5 and so sticks out
    // below the icon.
    EXPECT_EQ(strip->anchor(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(childImages(strip).front(), "image/icon/thumbnail_font01.png");
    auto* number = dynamic_cast<LabelBMFontEx*>(strip->children().back());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->string(), "12");
    // The number is anchored at its lower right corner on the strip's right end, x 54.4, so longer
    // numbers grow to the left and do not leave the strip.
    EXPECT_EQ(number->anchor(), engine::Vec2(1, 0));
    EXPECT_FLOAT_EQ(number->position().x, 68 * 0.8f);

    icon->showStatus(CharaIconSprite::kStatusElementLevel, 1, false);
    // The strip itself is still added, so the child count of the icon grows even when there is
    // nothing to show.
    EXPECT_TRUE(icon->children().back()->children().empty()) << "element level 1 shows an empty strip";
    icon->showStatus(CharaIconSprite::kStatusElementLevel, 2, false);
    engine::Node* element = icon->children().back();
    ASSERT_EQ(element->children().size(), 1u);
    engine::Node* caption = element->children()[0];
    EXPECT_EQ(childImages(element), (Paths{"image/icon/thumbnail_font016.png"}));
    // Unlike the level strip, where caption and number are both children of the strip, the element
    // strip has the caption as its one child.
    ASSERT_EQ(caption->children().size(), 1u) << "the number hangs on the caption";
    EXPECT_EQ(dynamic_cast<LabelBMFontEx*>(caption->children()[0])->string(), "2");

    icon->showStatus(CharaIconSprite::kStatusKind, 5, false);
    // A kind is shown as a picture alone, chosen by the number, without a label next to it.
    EXPECT_EQ(childImages(icon->children().back()), (Paths{"image/icon/thumbnail_font038.png"}));
    icon->showStatus(CharaIconSprite::kStatusSkillKind, 7, false);
    // 7 lies outside the range, so it picks no picture and leaves an empty strip.
    EXPECT_TRUE(icon->children().back()->children().empty()) << "skill kinds are 1 to 6";
}

TEST_F(IconTest, ABlinkingStripSwapsWithItsMarkEveryThreeSeconds) {
    CharaIconSprite* icon = CharaIconSprite::create(1, false, 0);
    // The swap is driven by frames, so the icon has to be in the scene before time is stepped.
    scene->addChild(icon);
    icon->showStatus(CharaIconSprite::kStatusCost, 8, true);
    ASSERT_GE(icon->children().size(), 2u);
    // A blinking status adds two children, first the strip and then the mark, so the strip is the
    // last but one.
    engine::Node* strip = icon->children()[icon->children().size() - 2];
    engine::Node* mark = icon->children().back();
    EXPECT_EQ(childImages(icon).back(), CharaIconSprite::kBlinkImage);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(mark->isVisible());
    // The readings fall at 2.9 s, 3.1 s and 6.1 s, just around the swaps at 3 s and 6 s, so that
    // rounding in the frame times does not matter.
    frames.stepSeconds(2.9f);
    EXPECT_TRUE(strip->isVisible());
    frames.stepSeconds(0.2f);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(mark->isVisible());
    frames.stepSeconds(3.0f);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(IconTest, FlashingGlowGoesUnderTheMarksAndPulses) {
    CharaIconSprite* icon = CharaIconSprite::create(UiDataProvider::OwnedCharacter{1, true, 1, false}, 0);
    scene->addChild(icon);
    icon->showFlashing(6);
    // The two children are the lock and the limit mark; a rarity of 6 adds nothing.
    EXPECT_EQ(icon->children().size(), 2u) << "rarities are 1 to 5";
    icon->showFlashing(4);
    // The glow is added last but stands first among the children, so the marks already on the icon
    // are drawn over it.
    EXPECT_EQ(childImages(icon),
              (Paths{"image/chara/flashing/thum_UR_w.png", BaseIconSprite::kLockImage, CharaIconSprite::kLimitImage}));
    engine::Node* glow = icon->children()[0];
    EXPECT_EQ(glow->opacity(), 0);
    frames.stepSeconds(0.5f);
    // The glow peaks at 153, which is 60 percent of 255, after half a second, and is back at 0
    // when 1.5 s have passed.
    EXPECT_EQ(glow->opacity(), 153);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(glow->opacity(), 0);
}

TEST_F(IconTest, EquipmentAndCardIconsTakeTheirPicturesFromTheirRows) {
    // The picture is named by the root id and not by the equipment id: 7 leads to root 3 and
    // "image/equipment/3/icon.png".
    tables->equipmentRoots[7] = 3;
    EquipIcon* equipment = EquipIcon::create(7, true, 0);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->getIconPath(), "image/equipment/3/icon.png");
    EXPECT_EQ(EquipIcon::create(8, false, 0), nullptr) << "no root id, no picture";
    equipment->showKind(6);
    equipment->showStatus(static_cast<EquipIcon::StatusType>(6), 1);
    // Kind 6 and status type 6 are just past their ranges and add no child, so the lock from the
    // creation is still alone.
    EXPECT_EQ(equipment->children().size(), 1u) << "kinds 1-5 and status types 0-5 only";
    equipment->showKind(2);
    equipment->showSlot();
    equipment->showEquip();
    equipment->showChara(3);
    // After the lock, the marks stand in the order of the calls: kind, slot, equipped, character.
    EXPECT_EQ(childImages(equipment), (Paths{BaseIconSprite::kLockImage, "image/icon/thumbnail_font034.png",
                                             "image/icon/thumbnail_font039.png", "image/icon/thumbnail_font015.png",
                                             "image/chara/3/_turn.png"}));
    EXPECT_EQ(equipment->children().back()->scaleX(), 0.5f);

    // The second number names the picture and is padded to two digits: 3 gives "card03" and 12
    // stays "card12".
    tables->cardRarities = {{1, 3}, {2, 12}};
    EXPECT_EQ(CardIcon::create(1)->getIconPath(), "image/card/card03/icon.png");
    CardIcon* card = CardIcon::create(2);
    EXPECT_EQ(card->getIconPath(), "image/card/card12/icon.png");
    ASSERT_EQ(card->children().size(), 1u);
    // A card has one child even without marks, a layer as large as the icon, so code that counts
    // or indexes the children must allow for it.
    EXPECT_EQ(card->children()[0]->contentSize(), engine::Size(68, 68)) << "the card screens' empty layer";
}

TEST_F(IconTest, CountsHangUnderMaterialAndItemIcons) {
    EXPECT_EQ(MaterialIcon::makeImagePath(12), "image/material/12/icon.png");
    EXPECT_EQ(UseItemIcon::makeImagePath(3), "image/item/3/icon.png");
    EXPECT_EQ(CharaIconSprite::makeImagePath(500001), "image/chara/500001/_thum.png");
    MaterialIcon* material = MaterialIcon::create(12);
    material->showNum(1500);
    auto* count = dynamic_cast<LabelBMFontEx*>(material->children().back());
    ASSERT_NE(count, nullptr);
    // Thousands are set off with a comma, so 1500 reads "1,500".
    EXPECT_EQ(count->string(), "1,500");
    // The count is centred below the 50-point icon: x 25 is half the width and y 0 the lower edge.
    EXPECT_EQ(count->position(), engine::Vec2(25, 0));
    // The mark is a child of the count label, not of the icon, so it moves along with the label.
    EXPECT_EQ(childImages(count).back(), MaterialIcon::kCountMark);
    UseItemIcon* item = UseItemIcon::create(3);
    item->showNum(2);
    EXPECT_TRUE(item->children().back()->children().size() <= 1u) << "no mark before an item's count";
    EXPECT_FALSE(hasImage(item->children().back(), MaterialIcon::kCountMark));
}

TEST_F(IconTest, LevelBadgeHangsUnderItsNode) {
    CharaIconSprite* icon = CharaIconSprite::create(1, false, 0);
    IconLevelSprite* level = IconLevelSprite::create(35);
    level->addParent(icon);
    EXPECT_EQ(level->parent(), icon);
    // 34 is half the width of the 68-point icon, and the badge sits 1.5 points below its lower
    // edge.
    EXPECT_EQ(level->position(), engine::Vec2(34, -1.5f));
    EXPECT_EQ(level->children()[0]->position(), engine::Vec2(12, 0));
    EXPECT_EQ(childImages(level).back(), "image/icon/thumbnail_font01.png");
}

// The images a subtree draws that stand in as placeholders (their art is missing).
void collectMissing(const engine::Node* node, Paths& missing) {
    // Walks the whole subtree, so marks that hang on labels or strips are found too. Nodes that
    // are not sprites, and sprites without a texture, are passed over, but their children are
    // still visited.
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->texture() &&
                                                                  sprite->texture()->isPlaceholder())
        missing.push_back(sprite->texture()->path());
    for (const engine::Node* child : node->children()) collectMissing(child, missing);
}

TEST_F(IconTest, EveryMarkCaptionAndThumbnailTheIconsNameIsShipped) {
    // Replaces the whole table instead of adding to it, so the rows of set 5 from the fixture do
    // not take part here; these rows belong to set 1.
    tables->avatars = {{1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 2, 0}}, {4, {1, 3, 1}}};
    // Number 11 is locked, worn as the body and has the look of avatar 2, so its icon needs the
    // lock, worn and changed pictures at once.
    tables->ownedAvatars = {{11, {3, true, 2}}};
    tables->worn = {0, 0, 11, 0};
    tables->equipmentRoots = {{1, 1}, {2, 2}, {3, 3}};
    tables->cardRarities = {{1, 3}, {2, 12}};
    std::vector<BaseIconSprite*> icons;
    for (int id : {1, 2, 3}) {
        // The status types are walked as plain numbers, which relies on their values being
        // consecutive from the first to the last.
        for (int type = CharaIconSprite::kStatusLevel; type <= CharaIconSprite::kStatusSkillKind; ++type) {
            // Skill kinds go up to 6 while rarities and the other kinds stop at 5. The extra round
            // also passes 6 to showFlashing, which adds no glow.
            const int values = type == CharaIconSprite::kStatusSkillKind ? 6 : 5;
            for (int value = 1; value <= values; ++value) {
                CharaIconSprite* icon = CharaIconSprite::create(UiDataProvider::OwnedCharacter{id, true, 1, true}, 3);
                icon->showStatus(static_cast<CharaIconSprite::StatusType>(type), value + 1, true);
                icon->showParty();
                icon->showFlashing(value);
                icon->showEvolution(true, true);
                // Hangs a level badge on the icon, so its pictures are part of the same tree and
                // are searched along with the rest.
                IconLevelSprite::create(value)->addParent(icon);
                icons.push_back(icon);
            }
        }
        EquipIcon* equipment = EquipIcon::create(id, true, 1);
        for (int type = EquipIcon::kStatusLevel; type <= EquipIcon::kStatusCritical; ++type)
            equipment->showStatus(static_cast<EquipIcon::StatusType>(type), 10);
        for (int kind = 1; kind <= 5; ++kind) equipment->showKind(kind);
        equipment->showEquip();
        equipment->showSlot();
        equipment->showChara(id);
        icons.push_back(equipment);
        // The card table has rows for 1 and 2 only, so the third round takes card 1 again instead
        // of asking for a card without a rarity.
        icons.push_back(CardIcon::create(id == 3 ? 1 : id));
    }
    for (int id : {1, 2, 12}) {
        MaterialIcon* material = MaterialIcon::create(id);
        material->showNum(5);
        icons.push_back(material);
    }
    for (int id : {1, 2, 3}) icons.push_back(UseItemIcon::create(id));
    for (int id : {1, 2, 3, 4}) icons.push_back(AvatarIcon::create(id, true, 0));
    icons.push_back(AvatarIcon::createFromUserUniqueId(11, false));
    icons.push_back(AvatarIcon::createWithSetId(1));
    icons.push_back(MainCharacterIcon::create(0, 0, 0, MainCharacterIcon::kDefaultIconSize));
    Paths missing;
    for (BaseIconSprite* icon : icons) {
        // Creation results were collected unchecked, so a null icon stops the test here before its
        // tree is walked.
        ASSERT_NE(icon, nullptr);
        // This finds placeholders among the sprites of the tree. It cannot see into a composed
        // icon, whose texture is a finished canvas, and so the layer files are looked up by name
        // below.
        collectMissing(icon, missing);
        // Composed icons drew their layers into their texture.
        for (const std::string& layer : icon->getImagePaths())
            if (!engine::FileSystem::shared().fileExists(layer)) missing.push_back(layer);
    }
    // The paths are gathered into the message, so one failing run names all the missing pictures
    // and not just the first.
    std::string list;
    for (const std::string& path : missing) list += path + " ";
    EXPECT_TRUE(missing.empty()) << list;
}

TEST_F(IconTest, TouchesCountOnlyInsideTheTouchAreaAndTheListenerIsReplacedNotAdded) {
    CharaIconSprite* icon = CharaIconSprite::create(1, false, 0);
    // The position is the icon's centre, so the icon covers x 66 to 134.
    icon->setPosition(100, 100);
    scene->addChild(icon);
    int taps = 0;
    icon->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node* sender) {
        ++taps;
        // The callback receives the icon that was touched, so one function can serve several
        // icons.
        EXPECT_EQ(sender, icon);
    });
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    // Counted after the callback was set, when the icon may already be listening. A second
    // listener would make a single tap count twice.
    const size_t listeners = dispatcher.listenerCount(engine::EventKind::Touch);
    icon->initTouchEvent(true);
    EXPECT_EQ(dispatcher.listenerCount(engine::EventKind::Touch), listeners);

    touches.tap(100, 100);
    EXPECT_EQ(taps, 1);
    // 140 is 40 points from the centre, more than half the width of 34.
    touches.tap(140, 100);
    EXPECT_EQ(taps, 1) << "outside the icon";
    // The area ends at x 90, so a tap at 100 still hits the icon but not the area. Both have to
    // contain the touch for it to count, as in a scrolling list that shows part of an icon.
    icon->setTouchArea(engine::Rect(0, 0, 90, 320));
    frames.stepSeconds(1.0f);
    touches.tap(100, 100);
    EXPECT_EQ(taps, 1) << "inside the icon, outside its area";
}

}  // namespace
