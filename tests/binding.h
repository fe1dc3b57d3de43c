#pragma once

#include "forms/build.h"
#include "step_texts.h"
#include "support.h"

#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QTest>

// A button of a calculator window and the step it runs: the fields the step reads, in
// the order the step takes them, and the one field it writes. What the step computes from
// the texts is for tests/test_steps.cpp.
struct Binding {
  QString button;
  QStringList inputs;
  QString result;
  TextsStep step;
};
Q_DECLARE_METATYPE(Binding)

// Checks a binding on a shown window in three clicks of its button:
// - with a text of its own that is no number in every field, the step fails, the failure
//   is reported over the window and no field changes;
// - with numbers typed into the inputs, only the result field changes, to what the step
//   gives for those texts in the user's number format;
// - with other numbers in every field that the step does not read, its result is the
//   same.
// The numbers differ from input to input, so that an input read in the place of another
// shows in the result.
inline void CheckBinding(forms::Window* window, const Binding& binding) {
  const forms::Controls& controls = window->controls();
  const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
  const auto texts = [&] {
    QStringList all;
    for (const QLineEdit* field : fields) all << field->text();
    return all;
  };
  const auto click = [&] { QTest::mouseClick(controls.Button(binding.button), Qt::LeftButton); };
  const qsizetype result = fields.indexOf(controls.Field(binding.result));
  QVERIFY(result >= 0);

  FailureRecorder failures;
  for (QLineEdit* field : fields) field->setText(QStringLiteral("no number: ") + field->objectName());
  QStringList expected = texts();
  click();
  QCOMPARE(failures.kinds, std::vector{lightning::FailureKind::Conversion});
  QCOMPARE(failures.over, std::vector<QWidget*>{window});
  QCOMPARE(texts(), expected);

  QStringList numbers;
  for (qsizetype i = 0; i < binding.inputs.size(); ++i) {
    numbers << QString::number(10 * (i + 1));
    QLineEdit* input = controls.Field(binding.inputs[i]);
    input->clear();
    QTest::keyClicks(input, numbers.back());
  }
  const lightning::StepResult outcome = binding.step(numbers, QLocale());
  QVERIFY2(std::holds_alternative<QString>(outcome), "the numbers make the step fail");
  expected = texts();
  expected[result] = std::get<QString>(outcome);
  click();
  QCOMPARE(texts(), expected);

  for (QLineEdit* field : fields) {
    if (!binding.inputs.contains(field->objectName())) field->setText(QStringLiteral("5"));
  }
  expected = texts();
  expected[result] = std::get<QString>(outcome);
  click();
  QCOMPARE(texts(), expected);
  QCOMPARE(failures.kinds.size(), std::size_t(1));
}
