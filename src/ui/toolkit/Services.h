#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Picture.h"

// The services the windows reach the platform through, besides their own controls.
namespace ui {

// The whole screen, in twips.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
};

// Modal message boxes with an OK button only; they return once closed.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The critical icon.
  virtual void Critical(const std::string& text, const std::string& title) = 0;
  // No icon.
  virtual void Inform(const std::string& text, const std::string& title) = 0;
};

// Modal file dialogs. `filters` are entries such as "Bitmap(*.bmp)". The result
// is the full path chosen or typed, empty when the user cancels.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::string ShowOpen(const std::vector<std::string>& filters,
                               const std::string& initialFolder, const std::string& title) = 0;
  virtual std::string ShowSave(const std::vector<std::string>& filters,
                               const std::string& initialFolder, const std::string& title) = 0;
};

// Hands a file to the desktop's default handler, as one argument, never through a shell.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // False when no handler could be started.
  virtual bool Open(const std::string& path) = 0;
};

// Why a picture could not be had or written.
struct PictureProblem {
  enum class Kind {
    None,
    Missing,
    NotAFile,
    Unreadable,
    NoReadPermission,
    NotAPicture,
    Damaged,
    Incomplete,  // ends before its pixels do, or its decoder calls it corrupt
    TooLarge,    // `width` by `height` pixels
    OutOfMemory,
    NoClipboardPicture,
    ClipboardNoAnswer,
    ClipboardTooLarge,  // `width` by `height` pixels
    ClipboardDamaged,
    CannotWrite,
    NoWritePermission,
    DiskFull,
    WriteFailed,
    CannotSave,
  };
  Kind kind = Kind::None;
  int width = 0;
  int height = 0;
};

struct PictureLoad {
  PicturePtr picture;      // null when none could be had
  PictureProblem problem;  // why, when picture is null
};

// Pictures in and out: BMP, JPEG and GIF files, the clipboard's bitmap.
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  virtual PictureLoad Load(const std::string& path) = 0;
  // Null picture with a reason when the clipboard holds no bitmap.
  virtual PictureLoad FromClipboard() = 0;
  // Writes the whole picture as BMP at exactly `path`; why not, when it could not.
  virtual PictureProblem SaveBmp(const Picture& picture, const std::string& path) = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Handles what is pending and returns.
  virtual void ProcessPendingEvents() = 0;
  // Sleeps until at least one event came, then handles what is pending.
  virtual void WaitForEvents() = 0;
};

class Program {
 public:
  virtual ~Program() = default;
  // The folder that holds the program file, without a trailing separator.
  virtual std::string Folder() const = 0;
  // The user's decimal separator, for captions and the dialog's boxes.
  virtual std::string DecimalSeparator() const = 0;
  // Ends the program without running any window's close handling.
  virtual void ExitNow() = 0;
};

// All of them, handed to the windows together.
struct Toolkit {
  ScreenView& screen;
  MessageBoxes& messages;
  FileDialogs& fileDialogs;
  PictureFiles& pictures;
  FileOpener& opener;
  EventPump& events;
  Program& program;
  ParameterDialogFactory& paramDialogs;
  AboutBoxFactory& aboutBoxes;
};

}  // namespace ui
