/*
 * Runs tutorial scripts: XML files whose elements are commands, walked one after another on a
 * layer above the current screen. Attaching loads a script, mounts the layer and calls parse(),
 * which looks each element up in commands_ and goes on until a command returns false. The walk
 * resumes from a tap on a message, the end of a timed wait, a closed popup or
 * updateTutorialLayer(). current_ holds the place between these calls, and the wait flags tell
 * onTouchBegan() what a touch means. A finish command ends the script through endFunction_ when
 * one is set.
 */
#include "tutorial/TutorialService.h"

#include <cstdlib>

#include <tinyxml2.h>

#include "battle/rules/EnemyBattleManager.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/KeyListener.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Move.h"
#include "engine/PropertyList.h"
#include "engine/RemoveFromParent.h"
#include "engine/Scale.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCharaView.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialMaskLayer.h"
#include "tutorial/TutorialMessageBalloon.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialRewardPopup.h"
#include "tutorial/TutorialScriptText.h"
#include "tutorial/TutorialSkipPopup.h"
#include "ui/EngineUtils.h"

namespace {

constexpr const char* kLogArea = "tutorial";
constexpr const char* kSkipImage = "image/UI/conversation/skip.png";
constexpr float kPopDuration = 0.3f;
// The home screen's main view and the gacha screen, which stand above this library.
constexpr const char* kHomeScreen = "home";
constexpr int kHomeMainView = 3;
constexpr const char* kGachaScreen = "gacha";

bool startsWith(const char* text, const char* prefix) {
    // Null, as an absent attribute gives, matches nothing. Prefixes suffice elsewhere: "h1" starts
    // with "h".
    if (!text) return false;
    return std::string_view(text).substr(0, std::char_traits<char>::length(prefix)) == prefix;
}

// A number as C reads it: decimal, "0x" hexadecimal or leading-zero octal; 0 when absent.
int cInteger(const char* text) {
    if (!text) return 0;
    const long value = std::strtol(text, nullptr, 0);
    // Where long has 64 bits, a larger number would change its value in the cast below, so it is
    // held at the nearest limit.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

float floatAttribute(const tinyxml2::XMLElement* element, const char* name, float fallback = 0) {
    return element ? element->FloatAttribute(name, fallback) : fallback;
}

// Pauses or resumes `node` and everything under it but `spared` and what lies under that.
void setPausedExcept(engine::Node* node, const engine::Node* spared, bool paused) {
    // Stopping at the spared node leaves its whole subtree untouched, because the recursion never
    // goes below it.
    if (!node || node == spared) return;
    if (paused) {
        node->pause();
    } else {
        node->resume();
    }
    // Works on a copy, so the loop stays valid even if the node's list of children changes under
    // it.
    const std::vector<engine::Node*> children = node->children();
    for (engine::Node* child : children) setPausedExcept(child, spared, paused);
}

}  // namespace

// Whitespace is preserved so that line breaks in the scripts' texts reach
// TutorialScriptText::clean(). Callbacks that may run late hold weak copies of alive_ and do
// nothing once it has expired.
TutorialService::TutorialService()
    : document_(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)),
      messageRead_(true),
      alive_(std::make_shared<bool>(true)) {
    // A command returns true to let parse() go on to the next element and false to make it rest
    // there. To add one, register its element name here; parse() steps over names it does not
    // find.
    commands_ = {
        {"mask", &TutorialService::parse_Mask},     {"msg", &TutorialService::parse_Msg},
        {"chara", &TutorialService::parse_Chara},   {"wait", &TutorialService::parse_Wait},
        {"touch", &TutorialService::parse_Touch},   {"finish", &TutorialService::parse_Finish},
        {"popup", &TutorialService::parse_Popup},   {"pause", &TutorialService::parse_Pause},
        {"resume", &TutorialService::parse_Resume}, {"finger", &TutorialService::parse_Finger},
        {"arrow", &TutorialService::parse_Arrow},   {"skip", &TutorialService::parse_Skip},
    };
}

TutorialService::~TutorialService() {
    *alive_ = false;
    if (tutorialLayer_) {
        // A pending wait is an action on this layer whose callback points to this service, so it
        // is stopped before the layer leaves the screen.
        tutorialLayer_->stopAllActions();
        tutorialLayer_->removeFromParent();
    }
}

// ---- attaching ----

