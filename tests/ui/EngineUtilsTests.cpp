/*
 * Exercises static engine helpers for colours, files, typed map lookup, store links, sprites, menu
 * items and music, together with the singleton that holds an error screen. Helpers that need no
 * scene run as plain tests; the rest share a fixture whose teardown resets the sound player, the
 * remembered music file and the error layer. That reset lets a test count plays, or create the
 * instance, from zero. File tests work in a temporary writable folder, so they start with nothing
 * in it.
 */
#include <gtest/gtest.h>

#include "audio/SimpleAudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "ui/EngineUtils.h"
#include "ui/SystemErrorLayer.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

struct ColorCase {
    std::string text;
    engine::Color3 color;
};

class ParseColorCodeTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColorCodeTest, ReadsTwoDigitsAChannel) {
    EXPECT_EQ(EngineUtils::parseColorCode(GetParam().text), GetParam().color) << GetParam().text;
}

// Six hex digits in either case, with or without 0x, make a colour: ff, 80, 00 is 255, 128, 0. A
// wrong length or prefix gives white. A bad pair turns its own channel and those after it to 255:
// in 12zz56, 12 gives 18, zz is bad, and 56, which alone would be 86, no longer counts.
INSTANTIATE_TEST_SUITE_P(Cases, ParseColorCodeTest, ::testing::Values(
    ColorCase{"ff8000", {255, 128, 0}},
    ColorCase{"0xff8000", {255, 128, 0}},
    ColorCase{"FF8000", {255, 128, 0}},
    ColorCase{"fff", {255, 255, 255}},
    ColorCase{"", {255, 255, 255}},
    ColorCase{"0x0000001", {255, 255, 255}},
    ColorCase{"12zz56", {18, 255, 255}},
    ColorCase{"zz0000", {255, 255, 255}},
    ColorCase{"1x123456", {255, 255, 255}},
    ColorCase{"000000", {0, 0, 0}}));

TEST(EngineUtilsFiles, WritableFolderFiles) {
    support::TempPaths paths;
    // A missing file reads as an empty text or list, just as an empty file does, so only
    // isFileExists tells the two apart.
    EXPECT_FALSE(EngineUtils::isFileExists("a.dat"));
    EXPECT_EQ(EngineUtils::readFromFile("a.dat"), "");
    EXPECT_TRUE(EngineUtils::readFromFile("a.dat", ",").empty());
    EXPECT_FALSE(EngineUtils::removeFile("a.dat"));

    ASSERT_TRUE(EngineUtils::writeToFile(std::string("1,2,,3"), "sort/a.dat"));
    EXPECT_TRUE(EngineUtils::isFileExists("sort/a.dat"));
    EXPECT_EQ(engine::FileSystem::shared().readText(paths.writable() + "sort/a.dat"), "1,2,,3");
    // The gap between two commas is kept as an empty field, so later fields keep their positions.
    EXPECT_EQ(EngineUtils::readFromFile("sort/a.dat", ","), (std::vector<std::string>{"1", "2", "", "3"}));
    ASSERT_TRUE(EngineUtils::writeToFile(std::string("x"), "sort/a.dat"));
    EXPECT_EQ(EngineUtils::readFromFile("sort/a.dat"), "x");
    EXPECT_TRUE(EngineUtils::removeFile("sort/a.dat"));
    EXPECT_FALSE(EngineUtils::isFileExists("sort/a.dat"));

    ASSERT_TRUE(EngineUtils::writeToFile(std::string(), "empty.dat"));
    // An empty file gives no fields at all, not a list holding one empty string.
    EXPECT_TRUE(EngineUtils::readFromFile("empty.dat", ",").empty());
}

TEST(EngineUtilsValues, CheckValueMapWantsKeyAndKind) {
    engine::ValueMap map{{"n", engine::Value(1)}, {"s", engine::Value("1")}};
    EXPECT_TRUE(EngineUtils::checkValueMap(map, "n", engine::Value::Type::Int));
    // Kinds are compared without conversion: the text "1" is not an Int.
    EXPECT_FALSE(EngineUtils::checkValueMap(map, "s", engine::Value::Type::Int));
    EXPECT_TRUE(EngineUtils::checkValueMap(map, "s", engine::Value::Type::String));
    // A missing key fails even when None is asked for, so absence cannot pass as an empty value.
    EXPECT_FALSE(EngineUtils::checkValueMap(map, "missing", engine::Value::Type::None));
}

