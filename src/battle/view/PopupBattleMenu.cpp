/*
 * Builds the battle menu once in init: each section layout is loaded, filled and appended to
 * sections_, and createColumn then stacks that list in a scroll view. Opening refreshes the wave,
 * gold and chest labels through infoNode_; the other texts stay as init wrote them. Button presses
 * and the back key meet in callbackMenuButton, which closes the popup and looks up the scene's
 * callback from inside the close handler. createColumn is static and uses no menu state, so the
 * options popup shares it.
 */
#include "battle/view/PopupBattleMenu.h"

#include "battle/view/GimmickIcon.h"
#include "battle/view/PopupBattleMenuNode.h"
#include "data/master/EsotericMaster.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollLayer.h"
#include "ui/ScrollBar.h"

PopupBattleMenu* PopupBattleMenu::create(const std::string& stageName, const std::string& questName, int waveCount,
                                         int esotericId, int supportCharacterId) {
    return engine::createObject<PopupBattleMenu>(stageName, questName, waveCount, esotericId, supportCharacterId);
}

PopupBattleMenu::~PopupBattleMenu() = default;

bool PopupBattleMenu::init(const std::string& stageName, const std::string& questName, int waveCount, int esotericId,
                           int supportCharacterId) {
    if (!CSPopup::init(kLayout, kPanel, {kOptionButton, kStatusButton, kRetireButton, kCloseButton})) return false;
    for (const char* name : {kOptionButton, kStatusButton, kRetireButton, kCloseButton}) {
        const std::string button = name;
        // The lambda owns a copy of the name, since it runs after this loop's variable is gone.
        setCommonButtonCallbackShort(button, [this, button](engine::Node*) { callbackMenuButton(button); });
    }

    infoNode_ = PopupBattleMenuNode::create(kInfoLayout);
    if (!infoNode_) return false;
    infoNode_->setLabelString("Image_8.text_1_0", stageName);
    infoNode_->setLabelString("Image_8.text_1_0_0", questName);
    infoNode_->setLabelStringFromInt("Image_8.text_1_0_0_0_0_1", waveCount);
    sections_.push_back(infoNode_);
    // Three zeros, because a list of another length would leave the layout's own text in the chest
    // labels. infoNode_ must be set by now, as the call does nothing without it.
    setRuntimeQuestInfo(0, 0, {0, 0, 0});

    // Id 0 means no esoteric: the section is left out and the support section moves up to second
    // place.
    if (esotericId != 0) {
        PopupBattleMenuNode* esoteric = PopupBattleMenuNode::create(kEsotericLayout);
        if (!esoteric) return false;
        const EsotericMasterValueEx* row = EsotericMaster::getOrCreate()->getValueFromPrimaryKey(esotericId);
        row->rankIconProc(esoteric, "Image_8.");
        esoteric->setLabelString("Image_8.text_1_0_0_1", row->name_kana());
        esoteric->setLabelString("Image_8.text_1_0_0_0", row->name());
        esoteric->setLabelString("Image_8.frame11.text_1_0_0_2", row->makeChantName());
        esoteric->setLabelString("Image_8.Image_34_0_0_0_0.text_1_0_0", row->simple_comment());
        sections_.push_back(esoteric);
    }

    PopupBattleMenuNode* support = PopupBattleMenuNode::create(kSupportLayout);
    if (!support) return false;
    // Unlike the esoteric, the support section stays in the column for id 0, with the layout's own
    // two pictures.
    if (supportCharacterId != 0) addSupportIcons(support, supportCharacterId);
    sections_.push_back(support);

    PopupBattleMenuNode* notice = PopupBattleMenuNode::create(kNoticeLayout);
    if (!notice) return false;
    sections_.push_back(notice);

    std::vector<std::pair<engine::Node*, float>> column;
    for (PopupBattleMenuNode* section : sections_) column.emplace_back(section, section->getSectionHeight());
    scrollView_ = createColumn(panel(), column, kSectionMargin);
    return scrollView_ != nullptr;
}

