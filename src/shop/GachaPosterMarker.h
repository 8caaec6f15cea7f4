#pragma once

#include "ui/PageViewMarkerNodeBase.h"

class CSLoaderEx;

// One page dot under the summoning screen's posters: the dot's layout, its size that of its lit
// part "Frame.Selected", which shows only while its poster is in view.
class GachaPosterMarker : public PageViewMarkerNodeBase {
public:
    static constexpr const char* kFile = "csb/gacha/GachaMainSceneLayerMarker.csb";
    static constexpr const char* kSelectedPath = "Frame.Selected";

    static GachaPosterMarker* create(int page);
    bool init(int page) override;
    using PageViewMarkerNodeBase::init;
    GachaPosterMarker() = default;

    void activeAction() override;
    void notActiveAction() override;

    // the layout, null when it did not load
    CSLoaderEx* layout() const { return layout_; }
    bool isSelectedShown() const;

private:
    CSLoaderEx* layout_ = nullptr;  // a child
};
