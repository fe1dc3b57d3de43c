#pragma once

#include "calc/failure.h"

#include <functional>

class QWidget;

namespace calc {

// The one failure report of the program: a message box that names the kind of failure,
// over the window whose step failed; the program goes on once it is dismissed. Tests put
// a recorder in its place so that no modal box blocks them. Returns the report that was
// in place.
using FailureReport = std::function<void(FailureKind kind, QWidget* over)>;
FailureReport SetFailureReport(FailureReport report);
void ReportFailure(FailureKind kind, QWidget* over);

}  // namespace calc
