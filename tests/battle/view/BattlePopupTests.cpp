/*
 * Drives the battle popups the way a player does: a popup is created, added to the scene and
 * opened, settle lets its animation end, and then taps, drags or the back key act on it while
 * frames are stepped. Results are read from the node tree, from the callbacks and from the sound
 * kit's records and category volumes. Closing takes time, so most tests look twice, right after
 * the tap and again after 0.6 seconds. The last tests make popups by name and check that the
 * layout files hold the nodes the code looks up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "audio/SoundKit.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/view/BattleViewScreens.h"
#include "battle/view/GimmickIcon.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuNode.h"
#include "battle/view/PopupBattleMenuOption.h"
#include "battle/view/PopupBattleMenuOptionVolumeNode.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "battle/view/PopupContinue.h"
#include "battle/view/PopupStore.h"
#include "battle/view/PopupStoreCellNode.h"
#include "battle/view/PopupStoreEnd.h"
#include "battle/view/PopupBattleStatus.h"
#include "core/SceneFactory.h"
#include "core/Sound.h"
#include "data/master/EsotericMaster.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/LabelEx.h"
#include "ui/TouchClock.h"
#include "ui/TouchLayer.h"

namespace {

using battleviewtest::BattleViewFixture;

// The popups on a running scene, driven by taps, drags and the back key as a player would.
class BattlePopupTest : public BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        // Touch times come from the stepped game clock, so a tap or flick takes the same time
        // however fast the test machine runs.
        TouchClock::followGameTime();
        engine::UserDefaults::shared().setFilePath(paths.writable() + "defaults.plist");
        engine::Settings::shared().setString(Sound::kBankKeySetting, "");
        Sound::createInstance();
        // The sheet has to be loaded for the sliders' sample sound to show up in the sound kit's
        // records; the Sound instance must exist first.
        Sound::getOrCreate()->loadAcbFile(Sound::kSeMain, nullptr);
        // One esoteric with id 1. Its rank 2 and chant 25 come back in the menu test as the second
        // rank icon and the word for a quick chant.
        engine::ValueMap table{{"1", engine::Value(engine::ValueMap{
                                         {"esoteric_id", engine::Value(1)}, {"name", engine::Value("紅蓮の焔")},
                                         {"name_kana", engine::Value("ぐれんのほのお")}, {"rank", engine::Value(2)},
                                         {"chant", engine::Value(25)}, {"simple_comment", engine::Value("全体攻撃")}})}};
        // Any instance left by an earlier test goes first, so that the table below is the only
        // data the popups find.
        EsotericMaster::destroyInstance();
        EsotericMaster::createInstance();
        EsotericMaster::_instance->initResponse(table);
    }
    void TearDown() override {
        // Takes the game-time source away again before the base fixture is torn down, so later
        // tests do not inherit it.
        TouchClock::setSource({});
        BattleViewFixture::TearDown();
    }
    template <class P>
    P* show(P* popup) {
        // A null popup is recorded as a failure but still returned, so callers assert on the
        // result before they use it.
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // Lets the open animation finish, so that the buttons take touches.
    void settle() { frames.stepSeconds(0.8f); }
    // A path that leads to no text gives a marker with the path in it, so the failed comparison
    // names the missing node instead of crashing.
    static std::string text(CSLoaderEx* node, const std::string& path) {
        auto* label = node->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<missing " + path + ">";
    }
    static engine::ui::Button* button(CSPopup* popup, const std::string& name) {
        return popup->searchChild<engine::ui::Button>(name);
    }
    // Picks the plays of the slider's sample cue out of everything recorded; their number tells
    // how often a slider acted.
    static std::vector<const audio::PlaybackRecord*> samples() {
        std::vector<const audio::PlaybackRecord*> out;
        for (const audio::PlaybackRecord& record : audio::SoundKit::shared().records()) {
            if (record.cueId == PopupBattleMenuOptionVolumeNode::kSampleCueId) out.push_back(&record);
        }
        return out;
    }
    // A missing category gives -1, which no expected volume equals, so it cannot pass for a silent
    // one.
    static float category(int id) {
        const auto* found = audio::SoundKit::shared().category(id);
        return found ? found->volume : -1.0f;
    }
    // Ids 0 to 5 cover the categories the three sliders set, plus 4, which none of them may touch.
    static std::vector<float> categories() {
        std::vector<float> out;
        for (int id = 0; id <= 5; ++id) out.push_back(category(id));
        return out;
    }
    // A finger on the slider at the given percent of its length.
    static engine::Vec2 sliderPoint(engine::ui::Slider* slider, int percent) {
        // 31 percent means 0.31 of the width at half the height, turned into world coordinates
        // because touches are given in those.
        const engine::Size size = slider->contentSize();
        return slider->toWorldSpace(engine::Vec2(size.width * static_cast<float>(percent) / 100.0f, size.height / 2));
    }
    // Returns the names in child order, which is the order the tests compare. Children that are
    // not labels are skipped.
    static std::vector<std::string> listNames(engine::ui::ScrollLayer* view) {
        std::vector<std::string> out;
        for (engine::Node* child : view->container()->children()) {
            if (auto* label = dynamic_cast<LabelEx*>(child)) out.push_back(label->text());
        }
        return out;
    }
};

// ---- battle menu -------------------------------------------------------------------------------

TEST_F(BattlePopupTest, TheMenuColumnHasTheEsotericSectionOnlyForAnEsotericAndShowsItsTop) {
    // The last two arguments are the esoteric id and the support id; 0 stands for none.
    PopupBattleMenu* without = show(PopupBattleMenu::create("草原", "スライム退治", 3, 0, 0));
    PopupBattleMenu* with = show(PopupBattleMenu::create("草原", "スライム退治", 3, 1, 0));
    ASSERT_TRUE(without && with);
    ASSERT_EQ(without->getSections().size(), 3u);
    ASSERT_EQ(with->getSections().size(), 4u);
    // The esoteric section takes index 1, right after the quest information. Its slot is its
    // height plus the margin, and the two columns must differ by exactly that.
    const float esotericSlot = with->getSections()[1]->getSectionHeight() + PopupBattleMenu::kSectionMargin;
    EXPECT_GT(with->getSections()[1]->getSectionHeight(), 0.0f);
    const float shorter = without->getScrollView()->containerSize().height;
    const float taller = with->getScrollView()->containerSize().height;
    EXPECT_FLOAT_EQ(taller, shorter + esotericSlot);
    for (PopupBattleMenu* menu : {without, with}) {
        const float total = menu->getScrollView()->containerSize().height;
        // The offset is the window height less the content height. For a column taller than the
        // window it is negative, which moves the content down until its top edge meets the
        // window's.
        EXPECT_FLOAT_EQ(menu->getScrollView()->contentOffset().y, PopupBattleMenu::kColumnHeight - total);
        // The first section sits at the middle of the top slot.
        PopupBattleMenuNode* first = menu->getSections().front();
        EXPECT_FLOAT_EQ(first->position().y, total - (first->getSectionHeight() + PopupBattleMenu::kSectionMargin) / 2);
        EXPECT_FLOAT_EQ(first->position().x, PopupBattleMenu::kColumnWidth / 2);
    }
    EXPECT_EQ(text(without->getInfoNode(), "Image_8.text_1_0"), "草原");
    EXPECT_EQ(text(without->getInfoNode(), "Image_8.text_1_0_0"), "スライム退治");
    EXPECT_EQ(text(without->getInfoNode(), "Image_8.text_1_0_0_0_0_1"), "3");
    PopupBattleMenuNode* esoteric = with->getSections()[1];
    EXPECT_EQ(text(esoteric, "Image_8.text_1_0_0_0"), "紅蓮の焔");
    EXPECT_EQ(text(esoteric, "Image_8.text_1_0_0_1"), "ぐれんのほのお");
    // The chant value 25 is shown as a word, not as a number.
    EXPECT_EQ(text(esoteric, "Image_8.frame11.text_1_0_0_2"), "早い");
    EXPECT_EQ(text(esoteric, "Image_8.Image_34_0_0_0_0.text_1_0_0"), "全体攻撃");
    // Rank 2 shows the second icon and hides the first.
    EXPECT_TRUE(esoteric->searchChild("Image_8.rank_icon2")->isVisible());
    EXPECT_FALSE(esoteric->searchChild("Image_8.rank_icon1")->isVisible());
}

TEST_F(BattlePopupTest, ASupportCharacterTurnsTheTwoPicturesIntoGimmickIconsInTheirPlaces) {
    // Two menus that differ only in the support id: the first shows what must be left alone, the
    // second what changes.
    PopupBattleMenu* none = show(PopupBattleMenu::create("", "", 1, 0, 0));
    PopupBattleMenu* support = show(PopupBattleMenu::create("", "", 1, 0, 2));
    ASSERT_TRUE(none && support);
    const std::pair<const char*, PHPDefine::BattleGimmickType> pictures[] = {
        {PopupBattleMenu::kSupportImagePath, PHPDefine::kBattleGimmickTypeFriend1},
        {PopupBattleMenu::kSupportFramePath, PHPDefine::kBattleGimmickTypeFriend2}};
    for (const auto& [path, type] : pictures) {
        // With no esoteric in either menu, the support section moves up to index 1.
        engine::Node* untouched = none->getSections()[1]->searchChild(path);
        ASSERT_NE(untouched, nullptr) << path;
        EXPECT_TRUE(untouched->isVisible());
        for (engine::Node* sibling : untouched->parent()->children()) {
            EXPECT_EQ(dynamic_cast<GimmickIcon*>(sibling), nullptr) << path;
        }

        engine::Node* image = support->getSections()[1]->searchChild(path);
        ASSERT_NE(image, nullptr) << path;
        // The picture stays in the tree, merely hidden, so its position, scale, anchor, order and
        // tag can be compared with the icon's.
        EXPECT_FALSE(image->isVisible());
        GimmickIcon* icon = nullptr;
        // The icon is looked for among the picture's siblings: the copied position only means the
        // same place under the same parent.
        for (engine::Node* sibling : image->parent()->children()) {
            if (auto* found = dynamic_cast<GimmickIcon*>(sibling)) icon = found;
        }
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_EQ(icon->getGimickType(), type);
        EXPECT_EQ(icon->position(), image->position());
        EXPECT_EQ(icon->scaleX(), image->scaleX());
        EXPECT_EQ(icon->scaleY(), image->scaleY());
        EXPECT_EQ(icon->anchor(), image->anchor());
        EXPECT_EQ(icon->localZ(), image->localZ());
        EXPECT_EQ(icon->tag(), image->tag());
    }
}

TEST_F(BattlePopupTest, TheRuntimeNumbersGetSeparatorsAndOnlyThreeChestCountsReplaceTheChests) {
    PopupBattleMenu* menu = show(PopupBattleMenu::create("", "", 12, 0, 0));
    ASSERT_NE(menu, nullptr);
    PopupBattleMenuNode* info = menu->getInfoNode();
    // Listed in the order of the counts given to open, so the first path takes the first count.
    // The numbering in the node names runs the other way.
    const std::vector<std::string> chests = {"Image_8.Image_10_0_0.text_1_0_0_0_0_1_0",
                                             "Image_8.Image_10_0.text_1_0_0_0_0_1_0",
                                             "Image_8.Image_10.text_1_0_0_0_0_1_0"};
    menu->open(2, 1234, {4, 5, 6});
    EXPECT_EQ(text(info, "Image_8.text_1_0_0_0_0"), "2");
    EXPECT_EQ(text(info, "Image_8.Image_10_0_0_0.text_1_0_0_0_0_1_0"), "1,234");
    EXPECT_EQ(text(info, chests[0]), "4");
    EXPECT_EQ(text(info, chests[1]), "5");
    EXPECT_EQ(text(info, chests[2]), "6");
    // Lists of 0, 2 and 4 counts lie on both sides of the three expected. The chests keep 4 and 6
    // from the call to open, while the number passed before the list is still rewritten.
    for (const std::vector<int>& list : {std::vector<int>{}, std::vector<int>{7, 8}, std::vector<int>{7, 8, 9, 10}}) {
        menu->setRuntimeQuestInfo(3, 1000000, list);
        EXPECT_EQ(text(info, "Image_8.Image_10_0_0_0.text_1_0_0_0_0_1_0"), "1,000,000");
        EXPECT_EQ(text(info, chests[0]), "4") << list.size();
        EXPECT_EQ(text(info, chests[2]), "6") << list.size();
    }
}

TEST_F(BattlePopupTest, EveryMenuButtonClosesTheMenuFirstAndThenRunsItsCallback) {
    PopupBattleMenu* menu = show(PopupBattleMenu::create("", "", 1, 0, 0));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> ran;
    for (const char* name : {PopupBattleMenu::kOptionButton, PopupBattleMenu::kStatusButton,
                             PopupBattleMenu::kRetireButton, PopupBattleMenu::kCloseButton}) {
        // The name is captured by value, as the callback runs long after this loop has moved on.
        // The check inside it proves the order: the menu must already be hidden when the callback
        // starts.
        menu->_buttonCallbackMap[name] = [&ran, menu, name] {
            EXPECT_FALSE(menu->isVisible()) << name << " runs only once the menu has gone";
            ran.push_back(name);
        };
    }
    for (const char* name : {PopupBattleMenu::kOptionButton, PopupBattleMenu::kStatusButton,
                             PopupBattleMenu::kRetireButton, PopupBattleMenu::kCloseButton}) {
        // The tap of the previous round closed the menu, so each round opens it again and waits
        // until the buttons take touches.
        menu->open(1, 0, {0, 0, 0});
        settle();
        ran.clear();
        touches.tapNode(button(menu, name));
        // Two states are told apart here: isOpen turns false with the tap, whereas isVisible stays
        // true until the close animation is over.
        EXPECT_FALSE(menu->isOpen()) << name;
        EXPECT_TRUE(ran.empty()) << name << " waits for the close animation";
        // Long enough for the close animation to end and the callback to run after it.
        frames.stepSeconds(0.6f);
        EXPECT_EQ(ran, std::vector<std::string>{name});
    }

    // The back key is the close button; a name without a callback only closes.
    menu->open(1, 0, {0, 0, 0});
    settle();
    ran.clear();
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(ran, std::vector<std::string>{PopupBattleMenu::kCloseButton});
    // Covers both ways to have no callback: the retire entry is absent from the map, the status
    // entry is there but holds an empty function. Neither may keep the menu from closing.
    menu->_buttonCallbackMap.erase(PopupBattleMenu::kRetireButton);
    menu->_buttonCallbackMap[PopupBattleMenu::kStatusButton] = nullptr;
    for (const char* name : {PopupBattleMenu::kRetireButton, PopupBattleMenu::kStatusButton}) {
        menu->open(1, 0, {0, 0, 0});
        settle();
        ran.clear();
        touches.tapNode(button(menu, name));
        frames.stepSeconds(0.6f);
        EXPECT_FALSE(menu->isVisible()) << name;
        EXPECT_TRUE(ran.empty()) << name;
    }
}

// ---- retire question ---------------------------------------------------------------------------

TEST_F(BattlePopupTest, RetireDecidesWithoutClosingAndCancelOrBackClosesThenHandsBack) {
    int decided = 0;
    // The senders are only compared with null, so they are stored without being retained.
    std::vector<engine::RefCounted*> handedBack;
    PopupBattleMenuRetire* retire = show(PopupBattleMenuRetire::create([&](engine::RefCounted*) { ++decided; }));
    ASSERT_NE(retire, nullptr);
    retire->setCloseFunc([&](engine::RefCounted* sender) { handedBack.push_back(sender); });
    retire->open();
    settle();
    // Deciding runs the callback at once, without waiting for a close, and leaves the popup open.
    // The 0.6 seconds below would be enough to expose a close that had begun.
    touches.tapNode(button(retire, PopupBattleMenuRetire::kDecideButton));
    EXPECT_EQ(decided, 1);
    frames.stepSeconds(0.6f);
    EXPECT_TRUE(retire->isOpen());
    EXPECT_TRUE(handedBack.empty());

    touches.tapNode(button(retire, PopupBattleMenuRetire::kCancelButton));
    EXPECT_TRUE(handedBack.empty()) << "the hand-back waits for the close";
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(retire->isVisible());
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0], nullptr);

    retire->open();
    settle();
    // The back key takes the same way out as the cancel button: close first, then hand back a null
    // sender.
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(retire->isVisible());
    ASSERT_EQ(handedBack.size(), 2u);
    EXPECT_EQ(handedBack[1], nullptr);
    // Neither way of closing may count as a decision, so the total is still the one from the
    // decide button.
    EXPECT_EQ(decided, 1);
}

// ---- options -----------------------------------------------------------------------------------

TEST_F(BattlePopupTest, ASliderActsOnlyWhenItCrossesIntoAnotherTenth) {
    PopupBattleMenuOption* option = show(PopupBattleMenuOption::create(false, false, false, nullptr));
    ASSERT_NE(option, nullptr);
    // Volumes are given in tenths, so 3 puts a slider at 30 percent.
    option->open(3, 3, 3, false, false, false);
    settle();
    PopupBattleMenuOptionVolumeNode* volume = option->getVolumeNode();
    auto* music = volume->searchChild<engine::ui::Slider>(PopupBattleMenuOptionVolumeNode::kBgmSliderPath);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->percent(), 30);
    // Taken after opening, so that any volume set by opening is already part of the comparison.
    const std::vector<float> before = categories();
    EXPECT_TRUE(samples().empty()) << "setting the view raises no slider event";

    // 31 and 39 both belong to tenth 3. The slider itself moves to 39 percent, yet the volume, the
    // categories and the sample sound are left as they were.
    touches.press(sliderPoint(music, 31));
    touches.move(sliderPoint(music, 39));
    touches.release(sliderPoint(music, 39));
    EXPECT_EQ(music->percent(), 39);
    EXPECT_EQ(option->getBGM(), 3);
    EXPECT_TRUE(samples().empty());
    EXPECT_EQ(categories(), before);

    // The press jumps from tenth 3 to 9 and plays one sample. The drag to 100 enters tenth 10 and
    // plays the second; the release at the same point adds none.
    touches.press(sliderPoint(music, 95));
    EXPECT_EQ(option->getBGM(), 9);
    EXPECT_EQ(samples().size(), 1u);
    touches.move(sliderPoint(music, 100));
    touches.release(sliderPoint(music, 100));
    EXPECT_EQ(option->getBGM(), 10);
    EXPECT_EQ(text(volume, PopupBattleMenuOptionVolumeNode::kBgmLabelPath), "10");
    ASSERT_EQ(samples().size(), 2u);
    EXPECT_EQ(samples().back()->sheetPath.find("seMain") != std::string::npos, true);
    EXPECT_EQ(samples().back()->priority, 0);
    // Tenth 10 is full volume, 1.0, in both categories that belong to the music slider.
    EXPECT_FLOAT_EQ(category(0), 1.0f);
    EXPECT_FLOAT_EQ(category(5), 1.0f);
}

TEST_F(BattlePopupTest, EachSliderSetsItsOwnAudioCategories) {
    // Pairs a slider with the category ids it may change; every other id from 0 to 5 has to keep
    // its volume.
    struct Case {
        const char* slider;
        std::vector<int> categories;
    };
    const Case cases[] = {{PopupBattleMenuOptionVolumeNode::kBgmSliderPath, {0, 5}},
                          {PopupBattleMenuOptionVolumeNode::kSeSliderPath, {1, 3}},
                          {PopupBattleMenuOptionVolumeNode::kVoiceSliderPath, {2}}};
    for (const Case& c : cases) {
        PopupBattleMenuOption* option = show(PopupBattleMenuOption::create(false, false, false, nullptr));
        ASSERT_NE(option, nullptr);
        // Starts from full volume, so that the tap at 40 percent is sure to enter another tenth.
        option->open(10, 10, 10, false, false, false);
        settle();
        // Comes after open, so that volumes set by opening are overwritten and whatever differs
        // from 1.0 below was changed by the tap.
        for (int id = 0; id <= 5; ++id) Sound::getOrCreate()->setCategoryVolume(id, 1.0f);
        auto* slider = option->getVolumeNode()->searchChild<engine::ui::Slider>(c.slider);
        ASSERT_NE(slider, nullptr) << c.slider;
        // 40 percent is tenth 4, which reaches the categories as 0.4.
        touches.tap(sliderPoint(slider, 40));
        for (int id = 0; id <= 5; ++id) {
            const bool mine = std::find(c.categories.begin(), c.categories.end(), id) != c.categories.end();
            EXPECT_FLOAT_EQ(category(id), mine ? 0.4f : 1.0f) << c.slider << " category " << id;
        }
        // The popup leaves the scene before the next one is shown; otherwise both would lie under
        // the same touch points.
        option->removeFromParent();
    }
}

TEST_F(BattlePopupTest, OnlyTheAutoSwitchCallsTheSceneAndOpeningReportsItOnce) {
    std::vector<bool> reported;
    // Created with all three flags on, so that opening with other values shows that open replaces
    // them.
    PopupBattleMenuOption* option =
        show(PopupBattleMenuOption::create(true, true, true, [&](bool isAuto) { reported.push_back(isAuto); }));
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(reported.empty()) << "the initial flags call nothing";
    // Volumes above the switches, each slot 16 points taller than its section, the top shown.
    engine::ui::ScrollLayer* column = option->getScrollView();
    // The section heights are halved to design points: 134 + 213, plus two margins of 16, makes
    // 379.
    EXPECT_FLOAT_EQ(column->containerSize().height, (268.0f + 426.0f) / 2 + 2 * PopupBattleMenuOption::kSectionMargin);
    EXPECT_FLOAT_EQ(column->contentOffset().y, PopupBattleMenu::kColumnHeight - column->containerSize().height);
    // The y axis points upwards, so the larger value is the higher section.
    EXPECT_GT(option->getVolumeNode()->position().y, option->getButtonNode()->position().y);
    int closed = 0;
    option->setCloseFunc([&] { ++closed; });

    // The flags follow the volumes in the order auto, auto keep, auto skill. Auto goes from on to
    // off here and is reported exactly once.
    option->open(5, 5, 5, false, true, false);
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_FALSE(option->getIsAuto());
    EXPECT_TRUE(option->getIsAutoKeep());
    EXPECT_FALSE(option->getIsAutoSkill());
    settle();
    PopupBattleMenuOptionButtonNode* switches = option->getButtonNode();
    EXPECT_FALSE(switches->isCheckBoxSelected(PopupBattleMenuOptionButtonNode::kAutoCheckPath));
    EXPECT_TRUE(switches->isCheckBoxSelected(PopupBattleMenuOptionButtonNode::kAutoKeepCheckPath));

    reported.clear();
    // Auto keep goes from on to off and auto skill from off to on. Both getters follow, but the
    // scene hears of neither.
    touches.tapNode(switches->searchChild(PopupBattleMenuOptionButtonNode::kAutoKeepCheckPath));
    touches.tapNode(switches->searchChild(PopupBattleMenuOptionButtonNode::kAutoSkillCheckPath));
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(option->getIsAutoKeep());
    EXPECT_TRUE(option->getIsAutoSkill());
    touches.tapNode(switches->searchChild(PopupBattleMenuOptionButtonNode::kAutoCheckPath));
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(option->getIsAuto());

    touches.tapNode(button(option, PopupBattleMenuOption::kCloseButton));
    // The close callback waits for the animation, as in the other popups.
    EXPECT_EQ(closed, 0);
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(option->isVisible());
    // The callback set earlier stays in place over a second opening, so the back key brings the
    // count to 2.
    option->open(5, 5, 5, true, false, true);
    settle();
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closed, 2);
}

// ---- combatant status --------------------------------------------------------------------------

CharacterStatus combatant(BattleBase::CharaType type) {
    // Builds a status whose type is what matters to these tests. Only the enemy type gets the
    // slime's name; any other, the commander included, gets the party member's.
    return CharacterStatus(1, type == BattleBase::kCharaTypeEnemy ? "スライム" : "アリシア", type, 0,
                           PHPDefine::kEquipmentKindContentLongSword, 100, 10, 10, 0, 10, 1, nullptr,
                           PHPDefine::kCharacterElementFire, 1, {}, 0, PHPDefine::kCharacterKindHuman, 1, 1, nullptr);
}

// Adds a status popup with known standing places to the popup fixture. Its two callbacks write
// into flicks and taps, so a test acts on the screen and then reads what was reported, in order of
// arrival.
class BattleStatusTest : public BattlePopupTest {
protected:
    void SetUp() override {
        BattlePopupTest::SetUp();
        popup = show(PopupBattleStatus::create(
            engine::Size(568, 320),
            [this](TouchBase::FlickResult result, BattleBase::CharaType type, int id) {
                flicks.push_back({result, type, id});
            },
            engine::Size(40, 60), [this](BattleBase::CharaType type, int id) { taps.push_back({type, id}); }));
        ASSERT_NE(popup, nullptr);
        PopupBattleStatus::PositionMap positions;
        // Places are numbered from 1. The party holds 1 to 3, the enemies 1 and 3; the gap at
        // enemy place 2 lets the tests check an area nobody stands on.
        positions[BattleBase::kCharaTypeParty] = {{1, {60, 220}}, {2, {110, 160}}, {3, {60, 100}}};
        positions[BattleBase::kCharaTypeEnemy] = {{1, {420, 200}}, {3, {480, 120}}};
        popup->setCharacterTouchPosition(positions);
    }
    struct Flick {
        TouchBase::FlickResult result;
        BattleBase::CharaType type;
        int id;
    };
    // Gives the state of places 1 to 5 in order, so index 0 is place 1 and index 4 is place 5.
    std::vector<bool> enabled(BattleBase::CharaType type) const {
        std::vector<bool> out;
        for (int place = 1; place <= 5; ++place) out.push_back(popup->getTouchArea(type, place)->getEnabled());
        return out;
    }

    // A plain pointer: once SetUp has shown the popup, it is a child of the scene.
    PopupBattleStatus* popup = nullptr;
    std::vector<Flick> flicks;
    std::vector<std::pair<BattleBase::CharaType, int>> taps;
};

TEST_F(BattleStatusTest, PoisonAndAttackDownAreTwoLoweredEntriesPoisonFirst) {
    CharacterStatus status = combatant(BattleBase::kCharaTypeParty);
    // Set before the poison, though the list shows the poison first: the order goes by the kind of
    // ailment, not by when it was set. The value -20 makes it a lowered entry.
    status.setStatusAilment(StatusAilment(3, -20, BattleBase::kStatusAilmentTypeAttack));
    status.setOthersAilment(OthersAilment(3, 10, BattleBase::kOthersAilmentTypePoison));
    popup->open(&status, 2);
    EXPECT_TRUE(listNames(popup->getRaisedView()).empty());
    EXPECT_EQ(listNames(popup->getLoweredView()), (std::vector<std::string>{"毒", "攻撃力ダウン"}));
    EXPECT_EQ(text(popup, PopupBattleStatus::kNamePath), "アリシア");

    // An element ailment leads the lowered list; ups go to the raised one in their order.
    status.setElementAilment(ElementAilment(2, 10, ElementAilment::kTypeBurn));
    // A speed ailment with value 0 still counts as raised, and so does the defense one with 15.
    status.setStatusAilment(StatusAilment(3, 0, BattleBase::kStatusAilmentTypeSpeed));
    status.setStatusAilment(StatusAilment(3, 15, BattleBase::kStatusAilmentTypeDefense));
    // The status is read again and both lists are built anew; names from the first call must not
    // appear twice.
    popup->setView(&status, 2);
    EXPECT_EQ(listNames(popup->getRaisedView()), (std::vector<std::string>{"行動力アップ", "防御力アップ"}));
    EXPECT_EQ(listNames(popup->getLoweredView()), (std::vector<std::string>{"燃焼", "毒", "攻撃力ダウン"}));
}

TEST_F(BattleStatusTest, ListsScrollOnlyPastFiveNamesAndStartAtTheTop) {
    const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
    std::vector<std::string> six = five;
    six.push_back("f");
    // Five names in the raised list and six in the lowered one, to stand on either side of the
    // limit.
    popup->setScrollData(five, six);
    EXPECT_FALSE(popup->getRaisedView()->isTouchEnabled());
    EXPECT_TRUE(popup->getLoweredView()->isTouchEnabled());
    EXPECT_EQ(listNames(popup->getLoweredView()).size(), 6u);
    // The first name sits just below the container's top.
    engine::ui::ScrollLayer* view = popup->getRaisedView();
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - view->containerSize().height);
    engine::Node* first = view->container()->children().front();
    // The two bounds allow the first label to lie at most its own height plus 4 points below the
    // container's top.
    EXPECT_LT(first->position().y, view->containerSize().height);
    EXPECT_GT(first->position().y, view->containerSize().height - first->contentSize().height - 4);
    // The lists swap roles: scrolling must go on for the one and off again for the other, and an
    // empty list has to remove the six earlier names.
    popup->setScrollData(six, {});
    EXPECT_TRUE(popup->getRaisedView()->isTouchEnabled());
    EXPECT_FALSE(popup->getLoweredView()->isTouchEnabled());
    EXPECT_TRUE(listNames(popup->getLoweredView()).empty());
}

TEST_F(BattleStatusTest, ThePanelStandsAwayFromTheShownSideAndOnlyItsOccupiedAreasTakeTaps) {
    // The panel's expected positions are written in pixels and divided by this factor to get
    // design points.
    const float scale = engine::Director::shared().contentScaleFactor();
    CharacterStatus enemy = combatant(BattleBase::kCharaTypeEnemy);
    popup->open(&enemy, 1);
    // The panel has two homes, 500 while an enemy is shown and 862 for the party, both before
    // scaling.
    EXPECT_FLOAT_EQ(popup->panel()->position().x, 500 / scale);
    EXPECT_EQ(enemy.getCharaType(), popup->getShownType());
    // Follows the places set up for the enemies: 1 and 3 are taken, 2, 4 and 5 are not. The other
    // side is off altogether.
    EXPECT_EQ(enabled(BattleBase::kCharaTypeEnemy), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(enabled(BattleBase::kCharaTypeParty), std::vector<bool>(5, false));
    EXPECT_TRUE(popup->getSelectFrame()->isVisible());
    // The frame stands 30 points above the place given for enemy 1, which is (420, 200).
    EXPECT_EQ(popup->getSelectFrame()->position(), engine::Vec2(420, 230));
    settle();
    EXPECT_FLOAT_EQ(popup->panel()->position().x, 500 / scale) << "the open animation keeps the new home";

    touches.tap(480, 120);
    touches.tap(60, 220);  // a party member while an enemy is shown
    frames.stepSeconds(0.6f);
    // One report from two taps: the first hit enemy 3, the second fell on a party area that is
    // switched off. The wait before this gives a late report time to turn up.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], std::make_pair(BattleBase::kCharaTypeEnemy, 3));

    CharacterStatus member = combatant(BattleBase::kCharaTypeParty);
    // Changes the shown combatant while the popup stays open; the panel and the touch areas must
    // change sides without another call to open.
    popup->setView(&member, 3);
    EXPECT_FLOAT_EQ(popup->panel()->position().x, 862 / scale);
    EXPECT_EQ(enabled(BattleBase::kCharaTypeParty), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(enabled(BattleBase::kCharaTypeEnemy), std::vector<bool>(5, false));
    // Unoccupied areas stay at the origin.
    EXPECT_EQ(popup->getTouchArea(BattleBase::kCharaTypeEnemy, 2)->position(), engine::Vec2(0, 0));
    // Nor is a frame drawn there for a combatant shown at a place nobody stands on.
    popup->setView(&enemy, 2);
    EXPECT_FALSE(popup->getSelectFrame()->isVisible());
    // Shows the frame again at a taken place, so that its being hidden below is due to the
    // commander.
    popup->setView(&member, 3);

    // A commander has no area: its frame stays hidden, the rest is shown.
    CharacterStatus commander = combatant(BattleBase::kCharaTypeOwnCommander);
    popup->setView(&commander, 1);
    EXPECT_FALSE(popup->getSelectFrame()->isVisible());
    EXPECT_FLOAT_EQ(popup->panel()->position().x, 862 / scale);
    EXPECT_EQ(popup->getShownType(), BattleBase::kCharaTypeOwnCommander);

    // No status changes nothing.
    popup->setView(nullptr, 4);
    // The null status came with place 4, and that is not taken over either: the type and the id
    // both remain the commander's.
    EXPECT_EQ(popup->getShownType(), BattleBase::kCharaTypeOwnCommander);
    EXPECT_EQ(popup->getShownId(), 1);
}

TEST_F(BattleStatusTest, FlicksReportTheShownCombatantAndClosingStopsThem) {
    CharacterStatus member = combatant(BattleBase::kCharaTypeParty);
    int closed = 0;
    popup->setCloseFunc([&] { ++closed; });
    popup->open(&member, 2);
    settle();
    // Drags along y = 160 through the midpoint to the end and releases there. The extra step lets
    // the result come in before the next flick begins.
    auto flick = [this](float fromX, float toX) {
        touches.press(fromX, 160);
        touches.move((fromX + toX) / 2, 160);
        touches.move(toX, 160);
        touches.release(engine::Vec2(toX, 160));
        frames.step();
    };
    flick(400, 200);
    flick(200, 400);
    ASSERT_EQ(flicks.size(), 2u);
    // 400 to 200 moves towards smaller x and is a left flick; the way back is a right one.
    EXPECT_EQ(flicks[0].result, TouchBase::FlickLeft);
    EXPECT_EQ(flicks[1].result, TouchBase::FlickRight);
    for (const Flick& f : flicks) {
        // The reports name the combatant given to open, wherever on the screen the finger moved.
        EXPECT_EQ(f.type, BattleBase::kCharaTypeParty);
        EXPECT_EQ(f.id, 2);
    }

    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    // The flick layer has to be switched off by closing; the same drag is repeated below to show
    // that nothing is reported for a popup that is gone.
    EXPECT_FALSE(popup->getFlickLayer()->getEnabled());
    flicks.clear();
    flick(400, 200);
    EXPECT_TRUE(flicks.empty());

    // The close button under the screen-wide flick layer still takes its tap.
    popup->open(&member, 2);
    settle();
    touches.tapNode(button(popup, PopupBattleStatus::kCloseButton));
    frames.stepSeconds(0.6f);
    // The count of 2 proves the tap got through to the button, and that reopening had kept the
    // close callback.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->getFlickLayer()->getEnabled());
}

// ---- layouts, names and screenshots ------------------------------------------------------------

TEST_F(BattlePopupTest, EveryPopupIsMadeByItsNameWithItsArguments) {
    // Has to come before the factory calls below, which find the popups by the names registered
    // here.
    installBattleViewScreens();
    EXPECT_EQ(SceneFactory::argumentNames(BattleViewScreens::kBattleMenu),
              (std::vector<std::string>{"stage_name", "quest_name", "wave_count", "esoteric_id", "support_id"}));
    // These popups join no scene, so the handles hold them until the test ends. Three of the five
    // arguments are left out, and the popup must still be made.
    engine::Handle<engine::Node> menu(SceneFactory::createPopup(
        BattleViewScreens::kBattleMenu, {{"stage_name", engine::Value("草原")}, {"esoteric_id", engine::Value(1)}}));
    auto* madeMenu = dynamic_cast<PopupBattleMenu*>(menu.get());
    ASSERT_NE(madeMenu, nullptr);
    // The esoteric id 1 arrived: the menu has the fourth section, as when it is created directly.
    EXPECT_EQ(madeMenu->getSections().size(), 4u);
    EXPECT_FALSE(madeMenu->isVisible());
    // The flag is passed as the number 1 and must be read as true.
    engine::Handle<engine::Node> option(
        SceneFactory::createPopup(BattleViewScreens::kBattleMenuOption, {{"is_auto_keep", engine::Value(1)}}));
    ASSERT_NE(dynamic_cast<PopupBattleMenuOption*>(option.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<PopupBattleMenuOption*>(option.get())->getIsAutoKeep());
    engine::Handle<engine::Node> retire(SceneFactory::createPopup(BattleViewScreens::kBattleMenuRetire));
    EXPECT_NE(dynamic_cast<PopupBattleMenuRetire*>(retire.get()), nullptr);
    engine::Handle<engine::Node> status(SceneFactory::createPopup(BattleViewScreens::kBattleStatus));
    auto* madeStatus = dynamic_cast<PopupBattleStatus*>(status.get());
    ASSERT_NE(madeStatus, nullptr);
    // Called without arguments, so the touch areas must have the default size.
    EXPECT_EQ(madeStatus->getTouchArea(BattleBase::kCharaTypeParty, 1)->contentSize(),
              engine::Size(BattleViewScreens::kDefaultTouchWidth, BattleViewScreens::kDefaultTouchHeight));
}

TEST_F(BattlePopupTest, TheLayoutsCarryEveryNodeTheCodeBinds) {
    // A layout file together with the paths that have to be found in it. A dot in a path leads to
    // a child of the node before it.
    struct Layout {
        const char* file;
        std::vector<std::string> paths;
    };
    // Most paths repeat the code's own constants. Those written out here have to be changed by
    // hand when a popup looks up another node.
    const Layout layouts[] = {
        {PopupBattleMenu::kLayout, {"popup_frame01_2", "button_3", "button_4", "button_5", "button_6"}},
        {PopupBattleMenu::kInfoLayout,
         {"Image_8.text_1_0", "Image_8.text_1_0_0", "Image_8.text_1_0_0_0_0", "Image_8.text_1_0_0_0_0_1",
          "Image_8.Image_10_0_0_0.text_1_0_0_0_0_1_0", "Image_8.Image_10_0_0.text_1_0_0_0_0_1_0",
          "Image_8.Image_10_0.text_1_0_0_0_0_1_0", "Image_8.Image_10.text_1_0_0_0_0_1_0"}},
        {PopupBattleMenu::kEsotericLayout,
         {"Image_8.rank_icon1", "Image_8.rank_icon2", "Image_8.rank_icon3", "Image_8.rank_icon4", "Image_8.text_1_0_0_1",
          "Image_8.text_1_0_0_0", "Image_8.frame11.text_1_0_0_2", "Image_8.Image_34_0_0_0_0.text_1_0_0"}},
        {PopupBattleMenu::kSupportLayout, {PopupBattleMenu::kSupportImagePath, PopupBattleMenu::kSupportFramePath}},
        {PopupBattleMenu::kNoticeLayout, {"Image_8"}},
        {PopupBattleMenuRetire::kLayout, {"popup_frame01_2", "button_1", "button_4"}},
        {PopupBattleMenuOption::kLayout, {"popup_frame01_2", "button_2"}},
        {PopupBattleMenuOptionVolumeNode::kLayout,
         {PopupBattleMenuOptionVolumeNode::kBgmSliderPath, PopupBattleMenuOptionVolumeNode::kSeSliderPath,
          PopupBattleMenuOptionVolumeNode::kVoiceSliderPath, PopupBattleMenuOptionVolumeNode::kBgmLabelPath,
          PopupBattleMenuOptionVolumeNode::kSeLabelPath, PopupBattleMenuOptionVolumeNode::kVoiceLabelPath}},
        {PopupBattleMenuOptionButtonNode::kLayout,
         {PopupBattleMenuOptionButtonNode::kAutoCheckPath, PopupBattleMenuOptionButtonNode::kAutoKeepCheckPath,
          PopupBattleMenuOptionButtonNode::kAutoSkillCheckPath}},
        {PopupBattleStatus::kLayout, {"popup_frame01_2", PopupBattleStatus::kNamePath, "button_2"}},
        {"csb/battle/90201_battle_continue_popup_00_layer.csb", {PopupContinue::kNumberLabel, "button_1", "button_4"}},
        {"csb/battle/90202_battle_continue_popup_01_layer.csb", {PopupContinue::kNumberLabel, "button_1", "button_4"}},
        {"csb/battle/90203_battle_continue_popup_02_layer.csb", {PopupContinue::kNumberLabel, "button_1", "button_4"}},
        {PopupStore::kLayout, {"popup_frame01_2", PopupStore::kCloseButton}},
        {PopupStoreCellNode::kLayout,
         {PopupStoreCellNode::kFrame, PopupStoreCellNode::kStonesLabel, PopupStoreCellNode::kMessageLabel,
          PopupStoreCellNode::kPriceLabel, PopupStoreCellNode::kBuyButton}},
        {PopupStoreEnd::kLayout, {PopupStoreEnd::kStonesLabel, PopupStoreEnd::kOkButton}}};
    for (int type : {0, 1, 2}) EXPECT_NE(PopupContinue::layoutFile(type), "");
    EXPECT_EQ(PopupContinue::layoutFile(3), "");
    for (const Layout& layout : layouts) {
        // The handle lets go of each loaded layout at the end of its pass. The assertion after it
        // must stop the test, as the paths are searched through that node.
        engine::Handle<CSLoaderEx> node(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(node.get(), nullptr) << layout.file;
        for (const std::string& path : layout.paths) EXPECT_NE(node->searchChild(path), nullptr) << layout.file << " " << path;
    }
    engine::Handle<PopupBattleMenuNode> info(PopupBattleMenuNode::create(PopupBattleMenu::kInfoLayout));
    // The column adds up section heights, so a layout that reports 0 would put neighbouring
    // sections on top of each other.
    EXPECT_GT(info->getSectionHeight(), 0.0f);
}

}  // namespace
