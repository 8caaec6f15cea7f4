/*
 * Drives the shared texture cache through plain loads, background loads, removal and purging, with
 * image files written for the test. A load goes from name to file to decoded texture, and ends in
 * a placeholder when the file is missing, oversized, damaged or a folder. Background loads are
 * decoded on a worker, but their callbacks run on the main thread in a later frame, so tests wait
 * for the worker first and step frames second. What survives a removal depends on who still holds
 * a reference: a sprite, a sprite frame or the release pool.
 */
#include "SpriteTestSupport.h"

#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/ReleasePool.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using engine::Color4;
using engine::Handle;
using engine::Texture;
using engine::TextureCache;

namespace {

class TextureCacheTest : public sprites_test::SpriteFixture {
protected:
    // One cache serves the whole process, so the exact sizes expected below need it to be empty
    // when a test starts.
    TextureCache& cache = TextureCache::shared();

    // Lets the worker finish, then runs frames until `done` (a few frames at most).
    bool finishBackground(const std::function<bool()>& done) {
        // The order matters: once the worker is idle, the frames have finished results to hand to
        // the callbacks. Stepping first could use up the ten frames while an image is still being
        // decoded.
        cache.waitUntilWorkerIdle();
        return frames.stepUntil(done, 10);
    }
};

TEST_F(TextureCacheTest, LoadsAFileOnceThroughTheFileLookup) {
    writeSolidPng("img/a.png", 6, 4, {10, 20, 30, 255});
    Texture* a = cache.load("img/a.png");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isPlaceholder());
    EXPECT_EQ(a->width(), 6);
    EXPECT_EQ(a->height(), 4);
    EXPECT_EQ(a->path(), paths.writable() + "img/a.png");
    EXPECT_EQ(a->pixelAt(5, 3), Color4(10, 20, 30, 255));
    EXPECT_EQ(cache.load("img/a.png"), a);
    // The full path names the same file, so the same texture.
    EXPECT_EQ(cache.load(paths.writable() + "img/a.png"), a);
    EXPECT_EQ(cache.cached("img/a.png"), a);
    // The relative and the full path share one entry, or the size would be 2.
    EXPECT_EQ(cache.size(), 1u);
    // Unlike a missing file, an empty name gives null, so a caller that may pass one has to check.
    EXPECT_EQ(cache.load(""), nullptr);
}

TEST_F(TextureCacheTest, MissingImageIsAPlaceholderLoggedOnce) {
    Texture* missing = cache.load("img/none.png");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->width(), Texture::kPlaceholderSide);
    // The placeholder is cached under the missing name, so a repeated load returns the same object
    // and adds no second log line.
    EXPECT_EQ(cache.load("img/none.png"), missing);
    // The two numbers set the placeholder's size when there is no image to take it from.
    Texture* sized = cache.load("img/other.png", 120, 30);
    EXPECT_EQ(sized->width(), 120);
    EXPECT_EQ(sized->height(), 30);
    EXPECT_EQ(loggedContaining("img/none.png"), 1u);
    EXPECT_EQ(loggedContaining("img/other.png"), 1u);
}

TEST_F(TextureCacheTest, AnImageOverTheBudgetIsAPlaceholderWithOneLogLine) {
    const std::vector<uint8_t> png = sprites_test::pngDeclaring(8192, 8192);
    // Built from iterators, because a C string would end at the first zero byte of the PNG.
    paths.writeFile("writable/img/huge.png", std::string(png.begin(), png.end()));
    Texture* huge = cache.load("img/huge.png", 100, 40);
    ASSERT_TRUE(huge);
    EXPECT_TRUE(huge->isPlaceholder());
    EXPECT_EQ(huge->width(), 100);
    EXPECT_EQ(loggedContaining("img/huge.png"), 1u);
    EXPECT_EQ(loggedContaining("8192 x 8192 pixels, beyond the image budget"), 1u);

    paths.writeFile("writable/img/huge2.png", std::string(png.begin(), png.end()));
    Texture* background = nullptr;
    cache.loadInBackground("img/huge2.png", [&](Texture* t) { background = t; });
    ASSERT_TRUE(finishBackground([&] { return background != nullptr; }));
    EXPECT_TRUE(background->isPlaceholder());
    EXPECT_EQ(loggedContaining("img/huge2.png"), 1u);
    // The log is counted over the whole test: one line for huge.png and one for huge2.png, so the
    // background path logs its refusal once as well.
    EXPECT_EQ(loggedContaining("beyond the image budget"), 2u);
}

TEST_F(TextureCacheTest, TheDirectorsPurgeDropsUnusedTexturesAndFramesOnly) {
    writeSolidPng("img/a.png", 2, 2, {1, 1, 1, 255});
    writeSolidPng("img/b.png", 2, 2, {2, 2, 2, 255});
    Handle<engine::Sprite> sprite(engine::Sprite::create("img/a.png"));
    engine::SpriteFrameCache::shared().addFrame(engine::SpriteFrame::create(cache.load("img/b.png"), {0, 0, 2, 2}), "b-frame");
    // Until the pool lets go, what was just created or loaded counts as held, and the purge below
    // would keep b.png.
    engine::ReleasePool::shared().drain();
    ASSERT_EQ(cache.size(), 2u);

    // A frame only the cache holds keeps its texture until the frame goes first.
    engine::Director::shared().purgeCachedData();
    EXPECT_EQ(engine::SpriteFrameCache::shared().frame("b-frame"), nullptr);
    EXPECT_EQ(cache.cached("img/b.png"), nullptr);
    EXPECT_EQ(cache.cached("img/a.png"), sprite->texture()) << "the sprite still shows it";
}

