#pragma once

#include "ui/toolkit/AboutBoxView.h"
#include "ui/toolkit/EventPump.h"
#include "ui/toolkit/FileDialogs.h"
#include "ui/toolkit/FileOpener.h"
#include "ui/toolkit/MessageBoxes.h"
#include "ui/toolkit/ParamDialogView.h"
#include "ui/toolkit/PictureFiles.h"
#include "ui/toolkit/Program.h"
#include "ui/toolkit/ScreenView.h"

namespace ui {

// The services the windows reach the platform through, besides their own controls.
struct Toolkit {
  ScreenView& screen;
  MessageBoxes& messages;
  FileDialogs& fileDialogs;
  PictureFiles& pictures;
  FileOpener& opener;
  EventPump& events;
  Program& program;
  ParamDialogFactory& paramDialogs;
  AboutBoxFactory& aboutBoxes;
};

}  // namespace ui
