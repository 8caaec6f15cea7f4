#pragma once

#include <string>

class CSLoaderEx;
class CSTableView;
class ScrollBar;

// The screen the warehouse's grids share (the material list, the material sale, the usable
// items): its layout, which the screens load with the land's header, and a grid centred in its
// list frame with the scroll bar beside it.
class LandItemListLayout {
public:
    static constexpr const char* kFile = "csb/land/LandItemListSceneLayer.csb";
    // The caption of the materials' total, in the material list and its sale.
    static constexpr const char* kMaterialCountTitle = "素材数";

    // Adds the grid centred at "list_frame.node" and its scroll bar, `margin` outside the grid, to
    // the grid's parent; the bar, or null.
    static ScrollBar* addList(CSLoaderEx* layout, CSTableView* list, float margin = 0);
    // The count frame showing one number, the total under its caption ("素材数" 6,735).
    static void showTotal(CSLoaderEx* layout, const std::string& title, int total);
    // The count frame showing both numbers under its caption ("カード数" 3 / 8).
    static void showCount(CSLoaderEx* layout, const std::string& title, int now, int max);
};
