/*
 * Shows one character out of a summon's last draw, with pictures, status numbers and skill.
 * Loading first finds the result by gachaId_ and index_, then builds the layout from result_ (the
 * drawn values), character_ (the master row) and entry_ (the summon with its campaign values). If
 * the result cannot be read, no layout is built and the screen changes once its entry transition
 * is over. Afterwards the taps switch between the pictures, draw again, take a screenshot or
 * leave, and the way out depends on the tutorial step and on fromTenRen_.
 */
#include "shop/GachaResultScene.h"

#include <algorithm>

#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/GachaMaster.h"
#include "data/master/GameUtils.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserGacha.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "lib/AppUtils.h"
#include "shop/GachaMainScene.h"
#include "shop/GachaResultList.h"
#include "shop/ShopScreenNames.h"
#include "shop/SnsPostingPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/MaskSprite.h"
#include "ui/ModalLayer.h"
#include "ui/TouchUtils.h"

namespace {

// Builds numbered node names: ("rarity", 3) gives "rarity03" and ("theme.theme", 1, ".text") gives
// "theme.theme01.text". Names longer than 47 characters would be cut.
std::string twoDigits(const char* prefix, int n, const char* suffix = "") {
    char name[48];
    std::snprintf(name, sizeof name, "%s%02d%s", prefix, n, suffix);
    return name;
}

}  // namespace

bool GachaResultScene::init(int gachaId, int index, bool fromTenRen) {
    if (!GachaUtilsScene::init()) return false;
    // The arguments are stored before the first load state is set, because that state looks the
    // result up by them.
    gachaId_ = gachaId;
    index_ = index;
    fromTenRen_ = fromTenRen;
    setSceneLoadState(&GachaResultScene::sceneLoadStateCharacterDetailsInit);
    return true;
}

int GachaResultScene::mainStep() {
    // No tutorial data reads as step 0, so the screen then behaves as in the tutorial.
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    return tutorial ? tutorial->main_step : 0;
}

// ---- loading ----

bool GachaResultScene::sceneLoadStateCharacterDetailsInit() {
    entry_ = GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId_)->setCampaignValue();
    std::optional<engine::ValueMap> result =
        index_ < 0 ? std::nullopt
                   : GachaResultList::element(*UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId_),
                                              static_cast<size_t>(index_));
    if (!result) {
        // Loading ends here as finished, with layout_ still null. The scene change has to wait for
        // onEnterTransitionDidFinish, which looks at unreadable_.
        setSceneLoadState(nullptr);
        unreadable_ = true;
        return true;
    }
    result_ = std::move(*result);
    character_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(GachaResultList::intOf(result_, "character_id"));
    setSceneLoadState(&GachaResultScene::sceneLoadStateLayout);
    return false;
}

bool GachaResultScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = CSLoaderEx::createNode(kFile);
    if (!layout_) return true;
    addChild(layout_);
    // Shown nowhere yet, though bound to the screenshot flow.
    layout_->setVisibleFromNameList({"CameraButton"}, false, true);
    snsPopup_ = SnsPostingPopup::create();
    if (snsPopup_) addChild(snsPopup_, kPopupZ);

    layout_->setCommonButtonCallbackShortFromNameList({
        {"PlayButton", [this](engine::Node* sender) { callbackPlay(sender); }},
        {"CameraButton", [this](engine::Node* sender) { callbackCamera(sender); }},
        {"BackButton", [this](engine::Node* sender) { callbackBack(sender); }},
        {"change_button", [this](engine::Node* sender) { callbackChangeImage(sender); }},
    });
    _escapeKeyCallback = [this] { callbackBack(nullptr); };

    const bool open = GameUtils::checkDate(entry_.start_date(), entry_.end_date());
    // Drawing again is offered only outside a ten-draw and with a usable entry. A summon whose
    // period is over keeps the button if it names a next one: closed with next_gacha_id 12 shows
    // it, closed with 0 hides it.
    if (fromTenRen_ || entry_.gacha_id() == 0 || (!open && entry_.next_gacha_id() == 0)) {
        layout_->setVisibleFromNameList({"PlayButton"}, false, true);
    }

    const int characterId = character_.character_id();
    detail_ = engine::Sprite::create(GachaResultList::charaPath("image/chara/%d/_detail.png", characterId));
    if (detail_) {
        detail_->setScale(kPictureScale);
        detail_->setAnchor({0.5f, 0.5f});
        layout_->addChildCenter("chara_node", detail_);
    }
    // The switch button starts hidden, and fillIllust shows it again, so a character without an
    // illustration never offers it.
    layout_->setVisibleFromNameList({"change_button"}, false, true);
    if (hasIllust()) fillIllust();
    // Has to follow fillIllust, which creates illust_ and sets illustShown_; the two pictures are
    // shown or hidden by that flag.
    charaImageShow();
    fillTexts();

    if (mainStep() <= kTutorialStep) TutorialService::getInstance()->attachTutorialLayer(this);
    return true;
}

