#pragma once

#include <vector>

#include "data/master/GachaMasterValueEx.h"
#include "engine/Geometry.h"
#include "ui/PageViewEx.h"

// The summoning screen's looping carousel: one poster page per summon of the screen's list,
// with the ten-draw counter on the posters of paid summons. The list is the screen's.
class GachaPosterPageView : public PageViewEx {
public:
    static constexpr float kPosterWidth = 428;
    static constexpr float kPosterHight = 219;
    // A fifth of the width turns the page.
    static constexpr float kScrollThreshold = kPosterWidth / 5;
    static constexpr engine::Vec2 kPosterPos{214, 109.5f};
    static constexpr engine::Vec2 kCountBackPos{208, 20.25f};
    static constexpr engine::Vec2 kCountNumPos{328, 16.25f};
    static constexpr const char* kPosterFile = "image/gacha/poster/summons_poster%02d.png";
    static constexpr const char* kCountBackFile = "image/gacha/summons_line03.png";
    // The touch sound: cue 24 of the main sound-effect sheet.
    static constexpr int kTouchSoundSheet = 5;
    static constexpr int kTouchSoundCue = 24;

    // creation: `list` is borrowed and must outlive the view
    static GachaPosterPageView* create(const std::vector<GachaMasterValueEx>* list);
    bool init(const std::vector<GachaMasterValueEx>* list);
    using PageViewEx::init;
    GachaPosterPageView() = default;

    static std::string posterPath(int gachaId);
    // The counter's pictures for a ten-draw count: the series' step (count modulo 3) lights one
    // or two marks, the third step shows the whole frame.
    static std::vector<std::string> counterImages(int tenCount);
    // Summons of categories 3, 4 and 5 carry no counter.
    static bool hasCounter(int category);

    // The page in view is reported as soon as there is someone to hear it, so that the buttons
    // are right before the first turn.
    void setScrollCallback(ScrollCallback callback) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    engine::ui::Panel* createPage(int index) override;
    int createPageNumber() override;

private:
    const std::vector<GachaMasterValueEx>* list_ = nullptr;  // borrowed
};
