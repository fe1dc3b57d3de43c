#include "app/startup.h"

#include "forms/build.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void StartUp() {
  QCoreApplication::setApplicationName(QStringLiteral("Menu"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
  QCoreApplication::setOrganizationName(QStringLiteral("Vortane"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  forms::RegisterFonts();
}
