#pragma once

#include <cstdint>

namespace digitiser {

// Shared by the main window and the parameter dialog for the whole run.
struct ConversionSettings {
  bool ParamsDone = false;
  float XMax = 0.0f;
  float YMax = 0.0f;
  float XStart = 0.0f;
  float YStart = 0.0f;
  std::int32_t DatSamp = 0;
  bool IntData = false;
};

}  // namespace digitiser
