/*
 * Sets up the base command button with the skill picture.
 */
#include "battle/view/SkillButton.h"

SkillButton* SkillButton::create() { return engine::createObject<SkillButton>(); }

SkillButton::~SkillButton() = default;

bool SkillButton::init() { return CommandButton::init(kImage, false); }
