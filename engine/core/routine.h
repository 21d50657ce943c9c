#pragma once
// Stepped routines: C++20 coroutines that run one step per frame.
//
//   engine::Routine CFadeOutAndChange() {
//     FadeOut(0.5f);
//     co_await engine::WaitUntil{[this] { return !isFading(); }};
//     co_await engine::WaitSeconds{0.2f};
//     co_await CChangeScene();          // runs another routine to its end
//   }
//
// A routine starts at once when it is started (it runs up to its first wait in the caller's
// frame) and is owned by the component that started it: it ends when that component ends.
//
// Two rules for the compiler we build with, which otherwise destroys an object twice:
//  - a local that a co_await crosses inside a loop lives outside the loop's body, at the top of
//    the routine;
//  - an awaited expression holds no capture with a destructor: no lambda in it that captures a
//    shared_ptr, a Weak handle or a std::function, and no std::function made in it for an
//    argument. Name the awaiter first (engine::Routine save = SaveData(...); co_await save;), or
//    capture plain pointers to what the routine's frame keeps alive. (Awaiting a routine made in
//    the expression, co_await CCommit(), is fine.)
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  enum class Wait { None, Frame, Seconds, Until, EndOfFrame, Child };

  struct promise_type {
    Wait wait = Wait::None;
    std::uint64_t suspendFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it to its end before the awaiting one goes on.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle parent);
  void await_resume() noexcept {}

  // Advances a routine tree one step in the given phase; answers true when it has ended.
  // `endOfFrame` is false in the frame phase and true in the end-of-frame phase.
  static bool Tick(Handle h, bool endOfFrame);
  static void DestroyTree(Handle h);
  // Starts a routine that has not run yet: runs it to its first wait; answers true when it ended.
  static bool Begin(Handle h);

 private:
  void Destroy() {
    if (handle_) DestroyTree(std::exchange(handle_, {}));
  }
  Handle handle_;
};

// Waits until the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until `seconds` of frame time have passed (at least one frame).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate answers true; it is first asked in the next frame.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the frame has been drawn (screen captures happen there).
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
