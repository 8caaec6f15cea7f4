/*
 * Drives the battle effect nodes through setView and then steps frames, checking which effect file
 * each argument picks and how a played effect ends. A node shows itself and gains a BishamonVfxEx
 * child named after its file; at the end it hides, runs the callback and loses the child. The
 * tests look that child up by name, since its presence is the visible sign of playing. Nodes come
 * from add, which puts them in the fixture's scene before frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleViewFixture.h"
#include "battle/view/DamageEffectNode.h"
#include "battle/view/ElementAilmentSubEffectNode.h"
#include "battle/view/MainEffectNode.h"
#include "battle/view/SituationEffectNode.h"
#include "battle/view/SubEffectNode.h"
#include "core/BishamonVfxEx.h"
#include "data/master/EffectMaster.h"
#include "engine/FileSystem.h"

namespace {

class EffectNodeTest : public battleviewtest::BattleViewFixture {
protected:
    // Failures are recorded with EXPECT, because ASSERT returns without a value and cannot be used
    // in a function that returns a pointer. The visibility check runs before the node joins the
    // scene, so it sees the state create left.
    template <class T>
    T* add() {
        T* node = T::create();
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        EXPECT_FALSE(node->isVisible()) << "hidden at creation";
        node->setPosition(284, 160);
        scene->addChild(node);
        return node;
    }
    // The cast gives null both when no child has the name and when that child is of another type,
    // so a null result serves as proof that the effect is gone.
    static BishamonVfxEx* effectOf(engine::Node* node, const std::string& name) {
        return dynamic_cast<BishamonVfxEx*>(node->childByName(name));
    }
};

TEST_F(EffectNodeTest, TheSubEffectsAndTheirFiles) {
    const char* files[] = {"eff_u_f_01", "eff_u_w_01", "eff_u_t_01", "eff_u_e_01", "eff_u_p_01", "eff_u_b_01",
                           "eff_sk_s_03", "eff_sk_s_01", "eff_sk_i_01", "eff_sk_r_01", "eff_c_c_01", "eff_ts_s_01"};
    // Types count from 1 and the array from 0, so type 12 reads files[11]. The neighbours 0 and 13
    // give an empty name.
    for (int type = 1; type <= 12; ++type) EXPECT_EQ(SubEffectNode::getFileName(type), files[type - 1]) << type;
    EXPECT_EQ(SubEffectNode::getFileName(0), "");
    EXPECT_EQ(SubEffectNode::getFileName(13), "");

    SubEffectNode* node = add<SubEffectNode>();
    // An unknown type is refused before anything changes: the node stays hidden and gains no
    // child.
    EXPECT_FALSE(node->setView(13, [] {}, 1.0f));
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->children().empty());
    // One node takes all twelve types with no frame stepped between them, so setView must accept a
    // new effect while an earlier one has not ended.
    for (int type = 1; type <= 12; ++type) {
        EXPECT_TRUE(node->setView(type, {}, 1.0f)) << type;
        EXPECT_NE(effectOf(node, files[type - 1]), nullptr) << type;
    }
}

TEST_F(EffectNodeTest, AnEffectEndsByHidingItsNodeThenCallingBack) {
    SubEffectNode* node = add<SubEffectNode>();
    int ends = 0;
    bool hiddenFirst = false;
    // Visibility is read inside the callback, because only there can hiding before the call be
    // told from hiding after it.
    ASSERT_TRUE(node->setView(1, [&] {
        ++ends;
        hiddenFirst = !node->isVisible();
    }, 0));
    EXPECT_TRUE(node->isVisible());
    BishamonVfxEx* effect = effectOf(node, "eff_u_f_01");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlaySpeed(), 1.0f) << "speed 0 keeps the default";
    EXPECT_EQ(effect->repeatCount(), 0) << "played once";
    EXPECT_FALSE(effect->_mirror);
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    EXPECT_TRUE(hiddenFirst);
    // The child is looked for one frame after the callback, and by name rather than through the
    // earlier pointer, which may no longer be valid once the effect has removed itself.
    frames.step();
    EXPECT_EQ(effectOf(node, "eff_u_f_01"), nullptr) << "the effect removes itself";
    frames.step(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectNodeTest, ASpeedOfThreePlaysThreeTimesAsFast) {
    SubEffectNode* slow = add<SubEffectNode>();
    SubEffectNode* fast = add<SubEffectNode>();
    int slowFrames = 0, fastFrames = 0;
    bool slowDone = false, fastDone = false;
    slow->setView(7, [&] { slowDone = true; }, 1.0f);
    fast->setView(7, [&] { fastDone = true; }, 3.0f);
    EXPECT_EQ(effectOf(fast, "eff_sk_s_03")->getPlaySpeed(), 3.0f);
    // The predicate also does the counting: each evaluation adds one to an effect's total until
    // that effect's callback has set its flag.
    ASSERT_TRUE(frames.stepUntil([&] {
        if (!slowDone) ++slowFrames;
        if (!fastDone) ++fastFrames;
        return slowDone && fastDone;
    }));
    // The tolerance of 3 equals one fast frame. If the slow effect took 60 counts, the fast one
    // could take 19 to 21.
    EXPECT_NEAR(fastFrames * 3, slowFrames, 3);
}

TEST_F(EffectNodeTest, PoisonAndBindAreCutOffAfterTwoSecondsAndThatIsTheirEnd) {
    for (int type : {SubEffectNode::kTypePoison, SubEffectNode::kTypeBind}) {
        SubEffectNode* node = add<SubEffectNode>();
        int ends = 0;
        ASSERT_TRUE(node->setView(type, [&] { ++ends; }, 1.0f));
        const std::string file = SubEffectNode::getFileName(type);
        // The steps run at 30 a second, so 59 frames stop just short of the 2 s cut-off and the
        // next one reaches it.
        frames.step(59);
        EXPECT_EQ(ends, 0) << type;
        EXPECT_NE(effectOf(node, file), nullptr);
        frames.step();
        EXPECT_EQ(ends, 1) << "2 s: the cut-off ends it";
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(effectOf(node, file), nullptr);
        frames.step(120);
        EXPECT_EQ(ends, 1) << "once";
    }
    // An effect that ends before the cut-off ends as any other, once.
    SubEffectNode* node = add<SubEffectNode>();
    int ends = 0;
    // At triple speed the effect is over within 40 frames. The next 60 carry the node past frame
    // 60, where a cut-off still pending would call back a second time.
    ASSERT_TRUE(node->setView(SubEffectNode::kTypePoison, [&] { ++ends; }, 3.0f));
    frames.step(40);
    EXPECT_EQ(ends, 1);
    frames.step(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectNodeTest, OnlyTheFourElementAilmentsPlay) {
    // Types 0 and 5 lie just outside the accepted range; type 2 plays the same file that
    // SubEffectNode gives for its own type 2.
    ElementAilmentSubEffectNode* node = add<ElementAilmentSubEffectNode>();
    EXPECT_FALSE(node->setView(5, 1.0f));
    EXPECT_FALSE(node->setView(0, 1.0f));
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->setView(2, 1.0f));
    EXPECT_NE(effectOf(node, "eff_u_w_01"), nullptr);
}

TEST_F(EffectNodeTest, TheHitEffectFollowsTheAttackersViewElementAndWeapon) {
    struct Case {
        int viewType, element, kind;
        const char* file;
    };
    // Element picks the letter: 1 f, 2 w, 3 t, 4 e, 5 l, 6 d. With view type -1 or 0 the number
    // varies with the kind, so kind 2 gives 01, kind 5 gives 03 and kind 0 gives 04. Element 0 or
    // 7, kind 11 and view types -2 and 4 are out of range and give an empty name.
    const Case cases[] = {{-1, 4, 5, "eff_atk_e_03"}, {0, 1, 2, "eff_atk_f_01"}, {3, 6, 0, "eff_atk_d_02"},
                          {1, 2, 9, "eff_atk_w_04"}, {2, 5, 1, "eff_atk_l_04"}, {0, 3, 0, "eff_atk_t_04"},
                          {0, 3, 4, "eff_atk_t_03"}, {0, 3, 10, "eff_atk_t_04"}, {0, 7, 1, ""},
                          {0, 0, 1, ""},             {0, 1, 11, ""},            {4, 1, 1, ""},
                          {-2, 1, 1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(DamageEffectNode::getFileName(c.viewType, c.element, c.kind), c.file)
            << c.viewType << " " << c.element << " " << c.kind;
    // Six letters by four numbers make 24 files, and each must exist, since the name is put
    // together without looking at the disk.
    for (char letter : std::string("fwteld"))
        for (const char* number : {"01", "02", "03", "04"})
            EXPECT_TRUE(engine::FileSystem::shared().fileExists(std::string("vfx/bmsln/eff_atk_") + letter + "_" + number + ".bmb"));

    DamageEffectNode* node = add<DamageEffectNode>();
    EXPECT_FALSE(node->setView(0, 7, 1, {}, 1.0f, false));
    EXPECT_FALSE(node->isVisible());
    ASSERT_TRUE(node->setView(-1, 4, 5, {}, 1.0f, true));
    BishamonVfxEx* effect = effectOf(node, "eff_atk_e_03");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->_mirror) << "turned for a struck enemy";
}

TEST_F(EffectNodeTest, TheMainEffectIsTheMastersAndTheTunnelsSparksLean) {
    // The file name is read from the master row, so the row has to be there before id 1 is asked
    // for.
    EffectMaster::getOrCreate()->setValueData({{"effect_id", engine::Value(1)}, {"file_name", engine::Value("slash")}});
    MainEffectNode* main = add<MainEffectNode>();
    EXPECT_EQ(MainEffectNode::getFileName(1), "slash");
    EXPECT_FALSE(main->setView(2, {}, 1.0f)) << "an id without a row";
    EXPECT_FALSE(main->isVisible());
    int ends = 0;
    ASSERT_TRUE(main->setView(1, [&] { ++ends; }, 1.0f));
    EXPECT_NE(effectOf(main, "slash"), nullptr);
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));

    SituationEffectNode* situation = add<SituationEffectNode>();
    EXPECT_FALSE(situation->setView(2, {}, 1.0f));
    ASSERT_TRUE(situation->setView(SituationEffectNode::kSituationTunnel, {}, 1.0f));
    BishamonVfxEx* sparks = effectOf(situation, "eff_t_s_01");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->rotation(), -20.0f);
}

TEST_F(EffectNodeTest, AnEffectThatCannotBeMadeLeavesTheNodeShownAndStoresNothing) {
    SubEffectNode* node = add<SubEffectNode>();
    // This overload takes a file name directly. The node is already shown when making the effect
    // fails, so false does not imply a hidden node here, unlike the refusal of an unknown type.
    EXPECT_FALSE(node->setView("eff_none", [] {}, 1.0f, false));
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(node->children().empty());
}

}  // namespace