bool TutorialService::attachTutorialLayer(engine::Node* node) {
    // A main script has no ending of its own, so one set for an earlier sub tutorial must not run
    // at its finish. The number is one past the count: with mainCount_ at 4, "5.xml" is loaded.
    endFunction_ = nullptr;
    if (!loadScript(kMainFolder + std::to_string(mainCount_ + 1) + ".xml")) return false;
    // Counted before the walk, so that a script that finishes at once is already the one it is.
    ++mainCount_;
    mountLayer(node);
    return true;
}

bool TutorialService::attachTutorialLayer(engine::Node* node, const std::string& name, PHPDefine::Sub1Tutorial bit) {
    endFunction_ = nullptr;
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    // A tutorial whose bit is already set in the user's record is not shown again. The script is
    // named by the bit's value, so bit 4 loads "4.xml".
    if (record && (record->sub1_flags & bit) != 0) return false;
    if (!loadScript(kSub1Folder + std::to_string(static_cast<int>(bit)) + ".xml")) return false;
    // Set before mounting, because mountLayer() walks the script at once and may already reach its
    // finish.
    endFunction_ = [this, name, bit] { endSub1(name, bit); };
    mountLayer(node);
    return true;
}

bool TutorialService::attachTutorialLayer(engine::Node* node, PHPDefine::Sub2Tutorial bit) {
    endFunction_ = nullptr;
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    // Works like the first set, but with its own flags, folder and ending; this ending shows no
    // reward.
    if (record && (record->sub2_flags & bit) != 0) return false;
    if (!loadScript(kSub2Folder + std::to_string(static_cast<int>(bit)) + ".xml")) return false;
    endFunction_ = [this, bit] { endSub2(bit); };
    mountLayer(node);
    return true;
}

bool TutorialService::loadScript(const std::string& path) {
    std::string error;
    const std::string xml = TutorialScriptText::read(path, &error);
    if (xml.empty()) {
        engine::logf(engine::LogLevel::Info, kLogArea, "{} attaches nothing: {}", path, error);
        return false;
    }
    // A script that does not parse leaves the one showing as it was.
    auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document->Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document->RootElement()) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "{} attaches nothing: {}", path,
                     document->Error() ? document->ErrorStr() : "no root element");
        return false;
    }
    // current_ points into document_, so the two are always replaced together: dropping the old
    // document leaves the old pointer dangling until the next line. A root without child elements
    // leaves current_ null, and parse() then has nothing to do.
    document_ = std::move(document);
    current_ = document_->RootElement()->FirstChildElement();
    return true;
}

void TutorialService::createLayer() {
    tutorialLayer_ = engine::Layer::create();
    tutorialLayer_->setName("TutorialLayer");
    mask_ = TutorialMaskLayer::create();
    if (mask_) tutorialLayer_->addChild(mask_);
}

void TutorialService::listen() {
    // The layer outlives the screens it is put on, and a screen's cleanup takes the listeners of
    // everything on it: each screen the layer comes to gets them afresh (and none paused there).
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    events.removeEventListenersForTarget(tutorialLayer_.get(), false);
    events.resumeEventListenersForTarget(tutorialLayer_.get(), false);
    engine::TouchListener* touch = engine::TouchListener::createFor(this, &TutorialService::onTouchBegan);
    // With swallowing on, the result of onTouchBegan() decides who gets a touch: true keeps it
    // here, false lets it through to the screen below.
    touch->setSwallowsTouches(true);
    events.addNodeListener(touch, tutorialLayer_.get());
    // While a script is attached, the back key does not reach the screen below.
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->setPressedHandler([](engine::KeyCode, engine::Event* event) { event->stopPropagation(); });
    keys->setReleasedHandler([](engine::KeyCode, engine::Event* event) { event->stopPropagation(); });
    events.addNodeListener(keys, tutorialLayer_.get());
}

