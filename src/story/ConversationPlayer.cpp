#include "story/ConversationPlayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "core/Sound.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TimedAction.h"
#include "engine/TouchListener.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationScript.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldStageEffect.h"
#include "ui/UISound.h"

namespace {

constexpr const char* kLogArea = "conversation";

// Binds a layout button's end of touch.
void onTouchEnd(engine::Node* node, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEventCallback([action = std::move(action)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action();
    });
}

}  // namespace

ConversationPlayer* ConversationPlayer::create() { return engine::createObject<ConversationPlayer>(); }

ConversationPlayer::ConversationPlayer() : document_(true, tinyxml2::PRESERVE_WHITESPACE) {}

ConversationPlayer::~ConversationPlayer() {
    // The actions on the stage call back into the player (the walk's waits, "RemoveSelf", the
    // effects' ends): none may outlive it, even when it goes without a cleanup.
    cleanup();
    ConversationPlayerLog::removeLogFile();
    // Portraits still on the root layer keep the mask alive until they go with it.
    portraitMask_.reset();
    engine::TextureCache::shared().remove(kPortraitMask);
}

bool ConversationPlayer::init() {
    if (!engine::Node::init()) return false;
    // Every conversation starts with an empty backlog.
    ConversationPlayerLog::removeLogFile();
    portraitMask_ = engine::TextureCache::shared().load(kPortraitMask);
    registerStageCommands();
    registerNodeCommands();

    stageLayer_ = engine::Layer::create();
    stageLayer_->setName("stageLayer");
    addChild(stageLayer_);
    fadeLayer_ = engine::ColorLayer::create(engine::Color4(0, 0, 0, 255));
    fadeLayer_->setName("fadeLayer");
    fadeLayer_->setVisible(false);
    addChild(fadeLayer_);
    controlLayout_ = CSLoaderEx::createNode(kControlLayout);
    if (!controlLayout_) return false;
    addChild(controlLayout_);
    gridCell_ = engine::Size(EngineUtils::kVisibleSize.width / kGridDivisions,
                             EngineUtils::kVisibleSize.height / kGridDivisions);

    rootLayer_ = controlLayout_->searchChild("rootLayer");
    engine::Node* frame = rootLayer_ ? rootLayer_->childByName("frame") : nullptr;
    if (!frame) return false;
    message_ = ConversationPlayerMessage::create();
    if (!message_) return false;
    const engine::Rect box = frame->boundingBox();
    message_->setName("message");
    message_->setPosition(box.minX() + 50, 0);
    message_->setContentSize(engine::Size(box.size.width - 60, box.size.height - 20));
    message_->setMotionCallback(
        [this](const std::string& name, const std::string& label) { onMotionCallback(name, label); });
    rootLayer_->addChild(message_, kMessageZ);

    engine::Node* nameFrame = frame->childByName("nameFrame");
    nameLabel_ = nameFrame ? nameFrame->childByName<engine::ui::Text>("name") : nullptr;
    if (nameLabel_) nameLabel_->setString("");
    onTouchEnd(frame->childByName("logButton"), [this] { onPushedLogButton(); });
    onTouchEnd(frame->childByName("skipButton"), [this] { onPushedSkipButton(); });

    // Black until the script fades it away; it covers the design area on a taller screen too.
    screenFadeLayer_ = engine::ColorLayer::create(engine::Color4(0, 0, 0, 255));
    screenFadeLayer_->setName("screenFadeLayer");
    screenFadeLayer_->setPositionY(
        (EngineUtils::kVisibleSize.height - engine::Director::shared().visibleSize().height) * 0.5f);
    addChild(screenFadeLayer_);

    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    auto* touch = engine::TouchListener::createFor(this, &ConversationPlayer::onTouchBegan);
    if (!touch) return false;
    touch->setSwallowsTouches(true);
    events.addNodeListener(touch, this);
    scheduleUpdate();
    return true;
}

void ConversationPlayer::registerCommand(const std::string& name, Command command) { commands_[name] = command; }

void ConversationPlayer::setPrevData(const std::vector<CharaView*>& charas, Field::Background* background,
                                     Field::Scaffold* scaffold) {
    prevCharas_.assign(charas.begin(), charas.end());
    prevBackground_ = background;
    prevScaffold_ = scaffold;
}

// ---- the script ----

void ConversationPlayer::start(const std::string& text) {
    current_ = nullptr;
    walking_ = false;
    std::string error;
    const std::string xml = ConversationScript::unpack(text, &error);
    if (xml.empty()) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "the script plays nothing: {}", error);
        return;
    }
    document_.Clear();
    if (document_.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "the script plays nothing: {}", document_.ErrorStr());
        return;
    }
    tinyxml2::XMLElement* root = document_.RootElement();
    current_ = root ? root->FirstChildElement() : nullptr;
    walking_ = current_ != nullptr;
}

tinyxml2::XMLElement* ConversationPlayer::nextElement() {
    if (!current_) return nullptr;
    tinyxml2::XMLElement* element = current_;
    tinyxml2::XMLElement* next = element->NextSiblingElement();
    // Out of a finished branch: on after the branch element, then after its "select".
    while (!next) {
        tinyxml2::XMLNode* parent = element->Parent();
        element = parent ? parent->ToElement() : nullptr;
        // The document's root element holds the script: past its end there is nothing.
        if (!element || element == document_.RootElement()) break;
        next = element->NextSiblingElement();
    }
    current_ = next;
    return current_;
}

