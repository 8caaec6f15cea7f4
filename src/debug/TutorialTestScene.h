#pragma once

#include <string>

#include "core/SceneBase.h"

// A tutorial script over the screen frame (header and footer), attached as the screen enters:
// the main script of a number (1, or the one after a skip-to mark: 6, 12, 15, 22, 23), or the
// screen tutorial of a set and bit. A tap the tutorial lets
// through continues it, as a screen's own handler would. For looking at the overlays headless.
class TutorialTestScene : public SceneBase {
public:
    // "main", "sub1" or "sub2".
    static bool isScriptKind(const std::string& kind);
    static engine::Scene* createScene(const std::string& kind, int number);
    static TutorialTestScene* create(const std::string& kind, int number) {
        return engine::createObject<TutorialTestScene>(kind, number);
    }
    bool init(const std::string& kind, int number);
    using SceneBase::init;

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Whether the script attached when the screen entered.
    bool attached() const { return attached_; }

private:
    std::string kind_;
    int number_ = 0;
    bool built_ = false;
    bool attached_ = false;
};
