/*
 * Checks the countdown label in two parts: the pure conversion from seconds to text, and the live
 * label on a running scene as stepped time passes. A label is created with its starting seconds, a
 * format and a step, and its text is read back through the inner label. The step is both the
 * interval and the amount taken off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "startup/TimeLeftLabel.h"
#include "support/RunningSceneFixture.h"
#include "ui/LabelEx.h"

namespace {

class TimeLeftLabelTest : public support::RunningSceneFixture {
protected:
    // Returns null when creation fails, so each test asserts on the result first.
    TimeLeftLabel* show(int seconds, TimeLeftLabel::DisplayFormat format, int step) {
        TimeLeftLabel* label = TimeLeftLabel::create(seconds, format, step);
        if (label) scene->addChild(label);
        return label;
    }
    static std::string shown(const TimeLeftLabel* label) { return label->getLabel()->text(); }
};

TEST_F(TimeLeftLabelTest, TheTwoFormats) {
    using Format = TimeLeftLabel::DisplayFormat;
    struct Case {
        int seconds;
        Format format;
        const char* text;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5. The seconds format does not carry into minutes, so 75 stays
    // 75; hours grow past two digits, as 360000 / 3600 = 100 shows; a format value outside the two
    // falls back to hours, minutes and seconds.
    for (const Case& c : std::vector<Case>{{3725, TimeLeftLabel::kDisplayFormatHourMinuteSecond, "01:02:05"},
                                           {5, TimeLeftLabel::kDisplayFormatSeconds, "05秒"},
                                           {75, TimeLeftLabel::kDisplayFormatSeconds, "75秒"},
                                           {0, TimeLeftLabel::kDisplayFormatHourMinuteSecond, "00:00:00"},
                                           {360000, TimeLeftLabel::kDisplayFormatHourMinuteSecond, "100:00:00"},
                                           {59, static_cast<Format>(7), "00:00:59"}}) {
        EXPECT_EQ(TimeLeftLabel::timeLeftToString(c.seconds, c.format), c.text) << c.seconds;
    }
}

TEST_F(TimeLeftLabelTest, TheLayerIsTheLabelsSizeAndTheTextIsWhiteAtItsCentre) {
    TimeLeftLabel* label = show(3725, TimeLeftLabel::kDisplayFormatHourMinuteSecond, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(shown(label), "01:02:05");
    const engine::Size size = label->getLabel()->contentSize();
    // Two empty sizes would also be equal, so the width has to be real before the comparisons mean
    // anything.
    EXPECT_GT(size.width, 0);
    EXPECT_EQ(label->contentSize().width, size.width);
    EXPECT_EQ(label->contentSize().height, size.height);
    EXPECT_EQ(label->getLabel()->position(), engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_FALSE(label->isAnchorIgnoredForPosition());
    EXPECT_EQ(label->getLabel()->color(), (engine::Color3{255, 255, 255}));
    label->setColor(engine::Color3{255, 0, 0});
    EXPECT_EQ(label->getLabel()->color(), (engine::Color3{255, 0, 0})) << "the colour is the text's";
}

TEST_F(TimeLeftLabelTest, AStepOfTenFromTwentyFiveCountsDownToZeroAndStops) {
    TimeLeftLabel* label = show(25, TimeLeftLabel::kDisplayFormatSeconds, 10);
    ASSERT_NE(label, nullptr);
    std::vector<std::string> seen{shown(label)};
    // 25, 15 and 5 are followed by 0, not -5, because the last step is cut short. The two extra
    // rounds show that it stays there.
    for (int i = 0; i < 5; ++i) {
        frames.stepSeconds(10);
        seen.push_back(shown(label));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"25秒", "15秒", "05秒", "00秒", "00秒", "00秒"}));
    EXPECT_EQ(label->getRemaining(), 0) << "never below 0";
    EXPECT_EQ(label->runningActionCount(), 0u) << "it stopped counting";
}

TEST_F(TimeLeftLabelTest, AStepOfZeroNeverChanges) {
    TimeLeftLabel* label = show(42, TimeLeftLabel::kDisplayFormatSeconds, 0);
    ASSERT_NE(label, nullptr);
    // 60 s is longer than the 42 s on the label, so any countdown would have shown by now.
    frames.stepSeconds(60);
    EXPECT_EQ(shown(label), "42秒");
    EXPECT_EQ(label->runningActionCount(), 0u);
}

}  // namespace
