/*
 * Builds a drop-down of themes that takes its place, background and arrow from an existing button.
 * Row 0 is the "no theme" row, so the methods that turn a row into a theme or back shift the index
 * by one. While the list's size is animated, the arrow is moved along with its height.
 */
#include "character/ThemePullDown.h"

#include "data/master/ThemaMaster.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/StretchImage.h"
#include "ui/CSLoaderEx.h"

ThemePullDown* ThemePullDown::create(engine::ui::Button* button, engine::Sprite* arrow) {
    return engine::createObject<ThemePullDown>(button, arrow);
}

bool ThemePullDown::init(engine::ui::Button* button, engine::Sprite* arrow) {
    // Position, background and start size all come from the button, so it is required; the arrow
    // may be null.
    if (!button) return false;
    std::vector<ThemaMasterValue> rows;
    ThemaMaster::getOrCreate()->getValueToVector(rows);
    for (const auto& row : rows) themes_.push_back({row.thema_id(), row.name()});
    if (!CSPullDown::init(kCellFile, kListSize, Up, -1, false, "selected")) return false;
    setAnchorIgnoredForPosition(false);
    setAnchor({0.5f, 0});
    const engine::Size& buttonSize = button->contentSize();
    // The list's anchor is its bottom edge, so this finds the button's bottom: at y 100, height 40
    // and anchor 0.5 it gives 80.
    setPosition(button->position().x, button->position().y - buttonSize.height * button->anchor().y);
    if (engine::ui::StretchImage* normal = button->normalRenderer(); normal && normal->hasImage()) {
        setBackgroundImage(normal->imageName(), button->capInsetsNormal());
    }
    if (arrow) {
        arrow_ = engine::Sprite::createWithTexture(arrow->texture(), arrow->textureRect());
        if (arrow_) {
            arrow_->setAnchor(arrow->anchor());
            // The arrow keeps its distance from the button's right edge.
            const float fromRight = buttonSize.width - arrow->position().x;
            // For a button 100 wide with its arrow at x 80, the distance is 20, which puts the
            // copy at x 160 in the 180-wide list.
            arrow_->setPosition(kListSize.width - fromRight, buttonSize.height - kArrowPositionY);
            addChild(arrow_, 1);
        }
    }
    setStartSize(buttonSize.height);
    return true;
}

void ThemePullDown::csbDataConvert(CSLoaderEx* cell, int index) {
    if (!cell) return;
    const bool theme = index >= 1 && index <= static_cast<int>(themes_.size());
    cell->setLabelString("name", theme ? themes_[static_cast<size_t>(index - 1)].name : std::string(kUnselectedName));
    if (engine::Node* mark = cell->searchChild("selected")) mark->setVisible(index == getSelectIndex());
}

int ThemePullDown::getThemeId(std::string& name) const {
    const int index = getSelectIndex();
    if (index >= 1 && index <= static_cast<int>(themes_.size())) {
        const Theme& theme = themes_[static_cast<size_t>(index - 1)];
        name = theme.name;
        return theme.themaId;
    }
    name = kUnselectedName;
    return -1;
}

void ThemePullDown::setThemeId(int themeId) {
    for (size_t i = 0; i < themes_.size(); ++i) {
        if (themes_[i].themaId == themeId) {
            // Row 0 is taken by "no theme", so themes_[2] is selected as row 3. With duplicate ids
            // the first one wins.
            setSelectIndex(static_cast<int>(i) + 1);
            return;
        }
    }
}

void ThemePullDown::updateTweenAction(float value, const std::string& key) {
    CSPullDown::updateTweenAction(value, key);
    // Other tween keys leave the arrow alone. At a content height of 222 and a value of 0.5, the
    // arrow sits at 111 - 13 = 98.
    if (arrow_ && key == kActionTweenDelegateKey) arrow_->setPositionY(contentSize().height * value - kArrowPositionY);
}

void ThemePullDown::callbackCellTouch(engine::Node* sender) {
    CSPullDown::callbackCellTouch(sender);
    // The base handles the touch first; the list then closes whichever row was touched.
    close();
}
