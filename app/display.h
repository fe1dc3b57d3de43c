#pragma once

// What the program says, on its standard error, where Qt cannot open the graphical display
// (its platform) to show the windows on; it then ends with status 1. Where Qt or the
// libraries below it said why, their words follow after ": ", on the same line.
inline constexpr char kNoDisplay[] =
    "vortane: could not open a graphical display (where there is none, run it under xvfb-run)";

// Qt opens its platform as the application object is made, and where it cannot, it aborts
// with its advice to reinstall. Called just before the application object is made, this
// installs a message handler that holds Qt's messages until the platform is open, and sets
// aside what the libraries below Qt write to the standard error meanwhile; where Qt gives
// up instead, the handler writes kNoDisplay with those reasons as one line and ends the
// process with status 1.
void WatchDisplayOpening();

// Called once the application object exists: puts back the standard error and the message
// handler that was there before, writes what was set aside and hands that handler the
// messages held meanwhile, in their order.
void DisplayOpened();
