#pragma once

#include "lightning/steps.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace windows {

// Writes a step's result into its field, replacing the whole text and showing it from its
// first character, or reports the step's failure over the field's window; a failed step
// leaves every field as it was.
void ShowResult(QLineEdit* result, const lightning::StepResult& outcome);

// Binds a calculation step to the click of its button: the step is handed the texts of
// its input fields, as they stand at the click, and the user's number format.
template <class Step, class... Fields>
void BindStep(QPushButton* button, Step step, QLineEdit* result, Fields*... inputs) {
  QObject::connect(button, &QPushButton::clicked, result,
                   [=] { ShowResult(result, step(inputs->text()..., QLocale())); });
}

}  // namespace windows
