/*
 * Plays the entry banner, both cut-ins and the theme banner as real movies and checks their texts,
 * swapped images and callbacks. A test first registers the master rows its node will look up, then
 * creates the node, adds it to the scene, starts it and steps frames until an event shows. Those
 * waits have a frame limit, so an event that fails to come ends the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/EntryLWF.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/SkillInvokeLWF.h"
#include "battle/view/ThemaSkillLWF.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "ui/LabelEx.h"

namespace {

class BannerCutInTest : public battleviewtest::BattleViewFixture {
protected:
    // Answers null both for a missing tag and for a child of another class, so a null check on the
    // result covers both.
    static LabelEx* label(engine::Node* node, int tag) { return dynamic_cast<LabelEx*>(node->childByTag(tag)); }
    static int frameOf(BattleLWFBase* node, const char* movie) { return node->searchMovie(movie)->currentFrame(); }
};

TEST_F(BannerCutInTest, TheEntryBannerStopsItsBadgeAtTheLevelsFrame) {
    // The badge frame is level + 1, as frames count from 1: level 0 stops at 1 and level 4 at 5. A
    // negative level goes to frame 6.
    for (auto [level, frame] : {std::pair{0, 1}, std::pair{4, 5}, std::pair{-1, 6}}) {
        EntryLWF* entry = EntryLWF::create("はじまりの森", "森の入口", 3, level);
        ASSERT_NE(entry, nullptr);
        scene->addChild(entry);
        entry->start({});
        EXPECT_EQ(frameOf(entry, "level"), frame) << level;
        EXPECT_EQ(entry->getBattleNumberLabel()->text(), "BATTLE 3");
        EXPECT_EQ(entry->childByTag(EntryLWF::kTagWeather), nullptr) << "no stage effect, no row";
    }
}

TEST_F(BannerCutInTest, AFireStageNamesItsWeatherAndTheElementsThatRiseAndFall) {
    const StageEffectData fire(PHPDefine::kCharacterElementFire, BattleBase::kStageEffectAttack, BattleBase::kStageEffectAttack);
    EntryLWF* entry = EntryLWF::create("火山", "溶岩の道", 2, 1, fire);
    ASSERT_NE(entry, nullptr);
    scene->addChild(entry);
    // On a fire stage the fire element gains attack and the earth element loses it. The labels
    // exist from create() on but stay hidden until the movie calls for them.
    const std::pair<int, const char*> row[] = {{EntryLWF::kTagWeather, "火の粉"},
                                               {EntryLWF::kTagBuffElement, "火属性"},
                                               {EntryLWF::kTagBuffText, "の攻撃力上昇"},
                                               {EntryLWF::kTagDebuffElement, "地属性"},
                                               {EntryLWF::kTagDebuffText, "の攻撃力低下"}};
    for (const auto& [tag, text] : row) {
        ASSERT_NE(label(entry, tag), nullptr) << tag;
        EXPECT_EQ(label(entry, tag)->text(), text) << tag;
        EXPECT_FALSE(label(entry, tag)->isVisible());
    }
    EXPECT_EQ(label(entry, EntryLWF::kTagBuffElement)->textColor(), engine::Color4(229, 38, 20, 255));
    // The text starts where the element's name ends, measured from the label's real width, so
    // names of different lengths leave neither gap nor overlap.
    EXPECT_FLOAT_EQ(label(entry, EntryLWF::kTagBuffText)->positionX(),
                    label(entry, EntryLWF::kTagBuffElement)->positionX() + label(entry, EntryLWF::kTagBuffElement)->contentSize().width);
    EXPECT_NE(entry->childByTag(EntryLWF::kTagBuffArrow), nullptr);

    bool ended = false;
    entry->start([&] { ended = true; });
    // The subtitle serves as the marker: by the time it shows, the title and the stage effect row
    // must be visible too.
    ASSERT_TRUE(frames.stepUntil([&] { return entry->getSubtitleLabel()->isVisible(); }, 60));
    EXPECT_TRUE(entry->getTitleLabel()->isVisible());
    EXPECT_TRUE(label(entry, EntryLWF::kTagDebuffText)->isVisible());
    ASSERT_TRUE(frames.stepUntil([&] { return ended; }, 200));
    // The banner has hidden itself by the time the callback has been seen.
    EXPECT_FALSE(entry->isVisible());

    EXPECT_EQ(BattleBase::getElementName(6), "闇");
    // 7 lies beyond the element named just above and answers black.
    EXPECT_EQ(BattleBase::getElementColor(7), (BattleBase::Color{0, 0, 0}));
    EXPECT_EQ(BattleBase::getElementColor(3), (BattleBase::Color{255, 233, 0}));
    EXPECT_EQ(EntryLWF::getStageEffectName(PHPDefine::kCharacterElementLight), "");
    EXPECT_EQ(EntryLWF::getBuffString(BattleBase::kStageEffectSpeed), "の行動力上昇");
}

TEST_F(BannerCutInTest, TheSkillCutInShowsTheFigureOrTheIllustration) {
    // illust_flag selects the illustration for character 7. Character 2 gets no row in this test
    // and appears as the figure.
    CharacterMaster::getOrCreate()->setValueData(engine::ValueMap{{"character_id", 7}, {"illust_flag", 1}, {"element", 2}});
    SkillInvokeLWF* cutIn = SkillInvokeLWF::create();
    ASSERT_NE(cutIn, nullptr);
    scene->addChild(cutIn);
    EXPECT_FALSE(cutIn->isVisible());

    int first = 0, second = 0;
    // The third argument is the equipment. The side decides the ending of the label, "friend" for
    // the player and "enemy" for the other.
    cutIn->start(0, 2, 0, "炎の剣", "敵単体に#n大ダメージ", BattleBase::kSideTypePlayer, BattleBase::kAttackType3,
                 [&] { ++first; });
    EXPECT_TRUE(cutIn->isVisible());
    EXPECT_EQ(cutIn->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "skill_friend");
    EXPECT_EQ(cutIn->getLWFNode()->imageMap().at("chara.png"), "image/chara/2/chara.png");
    EXPECT_EQ(cutIn->getLWFNode()->imageMap().at("chara_hime_graphic_weapon(ID).png"), "") << "equipment 0 shows no weapon";
    EXPECT_EQ(cutIn->getTextLabel()->text(), "敵単体に\n大ダメージ");
    // A second cut-in replaces the first at once; the first callback never comes.
    cutIn->start(0, 7, 5, "水の盾", "", BattleBase::kSideTypeEnemy, BattleBase::kAttackType1, [&] { ++second; });
    EXPECT_EQ(cutIn->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "illust_enemy");
    EXPECT_EQ(cutIn->getLWFNode()->imageMap().at("graphic_illust.png"), "image/chara/7/_illust.png");
    // Frame 2 matches the element 2 of the row registered above.
    EXPECT_EQ(frameOf(cutIn, "bg"), 2) << "the element's background";
    ASSERT_TRUE(frames.stepUntil([&] { return second > 0; }, 200));
    // The replaced cut-in stays silent even after the second has run to its end, so a caller that
    // starts another too soon must not wait for the first callback.
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(cutIn->isVisible());

    // The figure performs the skill's motion and closes with the side's end label.
    cutIn->start(0, 2, 0, "炎の剣", "", BattleBase::kSideTypePlayer, BattleBase::kAttackType3, [&] { ++first; });
    ASSERT_TRUE(frames.stepUntil([&] { return cutIn->getNameLabel()->isVisible(); }, 60));
    ASSERT_TRUE(frames.stepUntil([&] { return first > 0; }, 300));
    EXPECT_FALSE(cutIn->getNameLabel()->isVisible());
}

TEST_F(BannerCutInTest, TheEsotericCutInDressesTheCommanderAndStartsItsBackground) {
    // The avatar id differs from its set id on purpose: the paths below must contain the set, 3,
    // and not 11.
    AvatarMaster::getOrCreate()->setValueData(engine::ValueMap{{"avatar_id", 11}, {"set_id", 3}});
    EsotericCutInBgLWF* background = EsotericCutInBgLWF::create();
    EsotericCutInLWF* cutIn = EsotericCutInLWF::create();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(cutIn, nullptr);
    scene->addChild(background);
    scene->addChild(cutIn);
    // The first three avatar ids are 11, the last one is 0 and stands for no accessory, which
    // blanks all three accessory images.
    cutIn->start(0, BattleBase::kSideTypePlayer, background, "流星撃", "りゅうせいげき", 11, 11, 11, 0);
    const auto& images = cutIn->getLWFNode()->imageMap();
    EXPECT_EQ(images.at("chara_hime_graphic_weapon(ID).png"), "image/avatar/3/weapon.png");
    EXPECT_EQ(images.at("chara_hime_head.png"), "image/avatar/3/chara_head.png");
    for (const char* accessory : {"chara_hime_acc.png", "chara_hime_acc_u.png", "chara_hime_acc_d.png"}) {
        EXPECT_EQ(images.at(accessory), "") << accessory << " dropped for id 0";
    }
    // start() is only handed the background; an event in the cut-in's movie makes it visible some
    // frames later.
    ASSERT_TRUE(frames.stepUntil([&] { return background->isVisible(); }, 30)) << "bg_in starts the background";
    ASSERT_TRUE(frames.stepUntil([&] { return cutIn->getNameLabel()->isVisible(); }, 30));
    EXPECT_EQ(cutIn->getKanaLabel()->text(), "りゅうせいげき");
    // No callback is passed to this cut-in, so its becoming invisible is the sign that it has
    // finished.
    ASSERT_TRUE(frames.stepUntil([&] { return !cutIn->isVisible(); }, 300)) << "the closing label hides it";
    EXPECT_FALSE(cutIn->getNameLabel()->isVisible());

    // The background has its own closing, asked for by runEnd(), and stays visible until that has
    // played.
    background->runEnd();
    ASSERT_TRUE(frames.stepUntil([&] { return !background->isVisible(); }, 100)) << "hidden once end has played";
}

TEST_F(BannerCutInTest, TheThemeBannerNamesThePositiveIdsAndPassesTheirEffects) {
    ThemaSkillMaster::getOrCreate()->setValueData(engine::ValueMap{{"skill_id", 12}, {"name", "剣の誓い"}});
    ThemaSkillMaster::getOrCreate()->setValueData(engine::ValueMap{{"skill_id", 15}, {"name", "森の加護"}});
    std::vector<int> effects;
    ThemaSkillLWF* banner = ThemaSkillLWF::create({0, 12, 15}, [&](int id) { effects.push_back(id); });
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    EXPECT_EQ(banner->getShownCount(), 2);
    // Tags count the names shown, from 100, not the places in the id list: 12 stands at index 1
    // but gets tag 100.
    EXPECT_EQ(label(banner, 100)->text(), "剣の誓い");
    EXPECT_EQ(label(banner, 101)->text(), "森の加護");
    EXPECT_EQ(banner->childByTag(102), nullptr);
    int ended = 0;
    banner->start([&] { ++ended; });
    // The label carries the number of names shown, here two out of three ids.
    EXPECT_EQ(banner->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "skill2");
    ASSERT_TRUE(frames.stepUntil([&] { return ended > 0; }, 300));
    // Each shown id is passed on once, in list order, and the skipped 0 does not appear.
    EXPECT_EQ(effects, (std::vector<int>{12, 15}));
    EXPECT_EQ(ended, 1);

    // The first list has no positive id and the second has four names, more than the skill1 to
    // skill3 labels can show. Both call back inside start(), before any frame runs, so a caller
    // must be ready for that.
    for (const std::vector<int>& ids : {std::vector<int>{0, -3}, std::vector<int>{1, 2, 3, 4}}) {
        ThemaSkillLWF* none = ThemaSkillLWF::create(ids, {});
        scene->addChild(none);
        bool at = false;
        none->start([&] { at = true; });
        EXPECT_TRUE(at) << "nothing to show calls back at once";
        EXPECT_FALSE(none->isVisible());
    }
}

TEST_F(BannerCutInTest, ATapEndsTheThemeBannerOnce) {
    ThemaSkillMaster::getOrCreate()->setValueData(engine::ValueMap{{"skill_id", 12}, {"name", "剣の誓い"}});
    std::vector<int> effects;
    ThemaSkillLWF* banner = ThemaSkillLWF::create({12, 99}, [&](int id) { effects.push_back(id); });
    banner->setPosition(284, 160);
    scene->addChild(banner);
    // A tap before start() must neither end the banner nor use up its ending: the tap after it
    // still brings exactly one callback.
    touches.tap(100, 100);
    frames.step();
    int ended = 0;
    banner->start([&] { ++ended; });
    // Three frames are enough to get the movie going and still too few to reach the first effect,
    // which the empty list at the end relies on.
    frames.step(3);
    touches.tap(100, 100);
    frames.step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(banner->isVisible());
    // About 6.7 s, to give the movie's own end event time to arrive if it were still playing.
    frames.step(200);
    EXPECT_EQ(ended, 1) << "a later end event cannot call it again";
    EXPECT_TRUE(effects.empty()) << "the effects not reached are not raised";
}

}  // namespace
