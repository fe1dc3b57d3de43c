#pragma once

#include "calc/report.h"
#include "forms/instance.h"

#include <memory>
#include <new>

// The program-wide holder of a window class: empty when the program starts, filled by the
// first OpenWindow for the class, and never emptied.
template <class W>
std::unique_ptr<forms::Instance<W>>& Holder() {
  static std::unique_ptr<forms::Instance<W>> holder;
  return holder;
}

// Shows the program-wide instance of a window class, modeless and without an owner,
// creating it on first use. A window that is already open is shown as it is. A window
// that cannot be made or shown is reported, and the program goes on.
template <class W>
void OpenWindow() {
  auto& holder = Holder<W>();
  bool shown = false;
  try {
    if (!holder) holder = std::make_unique<forms::Instance<W>>();
    shown = holder->Show();
  } catch (const std::bad_alloc&) {
  }
  if (!shown) calc::ReportFailure(calc::FailureKind::Platform, nullptr);
}

// The loaded window of a class, or null when it is not open.
template <class W>
W* LoadedWindow() {
  const auto& holder = Holder<W>();
  return holder ? holder->Loaded() : nullptr;
}