// Puts an icon in the place of each layout picture, under the same parent and with its position,
// scale, anchor, z order and tag.
void PopupBattleMenu::addSupportIcons(PopupBattleMenuNode* section, int supportCharacterId) {
    const std::pair<const char*, PHPDefine::BattleGimmickType> pictures[] = {
        {kSupportImagePath, PHPDefine::kBattleGimmickTypeFriend1},
        {kSupportFramePath, PHPDefine::kBattleGimmickTypeFriend2}};
    for (const auto& [path, type] : pictures) {
        engine::Node* image = section->searchChild(path);
        if (!image || !image->parent()) continue;
        GimmickIcon* icon = GimmickIcon::create(type, supportCharacterId);
        if (!icon) continue;
        // Hidden once the icon exists, so a failed icon leaves the layout's picture showing.
        image->setVisible(false);
        icon->setPosition(image->position());
        icon->setScaleX(image->scaleX());
        icon->setScaleY(image->scaleY());
        icon->setAnchor(image->anchor());
        image->parent()->addChild(icon, image->localZ(), image->tag());
    }
}

engine::ui::ScrollLayer* PopupBattleMenu::createColumn(engine::Node* panel,
                                                        const std::vector<std::pair<engine::Node*, float>>& sections,
                                                        float margin) {
    engine::Layer* container = engine::Layer::create();
    auto* view = engine::ui::ScrollLayer::create(engine::Size(kColumnWidth, kColumnHeight), container);
    if (!view) return nullptr;
    view->setDirection(engine::ui::ScrollLayerDirection::Vertical);
    view->setTouchEnabled(true);
    view->setSwallowTouches(false);
    view->setPosition(kColumnX, kColumnY);
    panel->addChild(view);

    float total = 0;
    for (const auto& [node, height] : sections) total += height + margin;
    view->setContainerSize(engine::Size(kColumnWidth, total));
    // Works downwards from the container's top edge. With heights 100 and 60 and margin 8 the
    // slots are 108 and 68, the total is 176, and the nodes land at y = 122 and y = 34.
    float top = total;
    for (const auto& [node, height] : sections) {
        const float slot = height + margin;
        node->setPosition(kColumnWidth / 2, top - slot / 2);
        view->container()->addChild(node);
        top -= slot;
    }
    // Lines the container's top up with the view's top: a total of 400 gives -160, which leaves
    // the lowest 160 units out of view until scrolled.
    view->setContentOffset(engine::Vec2(0, kColumnHeight - total));

    // The bar is optional: when it cannot be made, the view is still returned.
    if (ScrollBar* bar = ScrollBar::create(view, ScrollBar::kImagePathDefault, false, kScrollBarMargin)) {
        bar->setPositionX(bar->position().x + kScrollBarShift);
        panel->addChild(bar);
    }
    return view;
}

void PopupBattleMenu::open(int wave, int totalDropGold, const std::vector<int>& chestCounts) {
    setRuntimeQuestInfo(wave, totalDropGold, chestCounts);
    CSPopup::open();
    // The same path as the close button, so a callback filed under kCloseButton runs for the back
    // key too.
    _escapeKeyCallback = [this] { callbackMenuButton(kCloseButton); };
}

void PopupBattleMenu::setRuntimeQuestInfo(int wave, int totalDropGold, const std::vector<int>& chestCounts) {
    if (!infoNode_) return;
    infoNode_->setLabelStringFromInt("Image_8.text_1_0_0_0_0", wave);
    infoNode_->setLabelStringFromInt("Image_8.Image_10_0_0_0.text_1_0_0_0_0_1_0", totalDropGold);
    // Wave and gold are already written here, so a list of another length still updates those two.
    if (chestCounts.size() != 3) return;
    infoNode_->setLabelStringFromInt("Image_8.Image_10_0_0.text_1_0_0_0_0_1_0", chestCounts[0]);
    infoNode_->setLabelStringFromInt("Image_8.Image_10_0.text_1_0_0_0_0_1_0", chestCounts[1]);
    infoNode_->setLabelStringFromInt("Image_8.Image_10.text_1_0_0_0_0_1_0", chestCounts[2]);
}

void PopupBattleMenu::callbackMenuButton(const std::string& name) {
    close([this, name] {
        // Looked up when the close handler runs, not at the press, so the map's content at that
        // moment decides.
        auto it = _buttonCallbackMap.find(name);
        if (it == _buttonCallbackMap.end() || !it->second) return;
        // A copy: the callback may refile the map or take the menu away.
        std::function<void()> callback = it->second;
        callback();
    });
}