TEST(EngineUtilsValues, StoreUrlsAreSettings) {
    auto& settings = engine::Settings::shared();
    EXPECT_EQ(EngineUtils::getStoreUrl(2), settings.string("store.googlePlayUrl"));
    EXPECT_EQ(EngineUtils::getStoreUrl(1), settings.string("store.appStoreUrl"));
    // Two empty texts would also compare equal above, so this shows that the setting is really
    // filled in.
    EXPECT_FALSE(EngineUtils::getStoreUrl(2).empty());
    EXPECT_EQ(EngineUtils::getStoreUrl(3), "");
}

class EngineUtilsTest : public support::EngineFixture {
protected:
    // A music file name left behind would make the next test's first play of that file look like a
    // repeat and be skipped. A leftover error layer would make createInstance return false.
    void TearDown() override {
        audio::SimpleAudioPlayer::shared().reset();
        EngineUtils::_playingBGMFile.clear();
        SystemErrorLayer::destroyInstance();
        support::EngineFixture::TearDown();
    }
};

TEST_F(EngineUtilsTest, GameRectIsCentredInTheVisibleSize) {
    auto& director = engine::Director::shared();
    director.setFrameSize(1280, 640);
    director.setDesignResolution(640, 320, engine::ResolutionPolicy::FixedWidth);
    ASSERT_EQ(director.visibleSize(), engine::Size(640, 320));
    engine::Rect rect = EngineUtils::getGameVisibleRect();
    // The game area is centred: 640 - 2 x 36 = 568 wide, and as tall as the visible 320, which
    // leaves y at 0.
    EXPECT_FLOAT_EQ(rect.origin.x, 36);
    EXPECT_FLOAT_EQ(rect.origin.y, 0);
    EXPECT_EQ(rect.size, EngineUtils::kVisibleSize);
}

TEST_F(EngineUtilsTest, OpacityCascadesThroughTheWholeTree) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // The flag is set on the root itself too, and the grandchild shows that the walk goes deeper
    // than direct children.
    EngineUtils::setOpacityAllChild(root, true);
    EXPECT_TRUE(root->cascadesOpacity());
    EXPECT_TRUE(grandchild->cascadesOpacity());
    EngineUtils::setOpacityAllChild(root, false);
    EXPECT_FALSE(child->cascadesOpacity());
}

TEST_F(EngineUtilsTest, MenuItemMaterials) {
    EXPECT_TRUE(EngineUtils::createMenuItemSpriteMaterials("").empty());
    EXPECT_TRUE(EngineUtils::createMenuItemSpriteMaterialsAddedLabel("", "OK", 12).empty());

    auto plain = EngineUtils::createMenuItemSpriteMaterials("image/UI/button.png");
    // The order is normal, selected, disabled. Selected differs by its scale, disabled by its
    // colour; the labelled variant below enlarges more, 1.1 against 1.05.
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_FLOAT_EQ(plain[0]->scale(), 1.0f);
    EXPECT_FLOAT_EQ(plain[1]->scale(), 1.05f);
    EXPECT_EQ(plain[2]->color(), engine::Color3(128, 128, 128));

    auto labelled = EngineUtils::createMenuItemSpriteMaterialsAddedLabel("image/UI/button.png", "決定", 14);
    ASSERT_EQ(labelled.size(), 3u);
    EXPECT_FLOAT_EQ(labelled[1]->scale(), 1.1f);
    EXPECT_EQ(labelled[2]->color(), EngineUtils::kGrayScale);
    for (engine::Sprite* sprite : labelled) {
        EXPECT_EQ(sprite->tag(), EngineUtils::kMenuSpriteTag);
        // The cast gives null both for no child and for a child that is not a label, so the next
        // check covers the two cases.
        auto* label = dynamic_cast<engine::Label*>(sprite->childByTag(EngineUtils::kMenuLabelTag));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "決定");
        EXPECT_FLOAT_EQ(label->position().x, sprite->contentSize().width / 2);
    }
}

