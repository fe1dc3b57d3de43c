#pragma once

#include "forms/build.h"

class QAction;

// The main window: the version frame with its picture and about text, and the menu bar
// from which every other window is opened.
class Form10 : public forms::Window {
  Q_OBJECT
 public:
  Form10();

  static forms::WindowDefinition Definition();

  // The program's own icon, the main window's: the build drew it at the sizes of the
  // desktop's icon theme (16 to 256 pixels), and any other size is rendered from the
  // artwork.
  static QIcon Icon();

  // A menu title or item by its name ("File", "Exit", "Sudut", ...).
  QAction* MenuItem(const QString& name) const { return controls().MenuItem(name); }

 private:
  void Exit();
};
