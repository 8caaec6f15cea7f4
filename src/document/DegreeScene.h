#pragma once

#include <map>

#include "core/SceneBase.h"
#include "document/DocumentScreenNames.h"

class CSLoaderEx;

// The degrees by kind: for the character, mission and event degrees, how many the player owns,
// each button leading to the list of its kind. Its return goes back to the document hub.
class DegreeScene : public SceneBase {
public:
    static constexpr const char* kScreenName = DocumentScreenNames::kDegree;
    static constexpr const char* kFile = "csb/land/LandDegreeSceneLayer.csb";
    // The hub of the records facility, a screen of its own issue, by name.
    static constexpr const char* kDocumentScreen = DocumentScreenNames::kDocument;
    // Degree kinds (the "kind" of a degree's master row): the three buttons.
    enum Kind { kKindCharacter = 1, kKindMission = 2, kKindEvent = 3 };

    static DegreeScene* create() { return engine::createObject<DegreeScene>(); }
    bool init() override;
    DegreeScene() = default;

    bool sceneLoadStateLayout();
    void callbackList(engine::Node* sender, int kind);
    void callbackReturn(engine::Node* sender);

    // Owned degrees by kind: each of the player's degree rows counts for its degree's kind.
    static std::map<int, int> countOwnedByKind();

    CSLoaderEx* getLayout() const { return layout_; }

private:
    CSLoaderEx* layout_ = nullptr;  // child
};
