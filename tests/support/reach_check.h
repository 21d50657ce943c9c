#pragma once
// The reach check of a screen at rest: can a player touch each control the screen offers, see
// what it shows, and read its words? It reads the live scene through the same walk as drawing and
// touch dispatch, so what it finds on top is what the screen draws on top and what a touch meets
// first. Its rules (sizes in UI units, at any screen size):
//
//   reach     a touch target is the top-most hit (Camera::HitTest) at its touch area's centre and
//             at the area's corners inset by 10% of its size, each point on the screen and inside
//             its panel's view (a scroll view's rows may lie beyond the view: those points wait for
//             a scroll). A point under a dimming overlay is out of play: a modal window is open.
//   sight     at those points, or at a sight target's drawn bounds, nothing opaque that is not
//             part of the target is drawn over it.
//   plate     a label's ink (its printed text) lies inside its plate: the nearest widget above it
//             in the tree that draws (a button's sprite, its row's or window's background), or
//             the screen when it has none.
//   cut       no plate of another window lies over part of a label's ink: text is wholly shown
//             or wholly covered.
//   overlap   no two things one window draws (plates and ink) overlap where both are opaque,
//             unless one is part of the other: it lies below the other in the tree, or a widget on
//             its way up declares the other as what it is drawn on (Widget::drawnOn).
//
// "Opaque" reads the pictures: a sprite's pixel alpha times its colour's and its panels' alpha
// is at least a half. A window is what one panel groups: the object just below the nearest
// object with a panel (a scroll view's rows are one window, each hub menu another). Overlaps
// and ink thinner than kTolerance are not counted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace rvtest::reach {

inline constexpr float kInset = 0.1f;
inline constexpr float kTolerance = 2;   // UI units: ink past its plate, boxes that meet
inline constexpr float kOverlap = 4;     // UI units: the least depth of an overlap (a badge tucked under its card's edge is none)
inline constexpr float kOpaque = 0.5f;   // drawn alpha that hides what lies below
inline constexpr float kShown = 0.1f;    // drawn alpha below which a widget does not count as shown

struct Finding {
  std::string kind;  // reach, sight, plate, cut, overlap, off-screen, clipped
  std::string text;  // the objects and what is wrong
};

// What the game tells the check about its screen.
struct Rules {
  // Objects a player must be able to touch (each by the touch area on its object).
  std::vector<const engine::Object*> touchTargets;
  // Objects a player must be able to see wholly, each at its drawn bounds.
  std::vector<const engine::Object*> sightTargets;
  // For a dimming overlay, the window it dims for (null for anything else). What lies below the
  // overlay is out of play while that window is open: it neither needs to be reached nor counts
  // as overlapped by the window.
  std::function<const engine::Object*(const engine::Object&)> dimmedFor;
  // Who may take a touch meant for a target (the tutorial's tap catcher while its script waits
  // for a tap anywhere).
  std::function<bool(const engine::Object&)> mayTakeTouch;
  // The part of the screen the game shows, in pixels from the top left (bars at its sides
  // excluded); the whole screen when unset.
  std::optional<engine::Rect> shown;
  // The scene's touch lock: while it takes touches, no control can be judged (one "locked"
  // finding says so).
  std::function<bool(const engine::Object&)> isLock;
};

// Checks the current world's screen.
std::vector<Finding> Check(const Rules& rules);
// "Parent/Child/Object": the object's path below its scene root.
std::string PathOf(const engine::Object& object);

}  // namespace rvtest::reach
