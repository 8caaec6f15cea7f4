#pragma once

#include <string>

#include "audio/SimpleAudioPlayer.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "support/SceneQuery.h"
#include "ui/ItemListTableBase.h"
#include "ui/LabelEx.h"
#include "ui/UISound.h"

namespace uitest {

// A 60 x 60 square icon named "icon<index>" showing its index, in a colour of its own.
inline engine::Node* makeIcon(int index, float side = 60) {
    const engine::Color4 colors[] = {{214, 88, 72, 255},  {232, 170, 64, 255}, {96, 168, 92, 255},
                                     {72, 140, 208, 255}, {150, 100, 200, 255}};
    engine::ColorLayer* icon = engine::ColorLayer::create(colors[index % 5], side, side);
    icon->setName("icon" + std::to_string(index));
    if (LabelEx* label = LabelEx::create(std::to_string(index), 2)) {
        label->setPosition(side / 2, side / 2);
        icon->addChild(label);
    }
    return icon;
}

// An icon grid of `count` icons, five to a row, in the icon lists' default view size.
class IconGrid : public ItemListTableBase {
public:
    static IconGrid* create(int count, Callback tap, Callback longPress) {
        return engine::createObject<IconGrid>(count, std::move(tap), std::move(longPress));
    }
    bool init(int count, Callback tap, Callback longPress) {
        this->count = count;
        return ItemListTableBase::init(std::move(tap), std::move(longPress), kDefaultTableSize);
    }
    using ItemListTableBase::init;

    engine::Node* createIcon(int index) override { return makeIcon(index); }
    int getDataMax() override { return count; }
    int getKind() override { return 0; }

    int count = 0;
};

// The plays of the common tap cue so far.
inline size_t tapCues() {
    size_t n = 0;
    for (const auto& play : audio::SimpleAudioPlayer::shared().plays()) {
        if (play.file == UISound::effectName(UISound::kCommonSheet, UISound::kCommonCue)) ++n;
    }
    return n;
}

// The text of the Text widget found by `path` below `from`, "<none>" when there is none.
inline std::string textAt(const std::string& path, engine::Node* from) {
    auto* text = dynamic_cast<engine::ui::Text*>(support::SceneQuery::find(path, from));
    return text ? text->string() : "<none>";
}

}  // namespace uitest