TEST_F(TextureCacheTest, AFolderWhereAnImageIsNamedIsAPlaceholder) {
    // A stream over a folder threw from its first read, out of the cache and the game.
    ASSERT_TRUE(engine::FileSystem::shared().createDirectory("img/folder.png"));
    Texture* folder = cache.load("img/folder.png");
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->isPlaceholder());
    Texture* background = nullptr;
    cache.loadInBackground(paths.writable() + "img", [&](Texture* t) { background = t; });
    ASSERT_TRUE(finishBackground([&] { return background != nullptr; }));
    EXPECT_TRUE(background->isPlaceholder());
    // The texture class itself returns null for a folder; the placeholder is the cache's doing.
    EXPECT_FALSE(Handle<Texture>(Texture::createFromPngFile(paths.writable() + "img")));
}

TEST_F(TextureCacheTest, CorruptImageIsAPlaceholderToo) {
    // The complete eight-byte PNG signature comes first, so a look at the first bytes would accept
    // the file; it fails when the chunks are read. The \x89 escape ends before P, which is not a
    // hex digit.
    paths.writeFile("writable/img/bad.png", "\x89PNG\r\n\x1a\n but then nothing");
    Texture* bad = cache.load("img/bad.png");
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->isPlaceholder());
    EXPECT_GE(loggedContaining("img/bad.png"), 1u);
}

TEST_F(TextureCacheTest, ImageThatAppearsLaterReplacesItsPlaceholder) {
    EXPECT_TRUE(cache.load("img/late.png")->isPlaceholder());
    writeSolidPng("img/late.png", 2, 2, {1, 2, 3, 255});
    // A cached placeholder does not settle the name: load looks for the file again, and the real
    // image takes the placeholder's place.
    Texture* real = cache.load("img/late.png");
    EXPECT_FALSE(real->isPlaceholder());
    EXPECT_EQ(real->width(), 2);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomebodyHolds) {
    writeSolidPng("img/a.png", 2, 2, {1, 1, 1, 255});
    writeSolidPng("img/b.png", 2, 2, {2, 2, 2, 255});
    Handle<engine::Sprite> sprite(engine::Sprite::create("img/a.png"));
    cache.load("img/b.png");
    // Here too the pool has to let go first, or removeUnused would find b.png still held.
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(cache.size(), 2u);

    cache.removeUnused();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cached("img/a.png"), sprite->texture());
    EXPECT_EQ(cache.cached("img/b.png"), nullptr);

    // Removing a texture a sprite still shows leaves the sprite's texture alive.
    Texture* held = sprite->texture();
    cache.remove("img/a.png");
    EXPECT_EQ(cache.size(), 0u);
    // The cache's reference is gone and the sprite's is the last one, which keeps the pointer
    // usable.
    EXPECT_EQ(held->refCount(), 1);
    EXPECT_EQ(held->width(), 2);

    Texture* c = cache.load("img/b.png");
    // A texture can be removed by pointer as well as by name. The pointer is not used afterwards,
    // since the cache's reference may have been what kept it alive.
    cache.remove(c);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteInRequestOrderOnTheMainThread) {
    // The large image is requested first and takes longer to decode, so callbacks made in order of
    // completion would put "small" ahead of "big".
    writeSolidPng("img/big.png", 256, 256, {5, 5, 5, 255});
    writeSolidPng("img/small.png", 2, 2, {6, 6, 6, 255});
    Texture* cachedAlready = cache.load("img/small.png");

    std::vector<std::string> order;
    std::vector<Texture*> textures;
    auto record = [&](const std::string& tag) {
        // The tag is copied, because the parameter refers to a temporary string that is gone
        // before the callback runs. The two vectors belong to the test and can be held by
        // reference.
        return [&, tag](Texture* t) {
            order.push_back(tag);
            textures.push_back(t);
        };
    };
    cache.loadInBackground("img/big.png", record("big"));
    cache.loadInBackground("img/small.png", record("small"));  // cached: still waits for "big"
    cache.loadInBackground("img/none.png", record("none"));
    EXPECT_TRUE(order.empty());  // never called back from inside the request
    // The image that is already cached counts as pending too, as its callback is still to come.
    EXPECT_EQ(cache.pendingBackgroundLoads(), 3u);

    ASSERT_TRUE(finishBackground([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"big", "small", "none"}));
    EXPECT_EQ(textures[0]->width(), 256);
    EXPECT_EQ(textures[0], cache.cached("img/big.png"));
    EXPECT_EQ(textures[1], cachedAlready);
    EXPECT_TRUE(textures[2]->isPlaceholder());
    EXPECT_EQ(cache.pendingBackgroundLoads(), 0u);
    // A later plain load finds the texture the worker decoded.
    EXPECT_EQ(cache.load("img/big.png"), textures[0]);
}

