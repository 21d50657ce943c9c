#pragma once
// The reach check of a screen at rest: can a player touch each control the screen offers, see
// what it shows, and read its words? It reads the live scene through the same walk as drawing and
// touch dispatch, so what it finds on top is what the screen draws on top and what a touch meets
// first. Its rules (sizes in UI units, so alike at every screen size):
//
//   reach      a touch target is the top-most hit (Camera::HitTest) at its touch area's centre
//              and at the area's corners inset by 10% of its size.
//   sight      at those points nothing opaque that is not part of the target is drawn over it; a
//              sight target (words that must be read, what a tutorial lifts) is seen the same
//              way at its drawn bounds.
//   clipped    those points, and words, lie inside their panel's view, or beyond it only along
//              their scroll view's movement (a scroll brings them into view).
//   off-screen those points (inside their view) lie on the shown screen; so do a frame (a
//              sliced sprite drawn without its middle), which would lose its sides, and a list's
//              view, which would keep what scrolls to that end cut.
//   plate      a label's ink (its printed text) lies inside its plate: the widget its widget
//              declares it is drawn on (Widget::drawnOn), else the plate of its window drawn
//              top-most under most of its ink if that is flat there (a band, a badge, a button;
//              a monster's picture is none), else the nearest drawn widget above it in the tree,
//              else the screen. Where the plate's picture is flat under the ink's middle and flat in
//              another tone under one of its ends, the ink leaves a plate painted into the
//              picture (a price band across a button).
//   cut        no plate of another window covers part of a label's ink: words are wholly shown
//              or wholly covered.
//   overlap    no two things one window draws (plates and ink) overlap where both are opaque,
//              unless one is part of the other: below it in the tree, declared drawn on it
//              (Widget::drawnOn) or lying wholly on it (drawn after it, inside it, and it no
//              frame), each with what that is part of in turn. Words lie on a plate only where
//              it is opaque under all of their ink: words within a monster's picture print
//              across it.
//   locked     the scene's touch lock takes the touches: no control can be judged.
//
// Out of play, and not judged, is what lies under a dimming overlay that a window above it opened
// (a window that dims part of itself still overlaps itself), or under a curtain over the whole
// screen (a logo). "Opaque" reads the pictures: a pixel's alpha times its widget's and panels'
// alpha is at least a half. A window is what one panel draws: the widgets whose nearest panel
// is one (the hub's menus, a scroll view's rows). Overlaps shallower than kOverlap and ink past
// its plate by less than kTolerance are not counted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace rvtest::reach {

inline constexpr float kInset = 0.1f;
inline constexpr float kTolerance = 2;   // UI units: ink past its plate, boxes that meet
// UI units: the least depth of an overlap (a badge tucked under a card's edge, the line box of a
// number touching a frame's border are none).
inline constexpr float kOverlap = 6;
inline constexpr float kOpaque = 0.5f;   // drawn alpha that hides what lies below
inline constexpr float kShown = 0.1f;    // drawn alpha below which a widget does not count as shown
inline constexpr float kCurtain = 0.95f; // drawn alpha of a dim through which nothing below it shows
inline constexpr float kEnd = 0.12f;     // the share of a line's width that is its end
inline constexpr float kToneStep = 0.1f; // the change of tone (0..1) that is an edge painted in a plate
inline constexpr float kFlat = 0.03f;    // the spread of tone of a flat stretch of a picture
inline constexpr float kPlateFlat = 0.08f;  // the most spread of tone under words on a plate

struct Finding {
  std::string kind;  // reach, sight, clipped, off-screen, plate, cut, overlap, locked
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
