/*
 * Shows a movie with one label per theme skill and lets movie events drive it. init registers the
 * handlers and builds hidden labels, start picks the label by the number of skills, and the name
 * events show and hide the labels. The end callback is kept in endCallback_, shared by the movie's
 * end and the tap, and whichever comes first takes it.
 */
#include "battle/view/ThemaSkillLWF.h"

#include <fmt/format.h>

#include "data/master/ThemaSkillMaster.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/TouchListener.h"
#include "ui/LabelEx.h"

ThemaSkillLWF* ThemaSkillLWF::create(const std::vector<int>& themaSkillIds, EffectCallback effectCallback) {
    return engine::createObject<ThemaSkillLWF>(themaSkillIds, std::move(effectCallback));
}

ThemaSkillLWF::~ThemaSkillLWF() = default;

bool ThemaSkillLWF::init(const std::vector<int>& themaSkillIds, EffectCallback effectCallback) {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    for (int n = 1; n <= kThemaSkillSetMax; ++n) {
        // Only one of skill1 to skill3 is played per start, so each possible end is registered.
        addEndEvent(fmt::format("skill{}_end", n));
        // Movie events count from 1 but label tags from 0: skillname1_in shows the label tagged
        // kNameTag + 0.
        const int k = n - 1;
        addEventHandler(fmt::format("skillname{}_in", n),
                        [this, k](lwf::Movie* movie, lwf::Button* button) { eventSkillNameIn(movie, button, k); });
        addEventHandler(fmt::format("skillname{}_end", n),
                        [this, k](lwf::Movie* movie, lwf::Button* button) { eventSkillNameEnd(movie, button, k); });
    }
    std::vector<int> shown;
    for (int id : themaSkillIds) {
        // Ids of zero or less are empty slots: {12, 0, 7} leaves {12, 7} and a count of 2, so
        // start plays "skill2".
        if (id > 0) shown.push_back(id);
    }
    shownCount_ = static_cast<int>(shown.size());
    const float scale = engine::Director::shared().contentScaleFactor();
    const engine::Size size = getLWFNode() ? getLWFNode()->getLwfContentSize() : engine::Size();
    int j = 0;
    for (int id : shown) {
        if (j >= kThemaSkillSetMax) break;
        ThemaSkillMaster* master = ThemaSkillMaster::getOrCreate();
        const ThemaSkillMasterValueEx* row = master->getValueFromPrimaryKey(id);
        // An id whose row carries another skill id gets no label and uses up no slot, as j stays
        // put.
        if (row->skill_id() != id) continue;
        LabelEx* label = LabelEx::create(row->name(), 2);
        if (!label) return false;
        label->setFontSize(28 / scale);
        // Offsets are measured down from the movie's top edge, so the second label sits at its
        // height less 139, divided by the content scale.
        label->setPosition((kNameX - size.width) / scale, (size.height - kNameOffsets[j]) / scale);
        // The label stays hidden until its skillname event arrives.
        label->setVisible(false);
        addChild(label, 100, kNameTag + j);
        addEventHandler(fmt::format("effect{}_in", j + 1),
                        [this, id](lwf::Movie* movie, lwf::Button* button) { eventEffectIn(movie, button, id); });
        ++j;
    }
    effectCallback_ = std::move(effectCallback);
    auto* listener = engine::TouchListener::createFor(this, &ThemaSkillLWF::onTouchBegan);
    if (!listener) return false;
    // The touch also goes on to whatever lies beneath the banner.
    listener->setSwallowsTouches(false);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    return true;
}

void ThemaSkillLWF::start(Callback callback) {
    if (shownCount_ == 0 || shownCount_ > kThemaSkillSetMax) {
        if (callback) callback();
        return;
    }
    endCallback_ = callback;
    // The banner's own end runs the stored callback; a tap clears it so that it runs once.
    BattleLWFBase::start(fmt::format("skill{}", shownCount_), [this] {
        // The member is emptied before the call, so a callback that starts the banner again does
        // not have its new callback wiped.
        Callback end = std::move(endCallback_);
        endCallback_ = nullptr;
        if (end) end();
    });
}

bool ThemaSkillLWF::onTouchBegan(engine::Touch*, engine::Event*) {
    // A banner already hidden by a tap leaves later touches alone.
    if (!isVisible()) return false;
    // The movie is stopped first, so that it does not play on unseen towards its own end.
    if (LWFNodeEx* node = getLWFNode()) node->player()->stopMovie(LWFNodeEx::kRoot);
    setVisible(false);
    Callback end = std::move(endCallback_);
    endCallback_ = nullptr;
    if (end) end();
    return true;
}

void ThemaSkillLWF::eventEffectIn(lwf::Movie*, lwf::Button*, int themaSkillId) {
    if (effectCallback_) effectCallback_(themaSkillId);
}

void ThemaSkillLWF::eventSkillNameIn(lwf::Movie*, lwf::Button*, int index) {
    if (engine::Node* label = childByTag(kNameTag + index)) label->setVisible(true);
}

void ThemaSkillLWF::eventSkillNameEnd(lwf::Movie*, lwf::Button*, int index) {
    if (engine::Node* label = childByTag(kNameTag + index)) label->setVisible(false);
}
