#pragma once

#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"

class CSPopup;
class PopUpSewingConfEnd;
class SewingSceneLayer;

// The sewing: the base, the copy and the base as it will be, side by side; a tap on the base or
// the copy goes back to the picker to choose that one again. The sewing is paid with a ticket
// when one is held, else with stones.
class SewingScene : public SceneBase {
public:
    static SewingScene* create() { return engine::createObject<SewingScene>(); }
    bool init() override;
    SewingScene() = default;

    bool sceneLoadStateStart() { return true; }
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void callbackAddButton();
    void callbackHomeButton();
    void callbackPopUpSewingConf();
    // After the cover: a sewing the server made clears the copy and shows the result; one given
    // up keeps the choice and redraws the base as its carried set was put back.
    void callbackPopUpSewingConfClose(HttpRequestCover::Outcome outcome);

    // state
    SewingSceneLayer* getLayout() const { return layer_; }
    CSPopup* getConfPopup() const { return confPopup_; }
    PopUpSewingConfEnd* getEndPopup() const { return endPopup_; }

private:
    // What the enter handler builds anew each time: the layer and both popups.
    void refresh();
    void backToPicker(int kind);

    SewingSceneLayer* layer_ = nullptr;       // child
    CSPopup* confPopup_ = nullptr;            // child: PopUpSewingConf or PopUpSewingConfFromStone
    PopUpSewingConfEnd* endPopup_ = nullptr;  // child
    bool headerAdded_ = false;
};
