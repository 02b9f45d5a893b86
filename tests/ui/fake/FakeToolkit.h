/*
 * Implements the toolkit's interfaces in memory: setters store into public fields, calls are
 * counted or listed, and answers come from what a test has put there beforehand. FakeMainWindow
 * gathers the controls of the window, while FakeToolkit gathers the services and dialog factories
 * and hands them on as one ui::Toolkit. The logic under test sees the interfaces, and the test
 * reads and changes the fields behind them. Control also flows back into the test or the logic:
 * the event pump runs onPass or onWait, an open message box runs whileShown, and showing a dialog
 * calls OnActivate on its events.
 */
#pragma once

// A stand-in for the window toolkit: every control keeps what is set on it, the
// screen is 800 by 600 pixels at 15 twips per pixel, and dialogs answer from queues.

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "digitiser/PixelReader.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/MainWindowView.h"
#include "ui/toolkit/Services.h"

namespace fake {

// The screen of 800 by 600 pixels is therefore 12000 by 9000 twips.
inline constexpr float kTwipsPerPixel = 15.0f;

class FakePicture : public ui::Picture {
 public:
  // The width is widened before the multiplication, so the number of pixels is not computed in
  // int.
  FakePicture(int width, int height, digitiser::ColourValue fill = 0x00FFFFFF)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Pixels lie row by row: in a picture 479 wide, column 10 of row 20 is at 20 * 479 + 10 = 9590.
  // The position is not checked here; FakePixels::PixelAt tests it against the box before it asks.
  digitiser::ColourValue At(int column, int row) const {
    return pixels_[static_cast<size_t>(row) * width_ + column];
  }
  // Changes the picture in place, so a box that already shows it returns the new colour at the
  // next read. The position must lie inside the picture.
  void Set(int column, int row, digitiser::ColourValue colour) {
    pixels_[static_cast<size_t>(row) * width_ + column] = colour;
  }

 private:
  int width_;
  int height_;
  std::vector<digitiser::ColourValue> pixels_;
};

// The place in twips of a window's stand-in, kept as it is set.
template <typename View>
class KeptPlace : public virtual View {
 public:
  // View is a virtual base, so a class that also gets it virtually along another path shares one
  // copy of it.
  KeptPlace(float l, float t, float w, float h) : left(l), top(t), width(w), height(h) {}
  float Left() const override { return left; }
  float Top() const override { return top; }
  float Width() const override { return width; }
  float Height() const override { return height; }
  void SetLeft(float twips) override { left = twips; }
  void SetTop(float twips) override { top = twips; }

  // Public so that a test can move the window as a user would, without a call to a setter.
  float left, top, width, height;
};

class FakeWindow : public KeptPlace<ui::WindowView> {
 public:
  // Twips again: 7680 by 5190 is 512 by 346 pixels.
  FakeWindow() : KeptPlace(4185, 4050, 7680, 5190) {}
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& text) override {
    caption = text;
    // A caption equal to the current one is listed too; the starting caption is not, as it was
    // never set.
    captions.push_back(text);
  }
  // Kept as given, without the rounding to whole pixels that FakePictureBox does.
  void SetWidth(float twips) override { width = twips; }
  void SetHeight(float twips) override { height = twips; }

  std::string caption = "Vomlix V0.92";
  std::vector<std::string> captions;  // every caption set, in order
};

class FakeScreen : public ui::ScreenView {
 public:
  float Width() const override { return widthPixels * kTwipsPerPixel; }
  float Height() const override { return heightPixels * kTwipsPerPixel; }
  // Kept in pixels, so a test that wants another screen sets pixels here while the logic reads
  // twips.
  float widthPixels = 800;
  float heightPixels = 600;
};

// Reads the current picture of the box, within its inner area.
class FakePictureBox;
// Holds the box and not its picture, so a new picture or size counts from the next read on.
// PixelAt is defined below FakePictureBox because it needs the complete class.
class FakePixels : public digitiser::PixelReader {
 public:
  explicit FakePixels(const FakePictureBox& box) : box_(box) {}
  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override;
  // Mutable because PixelAt is const and still has to count.
  mutable long reads = 0;

