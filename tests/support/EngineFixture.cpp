/*
 * Puts process-wide engine, sound, effect and recording services back to their starting state,
 * both before and after each test. The director goes first, then the game's singletons, then
 * queued work and pooled objects, and only after that the caches and services those may have used.
 */
#include "support/EngineFixture.h"

#include "audio/SimpleAudioPlayer.h"
#include "audio/SoundKit.h"
#include "audio/StreamPlayer.h"
#include "engine/Application.h"
#include "engine/BitmapFont.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/RandomSource.h"
#include "engine/ReleasePool.h"
#include "engine/Singletons.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "engine/network/HttpClient.h"
#include "java/Recorder.h"
#include "support/PathMissFailures.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/OfferWall.h"
#include "vfx/Kit.h"

namespace support {

void EngineFixture::resetEverything() {
    engine::Director::reset();
    engine::Singletons::endAll();
    engine::MainThreadQueue::shared().clear();
    engine::ReleasePool::shared().drain();

    engine::TextureCache& textures = engine::TextureCache::shared();
    // Loads are cancelled and the worker is waited for before the cache is emptied; otherwise a
    // load still running could finish into the cleared cache.
    textures.cancelAllBackgroundLoads();
    textures.waitUntilWorkerIdle();
    textures.removeAll();
    engine::SpriteFrameCache::shared().removeAll();
    engine::BitmapFont::clearCache();
    engine::Application::shared().reset();
    engine::RandomSource::shared().reset();
    engine::UserDefaults::shared().setFilePath("");
    engine::net::HttpClient::destroyShared();

    audio::SoundKit::shared().shutdown();
    audio::SoundKit::shared().clearRecords();
    audio::SimpleAudioPlayer::shared().reset();
    audio::StreamPlayer::shared().reset();
    vfx::Kit::shared().cleanUp();
    java::Recorder::shared().clear();
    sdk::AnalyticsLog::shared().clear();
    sdk::OfferWall::shared().reset();
    failOnPathMisses();

    // What the resets handed back (a cancelled load's completion, say) goes too.
    engine::MainThreadQueue::shared().clear();
    // Drained after the queue, since dropping queued callbacks can let go of further objects.
    engine::ReleasePool::shared().drain();
}

void EngineFixture::SetUp() { resetEverything(); }

void EngineFixture::TearDown() { resetEverything(); }

}  // namespace support
