#pragma once

#include "shown.h"
#include "windows/report.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <vector>

// Puts a recorder in place of the failure report for its lifetime, so that no modal
// message box blocks a test, and keeps the kinds reported and the windows they were
// reported over.
class FailureRecorder {
 public:
  FailureRecorder()
      : previous_(windows::SetFailureReport([this](lightning::FailureKind k, QWidget* w) {
          kinds.push_back(k);
          over.push_back(w);
        })) {}
  ~FailureRecorder() { windows::SetFailureReport(previous_); }
  FailureRecorder(const FailureRecorder&) = delete;
  FailureRecorder& operator=(const FailureRecorder&) = delete;

  std::vector<lightning::FailureKind> kinds;
  std::vector<QWidget*> over;

 private:
  windows::FailureReport previous_;
};

// Closes every window and lets the closed ones go, as the user's close boxes would.
inline void CloseAllWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) w->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The resident memory of this process in KiB, or -1 where the system does not tell it.
inline long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}
