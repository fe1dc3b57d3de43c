#pragma once

#include "windows/report.h"

#include <QPointer>

#include <new>

// The program-wide holder of a window class: empty when the program starts and filled by
// the first OpenWindow for the class. It holds the window while it is loaded; closing the
// window unloads it, and the next OpenWindow loads it afresh from its definition.
template <class W>
QPointer<W>& Holder() {
  static QPointer<W> window;
  return window;
}

// Shows the window of a class modeless and without an owner, loading it first if need
// be; a window that is already open is shown as it is. A window that cannot be made or
// shown is reported, and the program goes on.
template <class W>
void OpenWindow() {
  QPointer<W>& window = Holder<W>();
  bool shown = false;
  try {
    if (!window) window = new W;
    window->show();
    shown = window->isVisible();
  } catch (const std::bad_alloc&) {
  }
  if (!shown) windows::ReportFailure(lightning::FailureKind::Platform, nullptr);
}

// The loaded window of a class, or null when it is not open.
template <class W>
W* LoadedWindow() {
  return Holder<W>().data();
}
