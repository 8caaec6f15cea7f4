#pragma once

#include <functional>
#include <memory>

#include "ui/CSPopup.h"

class TouchUtils;

// The question before an element synthesis: the material character and the material item it
// takes, and a notice when the base is rare. The request goes out from here; on success the
// animation plays and the screen is built again.
class SynthesisElementCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisElementCheckPopupLayer.csb";
    // A base above this rarity shows the notice.
    static constexpr int kNoticeRarity = 2;

    static SynthesisElementCheckPopup* create(std::function<void()> doneCallback) {
        return engine::createObject<SynthesisElementCheckPopup>(std::move(doneCallback));
    }
    bool init(std::function<void()> doneCallback);
    using CSPopup::init;

    void open(int baseUId, int materialUId);
    using CSPopup::open;
    void callbackSynthesis(engine::Node* sender);
    // After the cover: the animation on success; an element synthesis given up only closes the
    // popup (its material character and items are back by then).
    void callbackWait(bool done);
    // The animation has ended.
    void callbackClose(engine::Node* sender);

    int getBaseUId() const { return baseUId_; }
    int getMaterialUId() const { return materialUId_; }

private:
    std::function<void()> doneCallback_;
    int baseUId_ = 0;
    int baseCharacterId_ = 0;
    int materialUId_ = 0;
    int materialItemId_ = 0;
    std::shared_ptr<TouchUtils> backgroundTouch_;
};
