// Settings of the 2D physics world. The world runs in the engine's fixed step (0.02 s unless a scene
// sets another) once any Rigidbody2D exists: first its FixedUpdates, then the step, then the contact
// messages (Collision2D.h). Queries are Physics2DQuery's (platform/input), exact on the shapes as drawn.
#pragma once

#include "platform/core/Math.h"

namespace twelve {

class Physics2D {
 public:
  // Scene units per simulated metre. Box2D is tuned for moving bodies of 0.1 to 10 m; the games' world
  // units (a cell, a paddle) are that size, so one unit is one metre unless a scene sets otherwise
  // before it creates bodies. Masses are kilograms whatever the scale.
  static float unitsPerMetre();
  static void SetUnitsPerMetre(float units);

  // Units a second squared; default (0, -9.81).
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  // Shapes on layers a and b (0 to 31, the objects' `layer`) pass through each other when ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Bodies in the world now (for tests and benchmarks).
  static int bodyCount();
  // Runs one step of `dt` seconds now, as the fixed step does (for benchmarks and tools).
  static void Simulate(float dt);
};

}  // namespace twelve
