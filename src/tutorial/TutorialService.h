#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/PHPDefine.h"
#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "lib/BaseSingle.h"

namespace engine {
class Event;
class Layer;
class Node;
class Touch;
namespace ui {
class Button;
}
}  // namespace engine
namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2
class CSPopup;
class TutorialArrow;
class TutorialFinger;
class TutorialMaskLayer;
class TutorialMessageBalloon;

// The tutorials: small XML scripts from the assets that darken all but a hole, show a balloon,
// hands, arrows, tutorial characters, picture popups and a skip button over whatever screen is
// showing, and wait for the player to tap the highlighted spot. Screens attach it by name when
// they enter and continue it with updateTutorialLayer once the awaited action has happened.
//
// Three families of scripts: the main chain "tutorial/main/<n>.xml", played in order across the
// start road, the first quests and the home screen (how far it got lives in memory only; screens
// raise it from the server's step with the skip-to functions); and the screen tutorials
// "tutorial/sub1/<bit>.xml" and "tutorial/sub2/<bit>.xml", each shown once per account.
//
// One overlay layer is kept for the whole process and moved from screen to screen, so that a
// script attached while another shows takes its place. Main thread only.
class TutorialService : public BaseSingle<TutorialService> {
public:
    // The screens' names for the first-set tutorials, also the keys of "tutorial/name.plist".
    static constexpr const char* kNameMain = "main";
    static constexpr const char* kNameRoom = "room";
    static constexpr const char* kNameChara = "chara";
    static constexpr const char* kNameEquip = "equip";
    static constexpr const char* kNameLand = "land";
    static constexpr const char* kNameStore = "store";

    static constexpr const char* kMainFolder = "tutorial/main/";
    static constexpr const char* kSub1Folder = "tutorial/sub1/";
    static constexpr const char* kSub2Folder = "tutorial/sub2/";
    static constexpr const char* kNamesFile = "tutorial/name.plist";
    // The tutorial layer's z-order on the screen it is attached to.
    static constexpr int kLayerZOrder = 500;
    // The main script whose finish hands the layer straight on to the next one.
    static constexpr int kHandOverCount = 21;

    // the singleton
    static TutorialService* getInstance() { return getOrCreate(); }
    static bool hasInstance() { return _instance != nullptr; }
    // destroyInstance (BaseSingle) removes the layer from its screen; the main count starts
    // again at 0 with the next instance.

    TutorialService();
    ~TutorialService() override;
    TutorialService(const TutorialService&) = delete;
    TutorialService& operator=(const TutorialService&) = delete;

    // attaching: each answers whether a script was attached
    // The next main script (main count + 1); the count goes up only when it attached.
    bool attachTutorialLayer(engine::Node* node);
    // A first-set tutorial, unless its bit is already in the player's "sub1_flags". `name` is the
    // screen's (kNameRoom ...), which names the reward when the server says all are cleared.
    bool attachTutorialLayer(engine::Node* node, const std::string& name, PHPDefine::Sub1Tutorial bit);
    // A second-set tutorial, unless its bit is already in the player's "sub2_flags".
    bool attachTutorialLayer(engine::Node* node, PHPDefine::Sub2Tutorial bit);

    // continuing
    // After the awaited action: runs the script on; false when no script is active. Answers
    // whether the script is still active.
    bool updateTutorialLayer();
    // The same after moving the layer onto `node` (a popup the action opened, say); false when no
    // script is active or there is no layer.
    bool updateTutorialLayer(engine::Node* node);

    // The main count from the server's step: each raises it to its mark, never lowers it.
    void skipToBattle1();       // 5
    void skipToSelectQuest2();  // 11
    void skipToBattle2();       // 14
    void skipToHomeTutorial();  // 21
    void skipToGacha();         // 22

    // The text under `name` in "tutorial/name.plist"; "" when the file is missing or empty or
    // has no such key.
    static std::string readRewardName(const std::string& name);