void GachaResultScene::fillIllust() {
    const std::string path = GachaResultList::charaPath("image/chara/%d/_illust.png", character_.character_id());
    illust_ = MaskSprite::createWithFile(
        kMaskImage, path,
        {static_cast<float>(character_.illust_move_x()), static_cast<float>(character_.illust_move_y())},
        kPictureScale);
    if (illust_) {
        illust_->setAnchor({0.5f, 0.5f});
        layout_->addChildCenter("chara_node", illust_);
        // The small illustration and the full-size one share a callback, so a tap on the first
        // opens the full view and a tap on the second closes it.
        illustTouch_ = TouchUtils::setTouchEventNode(illust_, false);
        illustTouch_->setTouchCallbackFunc(TouchBase::ShortTouch,
                                           [this](engine::Node* sender) { callbackChangeFullImage(sender); });
    }
    if (engine::Node* full = layout_->searchChild("illust_bg")) {
        // The widget's own touch handling is switched off, since the touch node set below takes
        // the taps.
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(full)) widget->setTouchEnabled(false);
        // The height is a divisor further down, so a frame without one is skipped.
        if (engine::Node* frame = layout_->searchChild("illust_bg.frame"); frame && frame->contentSize().height > 0) {
            // As tall as the device's screen in design units, whatever its shape.
            const engine::Size device = engine::Director::shared().frameSize();
            // Device pixels are turned into design units by the ratio of the widths. With a design
            // width of 640, a device of 1080 by 1920 gives 1920 * 640 / 1080, about 1138.
            const float screenHeight = device.height * EngineUtils::kVisibleSize.width / device.width;
            frame->setScale(screenHeight / frame->contentSize().height);
            if (engine::Sprite* copy = engine::Sprite::create(path)) {
                // The copy is turned by a quarter, so its height runs along the frame's width and
                // is fitted to that: a frame 960 wide and a picture 1200 high give a scale of 0.8.
                // As a child it takes on the frame's own scale as well.
                if (copy->contentSize().height > 0) copy->setScale(frame->contentSize().width / copy->contentSize().height);
                copy->setRotation(-90);
                copy->setAnchor({0.5f, 0.5f});
                copy->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
                frame->addChild(copy);
            }
        }
        fullTouch_ = TouchUtils::setTouchEventNode(full, true);
        fullTouch_->setTouchCallbackFunc(TouchBase::ShortTouch,
                                         [this](engine::Node* sender) { callbackChangeFullImage(sender); });
    }
    layout_->setVisibleFromNameList({"change_button"}, true, true);
    // The illustration is the first picture seen; callbackChangeImage turns to the detail picture.
    illustShown_ = true;
}

