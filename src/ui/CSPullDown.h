#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "engine/TweenReceiver.h"

namespace engine {
class NineSliceSprite;
class Texture;
}  // namespace engine
class CSLoaderEx;
class ListViewEx;
class ModalLayer;

// A drop-down list of layout-file rows that opens by growing from a start height to its full
// height and closes by shrinking back; the selected row shows a mark, and a transparent catcher
// behind it closes the list on a tap anywhere else. Subclasses give the row count and fill the
// rows.
class CSPullDown : public engine::Node, public engine::TweenReceiver {
public:
    enum Direction { Down = 0, Up = 1 };
    static constexpr float kTableActionDuration = 0.2f;
    static constexpr int kBackgroundZOrder = -1;
    static constexpr const char* kActionTweenDelegateKey = "CSPullDownViewSize";
    // How far a touch on the catcher may move and still count as a tap.

    CSPullDown() = default;
    ~CSPullDown() override;

    // `noCatcher` keeps the list shown and deaf to taps outside it.
    bool init(const std::string& cellFile, const engine::Size& size, Direction direction, int initialIndex,
              bool noCatcher, const std::string& markName);
    using engine::Node::init;

    // rows
    void reloadData();
    // True when the selection moved to a valid row; an index outside the rows clears it.
    virtual bool setSelectIndex(int index);
    virtual void updateTweenAction(float value, const std::string& key);
    virtual void csbDataConvert(CSLoaderEx* cell, int index) = 0;
    virtual int numberOfCells() = 0;
    virtual void callbackCellTouch(engine::Node* sender);

    // showing
    void open();
    void close();
    void callbackClose();
    void setStartSize(float height);

    // looks
    void setBackgroundImage(const std::string& image, const engine::Rect& capInsets);
    void setBackgroundImage(engine::Texture* texture, const engine::Rect& capInsets);
    void setBackgroundImage(engine::NineSliceSprite* background);
    bool createScrollBar(bool outside, float margin);

    // the catcher's handlers
    void callbackTouchBegan(engine::Node* sender);
    void callbackTouchMoved(engine::Node* sender);
    void callbackTouchEnd(engine::Node* sender);

    // state
    ListViewEx* listView() const { return listView_; }
    ModalLayer* catcher() const { return catcher_; }
    engine::NineSliceSprite* background() const { return background_; }
    int getSelectIndex() const { return selectIndex_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    CSLoaderEx* cellAt(int index) const;
    const engine::Size& fullSize() const { return fullSize_; }
    float minimumRatio() const { return minRatio_; }
    float startRatio() const { return startRatio_; }

    // Runs with the pull-down after every close; the owner assigns it.
    std::function<void(CSPullDown*)> _closeCallback;

    void onTweenValue(const std::string& key, float value) override { updateTweenAction(value, key); }

private:
    static constexpr int kTweenTag = 0x5044;  // the open and close runs
    void buildCells();
    void setMarkVisible(int index, bool visible);

    ListViewEx* listView_ = nullptr;  // child
    std::vector<engine::Handle<CSLoaderEx>> cells_;
    int selectIndex_ = -1;
    std::string cellFile_;
    std::string markName_;
    engine::Size fullSize_;
    Direction direction_ = Down;
    engine::NineSliceSprite* background_ = nullptr;  // child
    float minRatio_ = 0;
    float startRatio_ = 0;
    ModalLayer* catcher_ = nullptr;  // child
    bool moved_ = false;
};
