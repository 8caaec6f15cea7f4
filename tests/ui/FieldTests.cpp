/*
 * Builds the scrolling field layers and reads back what they leave on their nodes: picture path,
 * copy positions, image id, speed, opacity and running action. The fixture installs a double for
 * the tables before each test and afterwards clears the two static hooks that the stage effect
 * reads, so a quest or view maker from one test cannot reach the next. Tests about movement add
 * the strips to the scene first and then step the frames by hand, which ties each expected height
 * to a known time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/FieldBackground.h"
#include "ui/FieldDefaultBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldSituation.h"
#include "ui/FieldStageEffect.h"
#include "ui/ScrollSprite.h"
#include "UiFixture.h"
#include "UiTablesDouble.h"

namespace {

class FieldTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tables = uitest::UiTablesDouble::install();
    }
    void TearDown() override {
        // The view maker set in a test captures that test's local vector by reference, so it must
        // not stay behind in the static hook once the test body has returned.
        Field::StageEffect::setViewMaker({});
        Field::StageEffect::setCurrentQuest({});
        uitest::UiTablesDouble::uninstall();
        UiFixture::TearDown();
    }
    // Cuts the path after the last "/assets/", which is 8 characters long:
    // ".../assets/image/a.png" becomes "image/a.png". A path without that folder comes back whole,
    // and a copy without a texture gives an empty string.
    static std::string imageOf(const engine::Sprite* copy) {
        const std::string& path = copy->texture() ? copy->texture()->path() : "";
        const auto at = path.rfind("/assets/");
        return at == std::string::npos ? path : path.substr(at + 8);
    }
    uitest::UiTablesDouble* tables = nullptr;
};

TEST_F(FieldTest, EachLayerNamesItsPictureAndPlacesItsCopies) {
    struct Case {
        ScrollSprite* strip;
        const char* image;
        float y;
    };
    const Case cases[] = {
        {Field::DefaultBackground::create({0, 0}, 1, 0), "image/bg/default/1.png", 160},
        {Field::Background::create({0, 0}, 1, 2), "image/bg/battle/main/1.png", 160},
        {Field::Scaffold::create({0, 0}, 1, 0), "image/bg/battle/scaffold/1.png", 160},
        {Field::Situation::create(2), "flash/lwf/situation/tsunami/ship.png", 170},
        {Field::Situation::create(1), "flash/lwf/situation/tunnel/graphic_train.png", 170},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.strip, nullptr) << c.image;
        ASSERT_EQ(c.strip->getSprites().size(), 2u);
        for (engine::Sprite* copy : c.strip->getSprites()) {
            EXPECT_EQ(imageOf(copy), c.image);
            // A matching path does not prove that the file was loaded, because a placeholder
            // texture has a path too.
            EXPECT_FALSE(copy->texture()->isPlaceholder()) << c.image << " is an asset";
            EXPECT_EQ(copy->positionY(), c.y) << c.image;
        }
    }
    // The numbers differ so that swapped arguments would show: 1 is the image id, 2 the speed, and
    // {10, 20} is both the initial and the current position.
    auto* sky = Field::Background::create({10, 20}, 1, 2);
    EXPECT_EQ(sky->getImageId(), 1);
    EXPECT_EQ(sky->getInitPos(), engine::Vec2(10, 20));
    EXPECT_EQ(sky->position(), engine::Vec2(10, 20));
    EXPECT_EQ(sky->getSpeed(), 2);
}

TEST_F(FieldTest, AStripBuiltFromAPathKeepsImageIdZero) {
    // Made with new rather than create, so the test holds the first reference itself and gives it
    // up with release at the end.
    auto* strip = new Field::Scaffold();
    ASSERT_TRUE(strip->init({5, 6}, std::string("image/bg/battle/scaffold/1.png"), 0));
    EXPECT_EQ(strip->getImageId(), 0);
    EXPECT_EQ(strip->getInitPos(), engine::Vec2(5, 6));
    strip->release();
}

TEST_F(FieldTest, NoSituationIsAStillStripOfInvisiblePlaceholders) {
    Field::Situation* none = Field::Situation::create(0);
    ASSERT_NE(none, nullptr);
    for (engine::Sprite* copy : none->getSprites()) {
        EXPECT_EQ(copy->opacity(), 0);
        EXPECT_EQ(copy->contentSize(), engine::Size(568, 446));
    }
    EXPECT_EQ(none->actionByTag(ScrollSprite::kSubclassActionTag), nullptr);
    // The width is 0 although the invisible copies measure 568 by 446, so the two must not be
    // derived from each other.
    EXPECT_EQ(Field::Situation::getWidth(0), 0);
    EXPECT_EQ(Field::Situation::getWidth(2), 568);
    EXPECT_EQ(Field::Situation::getWidth(1), 870.5f);
}

TEST_F(FieldTest, TheShipRocksAndTheTrainJolts) {
    Field::Situation* ship = Field::Situation::create(2);
    Field::Situation* train = Field::Situation::create(1);
    scene->addChild(ship);
    scene->addChild(train);
    ASSERT_NE(ship->actionByTag(ScrollSprite::kSubclassActionTag), nullptr) << "kept by clones";
    // One cycle lasts 5 s: 2 s down to -10, 2 s back to 0 and 1 s of rest. The last reading, at 6
    // s, is therefore 1 s into the second descent, halfway down at -5.
    frames.stepSeconds(2.0f);
    EXPECT_NEAR(ship->positionY(), -10, 0.01f);
    frames.stepSeconds(2.0f);
    EXPECT_NEAR(ship->positionY(), 0, 0.01f);
    frames.stepSeconds(1.0f);
    EXPECT_NEAR(ship->positionY(), 0, 0.01f) << "a second's rest";
    frames.stepSeconds(1.0f);
    EXPECT_NEAR(ship->positionY(), -5, 0.2f) << "and again";

    // The train runs its jolt once a second: still for 0.9 s, down and back in 0.1 s.
    float lowest = 0;
    // The lowest height of the run is kept because the jolt is so short that a single reading
    // could miss its bottom.
    for (int i = 0; i < 30; ++i) {
        frames.step();
        lowest = std::min(lowest, train->positionY());
    }
    EXPECT_LT(lowest, -2);
    EXPECT_NEAR(train->positionY(), 0, 0.01f);
}

TEST_F(FieldTest, TheStageEffectFollowsTheQuestAndHoldsAViewPerCopy) {
    EXPECT_EQ(Field::StageEffect::create(), nullptr) << "outside a quest";
    Field::StageEffect::setCurrentQuest([] { return 0; });
    EXPECT_EQ(Field::StageEffect::create(), nullptr);

    std::vector<int> asked;
    Field::StageEffect::setViewMaker([&](int element) -> engine::Node* {
        asked.push_back(element);
        return element == 7 ? nullptr : engine::Node::create();
    });
    // Element 0 means no effect, and it is turned away before the view maker is asked.
    EXPECT_EQ(Field::StageEffect::create(0), nullptr);
    EXPECT_TRUE(asked.empty());

    // Quest 1002 leads to element 3 through the table, and the maker is then asked once for each
    // of the two copies, hence {3, 3}.
    tables->questEffects[1002] = 3;
    Field::StageEffect::setCurrentQuest([] { return 1002; });
    Field::StageEffect* weather = Field::StageEffect::create();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(asked, (std::vector<int>{3, 3}));
    for (engine::Sprite* copy : weather->getSprites()) {
        EXPECT_EQ(copy->opacity(), 0);
        EXPECT_EQ(copy->positionY(), 160);
        ASSERT_EQ(copy->children().size(), 1u);
        // The view sits a quarter of the height 446 below its copy's origin, at -111.5.
        EXPECT_EQ(copy->children()[0]->positionY(), -0.25f * 446);
    }

    Field::StageEffect* bare = Field::StageEffect::create(7);
    ASSERT_NE(bare, nullptr) << "an element without a view still gives the strip";
    for (engine::Sprite* copy : bare->getSprites()) EXPECT_TRUE(copy->children().empty());
}

}  // namespace
