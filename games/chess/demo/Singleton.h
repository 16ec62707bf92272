// A component base for a class that must exist once: `Instance()` gives the live one, found among the
// scene's objects or, when there is none, made on a new object named after the class that survives scene
// changes. Once the instance has been destroyed, or the app is quitting, it gives nothing (with a log line)
// rather than making a new one that nobody would clean up. A new boot of the framework starts afresh.
// The instance is held as a Ref, so a destroyed one can never be handed out.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace twelve::chess::demo {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    InstallBootReset();
    if (isSingletonDestroyed) {
      Log::Error("Singleton instance has already been destroyed");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> hold(singletonLock);
    if (!instance) {
      instance = Ref<T>(FindObjectOfType<T>());
      if (!instance) {
        GameObject* go = GameObject::Create(TypeName() + " (Singleton)");
        DontDestroyOnLoad(go);
        instance = Ref<T>(go->template AddComponent<T>());
      }
    }
    return instance.get();
  }

  // The class's own name, without its namespaces ("ChessGame").
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    size_t end = name.find('<');
    size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
  }

  // Subclasses that override these call them too.
  void OnDestroy() override {
    // Another copy going away (one that was never handed out) leaves the instance standing.
    if (!instance || instance.get() == static_cast<T*>(this)) isSingletonDestroyed = true;
  }
  void OnApplicationQuit() override { isSingletonDestroyed = true; }

 private:
  // Tests and the app boot the framework more than once in a process: each boot starts without instance.
  static void InstallBootReset() {
    static const bool installed = [] {
      Engine::AddHook(Engine::Hook::Reset, [] {
        isSingletonDestroyed = false;
        instance.reset();
      });
      Engine::AddHook(Engine::Hook::Shutdown, [] { isSingletonDestroyed = true; });
      return true;
    }();
    (void)installed;
  }

  static inline bool isSingletonDestroyed = false;
  static inline std::recursive_mutex singletonLock;  // guards the creation; recursive for a T whose Awake asks
  static inline Ref<T> instance;
};

}  // namespace twelve::chess::demo
