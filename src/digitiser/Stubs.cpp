// Placeholder bodies until the core lands.
#include "digitiser/Confirmation.h"
#include "digitiser/Conversion.h"
#include "digitiser/DataFile.h"
#include "digitiser/DataFileWriter.h"
#include "digitiser/NumberReading.h"
#include "digitiser/NumberText.h"
#include "digitiser/Recognition.h"
#include "digitiser/Rounding.h"

namespace digitiser {
// With no integer to use, OnPicBmpMouseMove returns before it reads a pixel, and
// UpdateRegionHandles returns false with the region fields and the caption unchanged.
std::optional<std::int32_t> RoundToInt32(double) { return std::nullopt; }
std::string NumberText(float, const std::string&) { return {}; }
std::string NumberText(std::int32_t) { return {}; }
std::string FileNumberText(float) { return {}; }
// `out` stays untouched, which keeps the header's rule that it is written only on Ok.
NumberReadStatus ReadSingle(const std::string&, const std::string&, float&) {
  return NumberReadStatus::Empty;
}
NumberReadStatus ReadInterval(const std::string&, const std::string&, std::int32_t&) {
  return NumberReadStatus::Empty;
}
// Joins with a plain "/", so the folder "C:/work" gives "C:/work/vmlx.txt". Form1's constructor
// builds its DataFileWriter on this path.
std::string DataFilePath(const std::string& folder) { return folder + "/vmlx.txt"; }
std::string DataLineText(float, float, bool, std::int16_t) { return {}; }
std::string PlaceholderLineText(bool, std::int16_t) { return {}; }
std::int16_t XTextWidthFor(float) { return 0; }
DataFileWriter::DataFileWriter(std::string path) : path_(std::move(path)) {}
bool DataFileWriter::IsOpen() const { return false; }
// Reports failure without touching the disk, in step with IsOpen, which is false as well.
bool DataFileWriter::OpenDataFile() { return false; }
bool DataFileWriter::WriteDataLine(float, float, bool, std::int16_t) { return false; }
bool DataFileWriter::WritePlaceholderLine(bool, std::int16_t) { return false; }
bool DataFileWriter::CloseDataFile() { return false; }
bool DataFileWriter::WriteLine(const std::string&) { return false; }
// The settings come in by reference and are left as they were.
ConfirmationOutcome ConfirmSettings(ConversionSettings&, const ParameterTexts&, bool, std::int32_t,
                                    const std::string&) {
  return {};
}
// A default outcome has the status NothingFound, so OnMnuScanClick puts the old display back and
// says that no curve was found.
RecognitionOutcome RecogniseCurve(const PixelReader&, std::int32_t, std::int32_t,
                                  const ColourValue&, ScanObserver&) {
  return {};
}
PlanOutcome PlanConversion(const Region&, const ConversionSettings&) { return {}; }
// Stopped makes OnMnuChangeClick clear scanning_ and return with no message and no data file
// opened.
ConversionStatus RunConversion(const ConversionPlan&, const PixelReader&, const ConversionSettings&,
                               const ColourValue&, bool&, DataFileWriter&, ScanObserver&) {
  return ConversionStatus::Stopped;
}
}  // namespace digitiser
