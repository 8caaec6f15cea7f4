/*
 * Runs a menu whose buttons open web pages, an offer wall or a list of app banners, told apart by
 * the pushed node's tag. The list is requested when it is first wanted, parsed into apps_ and
 * kept, so later pushes show it without a request. The screen is both data source and delegate of
 * its table, and its cells and touches count apps_ from the end. Opening and closing the list
 * share one slide, which swaps the nodes while they are out of view. table_, scrollBar_ and
 * shownButtons_ hold what closing has to undo.
 */
#include "social/MenuOtherScene.h"

#include <algorithm>

#include "core/HttpRequestCover.h"
#include "core/NoahPass.h"
#include "data/user/ReplyCheck.h"
#include "engine/Application.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/RegistManager.h"
#include "ui/ScrollBar.h"

namespace {

constexpr const char* kButtonsNode = "node_buttons";
constexpr const char* kButtonPattern = "btn_.+";

}  // namespace

MenuOtherScene::~MenuOtherScene() = default;

void MenuOtherScene::onEnter() {
    SceneBase::onEnter();
    // Built once: a screen that enters again keeps its layout and its list.
    if (layout_) return;
    layout_ = loadLayout(kLayoutFile, FriendSceneUtils::heading(), {}, nullptr);
    if (!layout_) return;
    // One callback serves all the buttons, so each must carry its ButtonTag in the layout. A
    // missing sender counts as tag 0, which matches no case.
    auto pushed = [this](engine::Node* sender) { onPushedButton(sender ? sender->tag() : 0); };
    layout_->setCommonButtonCallbackShortFromNameList({
        {"node_buttons.btn_official_site", pushed},
        {"node_buttons.btn_official_twitter", pushed},
        {"node_buttons.btn_recommend_app", pushed},
    });
    if (NoahPass::getOfferFlag()) {
        layout_->setCommonButtonCallbackShort("node_buttons.btn_noah", pushed);
    } else {
        layout_->setVisibleFromNameList({"node_buttons.btn_noah"}, false, true);
    }
    layout_->setCommonButtonCallbackShort("ToHomeBtn", [this](engine::Node*) { onPushedToHomeButton(); });
    layout_->setCommonButtonCallbackShort("ReturnBtn", [this](engine::Node*) { onPushedReturnButton(); });
    // Escape does what the button on show would do, looked up at each press: with the list open
    // "ToHomeBtn" is hidden and escape closes the list, otherwise it leads home.
    _escapeKeyCallback = [this] {
        engine::Node* toHome = layout_ ? layout_->searchChild("ToHomeBtn") : nullptr;
        if (toHome && toHome->isVisible()) {
            onPushedToHomeButton();
        } else {
            onPushedReturnButton();
        }
    };
}

void MenuOtherScene::openSetting(const char* setting) {
    const std::string url = engine::Settings::shared().string(setting);
    if (!url.empty()) engine::Application::shared().openUrl(url);
}

void MenuOtherScene::onPushedButton(int tag) {
    switch (tag) {
        case kTagOfficialSite: return openSetting(kOfficialSiteSetting);
        case kTagSns: return openSetting(kSnsSetting);
        case kTagRecommendApp: {
            // An empty list counts as not fetched, so the next push asks the server again.
            if (!apps_.empty()) return showAppList();
            // Both callbacks capture this handle, which keeps the screen alive until the reply has
            // been dealt with, even if it was left meanwhile.
            engine::Handle<MenuOtherScene> self(this);
            HttpRequestCover::run(this, [self] {
                return HttpClientEx::getInstance()->sendPost(
                    kAppsIniPath, [self](engine::ValueMap& reply) { self->onReceiveAppsIniRequest(reply); });
            });
            return;

        }
        case kTagOfferWall:
            return NoahPass::showOffer(std::to_string(RegistManager::getOrCreate()->getOwnID()));
        default: return;
    }
}

void MenuOtherScene::onReceiveAppsIniRequest(engine::ValueMap& reply) {
    // Has to come first, because at("ini") below needs the key to be there.
    if (!ReplyCheck(kAppsIniPath).hasKeys(reply, {"ini"})) return;
    if (!AppsIni::read(reply.at("ini").asString(), apps_)) {
        engine::Application::shared().showMessageBox("JSON parse error", "ERROR");
        return;
    }
    showAppList();
}

