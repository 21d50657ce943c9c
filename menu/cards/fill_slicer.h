#pragma once
// Long card lists are filled in slices of 0.008 s of real time, one slice a frame (half a frame
// at 60 Hz, so that a frame of the fill with its drawing stays within one): a list-filling routine
// asks before each row whether the slice is spent, and when it is, shows the loading animation
// and waits a frame before it goes on. The slice is measured on a steady clock, which a
// test or a benchmark may replace.
#include <chrono>
#include <functional>

class RVFillSlicer {
 public:
  static constexpr double kSliceSeconds = 0.008;
  using Clock = std::function<double()>;

  RVFillSlicer() { Start(); }
  // Notes now as the start of a slice.
  void Start() { _start = Now(); }
  // True when more than a slice has passed since its start; the next slice starts then.
  bool Cut() {
    const double now = Now();
    if (now - _start <= kSliceSeconds) return false;
    _start = now;
    ++_cuts;
    return true;
  }
  int cuts() const { return _cuts; }

  // Seconds on the clock in use (the steady clock unless a test set one).
  static double Now() {
    if (const Clock& c = clock()) return c();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  // The clock of every slicer; empty: the steady clock.
  static Clock& clock() {
    static Clock c;
    return c;
  }

 private:
  double _start = 0;
  int _cuts = 0;
};
