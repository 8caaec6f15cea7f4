#include "home/LoginBonusMovies.h"

#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"

LWFNodeEx* LoginBonusMovies::createCentred(const std::string& path) {
    LWFNodeEx* node = LWFNodeEx::create(path);
    if (!node) return nullptr;
    const engine::Size visible = EngineUtils::kVisibleSize;
    const float stageWidth = node->player()->stageWidth();
    // The shared reward movie is drawn at design size, the sheets at the content scale.
    const float scale = stageWidth > 0 ? visible.width / stageWidth : 1.0f;
    node->setScale(scale);
    node->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    node->player()->setActive(false);
    return node;
}
