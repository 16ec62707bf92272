/*
 * Takes the program from its command line to its exit code. Main parses the arguments and hands
 * them to Run, which reads the input script, calls Boot to bring the platform layers up, loops
 * over frames and ends with Shutdown. Each pass of the loop takes window events, then scripted
 * input, then steps the engine, and after that saves pictures and ends the frame. The loop stops
 * on the quit request held in AppLifecycle, on the frame limit or at the end of the script. Boot
 * and Shutdown also work as a pair without Run.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/app/InputScript.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/TweenBindings.h"
#include "platform/audio/Audio.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Tasks.h"
#include "platform/core/Time.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/RenderPass.h"
#include "platform/input/InputSystem.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "platform/store/Storage.h"

namespace twelve {
namespace {

// Set at the end of a successful Boot and cleared by Shutdown, which returns at once while it is
// false, so a second Shutdown in a row does nothing.
bool booted = false;

// Window pixels are not always drawable pixels (high-density screens); pointer events come in window
// coordinates, so scale them to the output.
Vec2 ToScenePixels(SDL_Window* window, float wx, float wy) {
  // Starting at 1 keeps the scale defined when there is no window; the max calls below keep a
  // zero-sized window from dividing by zero.
  int ww = 1, wh = 1;
  if (window) SDL_GetWindowSize(window, &ww, &wh);
  float sx = static_cast<float>(Graphics::ScreenWidth()) / std::max(1, ww);
  float sy = static_cast<float>(Graphics::ScreenHeight()) / std::max(1, wh);
  // Window y grows downward and scene y upward, hence the flip. With a 360x640 window over a
  // 720x1280 output both scales are 2, so (90, 160) becomes (180, 1280 - 320) = (180, 960).
  return {wx * sx, static_cast<float>(Graphics::ScreenHeight()) - wy * sy};
}

KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
  }
  // Letters and digits are mapped by their offset, which needs KeyCode to keep A to Z and Alpha0
  // to Alpha9 consecutive and in order: SDLK_c is 2 past SDLK_a and gives A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  return KeyCode::None;
}

// Reads the window's events into input and the app's focus and pause.
void PumpEvents() {
  SDL_Window* window = SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // The frame under way still runs to its end, since Run looks at the request again only after
      // the engine step.
      case SDL_QUIT: AppLifecycle::RequestQuit(); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: AppLifecycle::LoseFocus(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: AppLifecycle::GainFocus(); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: AppLifecycle::Pause(); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: AppLifecycle::Resume(); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: Graphics::OnResize(); break;
          default: break;
        }
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
          // A flipped direction means the values come with the opposite sign (natural scrolling),
          // so multiplying by -1 gives both settings the same sign.
          float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          InputSystem::Wheel(ToScenePixels(SDL_GetWindowFromID(e.wheel.windowID), static_cast<float>(e.wheel.mouseX),
                                           static_cast<float>(e.wheel.mouseY)),
                             {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event under SDL_TOUCH_MOUSEID. The finger cases
        // below already deliver touches, so without this test a touch could arrive twice, once as
        // the mouse pointer.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          InputSystem::PointerDown(InputSystem::kMousePointerId,
                                   ToScenePixels(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
          InputSystem::SecondaryButton(true, ToScenePixels(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          InputSystem::PointerMove(InputSystem::kMousePointerId,
                                   ToScenePixels(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          InputSystem::PointerUp(InputSystem::kMousePointerId,
                                 ToScenePixels(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
          InputSystem::SecondaryButton(false, ToScenePixels(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Fingers come normalised to the window.
        Vec2 p{e.tfinger.x * Graphics::ScreenWidth(), (1 - e.tfinger.y) * Graphics::ScreenHeight()};
        // SDL finger ids are 64 bits wide; keeping the low 31 makes the id fit an int and never
        // turn negative.
        int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
        if (e.type == SDL_FINGERDOWN) InputSystem::PointerDown(id, p);
        if (e.type == SDL_FINGERMOTION) InputSystem::PointerMove(id, p);
        if (e.type == SDL_FINGERUP) InputSystem::PointerUp(id, p);
        break;
      }
      case SDL_KEYDOWN:
        // Auto-repeat is dropped, so a held key gives a single KeyDown before its KeyUp.
        if (!e.key.repeat) {
          KeyCode k = MapKey(e.key.keysym.sym);
          if (k != KeyCode::None) InputSystem::KeyDown(k);
        }
        break;
      case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) InputSystem::KeyUp(k);
        break;
      }
      case SDL_TEXTINPUT: InputSystem::Text(e.text.text); break;
      default: break;
    }
  }
  (void)window;
}

}  // namespace

// The folder override goes first, so that what follows, beginning with the logged path, sees the
// chosen folder. The result is false only when the drawing back end fails to start; an unknown
// scene name is logged and falls back to scene 0.
bool App::Boot(const AppOptions& o, std::vector<SceneDefinition> scenes) {
  if (!o.dataDir.empty()) DataFolder::SetOverride(o.dataDir);
  Storage::InitLogFile();
  Log::Info("Twelve starting; data folder " + DataFolder::Path());
  if (o.seed) Random::InitState(*o.seed);
  Engine::Reset();
  AppLifecycle::Reset();
  if (!Prefs::IsOpen()) Prefs::Open();
  // The flag outlives Shutdown, so booting again in the same process adds no second listener. This
  // relies on AppLifecycle::Reset leaving the listeners in place.
  static bool saverAdded = false;
  if (!saverAdded) {
    AppLifecycle::AddSaveListener([] { Prefs::Save(); });
    saverAdded = true;
  }
  GraphicsOptions g;
  g.headless = o.headless;
  g.width = o.width;
  g.height = o.height;
  // A back end that is already up is kept, and then the size and headless setting gathered in g
  // are not applied.
  if (!Graphics::IsInitialised() && !Graphics::Init(g)) {
    Log::Error("the drawing back end did not start");
    return false;
  }
  Audio::Init(o.headless);
  RenderPass::Install(false);
  InputSystem::Install();
  InstallTweenBindings();
  SceneManager::SetScenes(std::move(scenes));
  int start = o.scene.empty() ? 0 : SceneManager::BuildIndexOf(o.scene);
  if (start < 0) {
    Log::Error("no scene named \"" + o.scene + "\"; starting on the first scene");
    start = 0;
  }
  // An empty list is allowed and loads nothing; the scene harness boots this way and sets its
  // scenes afterwards.
  if (SceneManager::SceneCount() > 0) SceneManager::LoadScene(start);
  booted = true;
  return true;
}

// Quit comes first, while preferences, audio and graphics are still up for whatever it sets off.
// The engine goes next, ahead of the services its objects may use.
void App::Shutdown() {
  if (!booted) return;
  AppLifecycle::Quit();
  Engine::Shutdown();
  Prefs::Close();
  Audio::Shutdown();
  Graphics::Shutdown();
  booted = false;
}

void App::RequestQuit() { AppLifecycle::RequestQuit(); }
bool App::QuitRequested() { return AppLifecycle::QuitRequested(); }

// Returns 2 for a script that cannot be read or parsed, 1 when Boot fails and 0 after a normal
// run. The script is checked before Boot, so a mistake in it ends the run before any layer is
// started.
int App::Run(const AppOptions& o, std::vector<SceneDefinition> scenes) {
  ScriptPlayer script;
  if (!o.script.empty()) {
    std::string text, error;
    if (!Files::ReadAll(o.script, text)) {
      Log::Error("cannot read script " + o.script);
      return 2;
    }
    auto steps = ParseInputScript(text, error);
    if (!steps) {
      Log::Error(error);
      return 2;
    }
    script.Load(std::move(*steps));
  }
  if (!Boot(o, std::move(scenes))) return 1;

  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  long long frames = 0;
  bool coldStartSent = false;
  while (!AppLifecycle::QuitRequested()) {
    auto frameStart = Clock::now();
    if (!o.headless) PumpEvents();
    float dt;
    if (o.fixedDt) {
      dt = *o.fixedDt;
    } else {
      // The first frame has no earlier one to measure against, because previous was taken just
      // before the loop, so it gets a nominal 1/60 second.
      dt = frames == 0 ? 1.0f / 60 : std::chrono::duration<float>(frameStart - previous).count();
    }
    previous = frameStart;
    // Scripted input goes in ahead of the engine step so that this same frame can react to it.
    script.BeforeFrame(dt);
    Engine::Frame(dt);
    if (!coldStartSent) {
      AppLifecycle::ColdStart();
      coldStartSent = true;
    }
    script.AfterFrame();
    ++frames;
    // A frame limit overrides the script: with --frames 100, a script that finishes at frame 40
    // does not end the run. Without a limit the run ends on the frame where the script is
    // finished. --frames 0 still runs one frame, since the count is tested after it.
    bool final = AppLifecycle::QuitRequested() || (o.frames >= 0 && frames >= o.frames) ||
                 (!o.script.empty() && o.frames < 0 && script.Finished());
    if (final && !o.screenshot.empty()) {
      if (Graphics::SaveScreenshot(o.screenshot))
        Log::Info("screenshot " + o.screenshot);
      else
        Log::Error("screenshot failed: " + o.screenshot);
    }
    Graphics::SetVSync(Time::vSyncCount() > 0);
    Graphics::EndFrame();
    if (final) break;
    // Hold the target frame rate in a window; headless runs go as fast as they can.
    int fps = Time::targetFrameRate();
    if (!o.headless && fps > 0) {
      // At 60 frames a second the target is about 16.7 ms: a frame that took 10 ms sleeps for
      // about 6.7 ms, and one that took 20 ms does not sleep. If the sleep runs long, the next
      // measured dt includes the excess.
      auto target = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      auto spent = Clock::now() - frameStart;
      if (spent < target) std::this_thread::sleep_for(target - spent);
    }
  }
  Shutdown();
  return 0;
}

int App::Main(int argc, char** argv, std::vector<SceneDefinition> scenes) {
  // Leaves out argv[0], the program name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = AppOptions::Parse(args, error);
  // --help ends up here too: Parse returns nothing and puts the usage text in error, so it goes to
  // stderr with exit code 2.
  if (!options) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  return Run(*options, std::move(scenes));
}

}  // namespace twelve
