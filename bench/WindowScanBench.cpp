// Recognition and conversion through the real main window (offscreen), beside
// the core scans alone over the same picture box, so the cost of the per-column
// caption and event pass shows.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <functional>

#include "digitiser/Conversion.h"
#include "digitiser/DataFile.h"
#include "digitiser/Recognition.h"
#include "ui/qt/QtApp.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
const QRgb kCurve = qRgb(0, 0, 255);

int CurveRow(int column) {
  const double phase = 2.0 * 3.14159265358979 * 2.0 * column / kWidth;
  return static_cast<int>(kHeight / 2 + 0.4 * kHeight * std::sin(phase));
}

QImage CurvePicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int c = 0; c < kWidth; ++c) {
    for (int r = CurveRow(c); r < CurveRow(c) + 3; ++r) image.setPixel(c, r, kCurve);
  }
  return image;
}

class NoOpener : public ui::FileOpener {
 public:
  bool Open(const std::string&) override { return true; }
};

class QuietObserver : public digitiser::ScanObserver {
 public:
  void ShowProgress(std::int32_t column) override { benchmark::DoNotOptimize(column); }
  bool ProcessPendingEvents() override { return true; }
};

// BenchMain holds main(): the application and the program are made on first use
// and live to the end of the process.
ui::qt::QtApp& Program() {
  static ui::qt::QtApp* program = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vomlix_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    static NoOpener opener;
    auto* app = new ui::qt::QtApp(&opener);
    app->Start();
    // Straight into the picture box: opening it would cut it down to the screen.
    app->Window().PictureBox().SetPicture(ui::qt::QtPicture::FromImage(CurvePicture()));
    QApplication::processEvents();
    return app;
  }();
  return *program;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Points at the curve and double-clicks: its colour is chosen and the whole
// picture becomes the region.
void ChooseCurve(ui::qt::QtApp& program) {
  QWidget& area = program.Window().PictureBox().Area();
  const QPoint onCurve(0, CurveRow(0));
  SendMouse(area, QEvent::MouseButtonPress, onCurve, Qt::RightButton);  // clears a choice
  SendMouse(area, QEvent::MouseButtonRelease, onCurve, Qt::RightButton);
  SendMouse(area, QEvent::MouseMove, onCurve, Qt::NoButton);
  SendMouse(area, QEvent::MouseButtonDblClick, onCurve, Qt::LeftButton);
  QApplication::processEvents();
}

QAction& Menu(ui::qt::QtApp& program, const char* name) {
  return *program.Window().findChild<QAction*>(QString::fromLatin1(name));
}

// Looks for `find` at every pass of the event loop, then runs `act` once.
void WhenFound(std::function<QWidget*()> find, std::function<void(QWidget&)> act) {
  QTimer::singleShot(0, [find = std::move(find), act = std::move(act)]() mutable {
    if (QWidget* widget = find()) {
      act(*widget);
    } else {
      WhenFound(std::move(find), std::move(act));
    }
  });
}

QWidget* ShownParamDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ParameterDialog" && window->isVisible()) return window;
  }
  return nullptr;
}

QWidget* ModalWidget() { return QApplication::activeModalWidget(); }

// Confirms the dialog's defaults with Enter, then closes the message that
// follows, counting it in `completions` when it says the conversion is done.
void AnswerConversion(int& completions) {
  WhenFound(ShownParamDialog, [&completions](QWidget& dialog) {
    WhenFound(ModalWidget, [&completions](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      if (box == nullptr) return;
      if (box->text() == QString::fromUtf8("转换完成！")) ++completions;
      box->button(QMessageBox::Ok)->click();
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.findChild<QLineEdit*>(QStringLiteral("txtXStart")), &enter);
  });
}

void RecogniseThroughTheWindow(benchmark::State& state) {
  ui::qt::QtApp& program = Program();
  ChooseCurve(program);
  for (auto _ : state) Menu(program, "mnuScan").trigger();
  if (!program.Logic().RegionReady) state.SkipWithError("no region recognised");
}
BENCHMARK(RecogniseThroughTheWindow)->Unit(benchmark::kMillisecond);

void RecogniseOverThePictureBoxAlone(benchmark::State& state) {
  ui::qt::QtApp& program = Program();
  const digitiser::PixelReader& pixels = program.Window().PictureBox().Pixels();
  const digitiser::ColourValue colour = 0x00FF0000u;  // blue, red in the lowest byte
  QuietObserver observer;
  for (auto _ : state) {
    const auto outcome = digitiser::RecogniseCurve(pixels, kWidth, kHeight, colour, observer);
    if (outcome.status != digitiser::RecognitionOutcome::Status::Found) {
      state.SkipWithError("no curve found");
      break;
    }
  }
}
BENCHMARK(RecogniseOverThePictureBoxAlone)->Unit(benchmark::kMillisecond);

// The whole picture as the region, the dialog's defaults confirmed at once.
void ConvertThroughTheWindow(benchmark::State& state) {
  ui::qt::QtApp& program = Program();
  ChooseCurve(program);
  int completions = 0;
  for (auto _ : state) {
    AnswerConversion(completions);
    Menu(program, "mnuChange").trigger();
  }
  if (completions != state.iterations()) state.SkipWithError("a conversion did not complete");
}
BENCHMARK(ConvertThroughTheWindow)->Unit(benchmark::kMillisecond);

void ConvertOverThePictureBoxAlone(benchmark::State& state) {
  ui::qt::QtApp& program = Program();
  const digitiser::PixelReader& pixels = program.Window().PictureBox().Pixels();
  digitiser::ConversionSettings settings;
  settings.XMax = kWidth;
  settings.YMax = kHeight;
  settings.DatSamp = 1;
  settings.IntData = true;
  const digitiser::PlanOutcome planned =
      digitiser::PlanConversion(digitiser::Region{0, 0, kWidth, kHeight}, settings);
  const digitiser::ColourValue colour = 0x00FF0000u;
  bool columnHit = false;
  digitiser::DataFileWriter writer(
      digitiser::DataFilePath(QCoreApplication::applicationDirPath().toStdString()));
  QuietObserver observer;
  for (auto _ : state) {
    if (digitiser::RunConversion(planned.plan, pixels, settings, colour, columnHit, writer,
                                 observer) != digitiser::ConversionStatus::Completed) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
}
BENCHMARK(ConvertOverThePictureBoxAlone)->Unit(benchmark::kMillisecond);

}  // namespace
