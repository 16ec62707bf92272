// Base of every scene object and component: a name and a life token that handles read.
#pragma once

#include <memory>
#include <string>

namespace twelve {

// Shared between an object and every Ref to it; outlives the object so a stale handle can tell.
struct LifeState {
  bool alive = true;          // false once the object has been destroyed (end of the frame it was destroyed in)
  bool destroyPending = false;  // Destroy() was called; the object gets no further life steps
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeState>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->alive; }
  bool IsDestroyPending() const { return life_->destroyPending || !life_->alive; }
  const std::shared_ptr<LifeState>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeState> life_;
};

// A handle to a scene object or component that reads as empty once its target is destroyed.
// Static instance fields (`Instance`) are Refs, so a stale one never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : ptr_(p) {   // NOLINT: a raw pointer converts the way engine references do
    if (p) life_ = static_cast<const Object*>(p)->Life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

  T* get() const {
    auto l = life_.lock();
    return (l && l->alive) ? ptr_ : nullptr;
  }
  // Dereferencing an empty handle is a caller's bug; it fails loudly rather than touching freed memory.
  T* operator->() const {
    T* p = get();
    if (!p) FailEmpty();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { ptr_ = nullptr; life_.reset(); }

 private:
  [[noreturn]] static void FailEmpty();
  T* ptr_ = nullptr;
  std::weak_ptr<LifeState> life_;
};

[[noreturn]] void FailEmptyRef();
template <class T>
void Ref<T>::FailEmpty() { FailEmptyRef(); }

}  // namespace twelve
