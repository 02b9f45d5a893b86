// Opens a 4000x3000 picture through the File menu as a user would, then another
// of the same size in its place, and says how much the process grew, in
// pictures (w*h*4 bytes): once opened, once recognised (the picture box's
// column copy is then built), and at the peak of the replacement.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "WindowDriver.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kPictureBytes = 4.0 * kWidth * kHeight;

// A field of /proc/self/status, in bytes.
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream value(line.substr(field.size() + 1));
    double kilobytes = 0;
    value >> kilobytes;
    return kilobytes * 1024.0;
  }
  return 0;
}

// Starts VmHWM again from the present size; false where the kernel refuses.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

QString SavedPicture(const QTemporaryDir& folder, const char* name, int width, int height,
                     int shift) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int c = 0; c < width; ++c) {
    const int row = (c * 3 + shift) % height;
    for (int r = row; r < std::min(row + 3, height); ++r) image.setPixel(c, r, qRgb(0, 0, 255));
  }
  const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
  image.save(path, "BMP");
  return path;
}

void Report(const char* step, double bytes) {
  std::printf("  %-44s %6.1f MB  %5.2f x w*h*4\n", step, bytes / 1e6, bytes / kPictureBytes);
}

}  // namespace

int main() {
  const std::string platform = bench::ChooseQtPlatform();
  bench::Application();
  bench::NoOpener opener;
  ui::qt::QtApp app(&opener);
  bench::Answerer answerer;
  QTemporaryDir folder;
  const QString small = SavedPicture(folder, "small.bmp", 400, 300, 0);
  const QString first = SavedPicture(folder, "first.bmp", kWidth, kHeight, 0);
  const QString second = SavedPicture(folder, "second.bmp", kWidth, kHeight, 7);

  app.Start();
  bench::Settle(300);
  // The dialogs and the decoder are loaded once before anything is counted.
  bench::OpenThroughTheMenu(app, answerer, small);
  bench::Settle(500);
  const double before = StatusBytes("VmRSS");

  bench::OpenThroughTheMenu(app, answerer, first);
  bench::Settle(500);
  const double opened = StatusBytes("VmRSS") - before;

  bench::ChooseColourAt(app, QPoint(0, 0));
  bench::Menu(app, "mnuScan").trigger();
  bench::Settle(500);
  const double recognised = StatusBytes("VmRSS") - before;

  const bool peakReset = ResetPeak();
  bench::OpenThroughTheMenu(app, answerer, second);
  bench::Settle(500);
  const double peak = StatusBytes("VmHWM") - before;
  const double replaced = StatusBytes("VmRSS") - before;

  const QSize client = app.Window().size();
  std::printf(
      "Memory of a %dx%d picture (platform %s), growth over the program with a small "
      "picture open:\n",
      kWidth, kHeight, platform.c_str());
  Report("opened", opened);
  Report("recognised once (column copy built)", recognised);
  Report(peakReset ? "peak while another replaces it" : "peak since start (no reset allowed)",
         peak);
  Report("after the replacement", replaced);
  std::printf("  (the window's client area, which Qt's backing store holds: %.2f x w*h*4)\n",
              double(client.width()) * client.height() / (double(kWidth) * kHeight));
  return 0;
}