 private:
  const FakePictureBox& box_;
};

class FakePictureBox : public ui::PictureBoxView {
 public:
  // The reader only stores the reference, so it may be given a box that is still being built. It
  // keeps pointing at this very object, so a box is to be used where it was built and not copied.
  // SetPicture then supplies the first size.
  FakePictureBox() : pixels_(*this) { SetPicture(std::make_shared<FakePicture>(479, 325)); }
  float Left() const override { return 120; }
  float Top() const override { return 120; }
  float Width() const override { return width; }
  float Height() const override { return height; }
  // Like the toolkit, the outer size keeps whole pixels.
  void SetWidth(float twips) override {
    width = std::round(twips / kTwipsPerPixel) * kTwipsPerPixel;
  }
  void SetHeight(float twips) override {
    // For example, 7580 twips are 505.33 pixels, which is kept as 505 * 15 = 7575.
    height = std::round(twips / kTwipsPerPixel) * kTwipsPerPixel;
  }
  // In pixels, unlike Width(): one border pixel goes on either side. A box narrower than its
  // border has an inner width of 0, never a negative one.
  float InnerWidth() const override { return std::max(0.0f, width / kTwipsPerPixel - 2); }
  float InnerHeight() const override { return std::max(0.0f, height / kTwipsPerPixel - 2); }
  // Fits the box around the picture and its border: 479 by 325 pixels give 481 * 15 = 7215 by 327
  // * 15 = 4905 twips. This undoes an earlier SetWidth or SetHeight. The picture must not be null,
  // as its size is read at once.
  void SetPicture(ui::PicturePtr newPicture) override {
    picture = std::move(newPicture);
    width = (picture->Width() + 2) * kTwipsPerPixel;
    height = (picture->Height() + 2) * kTwipsPerPixel;
  }
  ui::PicturePtr GetPicture() const override { return picture; }
  // While a reader is set, reads go past pixels_ and its count stands still.
  const digitiser::PixelReader& Pixels() const override {
    return reader != nullptr ? *reader : pixels_;
  }
  void Repaint() override { ++repaints; }

  // The cast is not checked, so only a FakePicture may be put in this box.
  const FakePicture& Current() const { return static_cast<const FakePicture&>(*picture); }

  ui::PicturePtr picture;
  float width = 0, height = 0;
  int repaints = 0;
  // Read in place of the picture alone, when set.
  const digitiser::PixelReader* reader = nullptr;

 private:
  FakePixels pixels_;
};

inline digitiser::ColourValue FakePixels::PixelAt(std::int32_t column, std::int32_t row) const {
  // Counted before the range test, so a read outside the box counts as well.
  ++reads;
  // The limit is the inner area, which may be smaller than the picture: with an inner width of
  // 761, column 761 gives kNoColour even if the picture is 2000 wide. The reverse does not hold,
  // so the box must not be made larger than its picture before pixels are read.
  if (column < 0 || row < 0 || column >= box_.InnerWidth() || row >= box_.InnerHeight()) {
    return digitiser::kNoColour;
  }
  return box_.Current().At(column, row);
}

// Refuses what the Qt control refuses; support/PictureControlCases.h holds both to it.
class FakePictureControl : public ui::PictureControl {
 public:
  FakePictureControl(float l, float t, float w, float h) : left(l), top(t), width(w), height(h) {}
  float Left() const override { return left; }
  float Top() const override { return top; }
  float Width() const override { return width; }
  float Height() const override { return height; }
  // False marks a coordinate, which may be negative; the two sizes pass true.
  bool SetLeft(float v) override { return Store(left, v, false); }
  bool SetTop(float v) override { return Store(top, v, false); }
  bool SetWidth(float v) override { return Store(width, v, true); }
  bool SetHeight(float v) override { return Store(height, v, true); }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }

  float left, top, width, height;
  bool visible = false;
  bool refuseEverySet = false;  // to make a step fail

 private:
  // The one gate for all four setters: a refused value leaves the field as it was. isfinite is
  // needed beside the sign test because NaN < 0 is false. Visibility does not pass through here,
  // so refuseEverySet does not stop SetVisible.
  bool Store(float& field, float value, bool isSize) {
    if (refuseEverySet || !std::isfinite(value) || (isSize && value < 0)) return false;
    field = value;
    return true;
  }
};

