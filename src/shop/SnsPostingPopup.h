#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/CSPopup.h"

// The screenshot-sharing popup of the result screen: the shot in its frame and a button per
// service. Nothing is posted anywhere; every service answers with the failure popup.
class SnsPostingPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaSnsPostingPopupLayer.csb";
    static constexpr const char* kSuccessFile = "csb/gacha/GachaSnsPostingSuccessPopupLayer.csb";
    static constexpr const char* kFailureFile = "csb/gacha/GachaSnsPostingFailurePopupLayer.csb";
    static constexpr const char* kFrame = "PopupFrame";
    static constexpr const char* kImageFrame = "PopupFrame.SSFrame";
    static constexpr engine::Size kImageSize{193, 117.5f};

    static SnsPostingPopup* create() { return engine::createObject<SnsPostingPopup>(); }
    bool init() override;
    using CSPopup::init;

    // Shows the shot at the path in all three popups and opens.
    void open(const std::string& imagePath);
    using CSPopup::open;

    void callbackLineButton(engine::Node* sender);
    void callbackTwitterButton(engine::Node* sender);
    void callbackFacebookButton(engine::Node* sender);
    // Closes whichever of the three is open.
    void callbackCloseButton(engine::Node* sender);

    CSPopup* successPopup() const { return success_; }
    CSPopup* failurePopup() const { return failure_; }
    const std::string& imagePath() const { return imagePath_; }

private:
    void showImage(CSLoaderEx* popup, const std::string& imagePath);

    CSPopup* success_ = nullptr;  // children
    CSPopup* failure_ = nullptr;
    std::string imagePath_;
};
