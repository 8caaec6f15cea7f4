// The stage, sound and message commands of the conversation player.
#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/printf.h>

#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/Fade.h"
#include "engine/Loop.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "engine/ui/Text.h"
#include "lib/StrUtils.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldStageEffect.h"

namespace {

// Attributes as the script writes them. A missing number reads as the fallback, a missing text
// as "" (the script's author always gives the required ones; a damaged script plays on).
bool has(const tinyxml2::XMLElement* element, const char* name) { return element->Attribute(name) != nullptr; }

// A value that does not parse as a number also reads as the fallback, so callers get a usable
// float whatever the attribute holds.
float number(const tinyxml2::XMLElement* element, const char* name, float fallback = 0) {
    return element->FloatAttribute(name, fallback);
}

// A missing attribute and an empty one look the same here. Code that must tell them apart, such as
// the speaker's name in onCmd_message, reads Attribute() itself.
std::string text(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

engine::Color3 colour(const tinyxml2::XMLElement* element) { return EngineUtils::parseColorCode(text(element, "color")); }

// A whole number of shake cycles within the duration, with room for the float division.
int shakeCycles(float duration, float second) { return static_cast<int>(std::floor(duration / second + 1e-4f)); }

}  // namespace

// The names are the element names of the script. A handler must either call finish(), hand the
// element to runThenFinish(), or move the walk itself as "select" and "message" do; otherwise the
// walk stays on its element.
void ConversationPlayer::registerStageCommands() {
    registerCommand("ctrlFadeIn", &ConversationPlayer::onCmd_ctrlFadeIn);
    registerCommand("ctrlFadeOut", &ConversationPlayer::onCmd_ctrlFadeOut);
    registerCommand("ctrlSceneBlock", &ConversationPlayer::onCmd_ctrlSceneBlock);
    registerCommand("ctrlText", &ConversationPlayer::onCmd_ctrlText);
    registerCommand("background", &ConversationPlayer::onCmd_background);
    registerCommand("backgroundStop", &ConversationPlayer::onCmd_backgroundStop);
    registerCommand("wait", &ConversationPlayer::onCmd_wait);
    registerCommand("clear", &ConversationPlayer::onCmd_clear);
    registerCommand("shake", &ConversationPlayer::onCmd_shake);
    registerCommand("scale", &ConversationPlayer::onCmd_scale);
    registerCommand("fadeIn", &ConversationPlayer::onCmd_fadeIn);
    registerCommand("fadeOut", &ConversationPlayer::onCmd_fadeOut);
    registerCommand("prevBackground", &ConversationPlayer::onCmd_prevBackground);
    registerCommand("prevCharas", &ConversationPlayer::onCmd_prevCharas);
    registerCommand("select", &ConversationPlayer::onCmd_select);
    registerCommand("audioPlay", &ConversationPlayer::onCmd_audioPlay);
    registerCommand("audioStop", &ConversationPlayer::onCmd_audioStop);
    registerCommand("musicStop", &ConversationPlayer::onCmd_musicStop);
    registerCommand("message", &ConversationPlayer::onCmd_message);
}

// ---- fades ----

void ConversationPlayer::uncover(engine::ColorLayer* layer, tinyxml2::XMLElement* element) {
    // An earlier fade still running on this layer would go on changing the opacity set below. The
    // skipping path starts no new action that would replace it, so it has to be stopped here.
    layer->stopAllActionsByTag(kFadeActionTag);
    layer->setColor(colour(element));
    layer->setOpacity(255);
    layer->setVisible(true);
    if (skipping_) {
        layer->setVisible(false);
        finish();
        return;
    }
    // The hide step comes after the fade in the same series, so the walk goes on only once the
    // layer is both clear and hidden.
    runThenFinish(layer, engine::Series::create({engine::Fade::out(number(element, "duration")), engine::Visibility::hide()}),
                  kFadeActionTag, element);
}

// The counterpart of uncover(): the layer must be made visible again because uncover() leaves it
// hidden, and it stays visible and covering until a later uncover().
void ConversationPlayer::cover(engine::ColorLayer* layer, tinyxml2::XMLElement* element) {
    layer->stopAllActionsByTag(kFadeActionTag);
    layer->setColor(colour(element));
    layer->setVisible(true);
    if (skipping_) {
        layer->setOpacity(255);
        finish();
        return;
    }
    // Set only on the animated path, so that the fade starts from clear even if the layer was
    // already covering.
    layer->setOpacity(0);
    runThenFinish(layer, engine::Fade::in(number(element, "duration")), kFadeActionTag, element);
}

void ConversationPlayer::onCmd_ctrlFadeIn(tinyxml2::XMLElement* element) { uncover(screenFadeLayer_, element); }

void ConversationPlayer::onCmd_ctrlFadeOut(tinyxml2::XMLElement* element) { cover(screenFadeLayer_, element); }

void ConversationPlayer::onCmd_fadeIn(tinyxml2::XMLElement* element) { uncover(fadeLayer_, element); }

void ConversationPlayer::onCmd_fadeOut(tinyxml2::XMLElement* element) { cover(fadeLayer_, element); }

// ---- settings of the walk ----

void ConversationPlayer::onCmd_ctrlSceneBlock(tinyxml2::XMLElement* element) {
    const float x = number(element, "x"), y = number(element, "y");
    // A grid of no cells (or a missing count) keeps the grid it had.
    if (x > 0 && y > 0) {
        // With x="16" and y="9" a cell is a sixteenth of the visible width and a ninth of the
        // visible height. Both counts must be positive, or neither side of the cell changes.
        gridCell_ = engine::Size(EngineUtils::kVisibleSize.width / x, EngineUtils::kVisibleSize.height / y);
    }
    finish();
}

void ConversationPlayer::onCmd_ctrlText(tinyxml2::XMLElement* element) {
    const char* animated = element->Attribute("animated");
    // Only the exact texts "0" and "false" turn typing off; a missing attribute or any other text
    // turns it on. The setting holds for the messages that follow, until the next "ctrlText".
    typing_ = !animated || (std::string(animated) != "0" && std::string(animated) != "false");
    finish();
}

void ConversationPlayer::onCmd_wait(tinyxml2::XMLElement* element) {
    if (skipping_) {
        // A skip can run this element again while its wait is still pending, so the pending wait
        // is dropped before the walk moves on.
        stopAllActionsByTag(kWaitActionTag);
        finish();
        return;
    }
    runThenFinish(this, engine::Wait::create(number(element, "duration")), kWaitActionTag, element);
}

// ---- the stage ----

void ConversationPlayer::onCmd_background(tinyxml2::XMLElement* element) {
    // Without an "id" the strips on the stage stay, and the element only sets them in motion;
    // "vfx" is then not read either.
    if (has(element, "id")) {
        const int id = element->IntAttribute("id");
        // Without a "sky" the skies repeat every three ids: 1, 2, 3 give 1, 2, 3 and id 4 gives 1
        // again. Id 0 gives -1 % 3 + 1 = 0, which the next line turns into 1, as it does an
        // explicit sky="0".
        int sky = has(element, "sky") ? element->IntAttribute("sky") : (id - 1) % 3 + 1;
        if (sky == 0) sky = 1;
        attachBackground(Field::Background::create(engine::Vec2(), sky, 0),
                         Field::Scaffold::create(engine::Vec2(), id, 0));
        if (has(element, "vfx")) {
            // The old effect leaves the stage before the pointer to it is overwritten. A
            // background without "vfx" keeps the effect it finds.
            if (stageEffect_) stageEffect_->removeFromParent();
            stageEffect_ = Field::StageEffect::create(element->IntAttribute("vfx"));
            if (stageEffect_) stageLayer_->addChild(stageEffect_, kStageEffectZ);
        }
    }
    // This runs after the strips are replaced, so the new ones get the motion. "speed" wins over
    // "duration" with "move", and those two count only together.
    if (has(element, "speed")) {
        const float speed = number(element, "speed");
        for (ScrollSprite* strip : strips()) strip->start(speed);
    } else if (has(element, "duration") && has(element, "move")) {
        const float duration = skipping_ ? 0 : number(element, "duration");
        const float move = number(element, "move");
        for (ScrollSprite* strip : strips()) strip->start(duration, move);
    }
    // The walk does not wait for the strips' motion, even when it has a duration.
    finish();
}

void ConversationPlayer::onCmd_backgroundStop(tinyxml2::XMLElement*) {
    for (ScrollSprite* strip : strips()) strip->stop();
    finish();
}

void ConversationPlayer::onCmd_clear(tinyxml2::XMLElement*) {
    // A shake without end lasts until here.
    stageLayer_->stopAllActionsByTag(kShakeActionTag);
    // A shake moves the layer by relative steps, so stopping it in mid-cycle leaves the layer off
    // its place; this puts it back.
    stageLayer_->setPosition(engine::Vec2());
    stageLayer_->removeAllChildren();
    // These pointers and the registries below do not own their nodes, which have just left the
    // stage, so all must be emptied before another command reads them.
    background_ = nullptr;
    scaffold_ = nullptr;
    stageEffect_ = nullptr;
    imageMap_.clear();
    for (auto& entry : charaDataMap_) {
        // Portraits hang on the root layer, so clearing the stage does not remove them. They must
        // go before the map that finds them is cleared.
        if (entry.second.portrait) entry.second.portrait->removeFromParent();
    }
    charaDataMap_.clear();
    emotionMap_.clear();
    vfxMap_.clear();
    if (nameLabel_) nameLabel_->setString("");
    message_->setString("", false);
    finish();
}

engine::Action* ConversationPlayer::shakeAction(float duration, float second, float rangeX, float rangeY) {
    // A cycle of no time cannot shake (nor be divided by).
    const int cycles = second > 0 ? (duration <= 0 ? -1 : shakeCycles(duration, second)) : 0;
    if (cycles == 0) return nullptr;
    const engine::Vec2 half(rangeX / 2, rangeY / 2);
    const float quarter = second / 4;
    // With a rangeX of 10 the offsets run +5, 0, -5, 0. Each cycle ends where it began, so
    // repeating it does not make the target drift.
    engine::TimedAction* cycle = engine::Series::create({engine::Move::by(quarter, half), engine::Move::by(quarter, -half),
                                                         engine::Move::by(quarter, -half), engine::Move::by(quarter, half)});
    if (cycles < 0) return engine::LoopForever::create(cycle);
    return engine::Loop::create(cycle, cycles);
}

void ConversationPlayer::onCmd_shake(tinyxml2::XMLElement* element) {
    const float duration = number(element, "duration");
    const float second = number(element, "second");
    const float rangeX = number(element, "rangeX"), rangeY = number(element, "rangeY");
    // A skip does not shake.
    if (!skipping_) {
        auto shake = [&](engine::Node* target) {
            // Each target gets an action of its own; the tag lets onCmd_clear stop the one on the
            // stage layer.
            engine::Action* action = shakeAction(duration, second, rangeX, rangeY);
            if (!action) return;
            action->setTag(kShakeActionTag);
            target->runAction(action);
        };
        shake(stageLayer_);
        for (ScrollSprite* strip : strips()) shake(strip);
    }
    // The walk goes on while the shake runs; waiting would hold it for good on an endless one.
    finish();
}

void ConversationPlayer::onCmd_scale(tinyxml2::XMLElement* element) {
    stageLayer_->setAnchor(engine::Vec2(number(element, "x"), number(element, "y")));
    // Without a "scale" the stage keeps its present scale and only the anchor changes, which
    // happens at once even when the scaling is animated.
    const float scale = number(element, "scale", stageLayer_->scale());
    const float duration = number(element, "duration");
    // Needed for the immediate path too: a scaling still running would overwrite the value set
    // below.
    stageLayer_->stopAllActionsByTag(kScaleActionTag);
    if (!skipping_ && duration > 0) {
        runThenFinish(stageLayer_, engine::Scale::to(duration, scale), kScaleActionTag, element);
        return;
    }
    stageLayer_->setScale(scale);
    finish();
}

void ConversationPlayer::onCmd_prevBackground(tinyxml2::XMLElement*) {
    attachBackground(prevBackground_.get(), prevScaffold_.get());
    finish();
}

void ConversationPlayer::onCmd_prevCharas(tinyxml2::XMLElement*) {
    for (size_t i = 0; i < prevCharas_.size(); ++i) {
        CharaView* view = prevCharas_[i].get();
        if (!view) continue;
        // The key is the position in the handed-over list, so the first view is "chara._unit_id0"
        // and a script's message names it as "_unit_id0". A null entry is passed over without
        // shifting the numbers after it.
        const std::string key = fmt::sprintf("chara._unit_id%u", static_cast<unsigned>(i));
        // A second "prevCharas" keeps the entries it finds: the view is on the stage already and
        // a second portrait would only hide behind the first.
        if (charaDataMap_.count(key)) continue;
        // The previous screen should have let go of it; the player keeps it alive meanwhile.
        if (view->parent()) view->removeFromParent(false);
        view->setName(key);
        CharaData data;
        data.view = view;
        // The map stores a copy of the data, so attaching comes first: the portrait made there has
        // to be in the copy.
        attachCharaData(&data);
        charaDataMap_.emplace(key, data);
    }
    finish();
}

void ConversationPlayer::onCmd_select(tinyxml2::XMLElement* element) {
    ConversationPlayerSelect* select = ConversationPlayerSelect::create(element);
    if (!select) {
        finish();
        return;
    }
    select->_selectedCallback = [this, element](const std::string& tag) {
        // A choice counts only while the walk still stands on this select; a late or second call
        // changes nothing.
        if (current_ != element) return;
        walking_ = true;
        // The tag names a child element: "a" continues at the first element inside <a>. An empty
        // tag, an unknown one or a branch without elements goes on through nextElement().
        tinyxml2::XMLElement* branch = tag.empty() ? nullptr : element->FirstChildElement(tag.c_str());
        if (branch && branch->FirstChildElement()) current_ = branch->FirstChildElement();
        else nextElement();
    };
    // There is no finish() here: the walk resumes from the callback.
    addChild(select);
}

// ---- sound ----

void ConversationPlayer::onCmd_audioPlay(tinyxml2::XMLElement* element) {
    Sound* sound = Sound::_instance;
    if (!sound) {
        finish();
        return;
    }
    const std::string sheet = text(element, "sheet");
    const Sound::AcbPathInfo row = sound->getAcbPathInfoFromCueSheet(sheet);
    if (row.type != Sound::kNone) sound->loadAcbFile(row.type, row.acbPath, row.awbPath, nullptr);
    Sound::AisacList aisac;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement("aisac"); child;
         child = child->NextSiblingElement("aisac")) {
        const char* value = child->GetText();
        // A child without text gives the value 0.
        aisac.push_back({text(child, "name"), value ? std::strtof(value, nullptr) : 0.0f});
    }
    const bool music = qfn::StrUtils::hasPrefix(sheet, "bgm");
    if (music) {
        // One piece of music at a time: whatever plays stops first.
        SoundManager::getOrCreate()->stopAll(SoundManager::kPlayTypeAll, {});
        sound->stopAll();
        sound->reload();
        sound->setVolumeWithUserSetting();
    }
    // Sheet "bgm_x" with name "intro" gives "bgm_x.intro"; a "name" wins over an "id".
    // onCmd_musicStop builds its key the same way, so the two must change together.
    std::string key = sheet + ".";
    unsigned playback = 0;
    if (const char* name = element->Attribute("name")) {
        key += name;
        playback = sound->play(row.type, std::string(name), 0, aisac);
    } else if (const char* id = element->Attribute("id")) {
        key += id;
        playback = sound->play(row.type, std::atoi(id), 0, aisac);
    }
    // 0 and the all-ones value are not kept as playbacks. Starting the same cue again replaces the
    // id stored for it.
    if (music && playback != 0 && playback != static_cast<unsigned>(-1)) soundIds_[key] = playback;
    finish();
}

