/*
 * Turns an animation's event names into sound actions. Binding parses each name once and gives the
 * binder a closure holding the parsed values; when the animation raises the event, the closure
 * looks up the command singleton and calls one of the callbacks, which pass the request to
 * SoundManager or Sound. Binding also yields the sound types in use, from which bindAnimation
 * loads the cue sheets.
 */
#include "core/LWFSoundCommand.h"

#include <set>

#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/Value.h"
#include "lib/StrUtils.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"

namespace {

// Made on first use, so parsing names and the play and stop handlers need no set-up order.
SoundManager& manager() {
    if (!SoundManager::_instance) SoundManager::createInstance();
    return *SoundManager::_instance;
}

// Exact match, first row wins. kNone tells the caller that the sheet is unknown and the event must
// stay unbound.
int typeOfSheet(const std::string& cueSheet) {
    for (const auto& row : Sound::kAcbFilePath)
        if (row.cueSheet == cueSheet) return row.type;
    return Sound::kNone;
}

// A handler finds the singleton when it runs, so that it never outlives it.
template <class Call>
std::function<void()> whenRaised(Call call) {
    // The call is copied into the handler, so its captures must be values and not references to
    // the binding loop's locals.
    return [call] {
        if (LWFSoundCommand* command = LWFSoundCommand::_instance) call(*command);
    };
}

// atoi-like: leading digits with an optional sign, anything else (and a number beyond int's
// range, which the movie file may hold) counts as 0
int decimal(const std::string& word) { return engine::parseLeadingInt32(word); }

}  // namespace

// The parser's code picks the action: 0 stops everything, 1 sets a category's volume, 2 its mute,
// 3 plays a cue and 4 stops one. Without a binder nothing is parsed and the result is empty.
std::vector<int> LWFSoundCommand::setSoundCallbackAll(const std::vector<std::string>& eventNames,
                                                      const CommandBinder& setCommandEvent) {
    std::set<int> types;
    std::set<std::string> handled;
    if (!setCommandEvent) return {};
    for (const auto& name : eventNames) {
        // A name listed twice is bound once. Names that could not be bound are not remembered, so
        // a repeat is merely parsed and passed over again.
        if (handled.count(name)) continue;
        const auto parsed = manager().parseSoundFormat(name);
        const auto& words = parsed.words;
        bool bound = false;
        switch (parsed.code) {
        case 0:
            setCommandEvent(name, whenRaised([](LWFSoundCommand& command) {
                command.callbackSoundAllStopEvent();
            }));
            bound = true;
            break;
        case 1:
            // a volume or mute command without its category and value is skipped
            if (words.size() >= 4) {
                const std::string category = words[2];
                // Converted while binding, so raising the event parses nothing. A word such as
                // "80" gives 80, a word without leading digits gives 0, which silences the
                // category.
                const int percent = decimal(words[3]);
                setCommandEvent(name, whenRaised([category, percent](LWFSoundCommand& command) {
                    command.callbackSoundVolumeEvent(category, percent);
                }));
                bound = true;
            }
            break;
        case 2:
            if (words.size() >= 4) {
                const std::string category = words[2];
                // Exactly "on" mutes; every other word, "On" included, unmutes.
                const bool mute = words[3] == "on";
                setCommandEvent(name, whenRaised([category, mute](LWFSoundCommand& command) {
                    command.callbackSoundMuteEvent(category, mute);
                }));
                bound = true;
            }
            break;
        case 3:
        case 4: {
            const int type = typeOfSheet(words[0]);
            // Leaves the switch with bound still false, so the event gets no handler and no type
            // is reported for loading.
            if (type == Sound::kNone) break;
            const std::string cue = words[1];
            if (parsed.code == 3)
                setCommandEvent(name, whenRaised([type, cue](LWFSoundCommand& command) {
                    command.callbackSoundEvent(type, cue);
                }));
            else
                setCommandEvent(name, whenRaised([type, cue](LWFSoundCommand& command) {
                    command.callbackSoundStopEvent(type, cue);
                }));
            // The set drops repeats and sorts: sheets of types 5, 2 and 5 come back as 2, 5.
            types.insert(type);
            bound = true;
            break;
        }
        default:
            break;
        }
        if (bound) handled.insert(name);
    }
    return {types.begin(), types.end()};
}

