#pragma once

#include <set>
#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/view/Character.h"
#include "engine/RefCounted.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaView.h"

namespace battleviewtest {

// Every label a view is asked to play, in order, while it plays them for real.
using MotionLog = std::vector<std::string>;

template <class View>
class Recording : public View {
public:
    void GotoAndPlayMovieWithNextLabelAndEndFunc(const std::string& label, const std::string& nextLabel,
                                                 typename View::Callback endCallback) override {
        if (log) log->push_back(label);
        View::GotoAndPlayMovieWithNextLabelAndEndFunc(label, nextLabel, std::move(endCallback));
    }
    MotionLog* log = nullptr;
};

// A combatant whose character and avatar views record their motions in `log`.
class RecordingCharacter : public Character {
public:
    static RecordingCharacter* create(BattleBase::CharaType type, MotionLog* log) {
        auto* node = new RecordingCharacter();
        node->log_ = log;
        if (!node->init(type)) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }

protected:
    CharaView* createCharaView(int characterId, int equipmentId) override {
        auto* view = engine::createObject<Recording<CharaView>>(characterId, equipmentId, true);
        if (view) view->log = log_;
        return view;
    }
    AvatarCharaView* createAvatarView(bool, const std::vector<int>&) override {
        auto* view = engine::createObject<Recording<AvatarCharaView>>();
        if (view) view->log = log_;
        return view;
    }

private:
    MotionLog* log_ = nullptr;
};

// A running scene for combatants, their statuses built from a few numbers.
class ActorFixture : public BattleViewFixture {
protected:
    void TearDown() override {
        BattleManager::destroyInstance();
        BattleViewFixture::TearDown();
    }

    static CharacterStatus status(BattleBase::CharaType type, int characterId, int hp = 500, int element = 1,
                                  int positionId = 1) {
        return CharacterStatus(static_cast<unsigned>(characterId), "unit", type, 1,
                               PHPDefine::kEquipmentKindContentLongSword, hp, 100, 80, 5, 90, 1, nullptr,
                               static_cast<PHPDefine::CharacterElement>(element), 1, std::set<int>{}, 0,
                               static_cast<PHPDefine::CharacterKind>(1), 0, positionId, nullptr);
    }

    // A combatant of that type and view type on the scene; its views record into `log`.
    Character* place(BattleBase::CharaType type, int viewType, int characterId = 1, float x = 200, float y = 100,
                     int hp = 500) {
        Character* node = RecordingCharacter::create(type, &log);
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->setCharacterStatus(status(type, characterId, hp), viewType, 30, {0, 0, 0, 0});
        node->setPosition(x, y);
        scene->addChild(node);
        log.clear();
        return node;
    }

    // Steps frames until the flag is set or about `seconds` have passed; answers the flag.
    bool stepUntilSet(const bool& flag, float seconds = 10) {
        return frames.stepUntil([&] { return flag; }, static_cast<int>(seconds * 30));
    }

    static void stageElement(int element) {
        BattleManager::getOrCreate()->setStageEffectElement(static_cast<PHPDefine::CharacterElement>(element));
    }

    MotionLog log;
};

}  // namespace battleviewtest
