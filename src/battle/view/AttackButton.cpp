/*
 * Builds a CommandButton from its fixed picture, and fails when the base does.
 */
#include "battle/view/AttackButton.h"

AttackButton* AttackButton::create() { return engine::createObject<AttackButton>(); }

AttackButton::~AttackButton() = default;

bool AttackButton::init() { return CommandButton::init(kImage, true); }
