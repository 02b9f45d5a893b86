#pragma once

#include <functional>

#include "ui/qt/PictureDecoding.h"
#include "ui/toolkit/Services.h"

// The Qt side of the one-operation services.
namespace ui::qt {

// The primary screen's whole geometry, in twips.
class QtScreen : public ScreenView {
 public:
  float Width() const override;
  float Height() const override;
};

// QMessageBox, modal, OK only; above every window of the program.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Critical(const std::string& text, const std::string& title) override;
  void Inform(const std::string& text, const std::string& title) override;
};

// Qt's own file dialog (not the desktop's), so that it behaves alike everywhere
// and tests can answer it. A typed name comes back as typed: no suffix is added.
class QtFileDialogs : public FileDialogs {
 public:
  std::string ShowOpen(const std::vector<std::string>& filters, const std::string& initialFolder,
                       const std::string& title) override;
  std::string ShowSave(const std::vector<std::string>& filters, const std::string& initialFolder,
                       const std::string& title) override;
};

// The desktop's default handler; xdg-open with the path as its one argument when
// the desktop services cannot.
class QtFileOpener : public FileOpener {
 public:
  bool Open(const std::string& path) override;
};

class QtEventPump : public EventPump {
 public:
  void ProcessPendingEvents() override;
  void WaitForEvents() override;
};

class QtProgram : public Program {
 public:
  std::string Folder() const override;
  std::string DecimalSeparator() const override;
  // Hides every window without a close event and leaves the event loop.
  void ExitNow() override;
};

// QImageReader and QImageWriter, through the checks of PictureDecoding.h and
// PictureSaving.h.
class QtPictureFiles : public PictureFiles {
 public:
  static constexpr int kAllocationLimitMb = qt::kAllocationLimitMb;

  PictureLoad Load(const std::string& path) override;
  PictureLoad FromClipboard() override;
  PictureProblem SaveBmp(const Picture& picture, const std::string& path) override;

  // Runs before every decoding, so that memory held for the old picture can go first.
  std::function<void()> beforeDecoding;
};

}  // namespace ui::qt
