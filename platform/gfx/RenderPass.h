// The frame's drawing: every visible renderer of the open scene and of the kept objects, world ones
// through each camera (by depth) and then the overlays, run from the engine's Render hook.
#pragma once

namespace twelve {

class RenderPass {
 public:
  // Registers the pass on the Render hook (once; later calls do nothing). With `present` the pass
  // ends the frame itself (Graphics::EndFrame), so screenshots must be taken inside the frame.
  static void Install(bool present = true);
  static void Uninstall();
  static bool IsInstalled();
  // Draws one frame now (the hook's body; tests and tools may call it directly).
  static void RenderFrame();
  // With `onDemand` the Render hook leaves the frame undrawn and it is drawn only when its pixels are
  // read (a screenshot, a pixel check): scene tests run most frames for their logic alone. Off, every
  // frame draws, as in the app.
  static void SetDrawOnDemand(bool onDemand);
  static bool DrawsOnDemand();
  // Renderer draws of the last frame (tests and benchmarks).
  static int LastDrawCount();
};

}  // namespace twelve
