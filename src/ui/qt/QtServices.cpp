#include "ui/qt/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "ui/qt/PictureSaving.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize();
}
}  // namespace

float QtScreen::Width() const { return static_cast<float>(PixelsToTwips(ScreenSize().width())); }

float QtScreen::Height() const { return static_cast<float>(PixelsToTwips(ScreenSize().height())); }

namespace {
bool AWindowStaysOnTop() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

// The window manager sets the title beside its buttons in the title bar: a box
// narrower than that shows the title cut, or not at all.
int TitleBarWidth(const QString& title) {
  constexpr int kTitleBarButtons = 120;  // icon, minimise, maximise and close, with gaps
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& title) {
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  KeepTitleWhole(box);
  // Opened below the dialog or the About box, which stay on top, the modal box
  // would block them unseen.
  if (AWindowStaysOnTop()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}
}  // namespace

void QtMessageBoxes::Critical(const std::string& text, const std::string& title) {
  ShowBox(QMessageBox::Critical, text, title);
}

void QtMessageBoxes::Inform(const std::string& text, const std::string& title) {
  ShowBox(QMessageBox::NoIcon, text, title);
}

namespace {

QString JoinFilters(const std::vector<std::string>& filters) {
  QStringList entries;
  for (const std::string& filter : filters) entries << QString::fromStdString(filter);
  return entries.join(QStringLiteral(";;"));
}

std::string Show(QFileDialog::AcceptMode mode, const std::vector<std::string>& filters,
                 const std::string& initialFolder, const std::string& title) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                     QString::fromStdString(initialFolder), JoinFilters(filters));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A typed name that does not exist is returned too: loading it then says why it failed.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? std::string() : chosen.first().toStdString();
}

}  // namespace

std::string QtFileDialogs::ShowOpen(const std::vector<std::string>& filters,
                                    const std::string& initialFolder, const std::string& title) {
  return Show(QFileDialog::AcceptOpen, filters, initialFolder, title);
}

std::string QtFileDialogs::ShowSave(const std::vector<std::string>& filters,
                                    const std::string& initialFolder, const std::string& title) {
  return Show(QFileDialog::AcceptSave, filters, initialFolder, title);
}

bool QtFileOpener::Open(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return true;
  return QProcess::startDetached(QStringLiteral("xdg-open"), {file});
}

void QtEventPump::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void QtEventPump::WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::string QtProgram::Folder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtProgram::DecimalSeparator() const {
  return QLocale::system().decimalPoint().toStdString();
}

void QtProgram::ExitNow() {
  // hide() sends no close event, so no window's close handling runs.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

PictureLoad QtPictureFiles::Load(const std::string& path) {
  if (beforeDecoding) beforeDecoding();
  return LoadPictureFile(path);
}

PictureLoad QtPictureFiles::FromClipboard() {
  AllowLargePictures();
  // An owner that answers lists its formats within milliseconds. Under X11 Qt waits
  // 5 s for each request to one that does not, and asks it again for every image
  // format it can read: about a minute, unless the empty list is taken as the answer.
  constexpr qint64 kNoAnswerMs = 1000;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QElapsedTimer asking;
  asking.start();
  const QMimeData* offer = clipboard->mimeData();
  if (offer != nullptr && offer->formats().isEmpty() && asking.elapsed() >= kNoAnswerMs) {
    return {nullptr, {PictureProblem::Kind::ClipboardNoAnswer, 0, 0}};
  }
  if (beforeDecoding) beforeDecoding();
  QImage image = clipboard->image();
  if (!image.isNull()) return PictureFromImage(std::move(image));
  if (offer == nullptr) return {nullptr, {PictureProblem::Kind::NoClipboardPicture, 0, 0}};
  return PictureFromOffer(*offer);
}

PictureProblem QtPictureFiles::SaveBmp(const Picture& picture, const std::string& path) {
  const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
  if (qtPicture == nullptr) return {PictureProblem::Kind::CannotSave, 0, 0};
  return SaveImageAsBmp(qtPicture->Image(), path);
}

}  // namespace ui::qt
