/*
 * Draws the icons and character views into picture files and checks selected pixels, so that
 * faults in layering or orientation show up which node checks would miss. The fixture fills the
 * tables double with a small world and puts a plain dark layer behind everything; its colour later
 * serves as the sign for "nothing drawn here". A test places its nodes, steps the frames until
 * animations reach a visible state, shoots the scene and only then reads pixels. One test takes
 * another way and saves a composed icon straight to a PNG, which it loads again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/RenderShots.h"
#include "ui/AvatarCharaView.h"
#include "ui/AvatarIcon.h"
#include "ui/CardIcon.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"
#include "ui/EquipIcon.h"
#include "ui/IconLevelSprite.h"
#include "ui/LabelEx.h"
#include "ui/MainCharacterIcon.h"
#include "ui/MaterialIcon.h"
#include "ui/UseItemIcon.h"
#include "UiFixture.h"
#include "UiTablesDouble.h"

using engine::Vec2;

namespace {

// The fixture world's rows, as the data layer answers them.
void fillFixtureWorld(uitest::UiTablesDouble& tables) {
    // An avatar row holds the picture set, the slot (0 weapon, 1 head, 2 body, 3 accessory) and
    // the accessory's variant. All four parts here belong to set 1.
    tables.avatars = {{1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 2, 0}}, {4, {1, 3, 1}}};
    // An owned row holds the avatar id, the lock and the avatar id its look comes from. Number 14
    // is avatar 4 with the look of 2, so it carries the dyed mark, and 12 is locked.
    tables.ownedAvatars = {{11, {1, false, 1}}, {12, {2, true, 2}}, {13, {3, false, 3}}, {14, {4, false, 2}}};
    // The position in this list is the slot, so the order must be weapon, head, body, accessory.
    tables.worn = {11, 12, 13, 14};
    tables.cardRarities = {{1, 3}, {2, 12}};
    tables.equipmentRoots = {{1, 1}, {2, 2}, {3, 3}};
    tables.characters = {{1, {1, 1}}, {2, {1, 2}}, {3, {0, 3}}};
}

class IconRenderTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tables = uitest::UiTablesDouble::install();
        fillFixtureWorld(*tables);
        scene->addChild(engine::ColorLayer::create({40, 44, 58, 255}));
    }
    void TearDown() override {
        // The selection is static and would otherwise put sale badges on icons made by later
        // tests.
        AvatarIcon::setSellSelection({});
        uitest::UiTablesDouble::uninstall();
        UiFixture::TearDown();
    }
    void caption(const std::string& text, float x, float y) {
        if (LabelEx* label = LabelEx::create(text, 8)) {
            label->setAnchor({0, 0.5f});
            label->setPosition(x, y);
            scene->addChild(label);
        }
    }
    // Checks, positions and adds an icon, and returns it with its own type so that calls such as
    // showStatus can follow directly. A null icon is reported and passed back without touching the
    // scene.
    template <class T>
    T* place(T* icon, float x, float y) {
        EXPECT_NE(icon, nullptr);
        if (!icon) return nullptr;
        icon->setPosition(x, y);
        scene->addChild(icon);
        return icon;
    }
    std::string shoot(const std::string& folder, const std::string& name) { return shots.shoot(frames, folder, name); }
    engine::Color4 pixelAt(const Vec2& point) const { return shots.pixelAt(point); }

    support::RenderShots shots;
    uitest::UiTablesDouble* tables = nullptr;
};

TEST_F(IconRenderTest, EveryIconKind) {
    caption("アイコン: キャラクター / 装備・カード・素材・アイテム / アバター・主人公", 8, 306);
    // Columns are 70 points apart for icons 68 wide, which leaves a gap of 2. Column 0 is centred
    // at 38 and column 7 at 528.
    auto x = [](int column) { return 38.0f + 70.0f * column; };
    place(CharaIconSprite::create(1, false, 0), x(0), 264)->showStatus(CharaIconSprite::kStatusLevel, 12, false);
    place(CharaIconSprite::create(2, false, 3), x(1), 264)->showStatus(CharaIconSprite::kStatusHp, 1500, false);
    // The owned character's values are id 3, locked, limit 1 and new, so this icon shows all three
    // marks at once.
    CharaIconSprite* owned = place(CharaIconSprite::create(UiDataProvider::OwnedCharacter{3, true, 1, true}, 0), x(2), 264);
    owned->showFlashing(3);
    owned->showStatus(CharaIconSprite::kStatusAttack, 900, false);
    CharaIconSprite* party = place(CharaIconSprite::create(UiDataProvider::OwnedCharacter{1, false, 0, true}, 0), x(3), 264);
    party->showParty();
    party->showStatus(CharaIconSprite::kStatusElementLevel, 2, false);
    place(CharaIconSprite::create(2, false, 0), x(4), 264)->showStatus(CharaIconSprite::kStatusKind, 3, false);
    place(CharaIconSprite::create(3, false, 0), x(5), 264)->showStatus(CharaIconSprite::kStatusSkillKind, 3, false);
    place(CharaIconSprite::create(1, false, 0), x(6), 264)->showEvolution(true, false);
    // A negative number gives the warning badge "!" instead of a count.
    place(CharaIconSprite::create(1, false, -1), x(7), 264)->showStatus(CharaIconSprite::kStatusCost, 3, true);

    EquipIcon* sword = place(EquipIcon::create(1, false, 0), x(0), 176);
    sword->showStatus(EquipIcon::kStatusLevel, 20);
    sword->showEquip();
    EquipIcon* staff = place(EquipIcon::create(2, false, 0), x(1), 176);
    staff->showKind(2);
    staff->showSlot();
    staff->showChara(3);
    place(EquipIcon::create(3, true, 0), x(2), 176)->showStatus(EquipIcon::kStatusCritical, 15);
    place(CardIcon::create(1), x(3), 176);
    place(CardIcon::create(2), x(4), 176);
    place(MaterialIcon::create(2), 376, 182)->showNum(12);
    place(MaterialIcon::create(1), 430, 182)->showNum(3);
    place(UseItemIcon::create(1), 484, 182)->showNum(5);
    place(UseItemIcon::create(2), 538, 182);

    place(AvatarIcon::create(1, false, 0), x(0), 86);
    place(AvatarIcon::create(4, false, 0), x(1), 86);
    place(AvatarIcon::createFromUserUniqueId(12, false), x(2), 86);
    // Has to be set before the next icon is made, because the sale badge is decided while the icon
    // is created. Number 14 gets place 2.
    AvatarIcon::setSellSelection([](int uId) { return uId == 14 ? 2 : 0; });
    place(AvatarIcon::createFromUserUniqueId(14, true), x(3), 86);
    AvatarIcon* set = place(AvatarIcon::createWithSetId(1), x(4), 86);
    place(MainCharacterIcon::create(tables->worn, MainCharacterIcon::kDefaultIconSize), x(5), 86);
    place(MainCharacterIcon::create(0, 0, 0, MainCharacterIcon::kScale80IconSize), x(6), 86);
    // 100 is over the limit of the badge, so it reads "99+".
    CharaIconSprite* leveled = place(CharaIconSprite::create(3, false, 100), x(7), 86);
    IconLevelSprite::create(35)->addParent(leveled);

    frames.stepSeconds(0.5f);  // the rarity glow at its brightest
    const std::string path = shoot("icons", "every_icon_kind");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The set icon is composed: its frame's gold edge on top, the set's green coat inside.
    ASSERT_NE(set, nullptr);
    
    // The icon is centred at x 318 and 68 wide, so it starts at 284; x 285 lies just inside its
    // left edge.
    EXPECT_EQ(pixelAt({x(4) - 33, 86}), engine::Color4(120, 90, 50, 255)) << "the frame, the top layer";
    // The icon reaches from y 52 to 120, so y 60 is 8 points above its lower edge.
    EXPECT_EQ(pixelAt({x(4), 60}), engine::Color4(70, 140, 90, 255)) << "the set's coat under its head";
}

TEST_F(IconRenderTest, ASetIconIsSavedAsAPngWithAlpha) {
    std::string written;
    // The call reports success at once while the file is finished later, so the captured string
    // has to live until the next frame has run.
    ASSERT_TRUE(AvatarIcon::saveWithSetId(1, "set1.png", [&](engine::Canvas* canvas, const std::string& path) {
        EXPECT_NE(canvas, nullptr);
        written = path;
    }));
    EXPECT_TRUE(written.empty()) << "the callback comes at the next frame";
    frames.step();
    ASSERT_EQ(written, paths.writable() + "set1.png");
    engine::Handle<engine::Texture> saved(engine::Texture::createFromPngFile(written));
    ASSERT_TRUE(saved);
    // The file has two pixels for each point: 68 * 2 = 136.
    EXPECT_EQ(saved->width(), 136);
    EXPECT_EQ(saved->pixelAt(3, 68), engine::Color4(120, 90, 50, 255)) << "the frame's edge, the right way up";
    // Rows count from the top here, so row 120 is 60 points below the upper edge, the same spot as
    // y 60 in the picture of all icons.
    EXPECT_EQ(saved->pixelAt(68, 120), engine::Color4(70, 140, 90, 255)) << "the coat at the bottom";
}

TEST_F(IconRenderTest, CharacterAvatarAndEmotionViews) {
    caption("キャラクター表示", 8, 304);
    CharaView* alto = place(CharaView::create(1, 1, false), 80, 180);
    CharaView* knight = place(CharaView::create(2, 3, false), 200, 180);
    knight->setDirection(CharaUtil::kDirectionLeft);
    CharaView* witch = place(CharaView::create(3, 2, false), 320, 180);
    // The number becomes part of the movie label, "attack_wait7", which is checked after the shot.
    witch->gotoAndPlayMovieAttackWait(7);
    AvatarCharaView* heroine = place(AvatarCharaView::createOwn(), 440, 180);
    AvatarCharaView* plain = place(AvatarCharaView::create(0, 0, 0, 0), 520, 180);
    plain->setDirection(CharaUtil::kDirectionLeft);

    Emotion* surprise = place(Emotion::create(), 104, 226);
    surprise->start(1, CharaUtil::kDirectionRight, 0);
    Emotion* heart = place(Emotion::create(), 468, 226);
    heart->start(3, CharaUtil::kDirectionLeft, 0);

    caption("攻撃・奥義", 8, 90);
    CharaView* attacker = place(CharaView::create(1, 1, false), 120, 50);
    attacker->gotoAndPlayMovieAttack(2, 1, {}, {}, {}, {}, {});
    CharaView* caster = place(CharaView::create(3, 2, false), 300, 50);
    caster->esotericStart(1, {}, {});
    // Lets the attack and the other started movies run for a few frames, so that the shot does not
    // show them at their first frame.
    frames.step(8);

    const std::string path = shoot("chara_views", "character_avatar_emotion");
    EXPECT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(alto && heroine);
    // The figures are drawn: the roster character's blue coat, the heroine's green one.
    EXPECT_EQ(witch->getCurrentLabel(witch->getCurrentInstance()), "attack_wait7");
    // This only proves that something covers the background layer, whose colour is {40, 44, 58};
    // it does not fix the colour of the coat.
    EXPECT_NE(pixelAt({80, 175}), engine::Color4(40, 44, 58, 255));
    EXPECT_NE(pixelAt({440, 175}), engine::Color4(40, 44, 58, 255));
}

}  // namespace
