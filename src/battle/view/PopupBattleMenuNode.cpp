/*
 * Loads a section layout and records its frame's height; a layout without the frame still loads
 * and takes a slot of margin alone.
 */
#include "battle/view/PopupBattleMenuNode.h"

PopupBattleMenuNode* PopupBattleMenuNode::create(const std::string& file) {
    return engine::createObject<PopupBattleMenuNode>(file);
}

PopupBattleMenuNode::~PopupBattleMenuNode() = default;

bool PopupBattleMenuNode::init(const std::string& file) {
    if (!CSLoaderEx::init(file, nullptr)) return false;
    if (engine::Node* frame = searchChild(kFrameName)) sectionHeight_ = frame->contentSize().height;
    return true;
}
