// Particles and lines.
#include "GfxFixture.h"

#include "platform/core/Time.h"
#include "platform/gfx/LineRenderer.h"
#include "platform/gfx/ParticleSystem.h"

namespace twelve {
namespace {

// Runs particle systems and a line renderer for a set number of 1/60 s frames, then reads back
// single pixels at world points to see what was drawn. Component fields are set first, and Play()
// or Frame() then acts on them. Particle ranges have equal ends, so start values do not vary
// between runs. Pixels show the last drawn frame, so a changed field needs another Frame() before
// At() can see it.
TEST_F(GfxTest, ParticlesLiveTheirLifetimeThenThePlayEnds) {
  GameObject* g = GameObject::Create("sparks");
  auto* ps = g->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->burstCount = 30;
  ps->maxParticles = 20;
  ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
  ps->startSpeedMin = ps->startSpeedMax = 0;
  ps->startSizeMin = ps->startSizeMax = 1;
  ps->duration = 0.2f;
  ps->startColor = ps->startColorB = Color(1, 0, 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 20) << "capped at maxParticles";
  Frame();
  EXPECT_GT(At({0, 0}).r, 0.5f) << "particles are drawn";
  for (int i = 0; i < 20; ++i) Frame();  // 0.35 s
  EXPECT_EQ(ps->particleCount(), 20);
  EXPECT_FALSE(ps->isEmitting());
  // 1 + 20 + 12 frames make 33/60 = 0.55 s, just past the 0.5 s lifetime.
  for (int i = 0; i < 12; ++i) Frame();  // past 0.5 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), Color::Black()));
}

TEST_F(GfxTest, ParticlesFollowGravityAndStopWithTheClock) {
  GameObject* g = GameObject::Create("drop");
  auto* ps = g->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->burstCount = 1;
  ps->startSpeedMin = ps->startSpeedMax = 0;
  ps->startLifetimeMin = ps->startLifetimeMax = 10;
  ps->startSizeMin = ps->startSizeMax = 0.5f;
  // Constant size and opacity leave position as the only thing the pixel checks below can react
  // to.
  ps->shrink = ps->fadeOut = false;
  ps->gravity = {0, -10};
  ps->startColor = ps->startColorB = Color(0, 1, 0);
  ps->Play();
  for (int i = 0; i < 30; ++i) Frame();  // 0.5 s: fallen about 1.25 units
  EXPECT_GT(At({0, -1.25f}).g, 0.5f);
  EXPECT_LT(At({0, 0}).g, 0.1f);
  Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(At({0, -1.25f}).g, 0.5f) << "frozen at time scale 0";
  ps->useUnscaledTime = true;
  // Fall time reaches 1 s, a drop of about 5 units. The 10 s lifetime rules out expiry as the
  // cause of the dark pixel.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_LT(At({0, -1.25f}).g, 0.1f) << "unscaled particles keep falling";
  Time::SetTimeScale(1);
}

TEST_F(GfxTest, LineRendererDrawsItsWidthAlongThePoints) {
  GameObject* g = GameObject::Create("line");
  g->transform()->localPosition = {0, 1, 0};
  auto* line = g->AddComponent<LineRenderer>();
  line->positions = {{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  line->useWorldSpace = false;
  line->SetWidth(0.2f);
  line->SetColor(Color(0, 0, 1));
  Frame();
  EXPECT_GT(At({0, 1}).b, 0.8f);
  // Half of the 0.2 width is 0.1, so the line covers world y 0.9 to 1.1: 1.08 is lit and 1.15 is
  // dark.
  EXPECT_GT(At({0, 1.08f}).b, 0.8f);
  EXPECT_LT(At({0, 1.15f}).b, 0.1f);
  EXPECT_GT(At({2, 2}).b, 0.8f) << "the corner is joined";
  EXPECT_LT(At({0, 0}).b, 0.1f) << "local space follows the object";
  EXPECT_LT(At({0, 2}).b, 0.1f);
  line->loop = true;  // closes back from (2, 2) to (-2, 0), through (0, 1) local
  Frame();
  EXPECT_GT(At({0, 2}).b, 0.8f);
}

}  // namespace
}  // namespace twelve
