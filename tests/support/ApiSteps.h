#pragma once

#include <functional>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SwitchScene.h"
#include "engine/Director.h"
#include "engine/Transition.h"
#include "support/FrameStepper.h"
#include "support/Workers.h"

namespace support {

// Frames stepped while the game API client talks to the local server: each reply is let in as it
// comes before the next frame. For tests of the game's libraries (it needs the core library's
// client).
struct ApiSteps {
    static bool waitForIdle() {
        return waitForWorkers([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; });
    }
    // Steps until `done` holds; false when it never does, or a request never comes back.
    static bool stepUntil(FrameStepper& frames, const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!waitForIdle()) return false;
            if (done()) return true;
            frames.step();
        }
        return done();
    }
    // Lets the given time pass in frames, the replies let in as they come.
    static void settle(FrameStepper& frames, float seconds) {
        stepUntil(frames, [] { return false; }, static_cast<int>(seconds * 30));
    }
    // Steps until no screen switch runs.
    static bool waitForSwitch(FrameStepper& frames, int maxFrames = 900) {
        return stepUntil(
            frames,
            [] {
                return SwitchScene::_sceneInstance == nullptr &&
                       !dynamic_cast<engine::TransitionScene*>(engine::Director::shared().runningScene());
            },
            maxFrames);
    }
    // The screen of the running scene (its child tag 1), null when there is none.
    static SceneBase* runningScreen() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<SceneBase*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
};

}  // namespace support
