// The template registry and text asset loading.
#include "platform/store/Resources.h"

#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/store/Assets.h"

namespace twelve {
namespace {

// Keeps one process-wide map from name to template, with a mutex held for each registration and
// lookup; text loads go straight to Assets and never touch the map.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, Prefab> prefabs;
};

// Built on first use, so a registration made during static initialization finds it ready.
Registry& Templates() {
  static Registry r;
  return r;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
  std::string text;
  if (!Assets::ReadText(path, text)) return std::nullopt;
  return text;
}

void Resources::RegisterPrefab(const std::string& name, Prefab prefab) {
  auto& r = Templates();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.prefabs[name] = std::move(prefab);
}

Prefab Resources::LoadPrefab(const std::string& name) {
  auto& r = Templates();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.prefabs.find(name);
  if (it == r.prefabs.end()) {
    Log::Warning(Log::Cat("No template named \"", name, "\""));
    return {};
  }
  // The copy is made while the lock is held, as another thread may replace the entry.
  return it->second;
}

}  // namespace twelve