void TutorialService::mountLayer(engine::Node* node) {
    if (tutorialLayer_) {
        // The layer is reused: the mask stays (darkening nothing), everything else of the last
        // script goes.
        engine::Handle<engine::Node> mask(mask_);
        // Stops a wait left over from the last script, which would otherwise walk the new one. The
        // handle above keeps the mask alive while all children are removed.
        tutorialLayer_->stopAllActions();
        tutorialLayer_->removeAllChildren();
        tutorialLayer_->removeFromParent(false);
        if (mask) {
            tutorialLayer_->addChild(mask.get());
            mask_->reset();
        }
        // These pointed to children that were just removed; null makes the next command of each
        // kind create a new one.
        balloon_ = nullptr;
        finger_ = nullptr;
        arrow_ = nullptr;
        skipButton_ = nullptr;
    } else {
        createLayer();
    }
    listen();
    // Lets endSub1() recognise an answer that arrives after another script has taken over the
    // layer.
    ++attachments_;
    active_ = true;
    touchWait_ = false;
    timedWait_ = false;
    messageRead_ = true;
    skipHasGoto_ = false;
    // The layer joins its screen before the walk starts, because the pause and resume commands
    // work on its parent and a finish may take it off again at once.
    if (node) node->addChild(tutorialLayer_.get(), kLayerZOrder);
    parse();
}

// ---- continuing ----

bool TutorialService::updateTutorialLayer() {
    if (!active_) return false;
    active_ = parse();
    return active_;
}

bool TutorialService::updateTutorialLayer(engine::Node* node) {
    if (!active_ || !tutorialLayer_) return false;
    engine::Handle<engine::Layer> layer(tutorialLayer_);
    // Removed without cleanup, so a running wait or walk continues on the new screen; the balloon,
    // the mask and the place in the script come along. The listeners do need renewing.
    layer->removeFromParent(false);
    if (node) node->addChild(layer.get());
    listen();
    parse();
    return true;
}

bool TutorialService::parse() {
    // False means that nothing was left when the call came. A walk that runs to the script's end
    // still returns true.
    if (!current_) return false;
    // The walk may be re-entered from a command (a wait of no time); it resumes where it is.
    bool goOn = true;
    while (current_ && goOn) {
        tinyxml2::XMLElement* element = current_;
        // Moves on before the command runs, so that any later or nested parse() starts behind it.
        // After a message that waits, current_ already stands on the next element, and the tap
        // continues from there.
        current_ = element->NextSiblingElement();
        auto command = commands_.find(element->Name());
        goOn = command == commands_.end() || (this->*command->second)(element);
    }
    return true;
}

void TutorialService::skipToBattle1() {
    // The skips only ever raise the count of main scripts shown. A count of 3 becomes 5, so the
    // next attachment loads "6.xml", while a count of 9 stays.
    if (mainCount_ < 5) mainCount_ = 5;
}

void TutorialService::skipToSelectQuest2() {
    // Here 10 still lies before the goal: it becomes 11, and "12.xml" comes next.
    if (mainCount_ <= 10) mainCount_ = 11;
}

void TutorialService::skipToBattle2() {
    if (mainCount_ < 14) mainCount_ = 14;
}

void TutorialService::skipToHomeTutorial() {
    if (mainCount_ <= 20) mainCount_ = 21;
}

void TutorialService::skipToGacha() {
    if (mainCount_ < 22) mainCount_ = 22;
}

std::string TutorialService::readRewardName(const std::string& name) {
    const engine::ValueMap names = engine::PropertyList::readDictionary(kNamesFile);
    auto found = names.find(name);
    // A name that the file does not list gives an empty string, which the reward popup then shows.
    return found == names.end() ? std::string() : found->second.asString();
}

// ---- touches and the skip ----

bool TutorialService::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The order matters: during a timed wait a tap is swallowed and does not even count as reading
    // the message.
    if (timedWait_) return true;
    if (!messageRead_) {
        // Marked as read before walking on, because parse() may reach another message that sets
        // the flag to false again.
        messageRead_ = true;
        parse();
        return true;
    }
    // A touch inside the awaited rectangle goes through to the screen below, which is meant to
    // react to it. It does not advance the script by itself; everything outside is swallowed.
    if (touchWait_ && touchRect_.contains(touch->location())) return false;
    return true;
}

void TutorialService::onPushedSkipButton() {
    if (!tutorialLayer_) return;
    TutorialSkipPopup* popup = TutorialSkipPopup::create();
    if (!popup) return;
    // The popup is removed in the callback of close(), so it stays on the layer until it has
    // closed.
    popup->setOnPushedCloseButton([popup](engine::Node*) { popup->close([popup] { popup->removeFromParent(); }); });
    popup->setOnPushedSkipButton([this, popup](engine::Node*) { skip(popup); });
    tutorialLayer_->addChild(popup);
    popup->open();
}

