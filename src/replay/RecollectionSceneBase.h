#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "replay/RecollectionSceneUtils.h"
#include "startup/DataManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/TableViewEx.h"
#include "ui/UISound.h"


// A replay screen of two levels: a select list whose row slides the list's frame out to the
// right and back in with that row's conversations in its place, a return button that slides the
// select list back (or leaves the screen from it), and two side buttons ("back_button",
// "next_button") whose meaning each screen chooses. While the frame slides, nothing starts
// another slide but the side buttons, which restart it from where the frame stands.
// (The parameters are named apart from engine::Layer, whose name the screen base brings in.)
template <class LayerT, class SelectTableT, class ConversationTableT>
class RecollectionSceneBase : public SceneBase {
public:
    enum State : int { kStateSelect = 0, kStateMoving = 1, kStateConversation = 2 };

    static constexpr float kMoveDuration = 0.2f;
    static constexpr engine::Vec2 kSelectTablePosition{10, 5};
    static constexpr engine::Vec2 kConversationTablePosition{15, 5};
    static constexpr engine::Vec2 kScrollBarOffset{0, 5};
    static constexpr const char* kBackButton = "back_button";
    static constexpr const char* kNextButton = "next_button";

    bool init() override {
        if (!SceneBase::init()) return false;
        setSceneLoadState(&RecollectionSceneBase::sceneLoadStateStart);
        DataManager::getOrCreate()->updateCheckRequest();
        return true;
    }
    bool sceneLoadStateStart() { return RecollectionSceneUtils::isClientIdle(); }

