#include "app/startup.h"

#include "forms/accessible.h"
#include "forms/build.h"
#include "windows/form10.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void StartUp() {
  // The short name is the window class by which the desktop knows the program's windows;
  // assistive technology calls the program by its full name. The version record's
  // product name stays "Menu".
  QCoreApplication::setApplicationName(QStringLiteral("vortane"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
  QCoreApplication::setOrganizationName(QStringLiteral("Vortane"));
  // The desktop entry vortane.desktop: the desktop matches the windows to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("vortane"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  forms::InstallAccessibility(QStringLiteral("Vortane Program"));
  forms::RegisterFonts();
  // Windows without an icon of their own show the program's in the title and task bars.
  QApplication::setWindowIcon(Form10::Icon());
}
