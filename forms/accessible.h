#pragma once

#include <QString>

namespace forms {

// Tells assistive technology what the program's windows are: every window built from a
// definition is a window (not a bare widget), every picture control an image, and the
// program is called by its name.
// Called once at start, before the first window.
void InstallAccessibility(const QString& programName);

}  // namespace forms
