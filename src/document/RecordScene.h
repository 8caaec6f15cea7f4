#pragma once

#include "core/SceneBase.h"
#include "document/DocumentScreenNames.h"
#include "document/PlayRecordData.h"

class CSLoaderEx;
class RecordTable;

// The player's lifetime record in captioned sections: logins and earnings, the story's progress
// per continent with the clears by rank, event and character-quest clears, battles, ghosts,
// characters and equipment. Every number is computed on the device from the tables in memory,
// in the first frame. Its return goes back to the document hub.
class RecordScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "record";
    static constexpr const char* kFile = "csb/land/LandRecordSceneLayer.csb";
    static constexpr const char* kDocumentScreen = DocumentScreenNames::kDocument;
    // Quest types of the quest master: what a cleared quest counts for.
    enum QuestType { kQuestTypeNormal = 1, kQuestTypeEvent = 2, kQuestTypeCharacter = 3 };

    // What the list shows, copied into it when it is built.
    using RecordData = PlayRecordData;

    static RecordScene* create() { return engine::createObject<RecordScene>(); }
    bool init() override;
    RecordScene() = default;

    bool sceneLoadStateData();
    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender);
    static int getContinentIdFromQuestId(int questId);
    // The record as the tables stand now.
    static RecordData collectRecordData();

    const RecordData& getRecordData() const { return recordData_; }
    CSLoaderEx* getLayout() const { return layout_; }
    RecordTable* getTable() const { return table_; }

private:
    RecordData recordData_;
    CSLoaderEx* layout_ = nullptr;  // child
    RecordTable* table_ = nullptr;  // child of the layout
};
