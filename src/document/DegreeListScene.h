#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;
class DegreeConditionPopup;
class DegreeSettingPopup;
class DegreeTable;

// Every degree of one kind, two to a row. A tap on an owned degree offers to wear it as the
// current title; a tap on an unowned one tells how to earn it. Its return goes back to the
// degrees by kind.
class DegreeListScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "degree-list";
    static constexpr const char* kFile = "csb/land/LandDegreeListSceneLayer.csb";
    static constexpr int kPopupZOrder = 10;

    static engine::Scene* createScene(int kind) { return inPlainScene(create(kind)); }
    static DegreeListScene* create(int kind) { return engine::createObject<DegreeListScene>(kind); }
    bool init(int kind);
    using SceneBase::init;
    DegreeListScene() = default;

    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender);
    // After the title request: the table redraws, so that the mark follows the current title.
    void callbackClose();
    void callbackCell(int degreeId);
    // The degree's own button does nothing.
    void callbackDegree(engine::Node*) {}

    int getKind() const { return kind_; }
    CSLoaderEx* getLayout() const { return layout_; }
    DegreeTable* getTable() const { return table_; }
    DegreeConditionPopup* getConditionPopup() const { return conditionPopup_; }
    DegreeSettingPopup* getSettingPopup() const { return settingPopup_; }

private:
    int kind_ = 0;
    CSLoaderEx* layout_ = nullptr;                      // child
    DegreeTable* table_ = nullptr;                      // child of the layout
    DegreeConditionPopup* conditionPopup_ = nullptr;    // child
    DegreeSettingPopup* settingPopup_ = nullptr;        // child
};
