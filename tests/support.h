#pragma once

#include "calc/report.h"

#include <QApplication>
#include <QWidget>

#include <vector>

// Puts a recorder in place of the failure report for its lifetime, so that no modal
// message box blocks a test, and keeps the kinds reported.
class FailureRecorder {
 public:
  FailureRecorder()
      : previous_(calc::SetFailureReport([this](calc::FailureKind k) { kinds.push_back(k); })) {}
  ~FailureRecorder() { calc::SetFailureReport(previous_); }
  FailureRecorder(const FailureRecorder&) = delete;
  FailureRecorder& operator=(const FailureRecorder&) = delete;

  std::vector<calc::FailureKind> kinds;

 private:
  calc::FailureReport previous_;
};

// Closes every window and lets the closed ones go, as the user's close boxes would.
inline void CloseAllWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) w->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
