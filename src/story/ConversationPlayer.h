#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>
#include <tinyxml2.h>

#include "engine/Geometry.h"
#include "engine/Scene.h"

class BishamonVfxEx;
class CharaView;
class CharaViewBase;
class CSLoaderEx;
class CSPopup;
class ConversationPlayerMessage;
class ScrollSprite;
class Emotion;
namespace Field {
class Background;
class Scaffold;
class StageEffect;
}  // namespace Field
namespace engine {
class Action;
class Event;
class Sprite;
class Texture;
class TimedAction;
class Touch;
namespace ui {
class Text;
}
}  // namespace engine

// Plays one story conversation: a script from the game server (ConversationScript's text form)
// whose XML elements are commands, walked one element a frame. The player draws everything on
// its own node: the stage (backgrounds, characters, pictures, balloons, effects), a fade layer,
// the message frame with the speaker's name, portrait, message box, backlog and skip buttons, and
// a black screen-fade layer on top, so that a conversation starts black until its script fades
// in. It keeps registries of what the script created by name and calls the end function once
// when the script is over.
//
// The walk: a command that finishes at once moves the walk on and the next element runs at the
// next frame; a "message" waits for a tap on the finished text; fades, waits and animated scales
// move on when their action ends; a "select" waits for the choice. Skipping runs every element up
// to the next "select" (or the end) in one frame, each in its skipping form.
class ConversationPlayer : public engine::Node {
public:
    // One character of the script.
    struct CharaData {
        CharaViewBase* view = nullptr;     // on the stage layer
        Emotion* emotion = nullptr;        // its own balloon, null until first used
        engine::Sprite* portrait = nullptr;  // in the message frame, on the root layer
        std::string displayName;           // the script's name until a nickname
        bool isAvatar = false;
        int avatarId = 0;
    };
    // A command: run for the element the walk stands on.
    using Command = void (ConversationPlayer::*)(tinyxml2::XMLElement* element);
    // An entry of a node's JSON "actions": the engine action for the node, or null for none
    // (while skipping, the entry applies its end state at once and gives none).
    using ActionMaker = engine::Action* (ConversationPlayer::*)(engine::Node* node, const rapidjson::Value& entry);

    static constexpr const char* kControlLayout = "csb/conversation/01300_conversation_control_00_layer.csb";
    static constexpr const char* kSkipPopupLayout = "csb/conversation/91200_conversation_skip_popup_00_layer.csb";
    static constexpr const char* kPortraitMask = "image/chara/mask_detail.png";
    static constexpr const char* kPortraitFormat = "image/chara/%d/_detail.png";
    // Registry keys: the script's name after these.
    static constexpr const char* kCharaKey = "chara.";
    static constexpr const char* kImageKey = "image.";
    static constexpr const char* kVfxKey = "vfx.";
    static constexpr const char* kSelectElement = "select";
    // The grid: the design area in this many cells each way until "ctrlSceneBlock".
    static constexpr float kGridDivisions = 30;
    static constexpr int kBackgroundZ = -99999;
    static constexpr int kStageEffectZ = 99999;
    static constexpr int kMessageZ = 10;
    static constexpr int kPortraitZ = 1;
    // Tags of the actions that the walk waits for or that clearing stops.
    static constexpr int kWaitActionTag = 7301;
    static constexpr int kFadeActionTag = 7302;
    static constexpr int kScaleActionTag = 7303;
    static constexpr int kShakeActionTag = 7304;

    // creation
    static ConversationPlayer* create();
    bool init() override;
    ConversationPlayer();
    ~ConversationPlayer() override;

    // Before start: the characters and strips that the previous screen hands over ("prevCharas",
    // "prevBackground"). They must have no parent by the time those commands run; the player
    // keeps them alive until then.
    void setPrevData(const std::vector<CharaView*>& charas, Field::Background* background, Field::Scaffold* scaffold);
    // Loads the script and starts the walk. A text that does not decode, inflate or parse plays
    // nothing: the conversation ends at the first frame.
    void start(const std::string& text);
    // Runs once when the script is over (set before start).
    std::function<void()> _endCallback;

