#pragma once

#include <cstdint>
#include <string>

#include "digitiser/ConversionSettings.h"

namespace digitiser {

struct ParameterTexts {
  std::string xStart;
  std::string xMax;
  std::string yStart;
  std::string yMax;
  std::string datSamp;
};

enum class SettingsBox { XStart, XMax, YStart, YMax, DatSamp };

enum class ConfirmationRefusal {
  None,
  BoxEmpty,       // `box` holds nothing but blanks
  BoxNotANumber,  // `box` holds no number of its type
  BoxOutOfRange,  // `box` holds a number beyond its type
  ZeroInterval,
  IntervalAboveWidth,
  XEndBeforeStart,
  YEndBeforeStart,
};

struct ConfirmationOutcome {
  bool accepted = false;
  ConfirmationRefusal refusal = ConfirmationRefusal::None;
  SettingsBox box = SettingsBox::DatSamp;  // the box a Box... refusal concerns
};

// The parameter dialog's confirmation: reads the interval, then the four data
// values, storing each at once; on success sets IntData and ParamsDone. A box
// that does not hold a number of its type is refused before anything of it is
// stored, and so is an interval of 0.
ConfirmationOutcome ConfirmSettings(ConversionSettings& settings, const ParameterTexts& texts,
                                    bool integerSelected, std::int32_t regionWidth,
                                    const std::string& decimalSeparator);

}  // namespace digitiser
