#pragma once

// Whether the window system that the program's window would go to can be reached: the X
// display or the Wayland socket named in the environment. A platform that needs neither
// (offscreen, a virtual framebuffer) is taken as reachable.
bool CanOpenDisplay();
