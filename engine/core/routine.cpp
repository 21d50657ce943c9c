#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
std::uint64_t CurrentFrame() { return World::current().frameCount(); }
double CurrentTime() { return World::current().timeAsDouble(); }
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // No exception leaves a routine: it ends, and the log says why.
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("stepped routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("stepped routine ended by an exception");
  }
}

bool Routine::Begin(Handle h) {
  h.resume();
  return h.done();
}

bool Routine::await_suspend(Handle parent) {
  Handle child = release();
  parent.promise().wait = Wait::Child;
  parent.promise().child = child;
  if (Begin(child)) {
    // Ended without waiting: the parent goes straight on.
    DestroyTree(child);
    parent.promise().child = {};
    parent.promise().wait = Wait::None;
    return false;
  }
  return true;
}

void WaitFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::Frame;
  p.suspendFrame = CurrentFrame();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::Seconds;
  p.suspendFrame = CurrentFrame();
  p.until = CurrentTime() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::Until;
  p.suspendFrame = CurrentFrame();
  p.predicate = predicate;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::Wait::EndOfFrame;
  p.suspendFrame = CurrentFrame();
  // Waiting from inside the end-of-frame phase means the end of the next frame.
  p.until = World::current().inEndOfFrame() ? 1.0 : 0.0;
}

namespace {
// Frame time is summed in double precision; a wait of 0.5 s at 1/60 s ends after exactly 30
// frames even though the sum is not exact.
constexpr double kTimeSlack = 1e-6;

bool Ready(Routine::promise_type& p, bool endOfFrame) {
  const std::uint64_t frame = CurrentFrame();
  switch (p.wait) {
    case Routine::Wait::None: return !endOfFrame;
    case Routine::Wait::Frame: return !endOfFrame && frame > p.suspendFrame;
    case Routine::Wait::Seconds:
      return !endOfFrame && frame > p.suspendFrame && CurrentTime() + kTimeSlack >= p.until;
    case Routine::Wait::Until: return !endOfFrame && frame > p.suspendFrame && p.predicate && p.predicate();
    case Routine::Wait::EndOfFrame:
      return endOfFrame && (p.until == 0.0 ? frame >= p.suspendFrame : frame > p.suspendFrame);
    case Routine::Wait::Child: return false;
  }
  return false;
}
}  // namespace

bool Routine::Tick(Handle h, bool endOfFrame) {
  if (h.done()) return true;
  auto& p = h.promise();
  if (p.wait == Wait::Child) {
    if (!Tick(p.child, endOfFrame)) return false;
    DestroyTree(p.child);
    p.child = {};
    p.wait = Wait::None;
    h.resume();  // the child ended: the parent goes on in the same step
    return h.done();
  }
  if (!Ready(p, endOfFrame)) return false;
  p.wait = Wait::None;
  p.predicate = nullptr;
  h.resume();
  return h.done();
}

void Routine::DestroyTree(Handle h) {
  if (!h) return;
  Handle child = h.promise().child;
  h.promise().child = {};
  if (child) DestroyTree(child);
  h.destroy();
}

}  // namespace engine