    // state
    int mainCount() const { return mainCount_; }
    bool isActive() const { return active_; }
    bool isTimedWait() const { return timedWait_; }
    bool isTouchWait() const { return touchWait_; }
    // Whether a "msg" waits for its tap.
    bool isWaitingForMessageTap() const { return !messageRead_; }
    // The overlay's root; null before the first script.
    engine::Layer* tutorialLayer() const { return tutorialLayer_.get(); }
    TutorialMaskLayer* maskLayer() const { return mask_; }
    TutorialMessageBalloon* balloon() const { return balloon_; }
    TutorialFinger* finger() const { return finger_; }
    TutorialArrow* arrow() const { return arrow_; }
    engine::ui::Button* skipButton() const { return skipButton_; }
    // Where a waited tap passes through (points, y up).
    const engine::Rect& touchRect() const { return touchRect_; }

    // The skip button's action (a confirmation popup first).
    void onPushedSkipButton();

private:
    using Command = bool (TutorialService::*)(tinyxml2::XMLElement*);

    // Reads and parses a script into the document; false, the document as it was, when the file
    // is missing, over its budget or does not parse.
    bool loadScript(const std::string& path);
    // Puts the (reused or new) layer on `node` and walks the loaded script.
    void mountLayer(engine::Node* node);
    void createLayer();
    // Registers the layer's touch and key listeners where it now is.
    void listen();
    bool parse();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void skip(CSPopup* popup);
    void endSub1(const std::string& name, PHPDefine::Sub1Tutorial bit);
    void endSub2(PHPDefine::Sub2Tutorial bit);
    void removeLayerFromParent();
    // A script's position child as a point on the design area (y up); an absent "x" or "y" keeps
    // that coordinate of `current`.
    engine::Vec2 scriptPoint(const tinyxml2::XMLElement* position, const engine::Vec2& current) const;
    // Moves the node to the command's position child, when it has one.
    void placeFromScript(engine::Node* node, const tinyxml2::XMLElement* command) const;

    // the commands; true: go on at once, false: stop and wait
    bool parse_Mask(tinyxml2::XMLElement* element);
    bool parse_Msg(tinyxml2::XMLElement* element);
    bool parse_Chara(tinyxml2::XMLElement* element);
    bool parse_Wait(tinyxml2::XMLElement* element);
    bool parse_Touch(tinyxml2::XMLElement* element);
    bool parse_Finish(tinyxml2::XMLElement* element);
    bool parse_Popup(tinyxml2::XMLElement* element);
    bool parse_Pause(tinyxml2::XMLElement* element);
    bool parse_Resume(tinyxml2::XMLElement* element);
    bool parse_Finger(tinyxml2::XMLElement* element);
    bool parse_Arrow(tinyxml2::XMLElement* element);
    bool parse_Skip(tinyxml2::XMLElement* element);

    int mainCount_ = 0;
    std::map<std::string, Command> commands_;
    bool active_ = false;
    bool timedWait_ = false;
    engine::Handle<engine::Layer> tutorialLayer_;
    // borrowed: children of the tutorial layer, which owns them
    TutorialMaskLayer* mask_ = nullptr;
    TutorialMessageBalloon* balloon_ = nullptr;
    TutorialFinger* finger_ = nullptr;
    TutorialArrow* arrow_ = nullptr;
    engine::ui::Button* skipButton_ = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document_;
    tinyxml2::XMLElement* current_ = nullptr;
    bool touchWait_ = false;
    bool messageRead_ = true;
    engine::Rect touchRect_;
    bool skipHasGoto_ = false;
    std::function<void()> endFunction_;
    // Tells a posted hand-over or a late reply that the service it was posted by is gone.
    std::shared_ptr<bool> alive_;
    // Scripts attached so far: a reply for a script that another has replaced since leaves the
    // layer to the newer one.
    int attachments_ = 0;
};