void ConversationPlayer::update(float dt) {
    if (current_ && walking_) {
        while (tinyxml2::XMLElement* element = current_) {
            // Each element decides afresh whether the walk goes on: while skipping, an earlier
            // element's verdict must not carry over to the choice that stops the skip.
            walking_ = false;
            waitingForTap_ = false;
            const std::string name = element->Name();
            if (name == kSelectElement) {
                skipping_ = false;
                if (skipPopup_ && skipPopup_->isOpen()) skipPopup_->close();
            }
            auto command = commands_.find(name);
            if (command != commands_.end()) {
                (this->*command->second)(element);
            } else {
                // A branch that the choice did not take passes silently; anything else is a
                // script fault worth a word, and the walk goes on either way.
                const tinyxml2::XMLElement* parent = element->Parent() ? element->Parent()->ToElement() : nullptr;
                if (!parent || std::string(parent->Name()) != kSelectElement) {
                    showError(fmt::format("Unsupported Command \"{}\"", name), "Error");
                }
                finish();
            }
            // One element a frame, unless skipping; a command that left the walk where it was
            // would otherwise run again and again in this frame.
            if (!skipping_ || current_ == element) break;
        }
        return;
    }
    // The end shows at the frame after the last element ran, and a last message stays until
    // its finished text is tapped.
    if (!current_ && !ended_ && (skipping_ || !waitingForTap_ || walking_)) {
        ended_ = true;
        unscheduleUpdate();
        if (_endCallback) {
            std::function<void()> callback = _endCallback;
            callback();
        }
    }
}

void ConversationPlayer::finish() {
    walking_ = true;
    nextElement();
}

void ConversationPlayer::finishElement(tinyxml2::XMLElement* element) {
    if (element != current_) return;
    finish();
}

void ConversationPlayer::runThenFinish(engine::Node* target, engine::TimedAction* action, int tag,
                                       tinyxml2::XMLElement* element) {
    target->stopAllActionsByTag(tag);
    engine::Action* sequence = engine::Series::create({action, engine::Invoke::create([this, element] {
                                                           finishElement(element);
                                                       })});
    sequence->setTag(tag);
    target->runAction(sequence);
}

void ConversationPlayer::showError(const std::string& text, const std::string& title) {
    engine::Application::shared().showMessageBox(text, title);
}

// ---- the stage ----

void ConversationPlayer::onMotionCallback(const std::string& name, const std::string& label) {
    auto found = charaDataMap_.find(kCharaKey + name);
    if (found == charaDataMap_.end() || !found->second.view) return;
    found->second.view->GotoAndPlayMovie(label);
}

void ConversationPlayer::attachBackground(Field::Background* background, Field::Scaffold* scaffold) {
    if (background_) background_->removeFromParent();
    if (scaffold_) scaffold_->removeFromParent();
    background_ = background;
    scaffold_ = scaffold;
    if (background_) stageLayer_->addChild(background_, kBackgroundZ);
    if (scaffold_) stageLayer_->addChild(scaffold_, kBackgroundZ);
}

void ConversationPlayer::attachCharaData(CharaData* data) {
    if (!data || !data->view) return;
    stageLayer_->addChild(data->view, 0);
    engine::Sprite* portrait = engine::Sprite::create(fmt::sprintf(kPortraitFormat, data->view->getCharaId()));
    if (!portrait) return;
    portrait->setAnchor(engine::Vec2(1, 1));
    portrait->setPosition(166.5f, 143.0f);
    portrait->setScale(0.5f);
    portrait->setVisible(false);
    portrait->setColumnMask(portraitMask_.get());
    rootLayer_->addChild(portrait, kPortraitZ);
    data->portrait = portrait;
}

std::vector<ScrollSprite*> ConversationPlayer::strips() const {
    std::vector<ScrollSprite*> out;
    for (ScrollSprite* strip : {static_cast<ScrollSprite*>(background_), static_cast<ScrollSprite*>(scaffold_),
                                static_cast<ScrollSprite*>(stageEffect_)}) {
        if (strip) out.push_back(strip);
    }
    return out;
}

// ---- touches and buttons ----

bool ConversationPlayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (waitingForTap_) {
        if (message_->isOut()) walking_ = true;
        else message_->skipUpdate();
    }
    return true;
}

void ConversationPlayer::onPushedLogButton() {
    if (ConversationPlayerLog* log = ConversationPlayerLog::create()) addChild(log);
}

void ConversationPlayer::onPushedSkipButton() {
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    if (!skipPopup_) {
        skipPopup_ = CSPopup::create(kSkipPopupLayout, "frame", {"skipButton", "cancelButton"});
        if (!skipPopup_) return;
        skipPopup_->setName("skipPopup");
        skipPopup_->setCloseButtonCallback("cancelButton");
        skipPopup_->setCommonButtonCallbackShort("skipButton", [this](engine::Node*) { onPopupPushedSkipButton(); });
        addChild(skipPopup_);
    }
    skipPopup_->setButtonEnable("skipButton", true);
    skipPopup_->setButtonEnable("cancelButton", true);
    skipPopup_->open();
}

void ConversationPlayer::onPopupPushedSkipButton() {
    // Skipping stops at a choice of this level, the one the walk stands on included (a message
    // just before a choice leaves the walk on it); without one the conversation ends.
    tinyxml2::XMLElement* next = current_;
    while (next && std::string(next->Name()) != kSelectElement) next = next->NextSiblingElement();
    if (next) walking_ = true;
    else current_ = nullptr;
    skipping_ = true;
    skipPopup_->setButtonEnable("skipButton", false);
    skipPopup_->setButtonEnable("cancelButton", false);
}
