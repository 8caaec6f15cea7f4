/*
 * Fills a loaded layout with one esoteric's texts, rank icon and level marks at creation, and
 * afterwards fades the panel in and out. It starts hidden; open and close each stop the running
 * fade before starting their own, so the latest call wins.
 */
#include "battle/view/EsotericDetailNode.h"

#include <string>

#include "engine/Fade.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Visibility.h"
#include "ui/SystemUtils.h"

EsotericDetailNode* EsotericDetailNode::create(const EsotericMasterValueEx& esoteric, int level) {
    return engine::createObject<EsotericDetailNode>(esoteric, level);
}

EsotericDetailNode::~EsotericDetailNode() = default;

bool EsotericDetailNode::init(const EsotericMasterValueEx& esoteric, int level) {
    if (!CSLoaderEx::init(kLayout, nullptr)) return false;
    // The fades change the panel's own opacity, and cascading carries that to its children.
    setCascadeOpacity(true);
    const std::string frame = kFrame;
    esoteric.rankIconProc(this, frame);
    setLevelView(level);
    setLabelString(frame + "text_0", esoteric.name());
    setLabelString(frame + "text_1", esoteric.name_kana());
    setLabelString(frame + "text_2", esoteric.makeKindName());
    setLabelString(frame + "text_3", esoteric.makeTargetName());
    setLabelString(frame + "text_4", esoteric.makeChantName());
    setLabelString(frame + "text_5", SystemUtils::replaceLineFeed(esoteric.comment()));
    setVisible(false);
    return true;
}

void EsotericDetailNode::open() {
    setVisible(true);
    setOpacity(0);
    stopAllActions();
    runAction(engine::Fade::in(kFadeDuraion));
}

void EsotericDetailNode::close() {
    if (!isVisible()) return;
    stopAllActions();
    runAction(engine::Series::create({engine::Fade::out(kFadeDuraion), engine::Visibility::hide()}));
}

void EsotericDetailNode::setLevelView(int level) {
    if (level < 1 || level > 6) return;
    static constexpr bool kPatterns[3][5] = {{false, true, false, false, false},
                                             {false, false, false, true, true},
                                             {true, true, true, false, false}};
    // Levels 4 to 6 repeat the patterns of 1 to 3: level 5 gives 5 % 3 = 2, the second row, which
    // shows the last two marks, and level 6 gives 3, which shows the first three.
    const int pattern = level % 3 == 0 ? 3 : level % 3;
    for (int i = 0; i < 5; ++i) {
        engine::Node* mark = searchChild(std::string(kFrame) + kLevelMarks[i]);
        if (!mark) continue;
        mark->setVisible(kPatterns[pattern - 1][i]);
        // The picture tells the two halves apart: levels 2 and 5 show the same marks, but only
        // level 2 sets the low-level image.
        if (level <= 3) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(mark)) sprite->setTexture(kLowLevelImage);
        }
    }
}
