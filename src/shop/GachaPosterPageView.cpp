/*
 * Makes the carousel's pages out of a borrowed summon list. The base view asks createPageNumber
 * for the count and createPage for each page, which stacks the poster and, where the category has
 * one, the ten-draw counter. The list is read again at each call, so it must outlive the view.
 */
#include "shop/GachaPosterPageView.h"

#include <cstdio>

#include "data/user/UserGacha.h"
#include "engine/Sprite.h"
#include "engine/ui/Panel.h"
#include "ui/UISound.h"

GachaPosterPageView* GachaPosterPageView::create(const std::vector<GachaMasterValueEx>* list) {
    return engine::createObject<GachaPosterPageView>(list);
}

bool GachaPosterPageView::init(const std::vector<GachaMasterValueEx>* list) {
    if (!PageViewEx::init()) return false;
    list_ = list;
    setLoopFlg(true);
    setContentSize({kPosterWidth, kPosterHight});
    setCustomScrollThreshold(kScrollThreshold);
    return true;
}

std::string GachaPosterPageView::posterPath(int gachaId) {
    char path[96];
    // Ids are padded to two digits: 7 gives "summons_poster07.png", 123 gives
    // "summons_poster123.png".
    std::snprintf(path, sizeof path, kPosterFile, gachaId);
    return path;
}

std::vector<std::string> GachaPosterPageView::counterImages(int tenCount) {
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again: -1 gives 2, while 4 gives 1.
    switch (((tenCount % 3) + 3) % 3) {
        case 0:
            return {"image/gacha/summons_line03_01.png", "image/gacha/summons_line03_02.png"};
        case 1:
            return {"image/gacha/summons_line03_01.png", "image/gacha/summons_line03_03.png"};
        default:
            return {"image/gacha/summons_line03_04.png"};
    }
}

bool GachaPosterPageView::hasCounter(int category) { return category != 3 && category != 4 && category != 5; }

int GachaPosterPageView::createPageNumber() { return list_ ? static_cast<int>(list_->size()) : 0; }

engine::ui::Panel* GachaPosterPageView::createPage(int index) {
    if (!list_ || index < 0 || static_cast<size_t>(index) >= list_->size()) return nullptr;
    const GachaMasterValueEx& entry = (*list_)[static_cast<size_t>(index)];
    engine::ui::Panel* page = engine::ui::Panel::create();
    if (!page) return nullptr;
    page->setContentSize({kPosterWidth, kPosterHight});
    auto place = [page](const std::string& file, const engine::Vec2& at) {
        // A picture that cannot be created is left out and the page is still returned.
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            sprite->setPosition(at.x, at.y);
            page->addChild(sprite);
        }
    };
    place(posterPath(entry.gacha_id()), kPosterPos);
    if (hasCounter(entry.category())) {
        // The counter's back goes in before its marks, so that the marks are drawn over it.
        place(kCountBackFile, kCountBackPos);
        const int tenCount = UserGacha::getOrCreate()->getValueFromPrimaryKey(entry.gacha_id())->ten_cnt();
        for (const std::string& file : counterImages(tenCount)) place(file, kCountNumPos);
    }
    return page;
}

void GachaPosterPageView::setScrollCallback(ScrollCallback callback) {
    PageViewEx::setScrollCallback(std::move(callback));
    if (pageNumber() > 0 && getScrollCallback()) {
        // The callback is called through a local copy, which stays whole even if the call sets
        // another one.
        ScrollCallback report = getScrollCallback();
        report(getPageIndex());
    }
}

void GachaPosterPageView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Callbacks run by the base handling could release this view; the handle keeps it alive until
    // the function ends.
    engine::Handle<GachaPosterPageView> keep(this);
    PageViewEx::onTouchEnded(touch, event);
    UISound::play(kTouchSoundSheet, kTouchSoundCue);
}