void TutorialService::skip(CSPopup* popup) {
    if (skipHasGoto_) {
        popup->close([popup] { popup->removeFromParent(); });
        // On from the element after the skip's marker.
        tinyxml2::XMLElement* element = current_;
        while (element && !startsWith(element->Name(), "goto")) element = element->NextSiblingElement();
        current_ = element;
        touchWait_ = false;
        timedWait_ = false;
        // Cancels a wait that is still running, which would otherwise call parse() a second time
        // later on.
        if (tutorialLayer_) tutorialLayer_->stopAllActions();
        parse();
        return;
    }
    active_ = false;
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    // Without a user record the step counts as 0 and takes the path that asks the server.
    const int step = record ? record->main_step : 0;
    if (step < 5) {
        if (!tutorialLayer_) return;
        std::weak_ptr<bool> alive = alive_;
        HttpRequestCover::run(
            tutorialLayer_.get(),
            [this, alive] {
                UserTutorial::getOrCreate()->sendSkipBattleRequest([this, alive] {
                    if (alive.expired()) return;
                    // The next main script after the home screen opens is then "22.xml", unless
                    // the count was already higher.
                    if (mainCount_ <= 20) mainCount_ = 21;
                    EnemyBattleManager::getOrCreate();
                    EnemyBattleManager::removeSuspendedDataFile();
                    SceneBase::replaceScene(kHomeScreen, SceneArgs{{"view", engine::Value(kHomeMainView)}},
                                            kTransitionAnimationCurtain);
                });
                return true;
            },
            [this, alive, popup = engine::Handle<CSPopup>(popup)](HttpRequestCover::Outcome outcome) {
                if (alive.expired() || outcome == HttpRequestCover::Outcome::Success) return;
                // Given up: the player stays in the tutorial as it was before the question.
                active_ = true;
                popup->close([popup] { popup->removeFromParent(); });
            });

    } else if (step == 5) {
        SceneBase::replaceScene(kGachaScreen, SceneArgs{{"retry", engine::Value(true)}}, kTransitionAnimationCurtain);
    } else if (step == 6) {
        SceneBase::replaceScene(kHomeScreen, SceneArgs{{"view", engine::Value(kHomeMainView)}},
                                kTransitionAnimationCurtain);
    }
}

// ---- endings ----

void TutorialService::removeLayerFromParent() {
    // Without cleanup: a running hand-over or reward keeps its actions.
    if (tutorialLayer_) tutorialLayer_->removeFromParent(false);
}

void TutorialService::endSub1(const std::string& name, PHPDefine::Sub1Tutorial bit) {
    std::weak_ptr<bool> alive = alive_;
    // The layer stays up until the answer comes. If the number was 3 when the request left and is
    // 4 by then, the layer belongs to another script and is left alone.
    const int attachment = attachments_;
    UserTutorial::getOrCreate()->sendClearSub1Request(bit, [this, alive, attachment, name](bool allCleared) {
        if (alive.expired() || attachment != attachments_) return;
        if (!allCleared || !tutorialLayer_) {
            removeLayerFromParent();
            return;
        }
        TutorialRewardPopup* popup = TutorialRewardPopup::create();
        if (!popup) {
            removeLayerFromParent();
            return;
        }
        tutorialLayer_->addChild(popup);
        // With a reward to show, the layer has to stay as the popup's parent and goes when the
        // popup has closed.
        popup->prepare(readRewardName(name), [this, alive] {
            if (!alive.expired()) removeLayerFromParent();
        });
        popup->open();
    });
}

void TutorialService::endSub2(PHPDefine::Sub2Tutorial bit) {
    // Nothing depends on the answer here, so the layer goes without waiting for it.
    UserTutorial::getOrCreate()->sendClearSub2Request(bit);
    removeLayerFromParent();
}

// ---- the commands ----

engine::Vec2 TutorialService::scriptPoint(const tinyxml2::XMLElement* position, const engine::Vec2& current) const {
    const float s = engine::Director::shared().contentScaleFactor();
    const float h = EngineUtils::kVisibleSize.height;
    engine::Vec2 point = current;
    // An axis the script leaves out keeps its current value, and a scale of 0 or less leaves the
    // whole point as it is. Script positions are pixels from the top left: at scale 2 on an area
    // 480 high, x 100 and y 60 become the point 50, 450.
    if (!position || s <= 0) return point;
    if (position->Attribute("x")) point.x = position->FloatAttribute("x") / s;
    if (position->Attribute("y")) point.y = h - position->FloatAttribute("y") / s;
    return point;
}