TEST_F(TextureCacheTest, CancelledLoadsNeverCallBack) {
    writeSolidPng("img/a.png", 8, 8, {1, 1, 1, 255});
    writeSolidPng("img/b.png", 8, 8, {2, 2, 2, 255});
    writeSolidPng("img/c.png", 8, 8, {3, 3, 3, 255});
    std::vector<std::string> order;
    auto id = cache.loadInBackground("img/a.png", [&](Texture*) { order.push_back("a"); });
    cache.loadInBackground("img/b.png", [&](Texture*) { order.push_back("b"); });
    cache.loadInBackground("img/c.png", [&](Texture*) { order.push_back("c"); });
    // One load is cancelled by its id and another by its path, which leaves b as the single one
    // pending.
    cache.cancelBackgroundLoad(id);
    cache.cancelBackgroundLoads("img/c.png");
    EXPECT_EQ(cache.pendingBackgroundLoads(), 1u);
    ASSERT_TRUE(finishBackground([&] { return cache.pendingBackgroundLoads() == 0; }));
    // Extra frames after the count has reached zero, so that a callback kept by mistake would
    // still run and show up in the order.
    frames.step(2);
    EXPECT_EQ(order, std::vector<std::string>{"b"});

    cache.loadInBackground("img/a.png", [&](Texture*) { order.push_back("a2"); });
    cache.loadInBackground("img/c.png", [&](Texture*) { order.push_back("c2"); });
    cache.cancelAllBackgroundLoads();
    // Cancelling empties the count at once, even if the worker is still decoding; the wait and the
    // frames afterwards check that its result is not delivered.
    EXPECT_EQ(cache.pendingBackgroundLoads(), 0u);
    cache.waitUntilWorkerIdle();
    frames.step(3);
    EXPECT_EQ(order, std::vector<std::string>{"b"});
}

TEST_F(TextureCacheTest, CallbackMayStartAnotherBackgroundLoad) {
    writeSolidPng("img/a.png", 4, 4, {1, 1, 1, 255});
    writeSolidPng("img/b.png", 4, 4, {2, 2, 2, 255});
    Texture* first = nullptr;
    Texture* second = nullptr;
    cache.loadInBackground("img/a.png", [&](Texture* t) {
        first = t;
        // The inner capture refers to the test's own variable, not to anything in the outer
        // callback, so it stays valid after that callback has been destroyed.
        cache.loadInBackground("img/b.png", [&](Texture* t2) { second = t2; });
    });
    // This stops at the first callback, when the second load may still be with the worker. The
    // next call waits for the worker afresh.
    ASSERT_TRUE(finishBackground([&] { return first != nullptr; }));
    ASSERT_TRUE(finishBackground([&] { return second != nullptr; }));
    EXPECT_EQ(second->pixelAt(0, 0), Color4(2, 2, 2, 255));
}

// What a callback holds (a screen, say) must be let go on the main thread, whether the load is
// called back or cancelled while the worker is still decoding it.
TEST_F(TextureCacheTest, WhatACallbackHoldsIsReleasedOnTheMainThread) {
    writeSolidPng("img/large.png", 512, 512, {7, 7, 7, 255});
    // Records the thread that destroys it. The ids it writes to start out as the id of no thread,
    // so a probe that is not released by the time of the check fails it too.
    struct Probe {
        std::thread::id* releasedOn;
        ~Probe() { *releasedOn = std::this_thread::get_id(); }
    };
    const auto mainThread = std::this_thread::get_id();
    // Which thread lets go last depends on timing, so both situations are repeated.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::thread::id calledBackProbe, cancelledProbe;
        bool called = false;
        auto kept = std::make_shared<Probe>(&calledBackProbe);
        // Taken out of the cache so that the worker has to decode the file again in this round.
        cache.remove("img/large.png");
        cache.loadInBackground("img/large.png", [&called, kept](Texture*) { called = true; });
        // From here the callback's copy is the last owner, so the probe dies where the callback is
        // destroyed.
        kept.reset();
        ASSERT_TRUE(finishBackground([&] { return called; }));
        // Waits again before reading the id, so that a late release on the worker would already
        // have been recorded.
        cache.waitUntilWorkerIdle();
        EXPECT_EQ(calledBackProbe, mainThread);

        cache.remove("img/large.png");
        auto dropped = std::make_shared<Probe>(&cancelledProbe);
        cache.loadInBackground("img/large.png", [dropped](Texture*) {});
        dropped.reset();
        // Gives the worker time to take the load, so that it is decoding when it is cancelled.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        cache.cancelAllBackgroundLoads();
        cache.waitUntilWorkerIdle();
        // Gives the main thread frames in which to let go of the cancelled callback before the id
        // is compared.
        frames.step(2);
        EXPECT_EQ(cancelledProbe, mainThread);
    }
}

}  // namespace
