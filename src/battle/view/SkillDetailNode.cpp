/*
 * Fills a loaded layout with a skill's data and fades the whole panel in or out; it begins hidden,
 * and open and close each replace the action that is running.
 */
#include "battle/view/SkillDetailNode.h"

#include <fmt/format.h>

#include "engine/Fade.h"
#include "engine/Series.h"
#include "engine/Visibility.h"

SkillDetailNode* SkillDetailNode::create() { return engine::createObject<SkillDetailNode>(); }

SkillDetailNode::~SkillDetailNode() = default;

bool SkillDetailNode::init() {
    if (!CSLoaderEx::init(kLayout, nullptr)) return false;
    // Lets the fade of this node reach the labels and frames inside it.
    setCascadeOpacity(true);
    setVisible(false);
    return true;
}

void SkillDetailNode::setViewData(const std::string& name, const std::string& comment, int level, float cost) {
    setLabelString("battle_frame22_1.text_1", name);
    setLabelString("battle_frame22_1.text_2", comment);
    setLabelString("battle_frame22_1.text_3", fmt::format("{:.1f}", cost));
    setLabelString("battle_frame22_1.text_5", level > 0 ? fmt::format("+{}", level) : std::string());
}

void SkillDetailNode::open() {
    setVisible(true);
    setOpacity(0);
    // Drops a close still in progress, whose final hide would otherwise make the reopened panel
    // vanish.
    stopAllActions();
    runAction(engine::Fade::in(kFadeDuraion));
}

void SkillDetailNode::close() {
    stopAllActions();
    runAction(engine::Series::create({engine::Fade::out(kFadeDuraion), engine::Visibility::hide()}));
}
