#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "vfx/Effect.h"
#include "vfx/EffectFile.h"
#include "vfx/Kit.h"

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

const std::map<std::string, std::string> kFiles = {
    {"burst", R"({"version": 1, "frames": 10, "userData": [{"name": "seBattle_slash", "int": 5},
                 {"name": "red", "color": [1, 0, 0, 1]}],
                 "emitters": [{"name": "spark", "texture": "spark", "rate": 2, "life": 4, "speed": 1, "size": 2,
                               "end": 3, "userData": [{"name": "glow", "number": 0.5}]}]})"},
    {"ring", R"({"version": 1, "frames": 6, "loop": true,
                "emitters": [{"name": "dot", "rate": 1, "life": 3, "model": "ring"}]})"},
    {"bad", R"({"version": 1, "frames": 0})"},
};

class VfxKit : public ::testing::Test {
protected:
    void SetUp() override {
        vfx::ResourceCallbacks callbacks;
        callbacks.allocate = [this](size_t size, size_t) { ++allocations; return std::malloc(size); };
        callbacks.deallocate = [this](void* p) { ++frees; std::free(p); };
        callbacks.shaderPack = [] { return bytesOf("pack"); };
        callbacks.effectFile = [](const std::string& name) {
            auto it = kFiles.find(name);
            return it == kFiles.end() ? std::vector<uint8_t>() : bytesOf(it->second);
        };
        callbacks.modelFile = [this](const std::string& name) { models.push_back(name); return bytesOf("m"); };
        callbacks.texture = [this](const std::string& name, bool ofModel) {
            textures.push_back(name + (ofModel ? "@model" : "@texture"));
            return engine::Texture::createBlank(4, 4, {255, 255, 255, 255});
        };
        kit().setResourceCallbacks(callbacks);
        ASSERT_TRUE(kit().start(2, 0));
        kit().setSceneSize(568, 320);
    }
    void TearDown() override {
        kit().cleanUp();
        kit().setResourceCallbacks({});
    }
    static vfx::Kit& kit() { return vfx::Kit::shared(); }
    int allocations = 0, frees = 0;
    std::vector<std::string> models, textures;
};

TEST_F(VfxKit, StartsOnceWithItsMemoryAndShaderPack) {
    EXPECT_EQ(allocations, 1);
    EXPECT_EQ(kit().shaderPackSize(), 4u);
    EXPECT_FALSE(kit().start(2, 0));
    kit().cleanUp();
    EXPECT_EQ(frees, 1);
    std::string error;
    EXPECT_EQ(kit().createEffect({"burst"}, &error), nullptr);
    EXPECT_NE(error.find("not started"), std::string::npos);
}

TEST_F(VfxKit, CreatesFromFilesWithinItsCapacity) {
    std::string error;
    auto a = kit().createEffect({"burst"});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(textures, std::vector<std::string>{"spark@texture"});
    auto b = kit().createEffect({"ring"});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(models, std::vector<std::string>{"ring"});
    EXPECT_EQ(kit().liveEffects(), 2u);
    EXPECT_EQ(kit().createEffect({"burst"}, &error), nullptr);
    EXPECT_NE(error.find("full"), std::string::npos);
    b.reset();
    EXPECT_EQ(kit().liveEffects(), 1u);
    EXPECT_EQ(kit().createEffect({"none"}, &error), nullptr);
    EXPECT_NE(error.find("none"), std::string::npos);
    EXPECT_EQ(kit().createEffect({"bad"}, &error), nullptr);
    EXPECT_NE(error.find("\"frames\""), std::string::npos);
}

TEST(VfxEffectFile, RejectsBadFieldsByName) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"version": 1, "frames": 5, "loop": 1})", "loop"},
        {R"({"version": 1, "frames": 5, "emitters": [{"rate": 1}]})", "emitters[0].name"},
        {R"({"version": 1, "frames": 5, "emitters": [{"name": "a", "rate": -1}]})", "emitters[0].rate"},
        {R"({"version": 1, "frames": 5, "emitters": [{"name": "a", "color": [2, 0, 0, 1]}]})", "emitters[0].color"},
        {R"({"version": 1, "frames": 5, "userData": [{"name": "x"}]})", "root.userData[0]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(vfx::EffectFile::parse(bytesOf(c.json), "fx", &error), nullptr) << c.json;
        EXPECT_NE(error.find(std::string("\"") + c.field), std::string::npos) << error;
    }
}

TEST_F(VfxKit, OneShotExpiresAtItsLastFrame) {
    auto effect = kit().createEffect({"burst"});
    ASSERT_NE(effect, nullptr);
    effect->update(1);
    EXPECT_EQ(effect->liveParticles(), 2u);
    effect->update(2);
    EXPECT_EQ(effect->liveParticles(), 6u);  // emits before frame 3 only
    effect->update(6);
    EXPECT_FALSE(effect->isExpired());
    effect->update(1);
    EXPECT_TRUE(effect->isExpired());
    EXPECT_FLOAT_EQ(effect->frame(), 10);
    effect->reset();
    EXPECT_FALSE(effect->isExpired());
    EXPECT_FLOAT_EQ(effect->frame(), 0);
    EXPECT_EQ(effect->liveParticles(), 0u);
}

TEST_F(VfxKit, LoopNeverExpiresUntilStoppedAndRunOut) {
    auto effect = kit().createEffect({"ring"});
    for (int i = 0; i < 50; ++i) effect->update(1);
    EXPECT_FALSE(effect->isExpired());
    EXPECT_LT(effect->frame(), 6);
    effect->setStop(true);
    effect->update(1);
    EXPECT_FALSE(effect->isExpired());  // its particles are still out
    effect->update(3);
    EXPECT_TRUE(effect->isExpired());
}

TEST_F(VfxKit, UserDataColourAndDrawing) {
    auto effect = kit().createEffect({"burst"});
    ASSERT_EQ(effect->rootUserData().size(), 2u);
    EXPECT_EQ(effect->rootUserData()[0].integer, 5);
    EXPECT_EQ(effect->rootUserData()[1].kind, vfx::UserDatum::Kind::Color);
    ASSERT_NE(effect->emitterUserData("spark"), nullptr);
    EXPECT_FLOAT_EQ(effect->emitterUserData("spark")->front().number, 0.5f);
    EXPECT_EQ(effect->emitterUserData("none"), nullptr);
    effect->setPosition(100, 50);
    effect->setColor({1, 0, 0, 1});
    effect->update(1);
    engine::DrawList list;
    effect->draw(list, 3);
    ASSERT_EQ(list.size(), 2u);
    const auto& quad = list.commands()[0];
    EXPECT_EQ(quad.globalZ, 3);
    EXPECT_EQ(quad.color.g, 0);
    EXPECT_NE(quad.texture, nullptr);
    // Particles spread out from the effect's position as frames pass.
    float cx = (quad.pos[0].x + quad.pos[2].x) / 2, cy = (quad.pos[0].y + quad.pos[2].y) / 2;
    EXPECT_NEAR(std::hypot(cx - 100, cy - 50), 1.0f, 1e-3);
    // Mirrored, left and right swap.
    effect->setRotation(0, 3.14159265f, 0);
    list.clear();
    effect->draw(list, 0);
    float mx = (list.commands()[0].pos[0].x + list.commands()[0].pos[2].x) / 2;
    EXPECT_NEAR(mx - 100, -(cx - 100), 1e-3);
}

}  // namespace
