#pragma once

#include "lightning/failure.h"

#include <functional>

class QWidget;

namespace windows {

// The one failure report of the program: a message box that names the kind of failure,
// over the window whose step failed; the program goes on once it is dismissed. Tests put
// a recorder in its place so that no modal box blocks them. Returns the report that was
// in place.
using FailureReport = std::function<void(lightning::FailureKind kind, QWidget* over)>;
FailureReport SetFailureReport(FailureReport report);
void ReportFailure(lightning::FailureKind kind, QWidget* over);

}  // namespace windows