void TutorialService::placeFromScript(engine::Node* node, const tinyxml2::XMLElement* command) const {
    if (const tinyxml2::XMLElement* position = command->FirstChildElement("position")) {
        node->setPosition(scriptPoint(position, node->position()));
    }
}

bool TutorialService::parse_Mask(tinyxml2::XMLElement* element) {
    if (!mask_) return true;
    const float s = engine::Director::shared().contentScaleFactor();
    engine::Rect hole;
    if (const tinyxml2::XMLElement* rect = element->FirstChildElement("rect"); rect && s > 0) {
        const float x = floatAttribute(rect, "x"), y = floatAttribute(rect, "y");
        const float w = floatAttribute(rect, "w"), h = floatAttribute(rect, "h");
        // The height is taken off y because maskingWithRect() adds it back to find the top edge.
        // At scale 2, x 40, y 200, w 120 and h 80 give a hole at 20, 60 of 60 by 40; on an area
        // 480 high its top edge lies at 480 - 100 = 380, which is the script's y turned upward.
        hole = engine::Rect(x / s, (y - h) / s, w / s, h / s);
    }
    mask_->maskingWithRect(hole, element->FirstChildElement("animated") != nullptr);
    return true;
}

bool TutorialService::parse_Msg(tinyxml2::XMLElement* element) {
    // The balloon is kept between messages, so a later message without a position appears where
    // the last one stood.
    if (!balloon_) {
        balloon_ = TutorialMessageBalloon::create();
        if (!balloon_) return true;
        tutorialLayer_->addChild(balloon_);
    }
    placeFromScript(balloon_, element);
    const tinyxml2::XMLElement* textElement = element->FirstChildElement("text");
    // GetText() gives null for an element without text, which a string cannot be built from.
    const std::string text = TutorialScriptText::clean(textElement && textElement->GetText() ? textElement->GetText() : "");
    const char* mivo = element->Attribute("mivo");
    if (mivo && std::string_view(mivo) == "yes") {
        balloon_->changeMessageAsMivo(text);
    } else {
        balloon_->changeMessage(text);
    }
    const char* skip = element->Attribute("skip");
    // With skip="yes" the message counts as read and the walk goes on at once. Otherwise the walk
    // rests here until onTouchBegan() takes the next tap.
    messageRead_ = skip && std::string_view(skip) == "yes";
    return messageRead_;
}

bool TutorialService::parse_Chara(tinyxml2::XMLElement* element) {
    const char* nameAttribute = element->Attribute("name");
    const std::string name = nameAttribute ? nameAttribute : "";
    // The name identifies a character across commands: a second element with the same name directs
    // the one already standing there, and its id is not read.
    auto* chara = dynamic_cast<TutorialCharaView*>(tutorialLayer_->childByName(name));
    if (!chara) {
        chara = TutorialCharaView::create(cInteger(element->Attribute("id")));
        if (!chara) return true;
        tutorialLayer_->addChild(chara, 0, name);
    }
    placeFromScript(chara, element);
    if (const tinyxml2::XMLElement* motion = element->FirstChildElement("motion")) {
        if (const char* label = motion->Attribute("name")) chara->playMotion(label);
    }
    if (const tinyxml2::XMLElement* direction = element->FirstChildElement("direction")) {
        if (const char* facing = direction->Attribute("name")) chara->changeDirection(facing);
    }
    if (const tinyxml2::XMLElement* walk = element->FirstChildElement("walkTo")) {
        const tinyxml2::XMLElement* duration = walk->FirstChildElement("duration");
        float seconds = duration ? duration->FloatAttribute("second", 0.001f) : 0.001f;
        // Written this way round, the test also catches a value that is not a number, for which
        // every comparison is false.
        if (!(seconds > 0)) seconds = 0.001f;
        engine::Vec2 target = chara->position();
        const tinyxml2::XMLElement* position = walk->FirstChildElement("position");
        // A walk needs both coordinates, unlike a plain position; with one missing the target
        // stays where the character stands.
        if (position && position->Attribute("x") && position->Attribute("y")) {
            target = scriptPoint(position, target);
        }
        // Faces the way it goes, overriding a direction given in the same element; a target at the
        // same x counts as right.
        chara->changeDirection(target.x < chara->position().x ? "left" : "right");
        chara->playMotion("walk1");
        // The walking motion would go on after the arrival, so the series ends by switching to
        // "wait". It runs on the character itself, whose pointer the callback uses.
        chara->runAction(engine::Series::create(
            {engine::Move::to(seconds, target), engine::Invoke::create([chara] { chara->playMotion("wait"); })}));
    }
    if (const tinyxml2::XMLElement* emotion = element->FirstChildElement("emotion")) {
        chara->playEmotion(cInteger(emotion->Attribute("id")), cInteger(emotion->Attribute("loop")));
    }
    return true;
}

