// The clipboard over SDL's, or a log line and a kept copy without a window.
#include "platform/gfx/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/gfx/Graphics.h"

namespace twelve {
namespace {
std::string& Kept() {
  static std::string text;
  return text;
}
bool HasWindow() { return Graphics::IsInitialised() && !Graphics::IsHeadless(); }
}  // namespace

bool Clipboard::SetText(const std::string& text) {
  Kept() = text;
  if (!HasWindow()) {
    Log::Info("Clipboard: " + text);
    return true;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("Clipboard: the text could not be copied: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (!HasWindow()) return Kept();
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace twelve
