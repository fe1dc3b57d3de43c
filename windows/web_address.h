#pragma once

#include <QString>

namespace windows {

// The web address that the calculator windows show at their bottom right.
inline const QString kWebAddress = QStringLiteral("www.vortane.example");

}  // namespace windows
