#pragma once

#include <string>

#include "home/HomeSceneView.h"

class Banner;
namespace engine {
class Sprite;
}

// The main view: story, arena, missions, information and presents, and the banner strip.
class HomeSceneMainView : public HomeSceneView {
public:
    static constexpr const char* kLayoutFile = "csb/home/00300_home_base_00_layer.csb";
    static constexpr const char* kBannerNodePath = "//node_banner";
    static constexpr const char* kBannerFrameName = "sprite_banner_frame";
    static constexpr const char* kMissionClearedIcon = "image/UI/icon/00_base/icon02.png";
    static constexpr const char* kMissionClearedName = "mission_cleared";
    static constexpr const char* kInfoPagePath = "/info/index.php";
    static constexpr const char* kInfoEntryQuery = "?i=info&id=";
    // What a banner picture does when touched.
    enum OnTouch { kOnTouchGacha = 1, kOnTouchEvent = 2, kOnTouchInfo = 3 };

    static HomeSceneMainView* create(const std::string& bannerIni, int unreadCount, int presentCount,
                                     bool isClearedMission, ButtonCallback callback);
    bool initialize(const std::string& bannerIni, int unreadCount, int presentCount, bool isClearedMission,
                    ButtonCallback callback);
    HomeSceneMainView() = default;

    void onTouchedBanner(Banner* banner, engine::Sprite* entry);
    Banner* banner() const { return _banner; }

    // The information pages' address: the build's information host over plain HTTP.
    static std::string infoPageUrl(const std::string& query = "");

private:
    Banner* _banner = nullptr;  // a descendant
};
