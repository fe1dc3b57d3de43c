#pragma once

// What the program says, on its standard error, when it is started where there is no
// graphical display to show its windows on; it then ends with status 1.
inline constexpr char kNoDisplay[] =
    "no graphical display: set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run";

// Whether Qt will find a display for the program's windows, judged before the application
// object is made, so that Qt never aborts with its advice to reinstall. The platform is
// the one named by "-platform NAME" or QT_QPA_PLATFORM (a list "a;b", each with its options
// after ':'), else X11 or Wayland as Qt picks them itself. X11 needs DISPLAY (or "-display
// NAME"), Wayland WAYLAND_DISPLAY or the compositor's default socket; platforms without a
// display server (offscreen, minimal, vnc, eglfs, linuxfb, ...) need nothing.
bool HasDisplay(int argc, char* argv[]);
