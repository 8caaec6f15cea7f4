#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/master/DegreeMasterValue.h"
#include "ui/CSTableView.h"

namespace engine {
class Node;
}
class TouchUtils;

// The degrees of one kind, two to a row in master order: an owned degree by name in black with
// the frame of its rarity, an unowned one as "? ? ?" in white; the current title carries the
// "selected" mark. A short touch on a half hands its degree id to the cell callback.
class DegreeTable : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandDegreeListItemLayer.csb";
    static constexpr engine::Size kViewSize{283, 205.25f};
    static constexpr engine::Size kCellSize{283, 34};
    static constexpr int kTouchNodeTag = 99999;
    static constexpr const char* kUnknownName = "? ? ?";
    // The halves of a row, left first.
    static constexpr const char* kHalves[2] = {"left", "right"};

    static DegreeTable* create(int kind, std::function<void(int)> onCell) {
        return engine::createObject<DegreeTable>(kind, std::move(onCell));
    }
    bool init(int kind, std::function<void(int)> onCell);
    using CSTableView::init;
    DegreeTable() = default;
    ~DegreeTable() override;

    // table
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return (degrees_.size() + 1) / 2; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    void onEnterTransitionDidFinish() override;

    // A half's touch node was tapped.
    void callbackTouch(engine::Node* sender);

    // state
    int getKind() const { return kind_; }
    const std::vector<DegreeMasterValue>& getDegrees() const { return degrees_; }
    // Owned: the player's degree row has a non-zero earning date.
    static bool isOwned(int degreeId);

private:
    // The touch node of a half, made on the first fill of its cell.
    engine::Node* touchNodeOf(engine::Node* half);
    void refreshTouchAreas();

    int kind_ = 0;
    std::vector<DegreeMasterValue> degrees_;
    std::function<void(int)> onCell_;
    // The touch helper of each half's touch node (its listener holds it too), to keep the touch
    // areas on the list's view so that a half scrolled out of sight takes no touch.
    std::map<engine::Node*, std::shared_ptr<TouchUtils>> touches_;
};