    // the walk
    // The element after the current one in document order, climbing out of finished branches;
    // null at the end.
    tinyxml2::XMLElement* nextElement();
    void update(float dt) override;
    // The message box's motion tokens: the character plays the movie label.
    void onMotionCallback(const std::string& name, const std::string& label);

    // the stage
    // Replaces the background and scaffold strips (either may be null).
    void attachBackground(Field::Background* background, Field::Scaffold* scaffold);
    // Puts the character's view on the stage and makes its (hidden) portrait.
    void attachCharaData(CharaData* data);

    // touches and buttons
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onPushedLogButton();
    void onPushedSkipButton();
    void onPopupPushedSkipButton();

    // state, for the conversation scene and tests
    tinyxml2::XMLElement* getCurrentElement() const { return current_; }
    bool isSkipping() const { return skipping_; }
    bool isTypingOn() const { return typing_; }
    bool isWaitingForTap() const { return waitingForTap_; }
    // The walk may go on to the current element at the next frame.
    bool isWalking() const { return walking_; }
    bool hasEnded() const { return ended_; }
    const engine::Size& getGridCell() const { return gridCell_; }
    ConversationPlayerMessage* getMessage() const { return message_; }
    engine::ui::Text* getNameLabel() const { return nameLabel_; }
    engine::Node* getStageLayer() const { return stageLayer_; }
    engine::Node* getRootLayer() const { return rootLayer_; }
    engine::ColorLayer* getFadeLayer() const { return fadeLayer_; }
    engine::ColorLayer* getScreenFadeLayer() const { return screenFadeLayer_; }
    CSPopup* getSkipPopup() const { return skipPopup_; }
    Field::Background* getBackground() const { return background_; }
    Field::Scaffold* getScaffold() const { return scaffold_; }
    Field::StageEffect* getStageEffect() const { return stageEffect_; }
    const std::map<std::string, CharaData>& getCharaDataMap() const { return charaDataMap_; }
    const std::map<std::string, unsigned>& getSoundIds() const { return soundIds_; }
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }
    const std::map<std::string, engine::Sprite*>& getImageMap() const { return imageMap_; }
    const std::map<std::string, Emotion*>& getEmotionMap() const { return emotionMap_; }
    const std::map<std::string, BishamonVfxEx*>& getVfxMap() const { return vfxMap_; }

