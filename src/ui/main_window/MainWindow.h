#pragma once

#include <cstdint>
#include <string>

#include "digitiser/Colour.h"
#include "digitiser/Conversion.h"
#include "digitiser/ConversionSettings.h"
#include "digitiser/DataFile.h"
#include "digitiser/DataFileWriter.h"
#include "digitiser/PixelReader.h"
#include "digitiser/Recognition.h"
#include "digitiser/Region.h"
#include "ui/about_box/AboutBox.h"
#include "ui/main_window/ControlPlace.h"
#include "ui/parameter_dialog/ParameterDialog.h"
#include "ui/toolkit/MainWindowView.h"
#include "ui/toolkit/Services.h"

namespace ui {

enum class RegionEdge { Top, Bottom, Left, Right };

// The main window's logic: its state and the handlers of its events, in the
// order of their steps. Reaches the platform only through the view and toolkit.
class MainWindow {
 public:
  MainWindow(MainWindowView& view, Toolkit& toolkit, digitiser::ConversionSettings& settings);

  // Window events.
  void OnLoad();
  void OnUnload();

  // Mouse events. Buttons are the sum of 1 (left), 2 (right) and 4 (middle);
  // positions are in picture pixels relative to the reporting control.
  void OnPictureDoubleClick();
  void OnPictureMouseDown(int button, int shift, float x, float y);
  void OnPictureMouseMove(int button, int shift, float x, float y);
  // The pointer moved over the handle on `edge` of the rectangle.
  void OnHandleDrag(RegionEdge edge, int button, int shift, float x, float y);

  // Menu commands.
  void OnOpen();
  void OnPaste();
  void OnSave();
  void OnExit();
  void OnRecognise();
  void OnConvert();
  void OnAbout();
  void OnHelp();

  ParameterDialog& ParamDialog() { return parameterDialog_; }
  AboutBox& AboutDialog() { return aboutBox_; }
  // True once the window was closed or Exit ran: running loops stop.
  bool Ending() const { return ending_; }

  // State of the main window, in its order.
  digitiser::ColourValue CurveColor = 0;
  bool ColorChosen = false;
  bool RegionReady = false;
  bool ColumnHit = false;
  std::string MainCaption;
  std::int32_t RegionTop = 0;
  std::int32_t RegionLeft = 0;
  std::int32_t RegionHeight = 0;
  std::int32_t RegionWidth = 0;

 private:
  enum class Scan { None, Recognition, Conversion };

  // The region as the user sees it: caption, rectangle, handles, and the fields.
  struct RegionDisplay {
    std::string caption;
    ControlPlace rectangle, left, right, up, down;
    digitiser::Region region;
    bool ready = false;
  };

  void HideHandles();
  void FitWindowToPicture();
  void ReportPictureProblem(const std::string& failure, const PictureProblem& problem);
  // True, after saying so, while a scan reads the picture.
  bool RefusedDuringScan();
  RegionDisplay CurrentRegionDisplay();
  void RestoreRegionDisplay(const RegionDisplay& display);
  // Hides the rectangle and scans the visible area; Stopped when the program is ending.
  digitiser::RecognitionOutcome ScanPicture(const digitiser::PixelReader& pixels,
                                            std::int32_t width, std::int32_t height);
  // False when a step failed; what was set before it stays.
  bool UpdateRegionHandles();
  // shpRec's top, left, width and height from the region fields, in this order.
  void PlaceRectangleOnRegion();
  // The caption: `label`, shpRec's width, " 宽：" and its height, as they now stand.
  void ShowRectangleSize(const char* label);
  // Offers the defaults in the parameter dialog and waits for it; false when the
  // program is ending.
  bool WaitForParameters();
  // Hides the rectangle and handles and converts the region; Stopped when the program is ending.
  digitiser::ConversionStatus ScanRegion(const digitiser::ConversionPlan& plan);
  // The rectangle, its handles and the caption as a conversion leaves them.
  void ShowRegionAfterConversion();

  MainWindowView& view_;
  Toolkit& toolkit_;
  digitiser::ConversionSettings& settings_;
  digitiser::DataFileWriter dataFile_;
  ParameterDialog parameterDialog_;
  AboutBox aboutBox_;
  bool ending_ = false;
  // From a recognition's start, or the end of a conversion's wait, to the end of its scan.
  Scan scan_ = Scan::None;
};

}  // namespace ui
