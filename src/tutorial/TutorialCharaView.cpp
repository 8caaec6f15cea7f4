/*
 * Shows a character in the middle of a layer, with an emotion effect that stays hidden until it is
 * played. initWithCharaID must have succeeded before the other methods are called, since they use
 * the character without a check. The emotion is optional: without it playEmotion does nothing.
 */
#include "tutorial/TutorialCharaView.h"

#include "engine/Director.h"
#include "ui/CharaUtil.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"

TutorialCharaView* TutorialCharaView::create(int charaId) { return engine::createObject<TutorialCharaView>(charaId); }

bool TutorialCharaView::initWithCharaID(int charaId) {
    if (!engine::Layer::init()) return false;
    setAnchorIgnoredForPosition(false);
    setAnchor({0.5f, 0.5f});

    chara_ = CharaView::create(charaId, 0, true);
    if (!chara_) return false;
    chara_->setLwfScale(kMovieScale, kMovieScale);
    chara_->setNormalizedPosition({0.5f, 0.5f});
    addChild(chara_);
    // The tutorial decides what a tap does; the character does not answer it.
    engine::Director::shared().eventDispatcher().removeEventListenersForTarget(chara_);
    // The layer takes the size of the character's movie, and the normalized positions refer to
    // that size: in a layer 200 wide, 0.5 puts a child at x = 100.
    setContentSize(chara_->getLwfContentSize());

    emotion_ = Emotion::create();
    if (emotion_) {
        emotion_->setLwfScale(kMovieScale, kMovieScale);
        emotion_->setNormalizedPosition({0.5f, 0.5f});
        // Switched off as well as hidden; playEmotion reverses both.
        if (emotion_->player()) emotion_->player()->setActive(false);
        emotion_->setVisible(false);
        addChild(emotion_);
    }
    return true;
}

void TutorialCharaView::playMotion(const std::string& label) { chara_->GotoAndPlayMovie(label); }

void TutorialCharaView::changeDirection(const std::string& direction) {
    // Any other text leaves the direction as it is.
    if (direction == "left") {
        chara_->setDirection(CharaUtil::convertDirectionNum(1));
    } else if (direction == "right") {
        chara_->setDirection(CharaUtil::convertDirectionNum(2));
    }
}

void TutorialCharaView::playEmotion(int emotionId, int loops) {
    if (!emotion_) return;
    // The emotion gets the direction the character has at this moment; changeDirection does not
    // pass a later turn on to it.
    emotion_->start(emotionId, chara_->getDirection(), loops);
    if (emotion_->player()) emotion_->player()->setActive(true);
    emotion_->setVisible(true);
}
