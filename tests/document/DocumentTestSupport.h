#pragma once

#include <string>
#include <vector>

#include "../character/CharacterTestSupport.h"
#include "data/ini/ItemUtils.h"
#include "document/DocumentScene.h"
#include "document/DocumentScreens.h"
#include "engine/Label.h"
#include "support/ScreenSteps.h"

namespace doctest {

// The records facility as the player of the fixture account `documents` meets it, against the
// local server, on the character box's harness: the hub and the books opened through
// SceneFactory, and the screens around them (the land map, the titles, the records, the theme
// skills, every detail screen) recorded by doubles.
class DocumentScreenTest : public charatest::CharacterScreenTest {
protected:
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installDocumentScreens();
        makers.install({DocumentScene::kLandScreen, DocumentScene::kDegreeScreen, DocumentScene::kThemeSkillScreen,
                        DocumentScene::kRecordScreen, DocumentScene::kAreaRecordScreen, ItemUtils::kCharacterDetailScreen,
                        ItemUtils::kEquipmentDetailScreen, ItemUtils::kMaterialDetailScreen, ItemUtils::kItemDetailScreen,
                        ItemUtils::kAvatarDetailScreen, ItemUtils::kCardDetailScreen});
        play("documents");
    }

    // The "?" labels drawn directly under a node.
    static int questionMarks(engine::Node* node) {
        int n = 0;
        if (!node) return 0;
        for (engine::Node* child : node->children()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            n += label && label->text() == "?";
        }
        return n;
    }
    static bool black(engine::Node* node) {
        return node && node->color().r == 0 && node->color().g == 0 && node->color().b == 0;
    }
    // The argument a double was last opened with, or -1.
    int lastArg(const std::string& screen, const std::string& name) const {
        for (auto it = makers.calls.rbegin(); it != makers.calls.rend(); ++it) {
            if (it->screen != screen) continue;
            auto found = it->args.find(name);
            return found == it->args.end() ? -1 : found->second.asInt();
        }
        return -1;
    }
    std::string shootDocument(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "document", name);
    }
};

}  // namespace doctest