bool TutorialService::parse_Wait(tinyxml2::XMLElement* element) {
    // Without a time the walk simply rests, and updateTutorialLayer() has to continue it.
    if (!element->Attribute("second")) return false;
    float seconds = element->FloatAttribute("second");
    if (!(seconds >= 0)) seconds = 0;
    timedWait_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto resume = [this, alive] {
        if (alive.expired()) return;
        // Cleared before the walk goes on, because the next command may be another wait that sets
        // it again.
        timedWait_ = false;
        parse();
    };
    // Run on the layer, so that stopping the layer's actions, as a skip or a new script does, also
    // cancels the wait.
    tutorialLayer_->runAction(engine::Series::create({engine::Wait::create(seconds), engine::Invoke::create(resume)}));
    return false;
}

bool TutorialService::parse_Touch(tinyxml2::XMLElement* element) {
    touchWait_ = true;
    engine::Director& director = engine::Director::shared();
    const tinyxml2::XMLElement* rect = element->FirstChildElement("rect");
    const float s = director.contentScaleFactor();
    if (!rect || s <= 0) {
        // Without a rectangle the whole window lets touches through.
        touchRect_ = engine::Rect(engine::Vec2(0, 0), director.visibleSize());
        return false;
    }
    const float w = floatAttribute(rect, "w") / s;
    const float h = floatAttribute(rect, "h") / s;
    // The script's top-left corner, y turned upward.
    const engine::Vec2 corner{floatAttribute(rect, "x") / s, director.visibleSize().height - floatAttribute(rect, "y") / s};
    // The corner is the top edge, but a rectangle starts at its bottom. At scale 2 in a window 480
    // high, y 200 and h 80 give a corner at 380 and an origin at 340.
    touchRect_ = engine::Rect(corner.x, corner.y - h, w, h);
    return false;
}

bool TutorialService::parse_Finish(tinyxml2::XMLElement*) {
    active_ = false;
    touchWait_ = false;
    if (endFunction_) {
        // Called through a copy, because an ending that leads to a new attachment reassigns
        // endFunction_ while it is still running.
        std::function<void()> end = endFunction_;
        end();
        return false;
    }
    if (mainCount_ == kHandOverCount) {
        // Later, on the main thread: the layer must not leave its parent inside its own command.
        std::weak_ptr<bool> alive = alive_;
        engine::postToMainThread([this, alive] {
            if (alive.expired() || !tutorialLayer_) return;
            // Its screen may have gone meanwhile: then nothing follows.
            engine::Handle<engine::Node> parent(tutorialLayer_->parent());
            if (!parent) return;
            removeLayerFromParent();
            // At this one count the next main script follows on the same screen without the screen
            // asking for it.
            attachTutorialLayer(parent.get());
        });
        return false;
    }
    removeLayerFromParent();
    return false;
}

bool TutorialService::parse_Popup(tinyxml2::XMLElement* element) {
    TutorialPopup* popup = TutorialPopup::create();
    if (!popup) return true;
    std::weak_ptr<bool> alive = alive_;
    // The command returns false, so closing the popup is what continues the script.
    popup->_closedCallback = [this, alive](CSPopup*) {
        if (!alive.expired()) parse();
    };
    for (const tinyxml2::XMLElement* entry = element->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* name = entry->Name();
        // Names are compared by their beginning, so "h1" and "h2" are both headings; elements that
        // match none of the three are ignored.
        if (startsWith(name, "img")) {
            // A script names pictures of the package; a path leaving it is passed over.
            const char* src = entry->Attribute("src");
            if (src && engine::FileSystem::isSafeRelativePath(src)) popup->enqueueImg(src);
        } else if (startsWith(name, "p")) {
            popup->enqueueP(TutorialScriptText::clean(entry->GetText() ? entry->GetText() : ""));
        } else if (startsWith(name, "h")) {
            popup->enqueueH(TutorialScriptText::clean(entry->GetText() ? entry->GetText() : ""));
        }
    }
    tutorialLayer_->addChild(popup);
    popup->open();
    return false;
}