void MenuOtherScene::slide(std::function<void()> middle) {
    engine::Node* buttons = layout_ ? layout_->root() ? layout_->root()->childByName(kButtonsNode) : nullptr : nullptr;
    // Without the node nothing moves, `middle` does not run and touches stay on. `middle` can
    // therefore count on the layout and the buttons' node being there.
    if (!buttons) return;
    FriendSceneUtils::setTouchesPaused(this, true);
    const float height = getVisibleSize().height;
    engine::Handle<MenuOtherScene> self(this);
    // With a screen 640 high the node goes down 640, `middle` runs, and it comes up 640 to where
    // it began, 0.6 seconds in all. Touches return only with the last step, since a button touched
    // on the way could start a second slide and add a second table. The handle keeps the screen
    // alive until then.
    buttons->runAction(engine::Series::create({
        engine::Move::by(kSlideDuration, {0, -height}),
        engine::Invoke::create(std::move(middle)),
        engine::Move::by(kSlideDuration, {0, height}),
        engine::Invoke::create([self] { FriendSceneUtils::setTouchesPaused(self.get(), false); }),
    }));
}

void MenuOtherScene::showAppList() {
    listShown_ = true;
    slide([this] {
        engine::Node* buttons = layout_->root()->childByName(kButtonsNode);
        // This swap of the two buttons also decides what the escape key does.
        layout_->setVisibleFromNameList({"ToHomeBtn"}, false, true);
        layout_->setVisibleFromNameList({"ReturnBtn"}, true, true);
        shownButtons_.clear();
        buttons->enumerateChildren(kButtonPattern, [this](engine::Node* button) {
            // Only buttons visible now are noted. "btn_noah" is already hidden when there is no
            // offer, and it must not appear when the list closes.
            if (button->isVisible()) shownButtons_.push_back(button);
            button->setVisible(false);
            return false;
        });
        // The table fills the buttons' node and becomes its child, so it comes up with the second
        // half of the slide.
        table_ = engine::ui::TableView::create(this, buttons->contentSize());
        if (!table_) return;
        table_->setTableDelegate(this);
        buttons->addChild(table_);
        table_->reloadData();
        scrollBar_ = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0);
        if (scrollBar_) buttons->addChild(scrollBar_);
    });
}

void MenuOtherScene::onPushedReturnButton() {
    listShown_ = false;
    slide([this] {
        layout_->setVisibleFromNameList({"ToHomeBtn"}, true, true);
        layout_->setVisibleFromNameList({"ReturnBtn"}, false, true);
        // Undoes showAppList at the same midpoint, while the node is out of view.
        for (engine::Node* button : shownButtons_) button->setVisible(true);
        shownButtons_.clear();
        if (scrollBar_) scrollBar_->removeFromParent();
        if (table_) table_->removeFromParent();
        // The buttons' node no longer holds the table and the bar, so the pointers are cleared
        // before anything can use them again.
        scrollBar_ = nullptr;
        table_ = nullptr;
    });
}

void MenuOtherScene::onPushedToHomeButton() { MenuSceneUtils::returnToHome(); }

engine::Size MenuOtherScene::cellSizeForTable(engine::ui::TableView* table) {
    return {table->viewSize().width, kCellHeight};
}

size_t MenuOtherScene::numberOfCellsInTableView(engine::ui::TableView*) { return apps_.size(); }

engine::ui::TableCell* MenuOtherScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableCell::create();
        if (!cell) return nullptr;
        if (engine::Sprite* sprite = engine::Sprite::create()) cell->addChild(sprite, 0, "sprite");
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(cell->childByName("sprite"));
    // The index check also keeps the subtraction below from wrapping around.
    if (!sprite || index >= apps_.size()) return cell;
    const engine::Size size = cellSizeForTable(table);
    sprite->setPosition({size.width / 2, size.height / 2});
    // The banner's name comes from the server: it names a file of the banner folder, nothing else.
    const std::string& image = apps_[apps_.size() - 1 - index].image;
    const bool inFolder = !image.empty() && image.find('/') == std::string::npos &&
                          image.find('\\') == std::string::npos && image.find("..") == std::string::npos;
    // A reused cell still has the banner of its former row, so a refused name hides the sprite and
    // an accepted one shows it again.
    sprite->setVisible(inFolder);
    if (!inFolder) return cell;
    sprite->setTexture(kBannerFolder + image);
    const engine::Size banner = sprite->contentSize();
    if (banner.width > 0 && banner.height > 0) {
        // The smaller ratio makes the whole banner fit and keeps its proportions. A banner of 480
        // by 100 has the ratios 0.5 and 0.75, so it is shown at 0.5 as 240 by 50. A size of zero
        // would divide by zero and is left unscaled.
        sprite->setScale(std::min(kBannerHeight / banner.height, kBannerWidth / banner.width));
    }
    return cell;
}

void MenuOtherScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= apps_.size()) return;
    const std::string& url = apps_[apps_.size() - 1 - static_cast<size_t>(cell->idx())].url;
    if (!url.empty()) engine::Application::shared().openUrl(url);
}
