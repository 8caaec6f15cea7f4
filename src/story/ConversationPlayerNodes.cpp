// The node commands of the conversation player: characters, free emotion balloons, pictures and
// particle effects on the stage, named by the element's "name" and set by the JSON object of its
// text, and the JSON actions that move them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/BishamonVfxEx.h"
#include "engine/Fade.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/JsonReader.h"
#include "engine/Jump.h"
#include "engine/Move.h"
#include "engine/RemoveFromParent.h"
#include "engine/Rotate.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "story/ConversationPlayer.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaUtil.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"
#include "ui/UiDataProvider.h"

namespace {

using Json = rapidjson::Value;

// The script's values, each read only when it is of its kind (anything else is passed over).
const Json* member(const Json& object, const char* key) {
    // RapidJSON's FindMember needs an object, so a value of any other kind is answered as if the
    // key were missing. That lets callers chain member() straight into the read functions. The
    // pointer leads into the document and is good only while the document lives; of duplicate keys
    // the first one counts.
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Leaves out untouched on failure. The bound of 1e30 lies within float's range (about 3.4e38), so
// the cast cannot overflow; 1e31 is refused.
bool readFloat(const Json* value, float& out) {
    if (!value || !value->IsNumber()) return false;
    const double number = value->GetDouble();
    if (!std::isfinite(number) || std::fabs(number) > 1e30) return false;
    out = static_cast<float>(number);
    return true;
}

// An integer that fits is taken exactly; other numbers go through double and are cut toward zero,
// so 3.0 gives 3 and 2.9 gives 2. 3000000000 does not fit an int, fails the range test and leaves
// out as it was.
bool readInt(const Json* value, int& out) {
    if (!value || !value->IsNumber()) return false;
    if (value->IsInt()) {
        out = value->GetInt();
        return true;
    }
    // A whole number written with a fraction still means that number; one beyond an int does not.
    const double number = value->GetDouble();
    if (!std::isfinite(number) || number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

// The length is passed along, so a text with an escaped zero character inside is copied whole
// instead of ending there.
bool readText(const Json* value, std::string& out) {
    if (!value || !value->IsString()) return false;
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

// [a, b] of two numbers.
bool readPair(const Json* value, float& a, float& b) {
    // The size is tested before the elements are touched. With [1, "x"] the first number has
    // already been written when the second fails, so the pair may be used only when the result is
    // true.
    if (!value || !value->IsArray() || value->Size() != 2) return false;
    return readFloat(&(*value)[0], a) && readFloat(&(*value)[1], b);
}

// A missing key, a value of another kind and a number that readFloat refuses all give the
// fallback.
float floatOr(const Json& object, const char* key, float fallback) {
    float out = fallback;
    return readFloat(member(object, key), out) ? out : fallback;
}

// "left" is 1, any other text 2; nothing without a text.
int directionOf(const Json* value) {
    std::string text;
    if (!readText(value, text)) return CharaUtil::kDirectionNone;
    return text == "left" ? 1 : 2;
}

// A file named by server data stays inside the game's folders.
bool safeSource(const std::string& source) { return engine::FileSystem::isSafeRelativePath(source); }

}  // namespace

// The commands are found by element, the actions by the "name" of a JSON entry. The parsers in
// actions_ share one contract: they return an action to run, or null when there is none, either
// because a required value is missing or because skipping_ is set and any end state has been
// applied on the spot.
void ConversationPlayer::registerNodeCommands() {
    registerCommand("chara", &ConversationPlayer::onCmd_chara);
    registerCommand("emotion", &ConversationPlayer::onCmd_emotion);
    registerCommand("image", &ConversationPlayer::onCmd_image);
    registerCommand("vfx", &ConversationPlayer::onCmd_vfx);
    actions_ = {
        {"FadeIn", &ConversationPlayer::parseAction_FadeIn},
        {"FadeOut", &ConversationPlayer::parseAction_FadeOut},
        {"Hide", &ConversationPlayer::parseAction_Hide},
        {"Show", &ConversationPlayer::parseAction_Show},
        {"MoveTo", &ConversationPlayer::parseAction_MoveTo},
        {"RotateTo", &ConversationPlayer::parseAction_RotateTo},
        {"ScaleTo", &ConversationPlayer::parseAction_ScaleTo},
        {"RemoveSelf", &ConversationPlayer::parseAction_RemoveSelf},
        {"JumpBy", &ConversationPlayer::parseAction_JumpBy},
        {"Shake", &ConversationPlayer::parseAction_Shake},
        {"DelayTime", &ConversationPlayer::parseAction_DelayTime},
    };
}

// Script positions count in grid cells: with a cell of 10 by 20, (2, 3) becomes (20, 60).
// Positions in properties and in "MoveTo" both pass through here, so the same pair names the same
// spot in either.
engine::Vec2 ConversationPlayer::gridPosition(float x, float y) const {
    return engine::Vec2(x * gridCell_.width, y * gridCell_.height);
}

bool ConversationPlayer::parseElementJson(tinyxml2::XMLElement* element, rapidjson::Document& document) {
    const char* text = element->GetText();
    rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
    if (!engine::JsonReader::parse(text ? text : "", document, nullptr, &code)) {
        showError(std::to_string(static_cast<int>(code)), "JSON parse error");
        return false;
    }
    // A document of another kind has no keys: the command sets nothing but still makes its node.
    if (!document.IsObject()) document.SetObject();
    return true;
}

// ---- the commands ----

void ConversationPlayer::onCmd_chara(tinyxml2::XMLElement* element) {
    rapidjson::Document json;
    const char* name = element->Attribute("name");
    if (!name || !parseElementJson(element, json)) return finish();
    // The key is also set as the node's name. forgetNode() is later given that name and looks it
    // up in the maps, so the two must stay equal.
    const std::string key = kCharaKey + std::string(name);

    auto found = charaDataMap_.find(key);
    if (found == charaDataMap_.end()) {
        CharaData data;
        data.displayName = name;
        CharaViewBase* view = nullptr;
        int id = 0;
        // An "avatar_id" that is not a number falls through to "chara_id". One that is a number
        // settles the matter: if its view cannot be made, "chara_id" is not tried and the error
        // below is shown.
        if (readInt(member(json, "avatar_id"), id)) {
            // The avatar wins over a roster character; 0 is the player's own figure, bare-handed.
            AvatarCharaView* avatar = id != 0 ? AvatarCharaView::create(0, 0, 0, 0)
                                              : AvatarCharaView::createNoItem(UiDataProvider::get().wornAvatars());
            if (avatar && id != 0) avatar->attachAvater(id);
            view = avatar;
            data.isAvatar = true;
            data.avatarId = id;
        } else if (readInt(member(json, "chara_id"), id)) {
            view = CharaView::create(id, 0, false);
        }
        if (!view) {
            showError("Require 'chara_id' or 'avatar_id'", "ERROR");
            return finish();
        }
        view->setName(key);
        data.view = view;
        // Works on the local data before emplace copies it into the map, so anything written to
        // the struct here is part of the stored entry. After the copy it would be lost.
        attachCharaData(&data);
        found = charaDataMap_.emplace(key, data).first;
    }
    CharaViewBase* view = found->second.view;
    // Held through the properties, whose actions may take the figure off the stage for good.
    engine::Handle<CharaViewBase> keep(view);
    parseNodeProperties(view, json);
    // Looked up afresh because a "RemoveSelf" run while skipping erases the entry through
    // forgetNode(), which leaves the old iterator invalid. With the entry gone, the rest of the
    // command has nothing to work on.
    found = charaDataMap_.find(key);
    if (found == charaDataMap_.end()) return finish();
    CharaData& chara = found->second;

    std::string text;
    if (readText(member(json, "motion"), text)) view->GotoAndPlayMovie(text);
    // Comes before the emotion, because the balloon is started with the direction the view has by
    // then. A value that is not a text leaves the figure facing as it was.
    if (const Json* direction = member(json, "direction"); direction && direction->IsString()) {
        view->setDirection(CharaUtil::convertDirectionNum(directionOf(direction)));
    }
    // Takes either an id or [id, loops]: 3 starts emotion 3 with loops 0, [3, 2] starts it with
    // loops 2. Anything malformed, such as [3, "x"], sets id back to -1 and so ends a running
    // balloon just as a negative id does. Without the key the balloon is left alone.
    if (const Json* emotion = member(json, "emotion")) {
        int id = -1, loops = 0;
        if (emotion->IsArray() && emotion->Size() == 2) {
            if (!readInt(&(*emotion)[0], id) || !readInt(&(*emotion)[1], loops)) id = -1;
        } else if (!readInt(emotion, id)) {
            id = -1;
        }
        if (id >= 0) {
            // The balloon is made at the first emotion and reused afterwards. It is a child of the
            // stage and not of the figure, so the position is copied at every start, and
            // forgetNode() has to take it off separately.
            if (!chara.emotion) {
                chara.emotion = Emotion::create();
                if (chara.emotion) {
                    chara.emotion->setName(key + ".emotion");
                    chara.emotion->setScale(0.5f);
                    stageLayer_->addChild(chara.emotion);
                }
            }
            if (chara.emotion) {
                chara.emotion->setPosition(view->position());
                chara.emotion->setVisible(true);
                chara.emotion->start(id, view->getDirection(), loops);
            }
        } else if (chara.emotion) {
            chara.emotion->end();
        }
    }
    int weapon = 0;
    if (readInt(member(json, "have_id"), weapon)) view->replaceWeaponId(weapon);
    // The name attribute serves as the display name until a nickname replaces it; later commands
    // without one keep the last nickname.
    if (readText(member(json, "nickname"), text)) chara.displayName = text;
    finish();
}

void ConversationPlayer::onCmd_emotion(tinyxml2::XMLElement* element) {
    rapidjson::Document json;
    const char* name = element->Attribute("name");
    if (!name || !parseElementJson(element, json)) return finish();
    Emotion* emotion = nullptr;
    // Free balloons are stored under the bare name, with no prefix, and the node carries the same
    // bare name so that forgetNode() finds it.
    if (auto found = emotionMap_.find(name); found != emotionMap_.end()) {
        emotion = found->second;
    } else {
        emotion = Emotion::create();
        if (!emotion) return finish();
        emotion->setName(name);
        stageLayer_->addChild(emotion);
        emotionMap_[name] = emotion;
    }
    float x = 0, y = 0;
    if (readPair(member(json, "position"), x, y)) emotion->setPosition(gridPosition(x, y));
    // The direction matters only when an id starts the emotion below; a command with a direction
    // and no id does not turn the balloon.
    const int direction = directionOf(member(json, "direction"));
    int id = 0;
    if (readInt(member(json, "id"), id)) {
        if (id >= 0) {
            emotion->setVisible(true);
            if (direction != CharaUtil::kDirectionNone) emotion->start(id, direction);
            else emotion->start(id);
        } else {
            // The balloon keeps its entry in emotionMap_, so a later command with this name starts
            // the same node again.
            emotion->end();
        }
    }
    finish();
}

void ConversationPlayer::onCmd_image(tinyxml2::XMLElement* element) {
    rapidjson::Document json;
    const char* name = element->Attribute("name");
    if (!name || !parseElementJson(element, json)) return finish();
    const std::string key = kImageKey + std::string(name);
    engine::Sprite* sprite = nullptr;
    if (auto found = imageMap_.find(key); found != imageMap_.end()) {
        sprite = found->second;
    } else {
        // The sprite begins without a picture and stays in imageMap_ under its key. Later commands
        // reach the same sprite and may move or fade it without naming "src" again.
        sprite = engine::Sprite::create();
        if (!sprite) return finish();
        sprite->setName(key);
        stageLayer_->addChild(sprite);
        imageMap_[key] = sprite;
    }
    // Held through the properties: a "RemoveSelf" may take it off the stage.
    engine::Handle<engine::Sprite> keep(sprite);
    parseNodeProperties(sprite, json);
    std::string source;
    // A path that is refused leaves the sprite with the texture it had, and the properties set
    // above still hold.
    if (readText(member(json, "src"), source) && safeSource(source)) sprite->setTexture(source);
    finish();
}

void ConversationPlayer::onCmd_vfx(tinyxml2::XMLElement* element) {
    rapidjson::Document json;
    const char* name = element->Attribute("name");
    if (!name || !parseElementJson(element, json)) return finish();
    const std::string key = kVfxKey + std::string(name);
    BishamonVfxEx* effect = nullptr;
    // "src" is required only to make the effect. Once it is in the map, later commands address it
    // by name and their "src" is not read.
    if (auto found = vfxMap_.find(key); found != vfxMap_.end()) {
        effect = found->second;
    } else {
        std::string source;
        if (!readText(member(json, "src"), source)) {
            showError("require src", "VFX not found");
            return finish();
        }
        // A refused path and a failed creation end alike: the error names the source, and nothing
        // has been added to the stage or the map.
        effect = safeSource(source) ? BishamonVfxEx::create(source, true) : nullptr;
        if (!effect) {
            showError(source, "VFX not found");
            return finish();
        }
        effect->setName(key);
        // The entry is compared with the effect that ended, because the name may have been given
        // to a new effect since. Without the test, the end of the old one would drop the new one
        // from the map while it is still on the stage.
        effect->_endCallback = [this, key](BishamonVfx* ended) {
            auto entry = vfxMap_.find(key);
            if (entry != vfxMap_.end() && entry->second == ended) vfxMap_.erase(entry);
            ended->removeFromParent();
        };
        stageLayer_->addChild(effect);
        vfxMap_[key] = effect;
    }
    // A "RemoveSelf" among the properties or a "stop" below can take the effect off the stage
    // while this command still uses the pointer.
    engine::Handle<BishamonVfxEx> keep(effect);
    parseNodeProperties(effect, json);
    // A number goes to playVfx() as it stands; "once" equals 0 and "endless" equals -1. Any other
    // word except "stop" does nothing, and without the key playVfx() is not called.
    if (const Json* loop = member(json, "loop")) {
        int repeat = 0;
        std::string word;
        if (readInt(loop, repeat)) {
            effect->playVfx(repeat);
        } else if (readText(loop, word)) {
            if (word == "once") effect->playVfx(0);
            else if (word == "endless") effect->playVfx(-1);
            else if (word == "stop") {
                auto entry = vfxMap_.find(key);
                if (entry != vfxMap_.end() && entry->second == effect) vfxMap_.erase(entry);
                effect->removeFromParent();
            }
        }
    }
    finish();
}

// ---- properties and actions ----

void ConversationPlayer::parseNodeProperties(engine::Node* node, const rapidjson::Value& object) {
    // A key that is missing or malformed leaves its property alone, so a later command changes
    // just what it names. The actions come last: they start from the new values, and while
    // skipping their end values win. "position" [1, 1] with a "MoveTo" to [3, 2] then leaves the
    // node at cell [3, 2].
    float x = 0, y = 0;
    if (readPair(member(object, "position"), x, y)) node->setPosition(gridPosition(x, y));
    if (readPair(member(object, "scale"), x, y)) {
        node->setScaleX(x);
        node->setScaleY(y);
    }
    if (readFloat(member(object, "rotation"), x)) node->setRotation(x);
    if (readPair(member(object, "anchor"), x, y)) node->setAnchor(engine::Vec2(x, y));
    int value = 0;
    // Clamped before narrowing: 300 becomes 255, where a bare cast to uint8_t would wrap it to 44.
    if (readInt(member(object, "opacity"), value)) node->setOpacity(static_cast<uint8_t>(std::clamp(value, 0, 255)));
    if (const Json* colour = member(object, "color"); colour && colour->IsArray() && colour->Size() == 3) {
        int r = 0, g = 0, b = 0;
        // The colour changes as a whole or not at all; one bad component drops the other two.
        if (readInt(&(*colour)[0], r) && readInt(&(*colour)[1], g) && readInt(&(*colour)[2], b)) {
            node->setColor(engine::Color3(static_cast<uint8_t>(std::clamp(r, 0, 255)),
                                          static_cast<uint8_t>(std::clamp(g, 0, 255)),
                                          static_cast<uint8_t>(std::clamp(b, 0, 255))));
        }
    }
    if (const Json* visible = member(object, "visible"); visible && visible->IsBool()) node->setVisible(visible->GetBool());
    // The order is the stage's business, so it applies only to a direct child of stageLayer_; a
    // node already taken off is passed over.
    if (readInt(member(object, "order"), value) && node->parent() == stageLayer_) stageLayer_->reorderChild(node, value);
    if (const Json* actions = member(object, "actions")) parseActions(node, *actions);
}

void ConversationPlayer::parseActions(engine::Node* node, const rapidjson::Value& value) {
    if (!value.IsArray()) return;
    // A "RemoveSelf" while skipping takes the node off the stage at once; the entries after it
    // still see a live node.
    engine::Handle<engine::Node> keep(node);
    std::vector<engine::Action*> collected;
    // Entries without a known "name" are passed over and the rest go on. While skipping, every
    // maker returns null, so end states are applied here in list order, the last one winning, and
    // nothing is left to run.
    for (const Json& entry : value.GetArray()) {
        std::string name;
        if (!readText(member(entry, "name"), name)) continue;
        auto maker = actions_.find(name);
        if (maker == actions_.end()) continue;
        if (engine::Action* action = (this->*maker->second)(node, entry)) collected.push_back(action);
    }
    if (collected.empty()) return;
    // A lone action runs directly, whether it is timed or endless; only a list needs the sequence.
    if (collected.size() == 1) {
        node->runAction(collected.front());
        return;
    }
    // A shake for ever has no end to follow: it closes the sequence, and whatever the list
    // names after it never comes.
    std::vector<engine::TimedAction*> steps;
    // For a move, an endless shake and a fade, steps holds the move and an Invoke that starts the
    // shake; the loop stops there and the fade is left out.
    for (engine::Action* action : collected) {
        if (auto* timed = dynamic_cast<engine::TimedAction*>(action)) {
            steps.push_back(timed);
            continue;
        }
        // The sequence may reach this step many frames later. The handle copied into the lambda
        // keeps the action alive until then.
        engine::Handle<engine::Action> endless(action);
        steps.push_back(engine::Invoke::create([node, endless] { node->runAction(endless.get()); }));
        break;
    }
    node->runAction(engine::Series::create(steps));
}

// Without a "duration" the fade takes 0 seconds. Skipping sets the opacity the fade would have
// ended on, so the stage looks the same either way.
engine::Action* ConversationPlayer::parseAction_FadeIn(engine::Node* node, const rapidjson::Value& entry) {
    if (skipping_) {
        node->setOpacity(255);
        return nullptr;
    }
    return engine::Fade::in(floatOr(entry, "duration", 0));
}

engine::Action* ConversationPlayer::parseAction_FadeOut(engine::Node* node, const rapidjson::Value& entry) {
    if (skipping_) {
        node->setOpacity(0);
        return nullptr;
    }
    return engine::Fade::out(floatOr(entry, "duration", 0));
}

engine::Action* ConversationPlayer::parseAction_Hide(engine::Node* node, const rapidjson::Value&) {
    if (skipping_) {
        node->setVisible(false);
        return nullptr;
    }
    return engine::Visibility::hide();
}

engine::Action* ConversationPlayer::parseAction_Show(engine::Node* node, const rapidjson::Value&) {
    if (skipping_) {
        node->setVisible(true);
        return nullptr;
    }
    return engine::Visibility::show();
}

// Without a valid "position" the entry yields no action, and in a list the next one follows
// directly on the one before.
engine::Action* ConversationPlayer::parseAction_MoveTo(engine::Node* node, const rapidjson::Value& entry) {
    float x = 0, y = 0;
    if (!readPair(member(entry, "position"), x, y)) return nullptr;
    const engine::Vec2 target = gridPosition(x, y);
    if (skipping_) {
        node->setPosition(target);
        return nullptr;
    }
    return engine::Move::to(floatOr(entry, "duration", 0), target);
}

engine::Action* ConversationPlayer::parseAction_RotateTo(engine::Node* node, const rapidjson::Value& entry) {
    float angle = 0;
    if (!readFloat(member(entry, "angle"), angle)) return nullptr;
    if (skipping_) {
        node->setRotation(angle);
        return nullptr;
    }
    return engine::Rotate::to(floatOr(entry, "duration", 0), angle);
}

// Needs both factors as a pair; a single number is not accepted and the entry yields nothing.
engine::Action* ConversationPlayer::parseAction_ScaleTo(engine::Node* node, const rapidjson::Value& entry) {
    float sx = 1, sy = 1;
    if (!readPair(member(entry, "scale"), sx, sy)) return nullptr;
    if (skipping_) {
        node->setScaleX(sx);
        node->setScaleY(sy);
        return nullptr;
    }
    return engine::Scale::to(floatOr(entry, "duration", 0), sx, sy);
}

// The maps hold plain pointers, so the entry goes before the node does; the other way round, a
// command could find a node that is gone. Run later, the step uses a copy of the name and not the
// node's own.
engine::Action* ConversationPlayer::parseAction_RemoveSelf(engine::Node* node, const rapidjson::Value&) {
    if (skipping_) {
        forgetNode(node->name());
        node->removeFromParent();
        return nullptr;
    }
    const std::string name = node->name();
    return engine::Series::create(
        {engine::Invoke::create([this, name] { forgetNode(name); }), engine::RemoveFromParent::create(true)});
}

// The offset is zero, so the node lands where it started and skipping has no end state to set. A
// missing, malformed or negative "jumps" counts as 0.
engine::Action* ConversationPlayer::parseAction_JumpBy(engine::Node*, const rapidjson::Value& entry) {
    if (skipping_) return nullptr;
    int jumps = 0;
    if (!readInt(member(entry, "jumps"), jumps) || jumps < 0) jumps = 0;
    return engine::Jump::by(floatOr(entry, "duration", 0), engine::Vec2(), floatOr(entry, "height", 0), jumps);
}

// A shake sets no end state when skipped. Whether the result is timed or endless is told by its
// type in parseActions().
engine::Action* ConversationPlayer::parseAction_Shake(engine::Node*, const rapidjson::Value& entry) {
    if (skipping_) return nullptr;
    return shakeAction(floatOr(entry, "duration", 0), floatOr(entry, "second", 0), floatOr(entry, "rangeX", 0),
                       floatOr(entry, "rangeY", 0));
}

// Does nothing to the node; its use is to hold back the entries after it in the same list.
engine::Action* ConversationPlayer::parseAction_DelayTime(engine::Node*, const rapidjson::Value& entry) {
    if (skipping_) return nullptr;
    return engine::Wait::create(floatOr(entry, "duration", 0));
}

// Drops the entry stored under a node's name from whichever map has it; erasing a name that a map
// lacks does nothing. The node itself is left to the caller, but a character's balloon and
// portrait are separate nodes and are taken off here, while the entry still leads to them.
void ConversationPlayer::forgetNode(const std::string& name) {
    imageMap_.erase(name);
    if (auto chara = charaDataMap_.find(name); chara != charaDataMap_.end()) {
        if (chara->second.emotion) chara->second.emotion->removeFromParent();
        if (chara->second.portrait) chara->second.portrait->removeFromParent();
        charaDataMap_.erase(chara);
    }
    emotionMap_.erase(name);
    vfxMap_.erase(name);
}
