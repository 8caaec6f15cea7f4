#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lib/BaseSingle.h"

class LWFNodeEx;

// Binds the sound command words among an animation's event names to handlers that play, stop
// and set volumes when the animation raises those events. The animation node hands over its
// event names and a function that registers a handler for one event name, so this class needs
// nothing of the animation player itself. Main thread only.
class LWFSoundCommand : public BaseSingle<LWFSoundCommand> {
public:
    // Registers `handler` to run whenever the animation raises the event `eventName`.
    using CommandBinder = std::function<void(const std::string& eventName, std::function<void()> handler)>;

    // Binds every sound command among the names; the distinct sound types of the play and stop
    // commands bound, ascending.
    std::vector<int> setSoundCallbackAll(const std::vector<std::string>& eventNames,
                                         const CommandBinder& setCommandEvent);
    // Binds, for one cue sheet, every event whose name contains the sheet's name.
    void setSoundCallback(const std::vector<std::string>& eventNames, const CommandBinder& setCommandEvent,
                          const std::string& cueSheet);
    void setSoundCallbackList(const std::vector<std::string>& eventNames, const CommandBinder& setCommandEvent,
                              const std::vector<std::string>& cueSheets);

    // What a freshly loaded animation node runs (install it with LWFNodeEx::setSoundBinder): binds
    // the node's sound commands and loads the cue sheets they use, making the singletons it needs.
    static void bindAnimation(LWFNodeEx* node);

    // the handlers
    void callbackSoundEvent(int soundType, const std::string& cueName);
    void callbackSoundStopEvent(int soundType, const std::string& cueName);
    void callbackSoundVolumeEvent(const std::string& category, int percent);
    void callbackSoundMuteEvent(const std::string& category, bool mute);
    void callbackSoundAllStopEvent();
};
