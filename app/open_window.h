#pragma once

#include "calc/report.h"
#include "forms/instance.h"

#include <memory>

// The program-wide holder of a window class: empty when the program starts, filled by the
// first OpenWindow for the class, and never emptied.
template <class W>
std::unique_ptr<forms::Instance<W>>& Holder() {
  static std::unique_ptr<forms::Instance<W>> holder;
  return holder;
}

// Shows the program-wide instance of a window class, modeless and without an owner,
// creating it on first use. A window that is already open is shown as it is.
template <class W>
void OpenWindow() {
  auto& holder = Holder<W>();
  if (!holder) holder = std::make_unique<forms::Instance<W>>();
  if (!holder->Show()) calc::ReportFailure(calc::FailureKind::Platform);
}

// The loaded window of a class, or null when it is not open.
template <class W>
W* LoadedWindow() {
  const auto& holder = Holder<W>();
  return holder ? holder->Loaded() : nullptr;
}
