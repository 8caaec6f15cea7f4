#pragma once

#include <string>

#include "core/PHPDefine.h"
#include "core/SceneBase.h"

class CSLoaderEx;
class ScrollBar;

// The records facility of the land: one scrolling menu that counts, for each collection book,
// how many entries the player has ever owned of how many exist, and leads to every book, the
// titles, the theme skills and the two records. Every screen it opens comes back to it; its own
// return leads to the land map. Opening it reloads the player's tables, so the counts are fresh.
class DocumentScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/land/LandDocumentSceneLayer.csb";
    static constexpr const char* kMenuPath = "frame.scroll_view.menu.";
    static constexpr const char* kNpcImage = "image/chara/500004/_detail.png";
    // The screens of the libraries above, and of the records beside this one, by name.
    static constexpr const char* kLandScreen = "land";
    static constexpr const char* kDegreeScreen = "degree";
    static constexpr const char* kThemeSkillScreen = "theme-skill";
    static constexpr const char* kRecordScreen = "record";
    static constexpr const char* kAreaRecordScreen = "area-record";

    static DocumentScene* create() { return engine::createObject<DocumentScene>(); }
    bool init() override;
    DocumentScene() = default;

    bool sceneLoadStateWait();
    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // entries
    void callbackItemList(engine::Node* sender, PHPDefine::ItemUtilKind kind);
    void callbackCard(engine::Node* sender);
    void callbackDegree(engine::Node* sender);
    void callbackTheme(engine::Node* sender);
    void callbackRecord(engine::Node* sender);
    void callbackAreaClear(engine::Node* sender);
    void callbackReturn(engine::Node* sender);

    // state
    CSLoaderEx* getLayout() const { return layout_; }

private:
    // The tables' reload was given up behind the connection popup: the layout waits for its
    // retry (or for the title the popup leads to).
    void waitForRetry(float dt);
    void buildLayout();
    void fillCounts();
    static void playButtonSound();

    CSLoaderEx* layout_ = nullptr;     // child
    ScrollBar* scrollBar_ = nullptr;   // child of the scroll view's parent
};
