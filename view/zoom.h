#pragma once

// The sizes the form can be shown at, in percent of its own.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

// The step after current towards larger (direction > 0) or smaller sizes, staying at the
// ends; a size between steps moves to the nearest step that way.
int NextZoom(int current, int direction);

// A size read from the settings: itself when it is a step, else the normal size.
int ValidZoom(int percent);
