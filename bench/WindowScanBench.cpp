// Recognition and conversion through the real main window, from the key to the
// result on screen, beside the core scans alone over the same picture box and
// one row-by-row read of the same picture: a window row's PerScanAlone is its
// time over the scan alone, a scan's PerRowByRowRead its time over that read.
// On the display DISPLAY names when there is one: offscreen a title and a
// repaint cost nothing.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "WindowDriver.h"
#include "digitiser/Conversion.h"
#include "digitiser/DataFile.h"
#include "digitiser/Recognition.h"
#include "ui/qt/QtPicture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
const QRgb kCurve = qRgb(0, 0, 255);
constexpr digitiser::ColourValue kCurveValue = 0x00FF0000u;  // blue, red in the lowest byte
// A colour the picture does not hold: every pixel of the region is read.
constexpr digitiser::ColourValue kAbsent = 0x00123456u;

const bool kPlatformNamed = [] {
  benchmark::AddCustomContext("window_platform", bench::ChooseQtPlatform());
  return true;
}();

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

class QuietObserver : public digitiser::ScanObserver {
 public:
  void ShowProgress(std::int32_t column) override { benchmark::DoNotOptimize(column); }
  bool ProcessPendingEvents() override { return true; }
};

// Adds up the pixels the picture box's inner area paints.
class PaintCounter : public QObject {
 public:
  std::int64_t pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
        pixels += std::int64_t(rect.width()) * rect.height();
      }
    }
    return false;
  }
};

// The program with the 4000x3000 picture opened through the File menu, so the
// window is fitted to it; made on first use and kept to the end of the process.
struct Program {
  QApplication& application = bench::Application();
  bench::NoOpener opener;
  ui::qt::QtApp app{&opener};
  bench::Answerer answerer;
  PaintCounter paints;
  int titlesShown = 0;

  Program() {
    app.Start();
    bench::Settle(300);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("curve.bmp"));
    CurvePicture().save(path, "BMP");
    bench::OpenThroughTheMenu(app, answerer, path);
    bench::Settle(500);
    app.Window().PictureBox().Area().installEventFilter(&paints);
    QObject::connect(&app.Window(), &QWidget::windowTitleChanged, [this] { ++titlesShown; });
  }
  ui::qt::QtMainWindow& Window() { return app.Window(); }
  const digitiser::PixelReader& Pixels() { return app.Window().PicBmp().Pixels(); }
};

Program& TheProgram() {
  static Program* program = new Program;
  return *program;
}

template <typename Run>
double MedianSeconds(int rounds, Run run) {
  std::vector<double> seconds;
  for (int i = 0; i < rounds; ++i) {
    const Clock::time_point start = Clock::now();
    run();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

// Every pixel of the picture read straight from its buffer, row by row.
std::size_t ReadRowByRow(const QImage& picture) {
  const int width = picture.width();
  const int height = picture.height();
  std::size_t matches = 0;
  for (int r = 0; r < height; ++r) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(r));
    for (int c = 0; c < width; ++c) matches += row[c] == kAbsent;
  }
  return matches;
}

const QImage& ShownPicture() {
  return static_cast<const ui::qt::QtPicture&>(*TheProgram().Window().PicBmp().GetPicture())
      .Image();
}

double RowByRowSeconds() {
  static const double seconds = [] {
    const QImage& picture = ShownPicture();
    benchmark::DoNotOptimize(ReadRowByRow(picture));
    return MedianSeconds(5, [&] { benchmark::DoNotOptimize(ReadRowByRow(picture)); });
  }();
  return seconds;
}

bool Recognise(digitiser::ColourValue colour) {
  QuietObserver observer;
  const auto outcome =
      digitiser::RecogniseCurve(TheProgram().Pixels(), kWidth, kHeight, colour, observer);
  return outcome.status == digitiser::RecognitionOutcome::Status::Found;
}

bool Convert(digitiser::ColourValue colour) {
  digitiser::ConversionSettings settings;
  settings.XMax = kWidth;
  settings.YMax = kHeight;
  settings.DatSamp = 1;
  settings.IntData = true;
  const digitiser::PlanOutcome planned =
      digitiser::PlanConversion(digitiser::Region{0, 0, kWidth, kHeight}, settings);
  bool columnHit = false;
  digitiser::DataFileWriter writer(
      digitiser::DataFilePath(QCoreApplication::applicationDirPath().toStdString()));
  QuietObserver observer;
  return digitiser::RunConversion(planned.plan, TheProgram().Pixels(), settings, colour, columnHit,
                                  writer, observer) == digitiser::ConversionStatus::Completed;
}

enum class Command { Recognise, Convert };

bool ScanAlone(Command command, digitiser::ColourValue colour) {
  return command == Command::Recognise ? Recognise(colour) : Convert(colour);
}

void ReportFloor(benchmark::State& state) {
  state.counters["RowByRow_ms"] = RowByRowSeconds() * 1e3;
}

digitiser::ColourValue ColourOf(const benchmark::State& state) {
  return state.range(0) != 0 ? kCurveValue : kAbsent;
}

