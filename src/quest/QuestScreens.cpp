#include "quest/QuestScreens.h"

#include <memory>

#include "core/SceneFactory.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/QuestFlowAnswers.h"
#include "quest/StoryManager.h"
#include "story/ConversationScene.h"
#include "ui/popup/NoticeScreens.h"

void installQuestScreens() {
    SceneFactory::setPopupMaker(NoticeScreens::kStoryActpt,
                                [](const SceneArgs&) -> engine::Node* { return PopUpStoryActpt::create(); });
    QuestFlowProvider::install(std::make_unique<QuestFlowAnswers>());
    StoryManager::setConversationSceneMaker([](int conversationId, std::function<void()> onEnd) {
        return ConversationScene::createScene(conversationId, std::move(onEnd));
    });
}