    void onEnter() override {
        SceneBase::onEnter();
        createLayout();
        // A touch begun before a conversation was pushed must not stay active after the pop.
        if (selectTable_) selectTable_->clearActiveTouches();
        if (state_ == kStateConversation && conversationTable_) conversationTable_->clearActiveTouches();
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Builds the screen once; false when it was built already.
    virtual bool createLayout() {
        if (layer_) return false;
        layer_ = this->loadLayout(LayerT::create(), RecollectionSceneUtils::heading(),
                                  {
                                      {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                                      {kNextButton, [this](engine::Node*) { callbackNextButton(); }},
                                      {kBackButton, [this](engine::Node*) { callbackBackButton(); }},
                                  },
                                  [this] { callbackReturnButton(); });
        if (!layer_) return false;
        frameNode_ = layer_->searchChild("frame");
        if (frameNode_) frameHome_ = frameNode_->position();
        selectTable_ = SelectTableT::create();
        selectScrollBar_ = RecollectionSceneUtils::addList(
            frameNode_, selectTable_, kSelectTablePosition, kScrollBarOffset,
            [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) { callbackTableCell(cell); });
        selectTable_ = RecollectionSceneUtils::placed(selectTable_);
        titleText_ = layer_->template searchChild<engine::ui::Text>("frame.title.text");
        for
 (const char* name : {kBackButton, kNextButton}) {
            engine::Node* button = layer_->searchChild(name);
            if (!button) continue;
            buttonPositions_[name] = button->position();
            button->setPositionX(offscreenX());
        }
        return true;
    }

    // callbacks
    virtual void callbackReturnButton() = 0;
    virtual void callbackNextButton() {}
    virtual void callbackBackButton() {}
    virtual void callbackTableCell(engine::ui::TableCell* cell) = 0;

    // Slides the frame out, runs `swap` while it is away and slides it back, then stands in
    // `target`. A slide under way is restarted from where the frame stands.
    void moveTableBg(std::function<void()> swap, State target) {
        if (!frameNode_) return;
        state_ = kStateMoving;
        frameNode_->stopAllActions();
        const engine::Vec2 home = frameHome_;
        frameNode_->runAction(engine::Series::create(
            {engine::Move::to(kMoveDuration, {offscreenX(), home.y}), engine::Invoke::create(std::move(swap)),
             engine::Move::to(kMoveDuration, home), engine::Invoke::create([this, target] { state_ = target; })}));
    }
    void openConversationTable(const std::vector<int>& conversationIds, const std::string& title) {
        if (state_ != kStateSelect) return;
        UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
        moveTableBg(
            [this, conversationIds, title] {
                addConversationTable(conversationIds);
                if (selectTable_) {
                    selectTable_->setVisible(false);
                    selectTable_->setTouchEnabled(false);
                }
                if (selectScrollBar_) selectScrollBar_->setVisible(false);
                changeTitle(title);
            },
            kStateConversation);
    }
    void closeConversationTable() {
        if (state_ != kStateConversation) return;
        moveTableBg(
            [this] {
                removeConversationTable();
                if (selectTable_) {
                    selectTable_->setVisible(true);
                    selectTable_->setTouchEnabled(true);
                }
                if (selectScrollBar_) selectScrollBar_->setVisible(true);
                changeDefaultTitle();
            },
            kStateSelect);
    }
    void openNextBackButton() {
        for (const auto& [name, position] : buttonPositions_) {
            engine::Node* button = layer_->searchChild(name);
            if (!button) continue;
            button->setVisible(true);
            button->stopAllActions();
            button->runAction(engine::Series::create({engine::Wait::create(kMoveDuration), engine::Move::to(kMoveDuration, position)}));
        }
    }
    void closeNextBackButton() {
        for (const auto& [name, position] : buttonPositions_) {
            engine::Node* button = layer_->searchChild(name);
            if (!button) continue;
            button->stopAllActions();
            button->runAction(engine::Move::to(kMoveDuration, {offscreenX(), button->position().y}));
        }
    }
    void changeTitle(const std::string& text) {
        if (!titleText_) return;
        if (defaultTitle_.empty()) defaultTitle_ = titleText_->string();
        titleText_->setString(text);
    }
    void changeDefaultTitle() {
        if (!defaultTitle_.empty()) changeTitle(defaultTitle_);
    }

    // state
    State getState() const { return state_; }
    LayerT* getLayer() const { return layer_; }
    engine::Node* getFrameNode() const { return frameNode_; }
    SelectTableT* getSelectTable() const { return selectTable_; }
    ConversationTableT* getConversationTable() const { return conversationTable_; }
    engine::ui::Text* getTitleText() const { return titleText_; }
    const std::string& getDefaultTitle() const { return defaultTitle_; }
    const std::map<std::string, engine::Vec2>& getButtonPositions() const { return buttonPositions_; }

protected:
    // The conversation list of the ids with its bar, in the frame.
    void addConversationTable(const std::vector<int>& conversationIds) {
        conversationTable_ = ConversationTableT::create(conversationIds);
        conversationScrollBar_ =
            RecollectionSceneUtils::addList(frameNode_, conversationTable_, kConversationTablePosition, kScrollBarOffset);
        conversationTable_ = RecollectionSceneUtils::placed(conversationTable_);
    }
    void removeConversationTable() {
        if (conversationScrollBar_) conversationScrollBar_->removeFromParent(true);
        if (conversationTable_) conversationTable_->removeFromParent(true);
        conversationScrollBar_ = nullptr;
        conversationTable_ = nullptr;
    }
    // Just past the right edge of the screen, frame and all.
    float offscreenX() const {
        const float frameWidth = frameNode_ ? frameNode_->contentSize().width : 0;
        return engine::Director::shared().visibleSize().width + frameWidth;
    }

    LayerT* layer_ = nullptr;  // children
    engine::Node* frameNode_ = nullptr;
    SelectTableT* selectTable_ = nullptr;
    ScrollBar* selectScrollBar_ = nullptr;
    ConversationTableT* conversationTable_ = nullptr;
    ScrollBar* conversationScrollBar_ = nullptr;
    engine::ui::Text* titleText_ = nullptr;
    std::map<std::string, engine::Vec2> buttonPositions_;
    State state_ = kStateSelect;
    std::string defaultTitle_;
    // The frame's place in the layout, where every slide ends.
    engine::Vec2 frameHome_;
};
