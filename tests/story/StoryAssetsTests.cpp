/*
 * Checks that picture paths and atlas names held as constants by the conversation classes, plus
 * three character detail pictures, resolve to real assets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/FileSystem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "support/EngineFixture.h"
#include "ui/CSLoaderEx.h"

namespace {

using StoryAssetsTest = support::EngineFixture;

TEST_F(StoryAssetsTest, ThePicturesTheCodeNamesExist) {
    engine::FileSystem& files = engine::FileSystem::shared();
    // These checks go on after a failure, so one run names every missing picture.
    for (const char* image :
         {ConversationPlayer::kPortraitMask, "image/chara/1/_detail.png", "image/chara/2/_detail.png",
          "image/chara/3/_detail.png", ConversationPlayerMessage::kEndMarkerImage, ConversationPlayerLog::kFrameImage,
          ConversationPlayerLog::kReturnButtonImage, ConversationPlayerLog::kReturnFontImage,
          ConversationPlayerSelect::kAtlasImage}) {
        EXPECT_TRUE(files.fileExists(image)) << image;
    }
    // The frame lookup below reads the cache this call fills, and the fixture empties that cache
    // before the test, so a failed load ends the test here.
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addFramesFromFile(ConversationPlayerSelect::kAtlas));
    EXPECT_NE(engine::SpriteFrameCache::shared().frame(ConversationPlayerSelect::kButtonFrame), nullptr);
}

}  // namespace
