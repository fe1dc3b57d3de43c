#pragma once

#include "lightning/steps.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>

// A calculation step called with the texts of its input fields as one list, in the order
// the step takes them, so that one table column or one binding row serves every step.
using TextsStep = lightning::StepResult (*)(const QStringList& texts, const QLocale& locale);

// How many texts a step takes: all of its parameters but the number format.
template <class... Parameters>
constexpr std::size_t TextCount(lightning::StepResult (*)(Parameters...)) {
  return sizeof...(Parameters) - 1;
}

// The step of lightning/steps.h as a TextsStep. A list of another length is a fault of the
// test that hands it.
template <auto step>
lightning::StepResult OnTexts(const QStringList& texts, const QLocale& locale) {
  constexpr std::size_t count = TextCount(step);
  if (std::size_t(texts.size()) != count) {
    qFatal("A step of %zu texts was handed %lld", count, static_cast<long long>(texts.size()));
  }
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return step(texts[i]..., locale);
  }(std::make_index_sequence<count>());
}