protected:
    // The command table. Each group of commands registers itself from init.
    void registerCommand(const std::string& name, Command command);
    void registerStageCommands();
    void registerNodeCommands();

    // The command is done: the walk goes on at the next frame.
    void finish();
    // Runs `action` on `target` (under `tag`, replacing an earlier one); its end finishes
    // `element`, unless the walk has left that element meanwhile (a skip ran it again).
    void runThenFinish(engine::Node* target, engine::TimedAction* action, int tag, tinyxml2::XMLElement* element);
    void finishElement(tinyxml2::XMLElement* element);
    static void showError(const std::string& text, const std::string& title);
    // The stage's shake: `second` per cycle (a quarter each way and back), the cycles that fit
    // the duration, or for ever for a duration of 0 or less; null for a cycle of no time or no
    // whole cycle.
    static engine::Action* shakeAction(float duration, float second, float rangeX, float rangeY);

    // the stage, sound and message commands
    void onCmd_ctrlFadeIn(tinyxml2::XMLElement* element);
    void onCmd_ctrlFadeOut(tinyxml2::XMLElement* element);
    void onCmd_ctrlSceneBlock(tinyxml2::XMLElement* element);
    void onCmd_ctrlText(tinyxml2::XMLElement* element);
    void onCmd_background(tinyxml2::XMLElement* element);
    void onCmd_backgroundStop(tinyxml2::XMLElement* element);
    void onCmd_wait(tinyxml2::XMLElement* element);
    void onCmd_clear(tinyxml2::XMLElement* element);
    void onCmd_shake(tinyxml2::XMLElement* element);
    void onCmd_scale(tinyxml2::XMLElement* element);
    void onCmd_fadeIn(tinyxml2::XMLElement* element);
    void onCmd_fadeOut(tinyxml2::XMLElement* element);
    void onCmd_prevBackground(tinyxml2::XMLElement* element);
    void onCmd_prevCharas(tinyxml2::XMLElement* element);
    void onCmd_select(tinyxml2::XMLElement* element);
    void onCmd_audioPlay(tinyxml2::XMLElement* element);
    void onCmd_audioStop(tinyxml2::XMLElement* element);
    void onCmd_musicStop(tinyxml2::XMLElement* element);
    void onCmd_message(tinyxml2::XMLElement* element);

    // the node commands: characters, free emotion balloons, pictures and effects on the stage,
    // each named by its "name" attribute and set by the JSON object of its text
    void onCmd_chara(tinyxml2::XMLElement* element);
    void onCmd_emotion(tinyxml2::XMLElement* element);
    void onCmd_image(tinyxml2::XMLElement* element);
    void onCmd_vfx(tinyxml2::XMLElement* element);
    // The element's JSON object; false, with the parser's error code shown, when it is none.
    bool parseElementJson(tinyxml2::XMLElement* element, rapidjson::Document& document);
    // The properties shared by the node commands, each applied when its key holds a value of
    // its kind; "actions" last.
    void parseNodeProperties(engine::Node* node, const rapidjson::Value& object);
    // Runs the known entries of an array of actions on the node: one alone, several in order.
    void parseActions(engine::Node* node, const rapidjson::Value& value);
    engine::Action* parseAction_FadeIn(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_FadeOut(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_Hide(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_Show(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_MoveTo(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_RotateTo(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_ScaleTo(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_RemoveSelf(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_JumpBy(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_Shake(engine::Node* node, const rapidjson::Value& entry);
    engine::Action* parseAction_DelayTime(engine::Node* node, const rapidjson::Value& entry);
    // Drops the node of that name from every registry (a character's balloon and portrait
    // leave the stage with it).
    void forgetNode(const std::string& name);
    // A position of the script in grid cells.
    engine::Vec2 gridPosition(float x, float y) const;

    // The fades: the layer goes from covering to clear (uncover) or from clear to covering
    // (cover) in the element's colour over its duration.
    void uncover(engine::ColorLayer* layer, tinyxml2::XMLElement* element);
    void cover(engine::ColorLayer* layer, tinyxml2::XMLElement* element);
    // The strips on the stage (background, scaffold, stage effect), those present.
    std::vector<ScrollSprite*> strips() const;

    // Owned by the tree (the player's children and theirs).
    engine::Layer* stageLayer_ = nullptr;
    engine::ColorLayer* fadeLayer_ = nullptr;
    CSLoaderEx* controlLayout_ = nullptr;
    engine::Node* rootLayer_ = nullptr;
    engine::ColorLayer* screenFadeLayer_ = nullptr;
    engine::ui::Text* nameLabel_ = nullptr;
    ConversationPlayerMessage* message_ = nullptr;
    CSPopup* skipPopup_ = nullptr;
    Field::Background* background_ = nullptr;
    Field::Scaffold* scaffold_ = nullptr;
    Field::StageEffect* stageEffect_ = nullptr;

    // The carried-over stage, kept until the script takes it.
    std::vector<engine::Handle<CharaView>> prevCharas_;
    engine::Handle<Field::Background> prevBackground_;
    engine::Handle<Field::Scaffold> prevScaffold_;
    // The portraits' mask: fades each portrait across its width.
    engine::Handle<engine::Texture> portraitMask_;

    tinyxml2::XMLDocument document_;
    tinyxml2::XMLElement* current_ = nullptr;
    engine::Size gridCell_;

    // Registries of what the script made, by key; the nodes belong to the stage layer (the
    // portraits to the root layer).
    std::map<std::string, CharaData> charaDataMap_;
    std::map<std::string, engine::Sprite*> imageMap_;
    std::map<std::string, unsigned> soundIds_;  // music only: sheet + "." + cue
    std::map<std::string, Emotion*> emotionMap_;
    std::map<std::string, BishamonVfxEx*> vfxMap_;

    std::map<std::string, Command> commands_;
    std::map<std::string, ActionMaker> actions_;

    bool skipping_ = false;
    bool typing_ = false;
    bool waitingForTap_ = false;
    bool walking_ = false;
    bool ended_ = false;
};
