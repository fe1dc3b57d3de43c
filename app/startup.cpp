#include "app/startup.h"

#include "forms/build.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void StartUp() {
  QCoreApplication::setApplicationName(QStringLiteral("Menu"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
  QCoreApplication::setOrganizationName(QStringLiteral("Vortane"));
  // The desktop entry vortane.desktop: the desktop matches the windows to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("vortane"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  forms::RegisterFonts();
}
