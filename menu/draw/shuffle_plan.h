#pragma once
// The shell game's plan, made in one go before any card moves: for each of the N steps a new slot
// for every card, a step duration and a draw order.
//
//   slots      a random permutation of the nine slots, drawn again while more than 4 cards would
//              keep their slot (at most kMaxDraws draws, the last one used whatever it gives);
//              then each card that keeps its slot swaps with a card taken at random from those
//              that move, so that after every step no card stands where it stood
//   duration   H = N / 2, F = H - 1: the first H steps ease from S to L by t = (F - k)^2 / F^2,
//              d = S t + L (1 - t); the rest take L. With F = 0 (N of 2 or 3) step 0 takes S.
//   order      a random order of the draw offsets 0..8 (the card drawn on top moves over the rest)
#include <array>
#include <functional>
#include <vector>

struct RVShufflePlan {
  static constexpr int kCards = 9;
  static constexpr int kMaxDraws = 1000;
  static constexpr int kMaxFixed = 4;
  // Without a shuffle-lottery row (a draw resumed after a restart).
  static constexpr int kDefaultSteps = 8;
  static constexpr float kDefaultStartSpeed = 1.0f;
  static constexpr float kDefaultLastSpeed = 0.2f;

  using Slots = std::array<int, kCards>;
  struct Step {
    Slots slots;     // card i's slot after the step
    float duration;  // seconds
    Slots depths;    // card i's draw offset during the step
    int draws;       // permutations drawn for the step
  };
  std::vector<Step> steps;

  // A random integer in [min, max) (the engine's uniform generator unless a test gives its own).
  using Range = std::function<int(int, int)>;
  static RVShufflePlan Make(const Slots& current, int shuffleNum, float startSpeed, float lastSpeed,
                            const Range& range = nullptr);
  static float Duration(int k, int shuffleNum, float startSpeed, float lastSpeed);
};
