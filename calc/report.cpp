/*
 * Keeps the program's one failure report in a function-local static that starts as a critical
 * message box and can be replaced through SetFailureReport.
 */
#include "calc/report.h"

#include <QMessageBox>

namespace calc {
namespace {

void ShowMessageBox(FailureKind kind, QWidget* over) {
  QMessageBox::critical(over, QStringLiteral("Vortane Program"), FailureText(kind));
}

FailureReport& CurrentReport() {
  static FailureReport report = ShowMessageBox;
  return report;
}

}  // namespace

FailureReport SetFailureReport(FailureReport report) {
  FailureReport previous = std::move(CurrentReport());
  // An empty report puts the message box back, so ReportFailure always has something to call.
  CurrentReport() = report ? std::move(report) : FailureReport(ShowMessageBox);
  return previous;
}

void ReportFailure(FailureKind kind, QWidget* over) { CurrentReport()(kind, over); }

}  // namespace calc