void ReadThePictureRowByRow(benchmark::State& state) {
  const QImage& picture = ShownPicture();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRowByRow(picture));
}
BENCHMARK(ReadThePictureRowByRow)->Unit(benchmark::kMillisecond);

void ScanOverThePictureBoxAlone(benchmark::State& state, Command command) {
  const digitiser::ColourValue colour = ColourOf(state);
  const bool curveShown = colour == kCurveValue;
  ScanAlone(command, colour);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    if (ScanAlone(command, colour) != (curveShown || command == Command::Convert)) {
      state.SkipWithError("the scan did not end as expected");
      break;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ReportFloor(state);
  state.counters["PerRowByRowRead"] =
      seconds / static_cast<double>(state.iterations()) / RowByRowSeconds();
}

void RecogniseOverThePictureBoxAlone(benchmark::State& state) {
  ScanOverThePictureBoxAlone(state, Command::Recognise);
}
BENCHMARK(RecogniseOverThePictureBoxAlone)
    ->ArgName("CurveShown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void ConvertOverThePictureBoxAlone(benchmark::State& state) {
  ScanOverThePictureBoxAlone(state, Command::Convert);
}
BENCHMARK(ConvertOverThePictureBoxAlone)
    ->ArgName("CurveShown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The first search after a new picture builds the column copy, once per picture.
void BuildTheColumnCopy(benchmark::State& state) {
  Program& program = TheProgram();
  for (auto _ : state) {
    program.Window().PictureBox().ReleaseColumnCopy();
    benchmark::DoNotOptimize(program.Pixels().FirstRowOf(kAbsent, 0, 0, 0));
  }
  ReportFloor(state);
}
BENCHMARK(BuildTheColumnCopy)->Unit(benchmark::kMillisecond);

struct CommandTimes {
  // From the menu command to its result on screen: its message box painted, or,
  // without one, the program back to waiting with the last title shown.
  double seconds = 0;
  // Of which the message box waited for the window manager to map it.
  double mapping = 0;
  bool titleWasLast = false;
};

CommandTimes RunCommand(Program& program, const char* action, bool endsWithMessage) {
  CommandTimes times;
  Clock::time_point shown{};
  program.answerer.onMessage = [&](QMessageBox&) {
    shown = Clock::now();
    times.titleWasLast = program.Window().windowTitle().toStdString() == program.Window().Caption();
  };
  const Clock::time_point start = Clock::now();
  bench::Menu(program.app, action).trigger();
  if (endsWithMessage) {
    times.mapping = std::chrono::duration<double>(shown - program.answerer.messageShown).count();
  } else {
    bench::UntilIdle();
    shown = Clock::now();
    times.titleWasLast = program.Window().windowTitle().toStdString() == program.Window().Caption();
  }
  program.answerer.onMessage = nullptr;
  times.seconds = std::chrono::duration<double>(shown - start).count();
  return times;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void ThroughTheWindow(benchmark::State& state, Command command) {
  Program& program = TheProgram();
  const digitiser::ColourValue colour = ColourOf(state);
  bench::ChooseColourAt(program.app, QPoint(0, CurveRow(0)));
  program.app.Logic().CurveColor = colour;
  ScanAlone(command, colour);  // the column copy is built on first use
  const bool endsWithMessage = command == Command::Convert || colour == kAbsent;
  const char* action = command == Command::Recognise ? "mnuScan" : "mnuChange";
  program.titlesShown = 0;
  program.paints.pixels = 0;
  std::vector<double> commands;
  std::vector<double> mappings;
  std::vector<double> scans;
  for (auto _ : state) {
    // As a user's next key would come: the screen settled, the last title long shown.
    bench::Settle(50);
    const CommandTimes times = RunCommand(program, action, endsWithMessage);
    if (!times.titleWasLast) {
      state.SkipWithError("the title was not the last caption when the result showed");
      break;
    }
    state.SetIterationTime(times.seconds);
    commands.push_back(times.seconds);
    mappings.push_back(times.mapping);
    // The scan alone right after it, as the display and the window manager leave the machine.
    scans.push_back(MedianSeconds(1, [&] { ScanAlone(command, colour); }));
  }
  const auto iterations = static_cast<double>(state.iterations());
  ReportFloor(state);
  state.counters["ScanAlone_ms"] = Median(scans) * 1e3;
  state.counters["PerScanAlone"] = Median(commands) / Median(scans);
  if (endsWithMessage) state.counters["BoxMapping_ms"] = Median(mappings) * 1e3;
  state.counters["TitlesShown"] = program.titlesShown / iterations;
  state.counters["PicturesPainted"] =
      static_cast<double>(program.paints.pixels) / iterations / (double(kWidth) * kHeight);
}

void RecogniseThroughTheWindow(benchmark::State& state) {
  ThroughTheWindow(state, Command::Recognise);
}
BENCHMARK(RecogniseThroughTheWindow)
    ->ArgName("CurveShown")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole picture as the region, the dialog's defaults confirmed at once.
void ConvertThroughTheWindow(benchmark::State& state) { ThroughTheWindow(state, Command::Convert); }
BENCHMARK(ConvertThroughTheWindow)
    ->ArgName("CurveShown")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
