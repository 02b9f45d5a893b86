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

struct ConfirmationOutcome {
  bool accepted = false;
  std::string message;  // why it was refused; empty when accepted
};

// The parameter dialog's confirmation: reads the interval, then the four data
// values, storing each at once; on success sets IntData and ParamsDone. A box
// that does not hold a number of its type is refused before anything of it is
// stored, and so is an interval of 0.
ConfirmationOutcome ConfirmSettings(ConversionSettings& settings, const ParameterTexts& texts,
                                    bool integerSelected, std::int32_t regionWidth,
                                    const std::string& decimalSeparator);

}  // namespace digitiser
