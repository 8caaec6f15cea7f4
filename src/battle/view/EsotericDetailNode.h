#pragma once

#include "data/master/EsotericMasterValueEx.h"
#include "ui/CSLoaderEx.h"

// The panel a long press on the esoteric button opens: the equipped esoteric's name, reading,
// kind, target, chant speed, description, rank and level marks.
class EsotericDetailNode : public CSLoaderEx {
public:
    static constexpr const char* kLayout = "csb/battle/90215_battle_esoteric_00_node.csb";
    static constexpr const char* kFrame = "battle_frame03_1.";
    static constexpr float kFadeDuraion = 0.2f;
    // The level marks, in the order of the patterns' rows.
    static constexpr const char* kLevelMarks[5] = {"icon06_63", "icon06_63_0", "icon06_63_1", "icon06_63_2",
                                                   "icon06_63_3"};
    static constexpr const char* kLowLevelImage = "image/UI/icon/00_base/icon06_1.png";

    // creation: null when the layout does not load
    static EsotericDetailNode* create(const EsotericMasterValueEx& esoteric, int level);
    bool init(const EsotericMasterValueEx& esoteric, int level);
    using CSLoaderEx::init;
    EsotericDetailNode() = default;
    ~EsotericDetailNode() override;

    void open();
    // Only while shown.
    void close();
    // Levels outside 1 to 6 change nothing.
    void setLevelView(int level);
};
