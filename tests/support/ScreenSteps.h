#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "support/ApiSteps.h"
#include "support/FrameStepper.h"
#include "support/TouchInjector.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"

namespace support {

// What a screen test of the game's libraries does as the player would, frame by frame with the
// replies let in as they come: opening a screen by its SceneFactory name, waiting for the screen
// a tap switched to, scrolling a list's row into sight and tapping it or a node of a layout.
// For the game's screen harnesses (it needs the core library's screen base and switch).
class ScreenSteps {
public:
    ScreenSteps(FrameStepper& frames, TouchInjector& touches) : frames_(frames), touches_(touches) {}

    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) {
        return ApiSteps::stepUntil(frames_, done, maxFrames);
    }
    // Lets the running slides and button moves end.
    void settle(float seconds = 0.6f) {
        stepUntil([] { return false; }, static_cast<int>(seconds * 30));
    }
    // No screen switch under way: the scene running is the one switched to.
    static bool switchDone() {
        return SwitchScene::_sceneInstance == nullptr &&
               !dynamic_cast<engine::TransitionScene*>(engine::Director::shared().runningScene());
    }
    bool waitForSwitch() { return stepUntil([] { return switchDone(); }); }

    static SceneBase* runningScreen() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<SceneBase*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    template <class T>
    static T* running() {
        return dynamic_cast<T*>(runningScreen());
    }
    // Opens a screen by name as the game's routes and --screen do, and waits until it stands
    // built (its layer made, for a screen with a layout layer) and at rest.
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        engine::Scene* next = SceneFactory::createScene(name, args);
        EXPECT_NE(next, nullptr) << name;
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        EXPECT_TRUE(waitForSwitch());
        // A double switched to before reopens nothing.
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            if (engine::Director::shared().runningScene() != next || !screen) return false;
            if constexpr (requires(T* shown) { shown->getLayer(); }) {
                return screen->getLayer() != nullptr;
            } else {
                return switchDone();
            }
        })) << name;
        settle();
        return screen;
    }
    // Waits for the screen a tap switched to.
    template <class T>
    T* arrive() {
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return screen && switchDone();
        }));
        return screen;
    }

    // The layout of a list's row, scrolled into sight first as a player drags it.
    CSLoaderEx* row(engine::ui::TableView* table, size_t index) {
        if (!table) return nullptr;
        // Content that fits the view stays where the table put it.
        const float low = table->minContainerOffset().y;
        if (low < 0) table->setContentOffset({0, std::clamp(-table->offsetFromIndex(index).y, low, 0.0f)});
        frames_.step();
        return CSTableView::layoutOf(table->cellAtIndex(index));
    }
    // Taps the middle of a row as it stands on screen.
    void tapRow(engine::ui::TableView* table, size_t index) {
        ASSERT_NE(row(table, index), nullptr) << "no row " << index << " in sight";
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        const engine::Size size = table->dataSource()->cellSizeForTable(table);
        touches_.tap(cell->toWorldSpace({size.width / 2, size.height / 2}));
    }
    void tap(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        ASSERT_NE(node, nullptr) << path;
        touches_.tapNode(node);
    }

private:
    FrameStepper& frames_;
    TouchInjector& touches_;
};

}  // namespace support