TEST_F(EngineUtilsTest, MenuItemsFromImages) {
    int taps = 0;
    engine::ImageMenuItem* item = EngineUtils::createMenuItemSpriteAddedLabel(
        "image/UI/button.png", [&](engine::MenuItem*) { ++taps; }, "はい", 12);
    ASSERT_NE(item, nullptr);
    item->activate();
    EXPECT_EQ(taps, 1);
    engine::Node* normal = item->normalImage();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->anchor(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(normal->position().x, normal->contentSize().width / 2);

    EngineUtils::setMenuStringFromCreateMenuItemSpriteMaterials(item, "いいえ");
    // Each image carries its own label, so the text has to change in all three; otherwise the old
    // one would return when the item is pressed or disabled.
    for (engine::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        EXPECT_EQ(dynamic_cast<engine::Label*>(image->childByTag(EngineUtils::kMenuLabelTag))->text(), "いいえ");
    }

    EngineUtils::setMenuItemSprite(item, "image/UI/other.png");
    // From here normal serves only as an address to compare: the item has replaced that image, so
    // it must not be read.
    EXPECT_NE(item->normalImage(), normal);
    EXPECT_FLOAT_EQ(item->selectedImage()->scale(), 1.1f);
    EXPECT_EQ(item->disabledImage()->color(), EngineUtils::kGrayScale);

    // A null callback still gives an item, while an empty image path gives none.
    EXPECT_NE(EngineUtils::createMenuItemSprite("image/UI/button.png", nullptr), nullptr);
    EXPECT_EQ(EngineUtils::createMenuItemSprite("", nullptr), nullptr);
}

TEST_F(EngineUtilsTest, AttachSpriteTexturePrefersTheFrameCache) {
    support::TempPaths paths;
    engine::Texture* atlas = engine::Texture::createBlank(8, 8, {0, 255, 0, 255});
    engine::SpriteFrame* frame = engine::SpriteFrame::create(atlas, engine::Rect(0, 0, 4, 4));
    ASSERT_NE(frame, nullptr);
    engine::SpriteFrameCache::shared().addFrame(frame, "icon_frame.png");
    engine::Texture::createBlank(6, 2, {0, 0, 255, 255})->savePng(paths.writable() + "loose.png");

    engine::Sprite* sprite = engine::Sprite::create();
    // A name can mean a cached frame or a file. This one exists only in the cache, so the sprite
    // gets the 8 x 8 atlas as its texture; loose.png exists only on disk and is known by its width
    // of 6.
    EngineUtils::attachSpriteTexture(sprite, "icon_frame.png");
    EXPECT_EQ(sprite->texture(), atlas);
    EngineUtils::attachSpriteTexture(sprite, "loose.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->width(), 6);
    engine::Texture* before = sprite->texture();
    EngineUtils::attachSpriteTexture(sprite, "missing.png");
    EXPECT_EQ(sprite->texture(), before);
    // The cache is shared, so the frame would otherwise still be found by later tests.
    engine::SpriteFrameCache::shared().removeAll();
}

TEST_F(EngineUtilsTest, BackgroundMusicRestartsOnlyWhenAsked) {
    auto& player = audio::SimpleAudioPlayer::shared();
    EngineUtils::preloadSounds();
    EXPECT_TRUE(player.isPreloaded("sound/bgm/bgm2.m4a"));
    EXPECT_TRUE(player.isPreloaded("sound/se/se01.wav"));

    // The two flags are restart and loop. Repeating a file without restart is ignored, so two
    // calls leave one play; with restart it plays again, and a different file plays even without
    // it.
    EngineUtils::playBackGroundMusic("sound/bgm/bgm0.m4a", false, true);
    EngineUtils::playBackGroundMusic("sound/bgm/bgm0.m4a", false, true);
    EXPECT_EQ(player.plays().size(), 1u);
    EngineUtils::playBackGroundMusic("sound/bgm/bgm0.m4a", true, true);
    EXPECT_EQ(player.plays().size(), 2u);
    EngineUtils::playBackGroundMusic("sound/bgm/bgm1.m4a", false, false);
    EXPECT_EQ(player.plays().size(), 3u);
    EXPECT_EQ(EngineUtils::_playingBGMFile, "sound/bgm/bgm1.m4a");
    EXPECT_EQ(player.backgroundMusic(), "sound/bgm/bgm1.m4a");
    EXPECT_FALSE(player.backgroundMusicLoops());
}

TEST_F(EngineUtilsTest, ErrorLayerKeepsItsNodeAlive) {
    ASSERT_TRUE(SystemErrorLayer::createInstance());
    EXPECT_FALSE(SystemErrorLayer::createInstance());
    SystemErrorLayer* errors = SystemErrorLayer::_instance;
    EXPECT_EQ(errors->getLayer(), nullptr);
    engine::Node* screen = engine::Node::create();
    errors->setLayer(screen);
    frames.step();  // the release pool drains: the error layer's reference keeps the screen
    ASSERT_EQ(errors->getLayer(), screen);
    // The pool held the reference from create and setLayer added one; after the drain 2 - 1 = 1 is
    // left.
    EXPECT_EQ(screen->refCount(), 1);
    // This gives up the last reference, so screen must not be used afterwards.
    errors->setLayer(nullptr);
    EXPECT_EQ(errors->getLayer(), nullptr);
}

}  // namespace
