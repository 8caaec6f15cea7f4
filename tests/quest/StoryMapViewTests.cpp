/*
 * Builds the story map's layers, icons, roads, clouds and quest list directly from master and user
 * tables, and reads back node visibility, positions and the labels and frames of their movies. A
 * test loads its rows and sets the shared story manager's area, continent or recollection mode
 * first, then creates the view, since most checks follow creation directly. Where a view can be
 * refreshed, the tables are changed again and the same object is replayed or refilled. Views made
 * without a parent are kept alive through the fixture's handles, and those with timed motion are
 * put in the scene and stepped frame by frame.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/user/UserInvasion.h"
#include "data/ini/UserVipRankIni.h"
#include "data/master/GameUtils.h"
#include "engine/RandomSource.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "quest/AreaSelectSceneLayer.h"
#include "quest/BackgroundAreaMap.h"
#include "quest/FlashAreaIcon.h"
#include "quest/FlashAreaSelection.h"
#include "quest/FlashQuestSelect.h"
#include "quest/FlashRankIcon.h"
#include "quest/FlashStageIcon.h"
#include "quest/StageRoad.h"
#include "quest/StageSelectSceneLayer.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/TableQuestSelect.h"
#include "ui/IconLevelSprite.h"
#include "ui/LabelEx.h"
#include "engine/Sprite.h"

namespace {

using namespace questtest;

// The story map's views and icons over the fixture world, with the tables each case changes.
class StoryMapViewTest : public QuestTest {
protected:
    // These two tables are loaded by this fixture's tests on top of the base fixture's world, so
    // they are dropped here before the base tears down its own.
    void TearDown() override {
        AreaCampaignMaster::destroyInstance();
        UserInvasion::destroyInstance();
        QuestTest::TearDown();
    }
    // Loads the user's quest rows from pairs of id and state. State 3 is a cleared quest and gets
    // a clear count of 1; other states get 0. A quest left out has no row at all, which the views
    // treat as not released.
    static void quests(const std::vector<std::pair<int, int>>& idAndState) {
        std::vector<ValueMap> list;
        for (const auto& [id, state] : idAndState) {
            list.push_back(row({{"quest_id", Value(id)}, {"state", Value(state)}, {"rank", Value(2)},
                                {"clear_cnt", Value(state == 3 ? 1 : 0)}}));
        }
        popuptest::load<UserQuest>(rows(list));
    }
    // A campaign running now on the area.
    static void campaign(int areaId, int campaignId, const std::string& endDate = "") {
        // The single row has key 1, so the banner test can read its end time back by that key.
        popuptest::load<AreaCampaignMaster>(ValueMap{{"1", Value(row({{"area_campaign_id", Value(1)},
                                                                       {"area_id", Value(areaId)},
                                                                       {"campaign_id", Value(campaignId)},
                                                                       {"start_date", Value("")},
                                                                       {"end_date", Value(endDate)}}))}});
    }
    // A path that finds no node counts as not shown.
    static bool shown(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout->searchChild(path);
        return node && node->isVisible();
    }
    static std::string label(const LWFNodeEx* node, const std::string& path) {
        lwf::Movie* m = node->player()->findMovie(path);
        return m ? m->currentLabel() : "<none>";
    }
    // A missing movie gives -1, which no test expects as a frame.
    static int frame(const LWFNodeEx* node, const std::string& movie) {
        lwf::Movie* m = node->player()->findMovie(movie);
        return m ? m->currentFrame() : -1;
    }
    // Stores a handle so that a node without a parent lives until the fixture object goes, after
    // TearDown. It returns the same pointer, so a create call can be wrapped in place and checked
    // for null afterwards.
    template <class T>
    T* held(T* node) {
        keep.push_back(engine::Handle<engine::Node>(node));
        return node;
    }
    std::vector<engine::Handle<engine::Node>> keep;
};

TEST_F(StoryMapViewTest, VipMarksFollowTheRank) {
    const struct {
        int rank;
        // Names the marks to hide. From rank 2 up, rank r keeps only mark r - 1: rank 3 leaves
        // vip_exp2 out of the list and rank 5 leaves vip_exp4 out. Rank 1 hides all four, while
        // rank 0 gives an empty list.
        std::vector<std::string> hidden;
    } cases[] = {
        {0, {}},
        {1, {"vip_exp1", "vip_exp2", "vip_exp3", "vip_exp4"}},
        {3, {"vip_exp1", "vip_exp3", "vip_exp4"}},
        {5, {"vip_exp1", "vip_exp2", "vip_exp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        std::vector<std::string> names;
        // Rank k from 100 k spent this month.
        UserVipRankIni::destroyInstance();
        // A new instance starts each case, and its ranks are then set by hand.
        UserVipRankIni::createInstance();
        ValueMap ranks;
        for (int k = 1; k <= 5; ++k) ranks[std::to_string(k)] = Value(row({{"total", Value(100 * k)}}));
        UserVipRankIni::_instance->setValue(ranks);
        // Rank 3, for example, comes from 300 spent, which reaches the totals 100, 200 and 300 but
        // not 400.
        popuptest::load<UserData>(ValueMap{{"1", Value(row({{"now_month_purchase", Value(100 * c.rank)}}))}});
        AreaSelectSceneLayer::setVipRankView(names);
        EXPECT_EQ(names, c.hidden);
    }
    // The hand-made ranks must not stay behind for later tests, and the fixture's TearDown does
    // not drop this table.
    UserVipRankIni::destroyInstance();
}

TEST_F(StoryMapViewTest, TheModeButtonsFollowTheContinentsForm) {
    // Continent 1 has a hard form (3); 2 has none; 3 is the hard form.
    const struct {
        int continent;
        bool cleared;
        bool hard;
        bool normal;
    } cases[] = {
        {1, false, false, false},
        {1, true, true, false},
        {2, true, false, false},
        {3, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.continent);
        // Clearing all six quests is what brings out the hard button on continent 1. With 1002
        // still open neither button shows, and continent 2 shows none even when everything is
        // cleared.
        if (c.cleared) {
            quests({{1001, 3}, {1002, 3}, {1003, 3}, {1004, 3}, {1005, 3}, {1006, 3}});
        } else {
            quests({{1001, 3}, {1002, 1}});
        }
        story().setContinentId(c.continent);
        AreaSelectSceneLayer* layer = held(AreaSelectSceneLayer::create());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(shown(layer, "hard_button"), c.hard);
        EXPECT_EQ(shown(layer, "normal_button"), c.normal);
        auto* name = layer->searchChild<engine::ui::Text>("continent_name.text");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->string(), ContinentMaster::getOrCreate()->getValueFromPrimaryKey(c.continent)->name());
    }
}

TEST_F(StoryMapViewTest, RecollectionHidesTheSideButtonsAndLeavesThemWhereTheyStand) {
    story().setContinentId(1);
    // The mode is set before the layer is created, and a second layer is created after it is
    // switched off, because the buttons are placed during creation.
    story()._recollectionMode = true;
    AreaSelectSceneLayer* layer = held(AreaSelectSceneLayer::create());
    ASSERT_NE(layer, nullptr);
    for (const char* path : {"left_bg.clear_button", "left_bg.event_button", "left_bg.new_button",
                             "left_bg.chara_button", "normal_button", "hard_button", "vip_exp1", "vip_exp4"}) {
        EXPECT_FALSE(shown(layer, path)) << path;
    }
    EXPECT_TRUE(shown(layer, "left_bg.chara_card"));
    // The bare layout, loaded without the layer's code, gives the positions as they were laid out,
    // to compare both layers against.
    CSLoaderEx* plain = held(CSLoaderEx::createNode(AreaSelectSceneLayer::kLayoutFile));
    EXPECT_EQ(layer->searchChild("left_bg.new_button")->position(), plain->searchChild("left_bg.new_button")->position());
    EXPECT_EQ(layer->searchChild("hard_button")->position(), plain->searchChild("hard_button")->position());
    story()._recollectionMode = false;
    layer = held(AreaSelectSceneLayer::create());
    // Outside recollection the new button takes the character button's place, and the hard button
    // moves left by the shift constant.
    EXPECT_EQ(layer->searchChild("left_bg.new_button")->position(), plain->searchChild("left_bg.chara_button")->position());
    EXPECT_EQ(layer->searchChild("hard_button")->position(),
              plain->searchChild("hard_button")->position() - engine::Vec2(AreaSelectSceneLayer::kModeButtonShift, 0));
}

TEST_F(StoryMapViewTest, TheCampaignBannerKeepsTheRunningMarkAndOneUnit) {
    story().setAreaId(1);
    // 2 h 10 min left: hours.
    campaign(1, 3, "2030-01-01 12:00:00");
    // The clock is set relative to the end time the table itself parsed, so the test does not have
    // to convert the date string.
    const long end = AreaCampaignMaster::getOrCreate()->getValueFromPrimaryKey(1)->end_date();
    // This leaves 7830 seconds. Whole hours are 7830 / 3600 = 2, and the remaining 630 seconds are
    // dropped, hence the text "2" with the second unit mark.
    GameUtils::setFixedNow(end - (2 * 3600 + 10 * 60 + 30));
    StageSelectSceneLayer* layer = held(StageSelectSceneLayer::create());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(shown(layer, "campaign_frame"));
    // Exactly one mark of each group may show: id3 for campaign 3, and time_unit2 for hours.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown(layer, "campaign_frame.id" + std::to_string(i)), i == 3) << i;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(shown(layer, "campaign_frame.time_unit" + std::to_string(i)), i == 2) << i;
    EXPECT_EQ(layer->searchChild<engine::ui::Text>("campaign_frame.time")->string(), "2");
    // The campaign ends while the screen is open: the next frame hides the banner.
    GameUtils::setFixedNow(end + 60);
    // The time is looked at again in update, so the change of clock alone does not hide the
    // banner.
    layer->update(1.0f / 30);
    EXPECT_FALSE(shown(layer, "campaign_frame"));
    GameUtils::setFixedNow(0);
}

TEST_F(StoryMapViewTest, TheQuestFrameSlidesBetweenItsTwoPlacesAndTheMaskTakesItsTime) {
    story().setAreaId(1);
    StageSelectSceneLayer* layer = held(StageSelectSceneLayer::create());
    // The slide and the fade advance with the stepped frames, so the layer has to hang in the
    // scene.
    scene->addChild(layer);
    engine::Node* frame = layer->searchChild("quest_table_bg");
    EXPECT_EQ(frame->position(), layer->questTableOutPosition());
    EXPECT_GT(layer->questTableOutPosition().x, 568.0f);
    layer->questSelectStart();
    frames.stepSeconds(layer->slideTime());
    EXPECT_EQ(frame->position(), layer->questTableInPosition());
    EXPECT_TRUE(shown(layer, "stage_select_button"));
    EXPECT_FALSE(shown(layer, "area_select_button"));
    engine::Node* mask = layer->searchChild("mask");
    // The mask runs on its own time and is read 0.4 s after the slide has ended.
    frames.stepSeconds(0.4f);
    EXPECT_EQ(mask->opacity(), StageSelectSceneLayer::kMaskOpacity);
    layer->questSelectCancel();
    // After 0.2 s the mask must be fully clear and the frame back at its outer place.
    frames.stepSeconds(0.2f);
    EXPECT_EQ(mask->opacity(), 0) << "closing takes half the fade";
    EXPECT_EQ(frame->position(), layer->questTableOutPosition());
    layer->removeFromParent();
}

TEST_F(StoryMapViewTest, ARoadStretchesBetweenItsPointsAndTurnsByTheOldFactor) {
    StageRoad* flat = held(StageRoad::create({0, 0}, {100, 0}));
    ASSERT_NE(flat, nullptr);
    // A flat road is turned by 360 rather than 0, and FLOAT_EQ tells the two apart although they
    // look the same on screen.
    EXPECT_FLOAT_EQ(flat->rotation(), 360.0f);
    // The sprite is stretched, so its scaled width has to equal the distance between the points,
    // here 100.
    EXPECT_FLOAT_EQ(flat->scaleX() * flat->contentSize().width, 100.0f);
    EXPECT_EQ(flat->position(), engine::Vec2(0, -25));
    StageRoad* up = held(StageRoad::create({0, 0}, {0, 100}));
    // The turn is counted down from 360. A right angle comes out as about 90.046 degrees, giving
    // 269.954, so an exact conversion from radians would fail this check and the next one.
    EXPECT_NEAR(up->rotation(), 269.954f, 0.001f);
    EXPECT_NE(up->rotation(), 270.0f);
    scene->addChild(up);
    // The full scale is noted first, because createRoad sets the scale to 0 and lets the road grow
    // back to it over the given second.
    const float sx = up->scaleX();
    up->createRoad(1.0f);
    EXPECT_EQ(up->scaleX(), 0.0f);
    frames.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(up->scaleX(), sx);
    up->removeFromParent();
}

TEST_F(StoryMapViewTest, AStageWithoutAPlaceStandsAtTheMapsOrigin) {
    story().setAreaId(1);
    StageSelectSceneMap* map = held(StageSelectSceneMap::create());
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->getStagePos(1), map->getStagePos(2));
    // Stage 99 has no place in the map's layout, so only the map's offset is left as its position.
    EXPECT_EQ(map->getStagePos(99), engine::Vec2(map->mapOffset().width, map->mapOffset().height));
}

TEST_F(StoryMapViewTest, BackgroundMapsChooseAmongEnteredAreas) {
    // One row in each of two areas is enough to count both as entered, whether the quest is
    // cleared or just open. The ids come back in ascending order although area 2's quest is given
    // first.
    quests({{1004, 3}, {1001, 1}});
    EXPECT_EQ(BackgroundAreaMap::createAlreadyInsertAreaIds(), (std::vector<int>{1, 2}));
    // The second round asks for the area that was shown last. With a single id it has to be
    // accepted again, otherwise there would be nothing to choose.
    for (int i = 0; i < 2; ++i) {
        StageSelectSceneMap* map = held(BackgroundAreaMap::create({2}, {}));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(story().getAreaId(), 2) << "one id is always the one shown";
    }
    // With two, the last choice is never drawn again.
    engine::RandomSource::shared().script({engine::RandomSource::outputFor(1, 0, 1), engine::RandomSource::outputFor(0, 0, 1),
                                           engine::RandomSource::outputFor(0, 0, 3)});
    // Area 2 is the last choice from the loop above. The first scripted draw is index 1, area 2
    // again, and is refused; the next is index 0, so area 1 is shown.
    held(BackgroundAreaMap::create({1, 2}, {}));
    EXPECT_EQ(story().getAreaId(), 1);
    // The script is cleared so that no leftover output reaches later draws.
    engine::RandomSource::shared().clearScripts();
    EXPECT_EQ(BackgroundAreaMap::create({}, {}), nullptr);
}

// ---- icons ----

TEST_F(StoryMapViewTest, AreaIconCampaignStates) {
    story().setAreaId(1);
    // The campaign id picks the root label, and the root decides which inner movies count. A null
    // cat1 or a kind2 frame of 0 means that part is not checked. Campaign 24 gives type1 with
    // type_4, att and frame 3, while 36 gives type2 with frames 6 and 2.
    const struct {
        int campaign;
        const char* root;
        const char* cat1;
        const char* cat2;
        int cat3;
        int kind2Frame1;
        int kind2Frame2;
    } cases[] = {
        {24, "type1", "type_4", "att", 3, 0, 0},
        {7, "type1", "type_2", "def", 1, 0, 0},
        {25, "type2", nullptr, nullptr, 0, 1, 1},
        {36, "type2", nullptr, nullptr, 0, 6, 2},
        {40, "type3", nullptr, nullptr, 0, 0, 0},
    };
    CSLoaderEx* map = held(CSLoaderEx::createNode("csb/story/AreaSelectSceneMap1.csb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campaign);
        campaign(1, c.campaign);
        FlashAreaIcon* icon = FlashAreaIcon::create(1, map);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(label(icon, "_root"), c.root);
        if (c.cat1) {
            EXPECT_EQ(label(icon, "_root.state1.kind1_cat1"), c.cat1);
            EXPECT_EQ(label(icon, "_root.state1.kind1_cat2"), c.cat2);
            EXPECT_EQ(frame(icon, "_root.state1.kind1_cat3"), c.cat3);
        }
        if (c.kind2Frame1) {
            EXPECT_EQ(frame(icon, "_root.state2.kind2_cat1"), c.kind2Frame1);
            EXPECT_EQ(frame(icon, "_root.state2.kind2_cat2"), c.kind2Frame2);
        }
        EXPECT_EQ(icon->getLabel()->text(), AreaMaster::getOrCreate()->getValueFromPrimaryKey(1)->name());
        // The label is placed from the icon's own position, a fixed drop below it.
        EXPECT_EQ(icon->getLabel()->position(), icon->position() - engine::Vec2(0, FlashAreaIcon::kLabelDrop));
        // The same map layout serves every case, so the icon is taken off before the next one is
        // made. Its label needs a removal of its own.
        icon->getLabel()->removeFromParent();
        icon->removeFromParent();
    }
}

TEST_F(StoryMapViewTest, AreaIconNextAndGhostMarksAndRecollection) {
    // The fixture's ghost of continent 1 sits on stage 2, in area 1.
    quests({{1001, 3}, {1002, 1}});
    CSLoaderEx* map = held(CSLoaderEx::createNode("csb/story/AreaSelectSceneMap1.csb"));
    FlashAreaIcon* icon = FlashAreaIcon::create(1, map);
    ASSERT_NE(icon, nullptr);
    // Quest 1002 is still open in area 1, which makes this the area to play next.
    EXPECT_EQ(label(icon, "_root.next"), "active");
    EXPECT_EQ(label(icon, "_root.evil_spirit"), "start");
    ASSERT_NE(icon->ghostBadge(), nullptr);
    // Ending the ghost effect both drops the badge and moves the movie from "start" to "end".
    icon->setGhostEffectEnd();
    EXPECT_EQ(icon->ghostBadge(), nullptr);
    EXPECT_EQ(label(icon, "_root.evil_spirit"), "end");
    story()._recollectionMode = true;
    campaign(1, 24);
    // Campaign 24 would give type1 in normal play. In recollection the campaign, the next mark and
    // the ghost are all left out, although the tables still hold them.
    FlashAreaIcon* replay = FlashAreaIcon::create(1, map);
    EXPECT_EQ(label(replay, "_root.next"), "non");
    EXPECT_EQ(label(replay, "_root"), "type0");
    EXPECT_EQ(replay->ghostBadge(), nullptr);
    story()._recollectionMode = false;
}

TEST_F(StoryMapViewTest, CloudsClearUpToTheLastOpenedArea) {
    // A continent of areas [1, 2, 3, 4] with 1 to 3 released.
    popuptest::load<ContinentMaster>(ValueMap{{"1", Value(row({{"continent_id", Value(1)}, {"area_ids", Value("1:2:3:4")},
                                                                {"map_number", Value(1)}}))}});
    popuptest::load<AreaMaster>(rows({row({{"area_id", Value(1)}, {"stage_ids", Value("1")}}),
                                      row({{"area_id", Value(2)}, {"stage_ids", Value("3")}}),
                                      row({{"area_id", Value(3)}, {"stage_ids", Value("4")}}),
                                      row({{"area_id", Value(4)}, {"stage_ids", Value("5")}})}));
    // Quest 1006 is open but not cleared, and that alone releases area 3. Area 4's stage has no
    // quest row, so it stays closed.
    quests({{1001, 3}, {1004, 3}, {1006, 1}});
    story().setContinentId(1);
    FlashAreaSelection* clouds = held(FlashAreaSelection::create());
    ASSERT_NE(clouds, nullptr);
    clouds->play();
    // The index counts from 0 in the continent's area list, so area 3 is index 2. Cloud n covers
    // the area at index n: clouds 1 and 2 are gone from areas 2 and 3, and cloud 3 still lies over
    // area 4.
    EXPECT_EQ(clouds->openIndex(), 2);
    EXPECT_EQ(label(clouds, "_root.cloud1"), "end");
    EXPECT_EQ(label(clouds, "_root.cloud2"), "end");
    EXPECT_EQ(label(clouds, "_root.cloud3"), "loop");
    // Right after area 3 opened its cloud still loops, until the show opens it.
    story().setReleaseKind(StoryManager::kReleaseArea);
    clouds->play();
    // With an area release pending the index is held one back, at 1, which keeps cloud 2 over area
    // 3 although its quest row is already there.
    EXPECT_EQ(clouds->openIndex(), 1);
    EXPECT_EQ(label(clouds, "_root.cloud1"), "end");
    EXPECT_EQ(label(clouds, "_root.cloud2"), "loop");
    EXPECT_EQ(label(clouds, "_root.cloud3"), "loop");
    // Only the cloud just after the held index opens, here cloud 2.
    clouds->playRelease();
    EXPECT_EQ(label(clouds, "_root.cloud2"), "open");
    EXPECT_EQ(FlashAreaSelection::makePosition(), engine::Vec2(-30, 0));
    // Continent 2 has no clouds; the hard form of the first has them.
    story().setContinentId(2);
    EXPECT_EQ(FlashAreaSelection::create(), nullptr);
}

TEST_F(StoryMapViewTest, StageIconMarksFollowTheTables) {
    story().setAreaId(1);
    StageSelectSceneMap* map = held(StageSelectSceneMap::create());
    // Stage 2 is an invasion stage (invasion_num 2): without a row it shows the invasion mark.
    quests({{1001, 3}, {1002, 3}, {1003, 1}});
    // The table is loaded empty, so stage 2 has no progress row.
    popuptest::load<UserInvasion>({});
    FlashStageIcon* icon = held(FlashStageIcon::create(2, map, FlashStageIcon::kEffectStay));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(label(icon, "_root"), "loop");
    EXPECT_EQ(label(icon, "_root.state_icon.state"), "state2");
    EXPECT_EQ(label(icon, "_root.fight"), "non");
    EXPECT_EQ(icon->position(), map->getStagePos(2));
    // The frame is a separate node that stands 21 below the stage's place, so it must be
    // positioned together with the icon.
    EXPECT_EQ(icon->frame()->position(), map->getStagePos(2) + engine::Vec2(0, -21));
    // Under way and short of its count: the next mark gives way to the fight.
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"progress", Value(1)}}))}});
    // Playing again reads the tables anew, so the same icon follows the progress without being
    // rebuilt. Progress 1 of 2 shows the fight, and progress 2 of 2 shows state1.
    icon->play(FlashStageIcon::kEffectStay);
    EXPECT_EQ(label(icon, "_root.state_icon.state"), "non");
    EXPECT_EQ(label(icon, "_root.fight"), "active");
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"progress", Value(2)}}))}});
    icon->play(FlashStageIcon::kEffectStay);
    EXPECT_EQ(label(icon, "_root.state_icon.state"), "state1");
    // The fixture's ghost sits on stage 2; a visible icon keeps its badge hidden.
    ASSERT_NE(icon->ghostBadge(), nullptr);
    // Visibility set on the icon has to reach its frame but must not bring up the ghost badge.
    icon->setVisible(true);
    EXPECT_FALSE(icon->ghostBadge()->isVisible());
    EXPECT_TRUE(icon->frame()->isVisible());
    // The label depends on the two arguments alone, so no icon is needed. State 7 with true gives
    // the same label as 1 with true.
    EXPECT_EQ(FlashStageIcon::getGotoAndPlayLabelFromEffectState(1, true), "active");
    EXPECT_EQ(FlashStageIcon::getGotoAndPlayLabelFromEffectState(2, false), "end");
    EXPECT_EQ(FlashStageIcon::getGotoAndPlayLabelFromEffectState(0, false), "start");
    EXPECT_EQ(FlashStageIcon::getGotoAndPlayLabelFromEffectState(7, true), "active");
}

TEST_F(StoryMapViewTest, RankAndQuestIcons) {
    FlashRankIcon* rank = held(FlashRankIcon::create(0, 4, 0.35f));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(label(rank, "_root.icon_mc"), "start");
    // The first argument 0 lands on frame 1 of the icon movie.
    EXPECT_EQ(frame(rank, "_root.icon_mc.icon"), 1);
    quests({{1001, 3}, {1002, 1}});
    FlashQuestSelect* cleared = held(FlashQuestSelect::createNormalQuest(1001));
    // A cleared quest rests in state2 without the shine; the open one below is in state1 and
    // shines.
    EXPECT_EQ(label(cleared, "_root.state"), "state2");
    EXPECT_EQ(label(cleared, "_root.shine_mc"), "non");
    FlashQuestSelect* open = held(FlashQuestSelect::createNormalQuest(1002));
    EXPECT_EQ(label(open, "_root.state"), "state1");
    EXPECT_EQ(label(open, "_root.shine_mc"), "active");
    EXPECT_EQ(label(open, "_root.quest_icon_mc"), "non");
}

// ---- the quest list ----

TEST_F(StoryMapViewTest, TheQuestListPutsTheNewestFirstAndAnOpenBonusAboveAll) {
    // Both stages list quests 1 to 3, and only stage 2 has a bonus quest, number 9.
    popuptest::load<StageMaster>(rows({row({{"stage_id", Value(1)}, {"quest_ids", Value("1:2:3")}}),
                                       row({{"stage_id", Value(2)}, {"quest_ids", Value("1:2:3")},
                                            {"bonus_quest_id", Value(9)}})}));
    const struct {
        int stage;
        std::vector<std::pair<int, int>> rows;
        std::vector<int> listed;
    } cases[] = {
        {1, {{1, 3}, {2, 3}, {3, 1}}, {3, 2, 1}},
        {1, {{1, 3}}, {1}},
        {1, {}, {}},
        {2, {{1, 3}, {2, 1}, {9, 1}}, {9, 2, 1}},
        {2, {{1, 3}, {2, 1}, {9, 3}}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        quests(c.rows);
        TableQuestSelect* table = held(TableQuestSelect::create(c.stage));
        // A stage without any released quest still gives a table, only an empty one.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->questIds(), c.listed);
        EXPECT_EQ(table->questCount(), static_cast<int>(c.listed.size()));
    }
}

TEST_F(StoryMapViewTest, AQuestCellShowsCostRankOrRewardAndNeverTwoIcons) {
    quests({{1001, 3}, {1002, 1}});
    TableQuestSelect* table = held(TableQuestSelect::create(1));
    // The newest quest is first, so cell index 0 is the open 1002 and index 1 the cleared 1001.
    ASSERT_EQ(table->questIds(), (std::vector<int>{1002, 1001}));
    engine::Node* holder = held(engine::Node::create());
    CSLoaderEx* cell = CSLoaderEx::createNode(TableQuestSelect::kCellFile);
    // The quest id is written as the tag of the cell's parent, so the cell needs a holder, and it
    // carries the root tag there.
    holder->addChild(cell, 0, CSLoaderEx::kRootTag);
    table->csbDataConvert(cell, 1);
    EXPECT_EQ(holder->tag(), 1001);
    EXPECT_EQ(cell->searchChild<engine::ui::Text>("normal_button.quest_name")->string(),
              QuestMaster::getOrCreate()->getValueFromPrimaryKey(1001)->name());
    EXPECT_EQ(cell->searchChild<engine::ui::Text>("normal_button.use_actpt")->string(), "9");
    EXPECT_FALSE(shown(cell, "normal_button.clear_reward"));
    EXPECT_NE(cell->searchChild("normal_button.rank_icon")->childByTag(TableQuestSelect::kRankIconTag), nullptr);
    // The same cell refilled for the open quest: its reward mark, no rank, one quest icon.
    table->csbDataConvert(cell, 0);
    // Cells are reused, so a refill has to undo what the earlier quest left: the rank icon of 1001
    // must go and the hidden reward mark must come back.
    EXPECT_EQ(holder->tag(), 1002);
    EXPECT_TRUE(shown(cell, "normal_button.clear_reward"));
    EXPECT_EQ(cell->searchChild("normal_button.rank_icon")->childByTag(TableQuestSelect::kRankIconTag), nullptr);
    int icons = 0;
    for (engine::Node* child : cell->searchChild("normal_button")->children()) {
        // Each comparison adds 1 or 0. After two fills a count of 2 would mean that the first
        // quest's icon was left under the new one.
        icons += child->tag() == TableQuestSelect::kQuestIconTag;
    }
    EXPECT_EQ(icons, 1);
}

}  // namespace
