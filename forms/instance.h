#pragma once

#include <QPointer>

namespace forms {

// The program-wide instance of a window class. It lives until the program ends; its
// window exists only while loaded: Show() loads it afresh from its definition when it is
// not loaded, and the window unloads itself when it is closed.
template <class W>
class Instance {
 public:
  // Shows the window modeless and without an owner, loading it first if need be.
  // Returns whether the window is shown.
  bool Show() {
    if (!window_) window_ = new W;
    window_->show();
    return window_->isVisible();
  }

  // The loaded window, or null while the instance has none.
  W* Loaded() const { return window_.data(); }

 private:
  QPointer<W> window_;
};

}  // namespace forms
