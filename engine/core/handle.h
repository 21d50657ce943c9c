#pragma once
// Weak handles: anything that is not the owner of an object or component holds one of these and
// asks it whether its target is still there.
#include <memory>

namespace engine {

// Base of everything a weak handle can point at.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<char> lifeToken() const { return life_; }

 protected:
  // Ends every handle early (an object that is being destroyed but not yet freed).
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : ptr_(target), life_(target ? target->lifeToken() : std::weak_ptr<char>()) {}  // NOLINT
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Weak(); }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
