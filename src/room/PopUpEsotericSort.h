#pragma once

#include "ui/CSSortPopUp.h"

// Orders the esoteric list by rank, kind or chant speed; no button chosen orders it by id. The
// choice is kept in the popup's own save file.
class PopUpEsotericSort : public CSSortPopUp {
public:
    static constexpr const char* kFile = "csb/sort/PopUpEsotericSort.csb";
    static constexpr const char* kSaveFileUuid = "FF554315-8221-4AC1-B882-C6A0F997E8EB";

    static PopUpEsotericSort* create() { return engine::createObject<PopUpEsotericSort>(); }
    bool init() override;
    using CSSortPopUp::init;
    PopUpEsotericSort() = default;

    void callbackAddButton(engine::Node* sender) override;
};
