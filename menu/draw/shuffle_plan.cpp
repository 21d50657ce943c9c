#include "menu/draw/shuffle_plan.h"

#include <utility>

#include "engine/core/random.h"

namespace {

// Takes a random element out of `list`.
int TakeRandom(std::vector<int>& list, const RVShufflePlan::Range& range) {
  const int at = range(0, static_cast<int>(list.size()));
  const int v = list[static_cast<std::size_t>(at)];
  list.erase(list.begin() + at);
  return v;
}

RVShufflePlan::Slots Permutation(const RVShufflePlan::Range& range) {
  std::vector<int> rest{0, 1, 2, 3, 4, 5, 6, 7, 8};
  RVShufflePlan::Slots p{};
  for (int& v : p) v = TakeRandom(rest, range);
  return p;
}

}  // namespace

float RVShufflePlan::Duration(int k, int shuffleNum, float startSpeed, float lastSpeed) {
  const int h = shuffleNum / 2, f = h - 1;
  if (k >= h) return lastSpeed;
  // With one easing step there is nothing to ease between: it takes the start speed.
  const float t = f <= 0 ? 1.0f : static_cast<float>((f - k) * (f - k)) / static_cast<float>(f * f);
  return startSpeed * t + lastSpeed * (1 - t);
}

RVShufflePlan RVShufflePlan::Make(const Slots& current, int shuffleNum, float startSpeed, float lastSpeed,
                                  const Range& given) {
  const Range range = given ? given : Range([](int a, int b) { return engine::random::Range(a, b); });
  RVShufflePlan plan;
  Slots cur = current;
  for (int k = 0; k < shuffleNum; ++k) {
    Step step{};
    Slots& p = step.slots;
    std::vector<int> fixed;
    do {
      p = Permutation(range);
      ++step.draws;
      fixed.clear();
      for (int i = 0; i < kCards; ++i)
        if (p[static_cast<std::size_t>(i)] == cur[static_cast<std::size_t>(i)]) fixed.push_back(i);
    } while (static_cast<int>(fixed.size()) > kMaxFixed && step.draws < kMaxDraws);
    std::vector<int> moved;
    for (int i = 0; i < kCards; ++i)
      if (p[static_cast<std::size_t>(i)] != cur[static_cast<std::size_t>(i)]) moved.push_back(i);
    // A card that keeps its slot holds the only copy of that slot in p, so a swap with a moving
    // card moves both.
    std::vector<int> left;
    for (int f : fixed) {
      if (moved.empty()) {
        left.push_back(f);
        continue;
      }
      std::swap(p[static_cast<std::size_t>(f)], p[static_cast<std::size_t>(TakeRandom(moved, range))]);
    }
    // Only a last draw with more keeping cards than moving ones leaves some: turn their slots
    // round among them (one alone swaps with a card that already moved).
    if (left.size() == 1) {
      const int f = left[0], other = f == 0 ? 1 : 0;
      std::swap(p[static_cast<std::size_t>(f)], p[static_cast<std::size_t>(other)]);
    } else if (left.size() > 1) {
      const int first = p[static_cast<std::size_t>(left[0])];
      for (std::size_t i = 0; i + 1 < left.size(); ++i) p[static_cast<std::size_t>(left[i])] = p[static_cast<std::size_t>(left[i + 1])];
      p[static_cast<std::size_t>(left.back())] = first;
    }
    step.duration = Duration(k, shuffleNum, startSpeed, lastSpeed);
    std::vector<int> offsets{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int& d : step.depths) d = TakeRandom(offsets, range);
    cur = p;
    plan.steps.push_back(step);
  }
  return plan;
}
