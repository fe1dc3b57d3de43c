/*
 * Installs a Qt accessibility factory that gives the application object its own interface, one
 * that names the program and lists its top-level windows. The same factory gives forms::Window and
 * forms::Picture widgets the window and graphic roles. The program name is held in a
 * function-local static set by InstallAccessibility, and Program reads it each time the name is
 * asked for.
 */
#include "forms/accessible.h"

#include "forms/build.h"
#include "forms/picture.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>

namespace forms {
namespace {

QString& ProgramName() {
  static QString name;
  return name;
}

// The program as assistive technology sees it: its name, and its top-level windows as
// its children. Qt's own interface would call the program by its application name, which
// is the short name of its executable and of its window class.
class Program : public QAccessibleInterface {
 public:
  bool isValid() const override { return qApp != nullptr; }
  QObject* object() const override { return qApp; }
  QWindow* window() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The window list is rebuilt on every call, so the count and the indexes used by child and
  // indexOfChild follow windows as they open and close.
  int childCount() const override { return int(Windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList windows = Windows();
    if (index < 0 || index >= windows.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(windows[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A null child, or one whose object is not among the listed windows, gives -1.
    return child ? int(Windows().indexOf(child->object())) : -1;
  }
  QAccessibleInterface* focusChild() const override {
    const QWindow* focus = QGuiApplication::focusWindow();
    // With no window in focus, no child is reported as focused.
    return focus ? focus->accessibleRoot() : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return ProgramName();
    if (t == QAccessible::Description) return QCoreApplication::applicationFilePath();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Application; }
  QAccessible::State state() const override { return {}; }

 private:
  // The objects behind the top-level windows, leaving out menus and tool tips.
  static QObjectList Windows() {
    QObjectList windows;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      // Popups, tool tips and the desktop are skipped, so menus that are open never appear as the
      // program's windows.
      if (w->type() == Qt::Popup || w->type() == Qt::ToolTip || w->type() == Qt::Desktop) continue;
      if (QAccessibleInterface* root = w->accessibleRoot(); root && root->object()) {
        windows << root->object();
      }
    }
    return windows;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // The application object gets Program; the casts below make sure an object is really of the
  // named class before it is wrapped.
  if (object == qApp && object) return new Program;
  if (className == QLatin1String("forms::Window")) {
    if (auto* window = qobject_cast<Window*>(object)) {
      return new QAccessibleWidget(window, QAccessible::Window);
    }
  }
  if (className == QLatin1String("forms::Picture")) {
    if (auto* picture = qobject_cast<Picture*>(object)) {
      return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility(const QString& programName) {
  ProgramName() = programName;
  // The static flag installs the factory only once; a later call only changes the name that
  // Program reports.
  static bool installed = false;
  if (!installed) QAccessible::installFactory(Factory);
  installed = true;
}

}  // namespace forms
