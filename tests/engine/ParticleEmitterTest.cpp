/*
 * Steps particle emitters through frames of 1/60 s, or by hand, and checks the pool limit, the
 * clock, easing over a particle's life and where the dots are drawn. An emitter is made with a
 * fixed seed and its fields are set before it first runs; frames then move it on, or Emit and Step
 * do so directly. The time scale is shared by the whole engine, so the test that changes it puts
 * it back. The last test gathers one scene for both the world renderer and the UI draw list, and
 * each effect must land in just one of them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UIParticles.h"

namespace
{

using Engine::ParticleEmitter;

// No frame has run when this returns, so fields set right after it still count, even where a test
// never calls Play and relies on playOnAwake.
ParticleEmitter* MakeEmitter(Engine::SceneObject* parent = nullptr)
{
    auto* object = Engine::SceneObject::Create("Effect", parent);
    auto* emitter = object->AddComponent<ParticleEmitter>();
    emitter->randomSeed = 7;
    return emitter;
}

class ParticleEmitterTest : public UiFixture
{
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
};

TEST_F(ParticleEmitterTest, BurstsFillAtMostThePoolAndTheEffectEndsWithItsLastParticle)
{
    ParticleEmitter* emitter = MakeEmitter();
    emitter->maxParticles = 10;
    // The second burst is due at 0.5 s, but the first ten particles live until 0.8 s, so it finds
    // the pool full and adds nothing. Emission ends at 0.6 s, which leaves a stretch where the
    // emitter no longer plays but its particles still live.
    emitter->bursts = {{0.0f, 12}, {0.5f, 3}};
    emitter->lifetime = {0.8f, 0.8f};
    emitter->duration = 0.6f;
    emitter->deactivateWhenDone = true;
    emitter->Play();

    Frame();
    EXPECT_EQ(emitter->AliveCount(), 10); // the burst of 12 finds 10 slots
    Frames(40);                           // 0.68 s: the second burst found no free slot
    EXPECT_EQ(emitter->AliveCount(), 10);
    EXPECT_FALSE(emitter->IsPlaying());
    Frames(10); // the first ten have lived 0.8 s
    EXPECT_EQ(emitter->AliveCount(), 0);
    // Dead particles keep their slots, so the size stays 10 and only AliveCount tells how many
    // live.
    EXPECT_EQ(emitter->Particles().size(), 10u);
    EXPECT_FALSE(emitter->Owner().ActiveSelf()); // handed back to its pool

    // Shown again, it plays again.
    emitter->Owner().SetActive(true);
    Frame();
    EXPECT_EQ(emitter->AliveCount(), 10);
}

TEST_F(ParticleEmitterTest, ContinuousEmissionByTimeAndItsClock)
{
    struct Case
    {
        const char* name;
        bool looping;
        bool unscaled;
        float timeScale;
        int afterTwoSeconds;
    };
    const Case cases[] = {
        {"one cycle", false, false, 1.0f, 10},
        {"looping", true, false, 1.0f, 20},
        {"paused game", true, false, 0.0f, 0},
        {"paused game, real time", true, true, 0.0f, 20},
    };
    for (const Case& c : cases)
    {
        ParticleEmitter* emitter = MakeEmitter();
        emitter->rateOverTime = 10.0f;
        // With a life of 5 s nothing dies within the 2 s measured, so the alive count is the
        // number emitted: 10 a second gives 20 when looping.
        emitter->lifetime = {5.0f, 5.0f};
        emitter->looping = c.looping;
        emitter->useUnscaledTime = c.unscaled;
        Engine::Time::SetTimeScale(c.timeScale);
        Frames(120);
        EXPECT_NEAR(emitter->AliveCount(), c.afterTwoSeconds, 1) << c.name;
        Engine::Time::SetTimeScale(1.0f);
        Engine::Destroy(&emitter->Owner());
        Frame();
    }
}

TEST_F(ParticleEmitterTest, ColourAndSizeEaseOverLifeAndStopKeepsOrClears)
{
    ParticleEmitter* emitter = MakeEmitter();
    // Without this a frame could start emission; here only Emit makes particles.
    emitter->playOnAwake = false;
    emitter->startColor = {1, 1, 0, 1};
    emitter->endColor = {1, 0, 0, 0};
    emitter->startSize = {2, 2};
    emitter->endSizeFactor = 0.5f;
    emitter->lifetime = {1, 1};
    emitter->gravity = {0, -10, 0};
    emitter->startSpeed = {0, 0};
    emitter->Emit(3);
    // Half of the 1 s life: green and alpha go from 1 to 0.5, size from 2 towards 2 * 0.5 = 1
    // gives 1.5, and gravity adds -10 * 0.5 = -5 to the speed.
    emitter->Step(0.5f);
    const Engine::Particle& particle = emitter->Particles()[0];
    EXPECT_FLOAT_EQ(emitter->ColorOf(particle).g, 0.5f);
    EXPECT_FLOAT_EQ(emitter->ColorOf(particle).a, 0.5f);
    EXPECT_FLOAT_EQ(emitter->SizeOf(particle), 1.5f);
    EXPECT_FLOAT_EQ(particle.velocity.y, -5.0f);

    emitter->Stop();
    EXPECT_EQ(emitter->AliveCount(), 3);
    emitter->Stop(true);
    EXPECT_EQ(emitter->AliveCount(), 0);
}

TEST_F(ParticleEmitterTest, WorldDotsAreCountedByTheRendererAndUiDotsDrawInTheirCanvas)
{
    ParticleEmitter* world = MakeEmitter();
    world->bursts = {{0.0f, 4}};
    world->Play();
    // A UI effect at the canvas centre, 20 units wide on a canvas scaled by 1.5.
    Engine::UI::UISystem::SetScreenSize({1080, 1920});
    ParticleEmitter* ui = MakeEmitter(root);
    ui->space = ParticleEmitter::Space::UI;
    ui->bursts = {{0.0f, 2}};
    ui->startSpeed = {0, 0};
    ui->startSize = {20, 20};
    ui->Owner().AddComponent<Engine::UI::UIParticles>();
    Engine::UI::RectOf(ui->Owner());
    ui->Play();
    Frame();

    Engine::NullRenderer renderer;
    Engine::Camera camera;
    Engine::RenderQueue queue;
    Engine::SceneRenderer::Gather(queue);
    renderer.RenderFrame(&camera, queue, nullptr);
    // Only the world burst of 4 counts here; the 2 UI particles would make it 6.
    EXPECT_EQ(renderer.Stats().particlesDrawn, 4u);

    Engine::UiDrawList list;
    Engine::UI::UISystem::BuildDrawList(list);
    ASSERT_EQ(list.quads.size(), 2u);
    // The centre of a 1080 x 1920 screen is (540, 960). A dot of 20 units is 20 * 1.5 = 30 pixels
    // wide, so its corner lies 15 before the centre: (525, 945). Zero start speed keeps it there.
    EXPECT_EQ(list.quads[0].rect, (Engine::ScreenRect{525, 945, 30, 30}));
    EXPECT_EQ(list.quads[0].texture, Engine::UI::UIParticles::DotTexture());
}

} // namespace