void ConversationPlayer::onCmd_audioStop(tinyxml2::XMLElement*) {
    if (Sound::_instance) Sound::_instance->stopAll();
    // No stored id refers to a playing sound after this, so a later "musicStop" finds nothing to
    // stop.
    soundIds_.clear();
    finish();
}

void ConversationPlayer::onCmd_musicStop(tinyxml2::XMLElement* element) {
    // Only the one playback under this key stops. With neither "name" nor "id" the key is emptied
    // and nothing stops.
    std::string key = text(element, "sheet") + ".";
    if (const char* name = element->Attribute("name")) key += name;
    else if (const char* id = element->Attribute("id")) key += id;
    else key.clear();
    auto found = key.empty() ? soundIds_.end() : soundIds_.find(key);
    if (found != soundIds_.end()) {
        if (Sound::_instance) Sound::_instance->stop(found->second);
        soundIds_.erase(found);
    }
    finish();
}

// ---- the message ----

void ConversationPlayer::onCmd_message(tinyxml2::XMLElement* element) {
    waitingForTap_ = true;
    const CharaData* speaker = nullptr;
    const std::string chara = text(element, "chara");
    if (!chara.empty()) {
        // chara="anna" looks up "chara.anna". An unknown name leaves no speaker, so every portrait
        // is hidden below and the log gets the id 0.
        auto found = charaDataMap_.find(kCharaKey + chara);
        if (found != charaDataMap_.end()) speaker = &found->second;
    }
    const int speakerId = speaker && speaker->view ? speaker->view->getCharaId() : 0;
    for (const auto& entry : charaDataMap_) {
        if (entry.second.portrait) entry.second.portrait->setVisible(&entry.second == speaker);
    }

    const char* body = element->GetText();
    // The script writes a line break as a backslash followed by n; those two characters become one
    // real line break.
    const std::string message = qfn::StrUtils::replaceAll(body ? body : "", "\\n", "\n");
    message_->setString(message, typing_ && !skipping_);
    const char* name = element->Attribute("name");
    // A "name" attribute overrides the character's display name for this message alone, and an
    // empty one shows no name.
    const std::string shown = name ? name : speaker ? speaker->displayName : "";
    if (nameLabel_) nameLabel_->setString(shown);

    if (!message.empty()) {
        ConversationPlayerLog::appendLogData(speakerId, shown, message);
    } else {
        walking_ = true;  // nothing to read: no tap is awaited
    }
    // The position moves past the message already, while a message with text leaves walking_
    // alone: the element after it is the one that runs once the tap lets the walk go on.
    nextElement();
}