// Works from one known sheet and not from the parser. The second word of the name is the cue and a
// third word, whatever it says, makes it a stop: for a sheet "se", the name "se_tap" plays "tap"
// and "se_tap_off" stops it. It neither loads the sheet nor reports its type, so the caller must
// see to that.
void LWFSoundCommand::setSoundCallback(const std::vector<std::string>& eventNames,
                                       const CommandBinder& setCommandEvent, const std::string& cueSheet) {
    if (!setCommandEvent || !Sound::_instance) return;
    const Sound::AcbPathInfo row = Sound::_instance->getAcbPathInfoFromCueSheet(cueSheet);
    if (row.acbPath.empty()) return;
    const int type = row.type;
    for (const auto& name : eventNames) {
        if (name.find(cueSheet) == std::string::npos) continue;
        const auto words = qfn::StrUtils::split(name, "_");
        const std::string cue = words.size() > 1 ? words[1] : std::string();
        if (words.size() > 2)
            setCommandEvent(name, whenRaised([type, cue](LWFSoundCommand& command) {
                command.callbackSoundStopEvent(type, cue);
            }));
        else
            setCommandEvent(name, whenRaised([type, cue](LWFSoundCommand& command) {
                command.callbackSoundEvent(type, cue);
            }));
    }
}

void LWFSoundCommand::setSoundCallbackList(const std::vector<std::string>& eventNames,
                                           const CommandBinder& setCommandEvent,
                                           const std::vector<std::string>& cueSheets) {
    // A name that contains two of the sheets' names goes to the binder once for each, in list
    // order.
    for (const auto& sheet : cueSheets) setSoundCallback(eventNames, setCommandEvent, sheet);
}

void LWFSoundCommand::bindAnimation(LWFNodeEx* node) {
    if (!node || !node->player()) return;
    if (!_instance) createInstance();
    // the command singleton as the owner: binding the same node again replaces its handlers
    const void* owner = _instance;
    // Adapts the player's handler, which receives a movie and a button, to the plain handlers made
    // here.
    auto bind = [node, owner](const std::string& name, std::function<void()> handler) {
        node->setCommandEvent(name, [handler](lwf::Movie*, lwf::Button*) { handler(); }, owner);
    };
    const std::vector<int> types = _instance->setSoundCallbackAll(node->player()->eventNames(), bind);
    // Sound may be made this late because the handlers look it up only when they run, but it must
    // exist before the loading below.
    if (!Sound::_instance) Sound::createInstance();
    for (int type : types) Sound::_instance->loadAcbFile(type, nullptr);
}

void LWFSoundCommand::callbackSoundEvent(int soundType, const std::string& cueName) {
    if (Sound::_instance) Sound::_instance->getCuePriorityByName(soundType, cueName);
    manager().play(SoundManager::kPlayTypeLWF, soundType, cueName);
}

void LWFSoundCommand::callbackSoundStopEvent(int soundType, const std::string& cueName) {
    manager().stop(SoundManager::kPlayTypeLWF, soundType, cueName);
}

// The cast comes before the division, so 80 becomes 0.8; dividing as integers would give 0. The
// value is not clamped here, and without a Sound singleton the command is dropped.
void LWFSoundCommand::callbackSoundVolumeEvent(const std::string& category, int percent) {
    if (Sound::_instance) Sound::_instance->setCategoryVolume(category, static_cast<float>(percent) / 100.0f);
}

void LWFSoundCommand::callbackSoundMuteEvent(const std::string& category, bool mute) {
    if (Sound::_instance) Sound::_instance->setCategoryMute(category, mute);
}

// Passes kPlayTypeAll, where the play and stop of a single cue pass kPlayTypeLWF.
void LWFSoundCommand::callbackSoundAllStopEvent() { manager().stopAll(SoundManager::kPlayTypeAll, {}); }
