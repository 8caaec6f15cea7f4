#pragma once

#include "core/SceneBase.h"
#include "data/master/ThemaSkillMasterValueEx.h"
#include "document/DocumentScreenNames.h"

class CSLoaderEx;
class ThemeSkillTable;

// Every theme skill by name beside the selected one's main theme, up to four target themes and
// its description; an undiscovered skill shows "???" there. "next" and "back" step through the
// list. Its return goes back to the document hub.
class ThemeSkillListScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "theme-skill";
    static constexpr const char* kFile = "csb/land/LandThemeListSceneLayer.csb";
    static constexpr const char* kDocumentScreen = DocumentScreenNames::kDocument;
    static constexpr const char* kUnknownText = "???";
    static constexpr int kTargetSlots = 4;

    static ThemeSkillListScene* create() { return engine::createObject<ThemeSkillListScene>(); }
    bool init() override;
    ThemeSkillListScene() = default;

    bool sceneLoadStateLayout();
    void callbackPage(engine::Node* sender, bool next);
    void callbackReturn(engine::Node* sender);
    void callbackThemeSkill(const ThemaSkillMasterValueEx& skill, int index);

    int getCurrentIndex() const { return currentIndex_; }
    int getLastIndex() const { return lastIndex_; }
    CSLoaderEx* getLayout() const { return layout_; }
    ThemeSkillTable* getTable() const { return table_; }

private:
    void updatePageButtons();

    CSLoaderEx* layout_ = nullptr;      // child
    ThemeSkillTable* table_ = nullptr;  // child of the layout
    int currentIndex_ = 0;
    int lastIndex_ = 0;
};
