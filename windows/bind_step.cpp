#include "windows/bind_step.h"

#include "windows/report.h"

namespace windows {

void ShowResult(QLineEdit* result, const lightning::StepResult& outcome) {
  if (const auto* failure = std::get_if<lightning::FailureKind>(&outcome)) {
    ReportFailure(*failure, result->window());
    return;
  }
  result->setText(std::get<QString>(outcome));
  // setText leaves the cursor at the end, and a result wider than its field would show
  // only its tail.
  result->setCursorPosition(0);
}

}  // namespace windows
