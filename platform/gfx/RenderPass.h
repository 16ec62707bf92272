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
  // Renderer draws of the last frame (tests and benchmarks).
  static int LastDrawCount();
};

}  // namespace twelve