void GachaResultScene::fillTexts() {
    layout_->setLabelString("name.text", character_.name());
    // Shows the one rarity node whose number matches and hides the others; a rarity outside 1 to
    // kRarityMax leaves them all hidden.
    for (int r = 1; r <= kRarityMax; ++r) {
        layout_->setVisibleFromNameList({twoDigits("rarity", r)}, character_.rarity() == r, false);
    }
    layout_->setLabelString("illustrator", character_.illustrator());
    const std::vector<int>& themes = character_.thema_id_list();
    // Slots count from 0 but node names from 1. With two themes, "theme01" and "theme02" are
    // filled and the later slots are emptied and hidden; themes beyond kThemeMax are not shown.
    for (int i = 0; i < kThemeMax; ++i) {
        const std::string path = twoDigits("theme.theme", i + 1, ".text");
        const bool has = static_cast<size_t>(i) < themes.size();
        layout_->setLabelString(path, has ? ThemaMaster::getOrCreate()->getValueFromPrimaryKey(themes[i])->name() : "");
        layout_->setVisibleFromNameList({twoDigits("theme.theme", i + 1)}, has, false);
    }
    // These values come from the drawn result, not from the master row; a key the result lacks is
    // shown as "0".
    auto number = [this](const char* key) { return std::to_string(GachaResultList::intOf(result_, key)); };
    layout_->setLabelString("status.level.now", number("lv"));
    layout_->setLabelString("status.level.max", std::to_string(character_.max_lv()));
    layout_->setLabelString("status.cost.num", std::to_string(character_.cost()));
    layout_->setLabelString("status.kind.kind", CharacterKindUtils::getKindName(character_.kind()));
    layout_->setLabelString("status.element.element",
                            CharacterElementUtils::getElementName(character_.element(),
                                                                  GachaResultList::intOf(result_, "element_lv")));
    layout_->setLabelString("status.hp.num", number("total_hp"));
    layout_->setLabelString("status.act.num", number("total_speed"));
    layout_->setLabelString("status.atk.num", number("total_attack"));
    layout_->setLabelString("status.def.num", number("total_defense"));
    const int limits = GachaResultList::intOf(result_, "limit_num");
    // Lights the icons up to the limit number: 2 shows icons 01 and 02 and hides the rest, 0 hides
    // them all.
    for (int i = 1; i <= kLimitIconMax; ++i) {
        layout_->setVisibleFromNameList({twoDigits("status.limit.limit", i, ".icon")}, i <= limits, false);
    }
    const auto* skill = CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(character_.skill_id());
    layout_->setLabelString("skill.name.text", skill->name());
    layout_->setLabelString("skill.use.num", std::to_string(skill->gauge()));
    layout_->setLabelString("skill.description", skill->comment());
    const int skillLevel = GachaResultList::intOf(result_, "skill_lv");
    // Level 0, which is also what a missing "skill_lv" reads as, hides the level and the text
    // beside it.
    if (skillLevel != 0) {
        layout_->setLabelString("skill.name.level", std::to_string(skillLevel));
    } else {
        layout_->setVisibleFromNameList({"skill.name.text01", "skill.name.level"}, false, false);
    }
}

void GachaResultScene::charaImageShow() {
    // The two pictures sit on the same node, so one is hidden whenever the other is shown.
    if (detail_) detail_->setVisible(!illustShown_);
    if (illust_) illust_->setVisible(illustShown_);
}

void GachaResultScene::onEnterTransitionDidFinish() {
    GachaUtilsScene::onEnterTransitionDidFinish();
    // By now the transition is over and the scene may be replaced, which it could not be while
    // loading.
    if (unreadable_) GachaResultList::openMainScreen();
}

// ---- buttons and taps ----

void GachaResultScene::callbackPlay(engine::Node*) { playGachaAgain(entry_, false); }

void GachaResultScene::callbackChangeImage(engine::Node*) {
    if (!hasIllust()) return;
    illustShown_ = !illustShown_;
    charaImageShow();
}

void GachaResultScene::callbackChangeFullImage(engine::Node*) {
    if (!hasIllust() || !layout_) return;
    // fullShown_ is turned over before it is used, so the view and the margin band both follow the
    // new state.
    fullShown_ = !fullShown_;
    layout_->setVisibleFromNameList({"illust_bg"}, fullShown_, false);
    setMarginBand(fullShown_ ? 2 : 0, 10);
}

void GachaResultScene::callbackBack(engine::Node*) {
    // The tutorial is asked first: below step 6 the way leads home, even from a ten-draw. After
    // that a ten-draw returns to its own result list by the summon's id, and a single draw to the
    // carousel.
    if (mainStep() < kTutorialEndStep) {
        replaceScene(kHomeScreen, {}, kTransitionAnimationLoading);
    } else if (fromTenRen_) {
        replaceScene(ShopScreenNames::kGachaTenRenResult, {{"id", engine::Value(gachaId_)}},
                     kTransitionAnimationLoading);
    } else {
        replaceScene(GachaMainScene::createScene(false), kTransitionAnimationLoading);
    }
}

void GachaResultScene::callbackCamera(engine::Node*) {
    // modal_ also marks a capture in progress, so a second tap does nothing until calbackSaveFile
    // has cleared it.
    if (modal_) return;
    modal_ = ModalLayer::create({0, 0, 0, 0});
    if (modal_) addChild(modal_, 1000);
    // The capture answers later: the screen stays alive for it.
    engine::Handle<GachaResultScene> self(this);
    AppUtils::getOrCreate()->SStoSaveFile(true, [self](const std::string& path) { self->calbackSaveFile(path); });
}

void GachaResultScene::calbackSaveFile(const std::string& path) {
    // An empty path means there is no picture to post, so the popup stays shut. The modal layer
    // goes in either case, or the screen would stay covered.
    if (!path.empty() && snsPopup_) snsPopup_->open(path);
    if (modal_) {
        modal_->removeFromParent();
        // Cleared so that the next tap on the camera button can start a new capture.
        modal_ = nullptr;
    }
}
