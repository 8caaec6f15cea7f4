/*
 * Registers one maker per battle popup with SceneFactory. Each maker turns named, loosely typed
 * arguments into the typed parameters of a popup's create(), and passes null where a callback
 * would go. installBattleViewScreens() has to run before a popup is asked for by one of these
 * names.
 */
#include "battle/view/BattleViewScreens.h"

#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuOption.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "battle/view/PopupBattleStatus.h"
#include "core/SceneFactory.h"
#include "engine/Director.h"

namespace {

const engine::Value& argument(const SceneArgs& args, const char* name) {
    // Static because a reference to it is returned: a local value would be gone by the time the
    // caller converts it.
    static const engine::Value none;
    auto it = args.find(name);
    return it == args.end() ? none : it->second;
}

}  // namespace

void installBattleViewScreens() {
    SceneFactory::setPopupMaker(
        BattleViewScreens::kBattleMenu,
        [](const SceneArgs& args) -> engine::Node* {
            // Matched to create() by position, and the last three are all integers, so a swapped
            // pair would still compile. The name list after the maker repeats the names read here;
            // change both together.
            return PopupBattleMenu::create(argument(args, "stage_name").asString(),
                                           argument(args, "quest_name").asString(),
                                           argument(args, "wave_count").asInt(), argument(args, "esoteric_id").asInt(),
                                           argument(args, "support_id").asInt());
        },
        {"stage_name", "quest_name", "wave_count", "esoteric_id", "support_id"});
    SceneFactory::setPopupMaker(BattleViewScreens::kBattleMenuRetire, [](const SceneArgs&) -> engine::Node* {
        return PopupBattleMenuRetire::create(nullptr);
    });
    SceneFactory::setPopupMaker(
        BattleViewScreens::kBattleMenuOption,
        [](const SceneArgs& args) -> engine::Node* {
            // Three flags in a row: the compiler cannot notice a changed order.
            return PopupBattleMenuOption::create(argument(args, "is_auto").asBool(),
                                                 argument(args, "is_auto_keep").asBool(),
                                                 argument(args, "is_auto_skill").asBool(), nullptr);
        },
        {"is_auto", "is_auto_keep", "is_auto_skill"});
    SceneFactory::setPopupMaker(
        BattleViewScreens::kBattleStatus,
        [](const SceneArgs& args) -> engine::Node* {
            const float width = argument(args, "touch_width").asFloat();
            const float height = argument(args, "touch_height").asFloat();
            // Each side falls back on its own, and negative values do too: a width of 100 with no
            // height gives 100 x 80.
            const engine::Size touch(width > 0 ? width : BattleViewScreens::kDefaultTouchWidth,
                                     height > 0 ? height : BattleViewScreens::kDefaultTouchHeight);
            // The visible size is read when the popup is made, not when the maker is registered.
            return PopupBattleStatus::create(engine::Director::shared().visibleSize(), nullptr, touch, nullptr);
        },
        {"touch_width", "touch_height"});
}
