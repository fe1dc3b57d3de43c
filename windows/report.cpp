/*
 * Keeps one replaceable failure report, a critical message box by default, and routes every
 * ReportFailure call through it.
 */
#include "windows/report.h"

#include <QMessageBox>

namespace windows {
namespace {

void ShowMessageBox(lightning::FailureKind kind, QWidget* over) {
  QMessageBox::critical(over, QStringLiteral("Vortane Program"), lightning::FailureText(kind));
}

FailureReport& CurrentReport() {
  static FailureReport report = ShowMessageBox;
  return report;
}

}  // namespace

FailureReport SetFailureReport(FailureReport report) {
  FailureReport previous = std::move(CurrentReport());
  // An empty report restores the message box, so ReportFailure always has something to call.
  CurrentReport() = report ? std::move(report) : FailureReport(ShowMessageBox);
  return previous;
}

void ReportFailure(lightning::FailureKind kind, QWidget* over) { CurrentReport()(kind, over); }

}  // namespace windows