bool TutorialService::parse_Pause(tinyxml2::XMLElement*) {
    // The tutorial layer is a child of the node being paused, so it is spared; otherwise its own
    // waits and animations would stop too.
    setPausedExcept(tutorialLayer_->parent(), tutorialLayer_.get(), true);
    return true;
}

bool TutorialService::parse_Resume(tinyxml2::XMLElement*) {
    setPausedExcept(tutorialLayer_->parent(), tutorialLayer_.get(), false);
    return true;
}

bool TutorialService::parse_Finger(tinyxml2::XMLElement* element) {
    if (element->FirstChildElement("remove")) {
        if (finger_) finger_->removeFromParent();
        // Forgotten along with its removal, so that a later finger command creates a new hand.
        finger_ = nullptr;
        return true;
    }
    if (!finger_) {
        finger_ = TutorialFinger::create();
        if (!finger_) return true;
        tutorialLayer_->addChild(finger_);
    }
    placeFromScript(finger_, element);
    const char* direction = element->Attribute("direction");
    if (startsWith(direction, "down")) {
        finger_->changeToDown();
    } else if (!direction || startsWith(direction, "up")) {
        finger_->changeToUp();
    }
    return true;
}

bool TutorialService::parse_Arrow(tinyxml2::XMLElement* element) {
    if (element->FirstChildElement("remove")) {
        if (arrow_) {
            // Ends the bounce alone, so that the arrow shrinks without it and then removes itself.
            arrow_->stopActionByTag(TutorialArrow::kBounceTag);
            arrow_->runAction(engine::Series::create({engine::Scale::to(kPopDuration, 0), engine::RemoveFromParent::create()}));
        }
        // Forgotten at once, so an arrow command that follows directly makes a new arrow while the
        // old one is still shrinking.
        arrow_ = nullptr;
        return true;
    }
    if (!arrow_) {
        arrow_ = TutorialArrow::create();
        if (!arrow_) return true;
        // Starts invisible at scale 0 and grows to full size in 0.3 seconds.
        arrow_->setScale(0);
        tutorialLayer_->addChild(arrow_);
        arrow_->runAction(engine::Scale::to(kPopDuration, 1));
    }
    placeFromScript(arrow_, element);
    const char* direction = element->Attribute("direction");
    if (startsWith(direction, "left")) {
        arrow_->changeToLeft();
    } else if (startsWith(direction, "right")) {
        arrow_->changeToRight();
    } else if (startsWith(direction, "up")) {
        arrow_->changeToUp();
    } else if (!direction || startsWith(direction, "down")) {
        arrow_->changeToDown();
    }
    return true;
}

bool TutorialService::parse_Skip(tinyxml2::XMLElement* element) {
    if (!skipButton_) {
        skipButton_ = engine::ui::Button::create(kSkipImage);
        if (!skipButton_) return true;
        skipButton_->setName("TutorialSkipButton");
        std::weak_ptr<bool> alive = alive_;
        skipButton_->setTouchEventCallback([this, alive](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended && !alive.expired()) onPushedSkipButton();
        });
        tutorialLayer_->addChild(skipButton_);
        // Read just when the button is made. It decides whether skip() jumps ahead in this script
        // or leaves the tutorial by the user's main step.
        skipHasGoto_ = element->FirstChildElement("goto") != nullptr;
    }
    // Later skip elements reuse the button: without a visible attribute it stays shown or hidden
    // as it was, and without a position it stays in place.
    if (const char* visible = element->Attribute("visible")) skipButton_->setVisible(startsWith(visible, "yes"));
    if (const tinyxml2::XMLElement* position = element->FirstChildElement("position")) {
        const engine::Vec2 target = scriptPoint(position, skipButton_->position());
        if (element->FirstChildElement("animated")) {
            skipButton_->runAction(engine::Move::to(kPopDuration, target));
        } else {
            skipButton_->setPosition(target);
        }
    }
    return true;
}
