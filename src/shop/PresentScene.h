#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"

class CSLoaderEx;
class CSPopup;
class HttpRequestCover;
class PresentHistoryLayer;
class PresentReceiveLayer;
class PresentReceivePopup;

// The present box: the presents the server handed out that have not expired, received one by
// one or all at once, and the history of those received. The box's table is loaded fresh on
// every visit and thrown away when the screen goes.
class PresentScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "present";
    static constexpr const char* kLayoutFile = "csb/home/present/00304_home_gift_00.csb";
    static constexpr const char* kSinglePopupFile = "csb/home/present/ReceivePopup.csb";
    static constexpr const char* kMultipleMessage = "以下のプレゼントを受け取りました。";
    static constexpr const char* kHistoryTitle = "受け取り履歴";
    static constexpr const char* kListTitle = "未受け取り\n一覧";
    static constexpr float kSlideDuration = 0.3f;
    static constexpr int kLayoutZ = 1;
    static constexpr int kLayerZ = 2;
    static constexpr int kHeaderZ = 3;
    static constexpr int kMenuZ = 4;
    static constexpr int kPopupZ = 5;
    static constexpr int kMenuFlags = 3;

    // creation
    static PresentScene* create();
    bool init() override;
    PresentScene() = default;
    ~PresentScene() override;

    // loading: true once the present table has answered
    bool wait();
    void onEnter() override;

    // the two views
    void onPushedTransitionButton();
    void onTransition();

    // the cover while requests run, shared by nested users
    void showLoadingLayer();
    void hideLoadingLayer();

    // what was received
    void openSingleReceivePopup(const std::string& iconPath, const std::string& name, int count,
                                const std::string& unitName);
    void openMultipleReceivePopup(int count, bool skipped, const std::vector<std::string>& rewards);

    // state
    CSLoaderEx* layout() const { return _layout; }
    PresentReceiveLayer* receiveLayer() const { return _receiveLayer; }
    PresentHistoryLayer* historyLayer() const { return _historyLayer; }
    CSPopup* singlePopup() const { return _singlePopup; }
    PresentReceivePopup* multiplePopup() const { return _multiplePopup; }
    HttpRequestCover* loadingLayer() const { return _loadingLayer; }
    bool isSliding() const { return _isSliding; }

private:
    void addReceiveLayer();
    bool showsHome() const;

    bool _isBuilt = false;
    bool _isSliding = false;
    CSLoaderEx* _layout = nullptr;                 // children
    PresentReceiveLayer* _receiveLayer = nullptr;  // at most one of the two views
    PresentHistoryLayer* _historyLayer = nullptr;
    HttpRequestCover* _loadingLayer = nullptr;
    int _loadingCount = 0;
    CSPopup* _singlePopup = nullptr;  // made on first use, then kept
    PresentReceivePopup* _multiplePopup = nullptr;
};
