/*
 * Loads each movie the actors and the HUD use and looks up the names their nodes depend on,
 * without creating a node or stepping a frame. One table gives the labels, events, instances and
 * images for each path, and a single loop checks them all. Labels of the table are looked up on
 * the root movie, while events may be raised anywhere below it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/EntryLWF.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGaugeMaxLWF.h"
#include "battle/view/SkillInvokeLWF.h"
#include "battle/view/ThemaSkillLWF.h"
#include "support/MovieAssets.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaView.h"

namespace {

support::MovieAssets movie(const std::string& path) { return support::MovieAssets(path); }

class ActorHudAssets : public battleviewtest::BattleViewFixture {};

// Searches depth first: the movie's own events, then those of each child in turn, stopping at the
// first match. An event raised deep in a nested figure therefore counts for the whole movie.
bool raises(const lwf::MovieData& m, const std::string& event) {
    if (support::MovieAssets::events(m).count(event)) return true;
    for (const auto& child : m.children)
        if (raises(*child.movie, event)) return true;
    return false;
}

// Every movie the actors and the HUD name carries what their nodes bind.
TEST_F(ActorHudAssets, TheMoviesCarryTheLabelsEventsInstancesAndImagesTheirNodesBind) {
    // The four lists share one type, so a list put in the wrong place still compiles and is then
    // checked as the wrong kind of name.
    struct Case {
        std::string path;
        std::vector<std::string> labels, events, instances, images;
    };
    // The strings must match the movie data character by character, including the "(ID)" in image
    // names. A row whose lists are all empty still checks that its movie loads.
    const std::vector<Case> cases = {
        {EntryLWF::kPath, {}, {"letterin", "letterin2", "letterout", "end"}, {"level"}, {}},
        {SkillGaugeMaxLWF::kPath, {}, {}, {}, {}},
        {SkillInvokeLWF::kPath,
         {"skill_friend", "skill_enemy", "illust_friend", "illust_enemy", "skill_friend_end", "skill_enemy_end"},
         {"letter_in", "chara_motion_start", "skill_freind_end_end", "skill_enemy_end_end", "illust_friend_end",
          "illust_enemy_end", "attack7_end", "attack_wait1_end"},
         {"bg", "eff1", "eff14", "chara"},
         {"graphic_illust.png", "chara.png", "chara_hime_graphic_weapon(ID).png"}},
        {EsotericCutInLWF::kPath, {"ougi_friend", "ougi_enemy", "ougi_friend_end", "ougi_enemy_end"},
         {"letter_in", "bg_in", "chara_motion_start", "attack4_end", "ougi_friend_end_end", "ougi_enemy_end_end"},
         {"chara"},
         {"chara_hime_graphic_weapon(ID).png", "chara_hime_head.png", "chara_hime_body.png", "chara_hime_acc.png",
          "chara_hime_acc_u.png", "chara_hime_acc_d.png"}},
        {EsotericCutInBgLWF::kPath, {"start", "end"}, {EsotericCutInBgLWF::kEndEvent}, {}, {}},
        {ThemaSkillLWF::kPath, {"skill1", "skill2", "skill3"},
         {"skill1_end", "skill2_end", "skill3_end", "skillname1_in", "skillname3_end", "effect1_in", "effect3_in"},
         {},
         {}},
        {CharaView::kMoviePath, {}, {"attack7_effect_1", "attack4_effect_1", "attack_wait1_effect_1", "possess_number"}, {}, {}},
        {AvatarCharaView::kMoviePath, {}, {"possess_number", "umbrella1_end", "possess_close_end"}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto file = movie(c.path);
        // A movie that fails to load ends the test here, leaving the rows after it unchecked; a
        // missing name is merely recorded, so one run reports them all.
        ASSERT_TRUE(file.loaded()) << c.path << ": " << file.error();
        for (const auto& label : c.labels) EXPECT_TRUE(support::MovieAssets::hasLabel(file.root(), label)) << c.path << " " << label;
        for (const auto& event : c.events) EXPECT_TRUE(raises(file.root(), event)) << c.path << " " << event;
        for (const auto& name : c.instances)
            EXPECT_NE(support::MovieAssets::instance(file.root(), name), nullptr) << c.path << " " << name;
        for (const auto& image : c.images) EXPECT_TRUE(file.hasImage(image)) << c.path << " " << image;
    }
    // The skill cut-in's figure holds every attack label of the attack types.
    const auto cutIn = movie(SkillInvokeLWF::kPath);
    // These labels belong to the nested figure, not to the root, so the lookup has to start from
    // the instance. It is a raw pointer, which is why cutIn stays in a local while it is used.
    const lwf::MovieData* chara = support::MovieAssets::instance(cutIn.root(), "chara");
    ASSERT_NE(chara, nullptr);
    for (const char* label : {"attack_wait1", "attack5", "attack9", "attack7", "attack4", "attack8"})
        EXPECT_TRUE(support::MovieAssets::hasLabel(*chara, label)) << label;
    // The avatar's possess pose settles in its loop.
    const auto hime = movie(AvatarCharaView::kMoviePath);
    EXPECT_TRUE(support::MovieAssets::hasLabel(*support::MovieAssets::instance(hime.root(), "chara"), "possess_loop"));
}

}  // namespace
