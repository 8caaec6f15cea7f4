#pragma once

#include "core/SceneBase.h"
#include "document/DocumentScreenNames.h"

class AreaRecordTable;
class CSLoaderEx;

// How the player first cleared the story stages, one row per stage. Its return goes back to the
// document hub.
class AreaRecordScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "area-record";
    static constexpr const char* kFile = "csb/land/LandAreaRecordSceneLayer.csb";
    static constexpr const char* kDocumentScreen = DocumentScreenNames::kDocument;

    static AreaRecordScene* create() { return engine::createObject<AreaRecordScene>(); }
    bool init() override;
    AreaRecordScene() = default;

    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender);

    CSLoaderEx* getLayout() const { return layout_; }
    AreaRecordTable* getTable() const { return table_; }

private:
    CSLoaderEx* layout_ = nullptr;      // child
    AreaRecordTable* table_ = nullptr;  // child of the layout
};
