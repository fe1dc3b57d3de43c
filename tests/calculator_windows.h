#pragma once

#include "windows/form10.h"
#include "lightning/numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// The windows that the main window opens and the calculation steps of each, as the
// locale, presentation and bad-input tests, the soak and the benchmark drive them:
// through the main window's menu, the windows' own buttons and their fields by name.
// A window is one entry of Windows(); a step is one entry in its window's list.
namespace calculators {

struct Step {
  QString button;      // runs the step
  QStringList inputs;  // the fields it converts, in the order it converts them
  QString result;      // the one field it writes
  // Texts for the inputs in English number format, and the text the step then writes.
  QStringList sample;
  QString written;
};

struct Window {
  QString menuItem;   // the main window's menu item that opens it
  QString className;
  std::vector<Step> steps;
};

// The three steps of a protected distance window, whose fields play the roles of the
// peak current, the finial's height, Rs, the protection angle and S: for I = 10 kA and
// h = 10 m.
inline std::vector<Step> ProtectedDistanceSteps(const QString& current, const QString& height,
                                                const QString& strikeDistance,
                                                const QString& angle, const QString& distance,
                                                const QString& step1, const QString& step2,
                                                const QString& step3) {
  return {
      {step1, {current}, strikeDistance, {"10"}, "42.274142080173"},
      {step2, {height, strikeDistance}, angle, {"10", "42.274142080173"}, "  49.7944287582821"},
      {step3, {angle, height}, distance, {"  49.7944287582821", "10"}, "11.8205009049227"},
  };
}

// Each window that the menu opens, with its steps in the order of its captions. A window
// without steps (the hazard-index window) is an entry with an empty list: the soak and the
// benchmark open it all the same. A step's sample is what a user would type; where an
// input is an earlier step's result, the sample is the text that step writes.
inline const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"Sudut", "Frm_Sudut",
       {
           {"Command3", {"Text1"}, "Text2", {"10"}, "42.274142080173"},
           {"Command2", {"Text3", "Text2"}, "Text5", {"30", "42.274142080173"},
            "  16.8872526495204"},
       }},
      {"Vertikal", "Frm_Vertikal", ProtectedDistanceSteps("Text3", "Text1", "Text4", "Text5",
                                                          "Text2", "Command3", "Command2",
                                                          "Command1")},
      {"Horisontal", "Frm_Horisontal",
       ProtectedDistanceSteps("Text3", "Text1", "Text6", "Text4", "Text2", "Command4",
                              "Command2", "Command1")},
      {"ESE", "Frm_ESE",
       {
           {"Command2", {"Text1"}, "Text2", {"10"}, "42.274142080173"},
           {"Command3", {"Text2", "Text3"}, "Text7", {"42.274142080173", "0.9"},
            "38.0467278721557"},
           {"Command1", {"Text2", "Text5", "Text4"}, "Text6", {"42.274142080173", "10", "20"},
            "47.2911040768809"},
           {"Command4", {"Text2", "Text4"}, "Text8", {"42.274142080173", "20"},
            "35.9300108990649"},
       }},
      {"IndeksPUIPP", "Frm_PUIPP", {}},
  };
  return windows;
}

// Every field that a window's steps read or write, in the order the steps name them.
inline QStringList Fields(const Window& window) {
  QStringList fields;
  for (const Step& step : window.steps) {
    for (const QString& name : step.inputs + QStringList{step.result}) {
      if (!fields.contains(name)) fields << name;
    }
  }
  return fields;
}

// Opens a window as the user does, by its menu item, and gives the window shown.
inline QWidget* Open(const Form10& main, const Window& window) {
  main.MenuItem(window.menuItem)->trigger();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && window.className == w->metaObject()->className()) return w;
  }
  qFatal("The menu item %s showed no %s", qPrintable(window.menuItem),
         qPrintable(window.className));
}

// Closes a window as its close box does, and lets it go.
inline void Close(QWidget* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QLineEdit* Field(const QWidget* window, const QString& name) {
  auto* field = window->findChild<QLineEdit*>(name);
  if (!field) qFatal("No field %s", qPrintable(name));
  return field;
}

inline void Click(const QWidget* window, const QString& button) {
  auto* b = window->findChild<QAbstractButton*>(button);
  if (!b) qFatal("No button %s", qPrintable(button));
  b->click();
}

// A number text of English format in another number format: its digits, decimal
// separator, signs and exponent ("e"), as Qt writes them in that format.
inline QString Localised(const QString& english, const QLocale& locale) {
  const char32_t zero = locale.zeroDigit().toUcs4().front();
  QString text;
  for (QChar c : english) {
    if (c.isDigit()) {
      const char32_t digit = zero + char32_t(c.digitValue());
      text += QString::fromUcs4(&digit, 1);
    } else if (c == u'.') {
      text += locale.decimalPoint();
    } else if (c == u'-') {
      text += locale.negativeSign();
    } else if (c == u'+') {
      text += locale.positiveSign();
    } else if (c == u'e') {
      text += locale.exponential();
    } else {
      text += c;
    }
  }
  return text;
}

// Puts a step's sample into its input fields, in the given number format.
inline void TypeSample(const QWidget* window, const Step& step, const QLocale& locale) {
  for (qsizetype i = 0; i < step.inputs.size(); ++i) {
    Field(window, step.inputs[i])->setText(Localised(step.sample[i], locale));
  }
}

}  // namespace calculators