class FakeSwatch : public ui::SwatchView {
 public:
  digitiser::ColourValue FillColour() const override { return colour; }
  void SetFillColour(digitiser::ColourValue c) override { colour = c; }
  float Left() const override { return left; }
  float Width() const override { return 135; }
  float Height() const override { return height; }
  void SetLeft(float twips) override { left = twips; }
  void SetHeight(float twips) override { height = twips; }

  digitiser::ColourValue colour = 0x00C8D0D4;
  // The picture box starts out ending at 120 + 7215 = 7335 twips, so the swatch begins 105 twips,
  // or 7 pixels, to the right of it.
  float left = 7440, height = 4935;
};

class FakeMainWindow : public ui::MainWindowView {
 public:
  ui::WindowView& Window() override { return window; }
  ui::PictureBoxView& PicBmp() override { return picBmp; }
  ui::PictureControl& ShpRec() override { return shpRec; }
  ui::PictureControl& PicUp() override { return picUp; }
  ui::PictureControl& PicDown() override { return picDown; }
  ui::PictureControl& PicLeft() override { return picLeft; }
  ui::PictureControl& PicRight() override { return picRight; }
  ui::SwatchView& ShpColor() override { return shpColor; }

  FakeWindow window;
  FakePictureBox picBmp;
  // Stored places, in pixels at 15 twips per pixel.
  FakePictureControl shpRec{200, 120, 137, 105};
  // The upper and lower strips share the rectangle's left and width, the side strips its top and
  // height, and all four are one pixel thick. PictureControlCases expects these same numbers.
  FakePictureControl picUp{200, 96, 137, 1};
  FakePictureControl picDown{200, 240, 137, 1};
  FakePictureControl picLeft{360, 120, 1, 105};
  FakePictureControl picRight{392, 120, 1, 105};
  FakeSwatch shpColor;
};

struct Message {
  bool critical;
  std::string text;
  std::string title;
  // All three parts count, so the right text under the wrong title is still a mismatch.
  bool operator==(const Message& other) const {
    return critical == other.critical && text == other.text && title == other.title;
  }
};
using Messages = std::vector<Message>;

// Lets googletest print a message that differs as readable text.
inline std::ostream& operator<<(std::ostream& out, const Message& message) {
  return out << (message.critical ? "critical " : "") << '"' << message.text << "\" under \""
             << message.title << '"';
}

// A critical box under the notice title, as every refusal and failure is shown.
inline Message Refusal(std::string text) { return {true, std::move(text), "提示信息"}; }

class FakeMessageBoxes : public ui::MessageBoxes {
 public:
  void Critical(const std::string& text, const std::string& title) override {
    shown.push_back({true, text, title});
    // Runs after the box is recorded, so the callback finds it as the last entry of shown. The
    // call returns when the callback does. A callback that leads to another box is entered again
    // for that one and needs its own way to stop.
    if (whileShown) whileShown();
  }
  void Inform(const std::string& text, const std::string& title) override {
    shown.push_back({false, text, title});
    if (whileShown) whileShown();
  }
  std::vector<Message> shown;
  std::function<void()> whileShown;  // runs while a box is "open"
};

struct DialogCall {
  bool save;
  std::vector<std::string> filters;
  std::string folder;
  std::string title;
};

class FakeFileDialogs : public ui::FileDialogs {
 public:
  std::string ShowOpen(const std::vector<std::string>& filters, const std::string& folder,
                       const std::string& title) override {
    return Answer({false, filters, folder, title});
  }
  std::string ShowSave(const std::vector<std::string>& filters, const std::string& folder,
                       const std::string& title) override {
    return Answer({true, filters, folder, title});
  }
  std::vector<DialogCall> calls;
  std::deque<std::string> answers;  // empty answer, or none left: cancelled

