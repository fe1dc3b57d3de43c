#pragma once

#include "forms/build.h"

#include <QMainWindow>

class QAction;

// The main window: the version frame with its picture and about text, and the menu bar
// from which every other window is opened.
class Form10 : public QMainWindow {
  Q_OBJECT
 public:
  Form10();

  static forms::WindowDefinition Definition();

  // A menu title or item by its name ("File", "Exit", "Sudut", ...).
  QAction* MenuItem(const QString& name) const;
  const forms::Controls& controls() const { return controls_; }

 private:
  void Exit();

  forms::Controls controls_;
};
