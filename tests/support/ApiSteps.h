#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SwitchScene.h"
#include "engine/Director.h"
#include "engine/Transition.h"
#include "support/FrameStepper.h"
#include "support/Workers.h"

namespace support {

// Frames stepped while the game talks to the outside (the local server, downloads, the texture
// loader), as FrameStepper::stepUntil steps them: before each frame every reply that can come is
// let in, so game time moves on only when the game has what it waits for, however slow the
// machine, and the frames in between run as fast as the machine goes. For tests of the game's
// libraries (it needs the core library's client).
struct ApiSteps {
    static bool waitForIdle() {
        return waitForWorkers([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; });
    }
    // Steps until `done` holds; false when it never does in `maxFrames` frames, or outside work
    // never comes back.
    static bool stepUntil(FrameStepper& frames, const std::function<bool()>& done, int maxFrames = 600) {
        return frames.stepUntil(done, maxFrames);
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