 private:
  // Open and save dialogs draw on the same queue, so answers must be queued in the order the
  // dialogs will appear. The call is recorded even when it ends as cancelled.
  std::string Answer(DialogCall call) {
    calls.push_back(std::move(call));
    if (answers.empty()) return "";
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class FakePictureFiles : public ui::PictureFiles {
 public:
  ui::PictureLoad Load(const std::string& path) override {
    loads.push_back(path);
    // Paths are compared as plain text, so a test must register a file under the exact spelling
    // the logic will use. Loading it twice returns the same picture object, not a copy.
    auto it = files.find(path);
    if (it == files.end()) return {nullptr, {ui::PictureProblem::Kind::Missing}};
    return {it->second, {}};
  }
  ui::PictureLoad FromClipboard() override {
    if (!clipboard) return {nullptr, {ui::PictureProblem::Kind::NoClipboardPicture}};
    return {clipboard, {}};
  }
  ui::PictureProblem SaveBmp(const ui::Picture& picture, const std::string& path) override {
    // A save that fails leaves no entry in saved.
    if (saveFails) return {ui::PictureProblem::Kind::CannotWrite};
    // Only the address is kept and nothing is written to disk. It tells which picture was saved,
    // but must not be followed once that picture is gone.
    saved.push_back({path, &picture});
    return {};
  }
  std::map<std::string, ui::PicturePtr> files;
  ui::PicturePtr clipboard;
  std::vector<std::string> loads;
  std::vector<std::pair<std::string, const ui::Picture*>> saved;
  bool saveFails = false;
};

class FakeFileOpener : public ui::FileOpener {
 public:
  bool Open(const std::string& path) override {
    // Recorded whether or not the opening is set to succeed.
    opened.push_back(path);
    return succeeds;
  }
  std::vector<std::string> opened;
  bool succeeds = true;
};

// Each pass runs `onPass` (when set), the stand-in for events arriving.
class FakeEventPump : public ui::EventPump {
 public:
  void ProcessPendingEvents() override {
    // Raised before the callback, so onPass sees 1 during the first pass and can act on a certain
    // one.
    ++passes;
    if (onPass) onPass();
  }
  // Falls back to onPass, so one callback can serve both calls. With neither set it returns at
  // once, and a loop that waits for a change would then go round without end.
  void WaitForEvents() override {
    ++waits;
    if (onWait) {
      onWait();
    } else if (onPass) {
      onPass();
    }
  }
  std::function<void()> onPass;
  std::function<void()> onWait;
  int passes = 0;
  int waits = 0;
};

class FakeProgram : public ui::Program {
 public:
  std::string Folder() const override { return folder; }
  std::string DecimalSeparator() const override { return separator; }
  // Unlike a real exit this returns, so the code behind the call still runs in a test.
  void ExitNow() override { ++exits; }
  std::string folder = "/tmp/vomlix-fake";
  std::string separator = ".";
  int exits = 0;
};

// What both dialogs' stand-ins share: geometry, staying on top, showing. The
// outer size is the client area plus a frame of 4 pixels and a title bar of 20.
class FakeDialog : public KeptPlace<ui::DialogView> {
 public:
  // A frame of 4 pixels on both sides adds 8 to the width; the title bar and the frame above and
  // below add 20 + 8 = 28 to the height. For the about box that is 4365 + 120 = 4485 by 1530 + 420
  // = 1950 twips. The events object is held by reference and has to outlive the dialog.
  FakeDialog(ui::DialogEvents& e, float clientWidth, float clientHeight)
      : KeptPlace(0, 0, clientWidth + 8 * kTwipsPerPixel, clientHeight + 28 * kTwipsPerPixel),
        events(e) {}
  void KeepOnTop() override { onTop = true; }
  void Show() override {
    shown = true;
    ++showings;
    // Comes last, so the handler already finds the dialog shown and counted. It runs at every
    // showing, not just the first.
    events.OnActivate();
  }
  // The dialog must come from new, as FakeDialogFactory makes it, and must not be touched
  // afterwards.
  void Dispose() override { delete this; }

  ui::DialogEvents& events;
  bool onTop = false, shown = false;
  int showings = 0;
};

class FakeParamDialog : public FakeDialog, public ui::ParameterDialogView {
 public:
  explicit FakeParamDialog(ui::DialogEvents& e) : FakeDialog(e, 3975, 2250) {
    for (auto box : {ui::ParamBox::XStart, ui::ParamBox::XMax, ui::ParamBox::YStart,
                     ui::ParamBox::YMax, ui::ParamBox::DatSamp}) {
      // Every box needs an entry from the start, because Text() looks it up with at(), which
      // throws for a missing one.
      texts[box] = "0";
    }
  }
  std::string Text(ui::ParamBox box) const override { return texts.at(box); }
  void SetText(ui::ParamBox box, const std::string& text) override { texts[box] = text; }
  bool Selected(ui::DataTypeOption option) const override {
    return option == ui::DataTypeOption::Int ? optInt : optFloat;
  }
  // Selecting one option clears the other, as with a pair of radio buttons. Clearing one does not
  // select the other, so both can be off.
  void SetSelected(ui::DataTypeOption option, bool selected) override {
    bool& mine = option == ui::DataTypeOption::Int ? optInt : optFloat;
    bool& other = option == ui::DataTypeOption::Int ? optFloat : optInt;
    mine = selected;
    if (selected) other = false;
  }
  void Hide() override { shown = false; }
  bool Shown() const override { return shown; }

  // The boxes' texts in the order XStart, XMax, YStart, YMax, DatSamp.
  std::vector<std::string> AllTexts() const {
    return {texts.at(ui::ParamBox::XStart), texts.at(ui::ParamBox::XMax),
            texts.at(ui::ParamBox::YStart), texts.at(ui::ParamBox::YMax),
            texts.at(ui::ParamBox::DatSamp)};
  }

  std::map<ui::ParamBox, std::string> texts;
  bool optInt = true, optFloat = false;
};

class FakeAboutBox : public FakeDialog {
 public:
  explicit FakeAboutBox(ui::DialogEvents& e) : FakeDialog(e, 4365, 1530) {}
};

// Makes `Dialog`s and keeps the newest one at hand.
template <typename Dialog, typename View>
class FakeDialogFactory : public ui::DialogFactory<View> {
 public:
  // Ownership goes to the returned pointer, and last merely watches the same view. A test can
  // therefore reach the concrete fake while the logic holds only the interface.
  ui::DialogPtr<View> Create(ui::DialogEvents& events) override {
    auto* view = new Dialog(events);
    last = view;
    ++created;
    return ui::DialogPtr<View>(view);
  }
  Dialog* last = nullptr;  // the newest view; dangling once the dialog unloads
  int created = 0;
};

// Everything a window's logic needs, ready to hand to it.
struct FakeToolkit {
  FakeToolkit() = default;
  // The folder is replaced after the members are built, which the toolkit below notices because it
  // works on the same program object.
  explicit FakeToolkit(std::string programFolder) { program.folder = std::move(programFolder); }

  FakeScreen screen;
  FakeMessageBoxes messages;
  FakeFileDialogs fileDialogs;
  FakePictureFiles pictures;
  FakeFileOpener opener;
  FakeEventPump events;
  FakeProgram program;
  FakeDialogFactory<FakeParamDialog, ui::ParameterDialogView> paramDialogs;
  FakeDialogFactory<FakeAboutBox, ui::DialogView> aboutBoxes;
  // Handed the members above, so it must stay declared after them.
  ui::Toolkit toolkit{screen, messages, fileDialogs,  pictures,  opener,
                      events, program,  paramDialogs, aboutBoxes};
};

}  // namespace fake
