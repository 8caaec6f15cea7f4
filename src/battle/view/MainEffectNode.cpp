/*
 * Turns an effect id into the file name of its master row and passes that to the base, along with
 * the caller's callback and speed.
 */
#include "battle/view/MainEffectNode.h"

#include "data/master/EffectMaster.h"

MainEffectNode* MainEffectNode::create() { return engine::createObject<MainEffectNode>(); }

MainEffectNode::~MainEffectNode() = default;

bool MainEffectNode::init() { return EffectNodeBase::init(); }

std::string MainEffectNode::getFileName(int effectId) {
    return EffectMaster::getOrCreate()->getValueFromPrimaryKey(effectId)->file_name();
}

bool MainEffectNode::setView(int effectId, Callback done, float speed) {
    return EffectNodeBase::setView(getFileName(effectId), std::move(done), speed, false);
}
