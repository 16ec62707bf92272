// Screen<->world maps, viewports and a second camera drawing its own layers over the main one.
#include "GfxFixture.h"

namespace twelve {
namespace {

// Cameras are checked first as arithmetic, mapping points between screen and world, and then by
// the pixels they leave in a rendered frame. The shared fixture supplies the main camera and
// helpers that place squares, run a frame and sample colours. Tests change camera settings or
// scene objects, run a frame where drawing or destruction must take effect, and then look at the
// result.
TEST_F(GfxTest, ScreenAndWorldPointsRoundTrip) {
  struct Case { Vec3 camera; float size; Rect viewport; };
  const Case cases[] = {
      {{0, 0, -10}, 6.4f, {0, 0, 1, 1}},
      {{3, -2, -10}, 5, {0, 0, 1, 1}},
      {{1, 1, -10}, 2, {0.5f, 0.25f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    camera->transform()->localPosition = c.camera;
    camera->orthographicSize = c.size;
    camera->rect = c.viewport;
    Rect px = camera->pixelRect();
    // The viewport centre shows the camera's position, its top edge the camera's y + size.
    Vec3 centre = camera->ScreenToWorldPoint({px.x + px.width / 2, px.y + px.height / 2, 10});
    EXPECT_NEAR(centre.x, c.camera.x, 1e-4);
    EXPECT_NEAR(centre.y, c.camera.y, 1e-4);
    // A screen point's z is its distance in front of the camera, so 10 from a camera at z = -10
    // lands on world z = 0.
    EXPECT_NEAR(centre.z, 0, 1e-4);
    EXPECT_NEAR(camera->ScreenToWorldPoint({px.x, px.y + px.height, 0}).y, c.camera.y + c.size, 1e-3);
    EXPECT_NEAR(camera->ScreenToWorldPoint({px.x, px.y, 0}).x, c.camera.x - c.size * camera->aspect(), 1e-3);
    // With the third viewport these points lie outside its pixel rectangle, and the mapping must
    // still invert there.
    for (Vec3 s : {Vec3{0, 0, 10}, Vec3{123, 456, 10}, Vec3{719, 1279, 10}}) {
      Vec3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(s));
      EXPECT_NEAR(back.x, s.x, 1e-2);
      EXPECT_NEAR(back.y, s.y, 1e-2);
      EXPECT_NEAR(back.z, s.z, 1e-4);
    }
  }
  camera->rect = {0, 0, 1, 1};
  EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-5);
}

TEST_F(GfxTest, MainCameraIsTheTaggedOneElseTheShallowest) {
  EXPECT_EQ(Camera::main(), camera);
  GameObject* other = GameObject::Create("Other");
  auto* second = other->AddComponent<Camera>();
  second->depth = -5;
  EXPECT_EQ(Camera::main(), camera) << "the tag wins over depth";
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  Destroy(other);
  // Destruction takes effect with the frame. The tagged camera is still inactive, so no camera
  // remains to be main.
  Frame();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(GfxTest, SecondCameraDrawsItsLayersOverTheFirst) {
  Renderer::SetSortingLayers({"Default", "Hud"});
  camera->cullingLayers = {"Default"};
  GameObject* g = GameObject::Create("Hud Camera");
  g->transform()->localPosition = {100, 0, -10};
  auto* hud = g->AddComponent<Camera>();
  hud->depth = 1;
  hud->orthographicSize = 6.4f;
  // Clearing nothing keeps the first camera's picture under this one.
  hud->clearFlags = Camera::ClearFlags::Nothing;
  hud->cullingLayers = {"Hud"};

  Square("world", {0, 0, 0}, Color(1, 0, 0), 2);
  SpriteRenderer* marker = Square("marker", {100, 0, 0}, Color(0, 0, 1), 1);
  marker->sortingLayerName = "Hud";
  SpriteRenderer* stray = Square("stray", {100, 3, 0}, Color(0, 1, 0), 1);  // Default: the hud camera skips it
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), Color(0, 0, 1))) << "the hud camera draws over the main one";
  // The red square reaches 1 unit from the centre and the blue marker 0.5, so 0.8 falls between
  // them.
  EXPECT_TRUE(Near(At({0.8f, 0}), Color(1, 0, 0))) << "the world sprite shows around it";
  // The stray square would appear here if the second camera ignored its layer list, since x = 100
  // is the middle of its view.
  EXPECT_TRUE(Near(At({0, 3}), Color(0, 0, 0)));
  (void)stray;
}

TEST_F(GfxTest, ViewportLimitsDrawingAndItsClear) {
  // The viewport's y is measured from the bottom, while ReadPixel counts rows from the top, so row
  // 320 is inside and row 960 is below.
  camera->rect = {0, 0.5f, 1, 0.5f};  // the top half of the screen
  camera->backgroundColor = Color(0, 0, 1);
  // At 30 units the square would cover the whole screen, so the viewport is what keeps it, and the
  // blue clear, out of the lower half.
  Square("big", {0, 0, 0}, Color(1, 0, 0), 30);
  Frame();
  EXPECT_TRUE(Near(Graphics::ReadPixel(360, 320), Color(1, 0, 0)));
  EXPECT_TRUE(Near(Graphics::ReadPixel(360, 960), Color(0, 0, 0))) << "below the viewport nothing is drawn";
}

}  // namespace
}  // namespace twelve
