#pragma once

#include <QString>

// The text in quotes with its characters beyond printable ASCII as code points, so that
// blanks, line ends and invisible characters show in a report or a row's name.
inline QString Shown(const QString& text) {
  QString shown = QStringLiteral("\"");
  for (QChar c : text.left(200)) {
    shown += c.unicode() >= 0x20 && c.unicode() < 0x7f
                 ? QString(c)
                 : QString::asprintf("\\u%04X", c.unicode());
  }
  return shown + (text.size() > 200 ? QStringLiteral("...\"") : QStringLiteral("\""));
}
