#include "story/StoryScreens.h"

#include <string>

#include "core/SceneFactory.h"
#include "engine/Log.h"
#include "story/ConversationScene.h"

void installStoryScreens() {
    SceneFactory::setMaker(
        "conversation",
        [](const SceneArgs& args) -> engine::Scene* {
            auto no = args.find("no");
            // A conversation number is a whole number from 1 on.
            if (no == args.end() || no->second.type() != engine::Value::Type::Int || no->second.asInt() <= 0) {
                return nullptr;
            }
            const int number = no->second.asInt();
            engine::Scene* scene = ConversationScene::createScene(number, [number] {
                engine::Log::info("conversation", "the conversation " + std::to_string(number) + " ended");
            });
            // Without its screen (the request could not be sent) the scene would show nothing.
            return scene && scene->childByTag(SceneBase::kSceneTag) ? scene : nullptr;
        },
        {"no"});
}
