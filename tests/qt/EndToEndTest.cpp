// The whole program, offscreen: open a picture, choose the curve's colour,
// recognise, convert through the parameter dialog, and read the data file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "QtTestSupport.h"

namespace {

// The picture: a white ground with one curve whose topmost pixel in column
// kFirstColumn + k is at row CurveRow(k); rows kTopRow to kBottomRow are used.
constexpr int kPictureWidth = 120, kPictureHeight = 80;
constexpr int kFirstColumn = 10, kPoints = 100;
constexpr int kTopRow = 10, kBottomRow = 70;
const QRgb kCurveColour = qRgb(200, 30, 40);

// 37 and 61 have no common factor, so k = 0 to 60 give 61 different rows: k = 0 is row 10, k = 1
// is row 47, k = 2 is 10 + 74 % 61 = 23. The tests' edge values depend on both row 10 and row 70
// being met.
int CurveRow(int k) { return kTopRow + (k * 37) % 61; }  // every row 10..70 is met

QString WriteCurvePicture(const QTemporaryDir& folder) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int k = 0; k < kPoints; ++k) {
    // The point, and the polyline's fall towards the next point below it.
    const int next = k + 1 < kPoints ? CurveRow(k + 1) : CurveRow(k);
    // Fills downwards only, so the topmost pixel of the column stays at CurveRow(k). Column 10
    // runs from row 10 to row 46, because the next point is at 47; column 11 has just row 47,
    // because its next point, 23, is higher.
    for (int row = CurveRow(k); row <= std::max(CurveRow(k), next - 1); ++row) {
      image.setPixel(kFirstColumn + k, row, kCurveColour);
    }
  }
  // BMP keeps each pixel's colour exactly; a lossy format would leave a fringe of near colours
  // around the curve.
  const QString path = folder.filePath(QStringLiteral("curve.bmp"));
  EXPECT_TRUE(image.save(path, "BMP"));
  return path;
}

using qt_test::CloseMessageBox;
using qt_test::DataFilePath;
using qt_test::DataFileText;
using qt_test::PressKey;
using qt_test::ShownWindowsNamed;
using qt_test::WhenFound;

QWidget* ActiveParamDialog() {
  for (QWidget* window : ShownWindowsNamed("ParameterDialog")) {
    if (window->isActiveWindow()) return window;
  }
  return nullptr;
}

// A number as the dialog's boxes take it: the user's decimal separator.
QString BoxText(double value) {
  // QString::number writes a point whatever the locale, so 59.5 has to be turned into "59,5" where
  // the system uses a comma.
  QString text = QString::number(value, 'g', 7);
  return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// A number as the data file writes it: a sign position, a point.
std::string FileText(double value) {
  char text[32];
  // %g drops trailing zeros: 49 gives " 49", 59.5 gives " 59.5" and -50 gives "-50", the space
  // standing where a minus would be.
  std::snprintf(text, sizeof text, "%s%g", value < 0 ? "" : " ", value);
  return text;
}

// commaColumn counts from 1: with 4, x fills three places, so -50 and 160 give "-50, 160" and 5 is
// padded to " 5 ". A longer x would be cut by resize, so the column must suit the widest x of the
// file.
std::string DataLine(double x, double y, int commaColumn) {
  std::string line = FileText(x);
  line.resize(static_cast<size_t>(commaColumn - 1), ' ');
  return line + "," + FileText(y) + "\r\n";
}

// The y values run upwards: yStart belongs to the region's bottom row and yMax to its top row,
// while xStart and xMax belong to its left and right columns.
struct DialogAnswer {
  double xStart, xMax, yStart, yMax;
  bool floatData;
  int confirmKey;  // pressed in the y end box
};

class EndToEndTest : public qt_test::ProgramTest {
 protected:
  void OpenPicture(const QString& path) {
    qt_test::AnswerNextModal([this, path](QWidget& modal) {
      ASSERT_TRUE(qt_test::AcceptFileDialog(modal, path));
      qt_test::CloseNextMessageBox(pictureSize);
    });
    Menu("mnuOpen").trigger();
    ASSERT_TRUE(pictureSize.has_value());
    EXPECT_EQ(pictureSize->title, QString::fromUtf8("图像大小"));
  }

  void ChooseCurveColour() {
    qt_test::DoubleClick(PictureArea(), QPoint(kFirstColumn, CurveRow(0)));
    QApplication::processEvents();
  }

  // Converts, filling the dialog with `answer`; the completion message is answered.
  void Convert(const DialogAnswer& answer) {
    WhenFound(ActiveParamDialog, [this, answer](QWidget& dialog) {
      const std::pair<const char*, double> boxes[] = {{"txtXStart", answer.xStart},
                                                      {"txtXMax", answer.xMax},
                                                      {"txtYStart", answer.yStart},
                                                      {"txtYMax", answer.yMax}};
      for (const auto& [name, value] : boxes) {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(BoxText(value));
      }
      if (answer.floatData) dialog.findChild<QRadioButton*>(QStringLiteral("optFloat"))->click();
      qt_test::AnswerNextModal([this](QWidget& box) {
        dialogHiddenAtEnd = !dialogWindow->isVisible();
        completion = CloseMessageBox(box);
      });
      dialogWindow = &dialog;
      auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtYMax"));
      box->setFocus();
      PressKey(*box, answer.confirmKey);
    });
    Menu("mnuChange").trigger();
    ASSERT_TRUE(completion.has_value());
    EXPECT_EQ(completion->text, QString::fromUtf8("转换完成！"));
  }

  // The order matters: the scan looks for the chosen colour, and the conversion works on the
  // region the scan found. Without the scan the region would be the whole 120 by 80 picture.
  void RunToDataFile(const DialogAnswer& answer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OpenPicture(WriteCurvePicture(folder));
    ChooseCurveColour();
    Menu("mnuScan").trigger();
    Convert(answer);
  }

  std::optional<qt_test::ShownMessage> pictureSize, completion;
  QWidget* dialogWindow = nullptr;
  bool dialogHiddenAtEnd = false;
};

TEST_F(EndToEndTest, EnterInTheDialogWritesTheCurvesDataInIntegers) {
  // The region is the curve's extent: columns 10..109, rows 10..70; these edge
  // values give back x = k - 50 and y = 160 - (k * 37) % 61.
  RunToDataFile({-50, 49, 100, 160, false, Qt::Key_Return});
  ASSERT_FALSE(watchdog.Fired());

  std::string expected;
  for (int k = 0; k < kPoints; ++k) {
    expected += DataLine(k - 50, 100 + (kBottomRow - CurveRow(k)), 4);  // " 49" is 3 wide
  }
  EXPECT_EQ(DataFileText(), expected);
  EXPECT_EQ(opener.paths, std::vector<std::string>{DataFilePath().toStdString()});
  EXPECT_TRUE(dialogHiddenAtEnd);
  EXPECT_EQ(app.Window().windowTitle(), "Vomlix V0.92");
}

TEST_F(EndToEndTest, EscInTheDialogConfirmsTooAndWritesFloatingPointData) {
  // Half a data unit per pixel: x = 10 + k / 2, y = 50 + (70 - row) / 2.
  RunToDataFile({10, 59.5, 50, 80, true, Qt::Key_Escape});
  ASSERT_FALSE(watchdog.Fired());

  std::string expected;
  for (int k = 0; k < kPoints; ++k) {
    expected += DataLine(10 + k / 2.0, 50 + (kBottomRow - CurveRow(k)) / 2.0, 12);  // " 59.5" + 6
  }
  EXPECT_EQ(DataFileText(), expected);
  EXPECT_EQ(opener.paths, std::vector<std::string>{DataFilePath().toStdString()});
  EXPECT_TRUE(dialogHiddenAtEnd);
}

TEST_F(EndToEndTest, AboutOpensOneBoxCentredAndOnTopThatEnterCloses) {
  Menu("mnuAbout").trigger();
  QApplication::processEvents();
  Menu("mnuAbout").trigger();
  QApplication::processEvents();
  const std::vector<QWidget*> boxes = ShownWindowsNamed("AboutBox");
  ASSERT_EQ(boxes.size(), 1u);
  QWidget& box = *boxes.front();
  EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QRect frame = box.frameGeometry();
  EXPECT_NEAR(frame.center().x(), box.screen()->geometry().center().x(), 1);
  EXPECT_NEAR(frame.center().y(), box.screen()->geometry().center().y(), 1);

  QPointer<QWidget> window = &box;
  PressKey(*box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(ShownWindowsNamed("AboutBox").empty());

  Menu("mnuAbout").trigger();
  EXPECT_EQ(ShownWindowsNamed("AboutBox").size(), 1u);
}

TEST_F(EndToEndTest, ClosingTheMainWindowWhileTheDialogWaitsTakesTheDialogAway) {
  ChooseCurveColour();  // on the title card: the whole picture becomes the region
  bool dialogWasShown = false;
  WhenFound(ActiveParamDialog, [this, &dialogWasShown](QWidget&) {
    dialogWasShown = true;
    app.Window().close();
  });
  Menu("mnuChange").trigger();
  ASSERT_FALSE(watchdog.Fired());
  EXPECT_TRUE(dialogWasShown);
  EXPECT_TRUE(ShownWindowsNamed("ParameterDialog").empty());
  EXPECT_FALSE(QFile::exists(DataFilePath()));
  EXPECT_TRUE(opener.paths.empty());
}

// Answers the completion message, then presses Enter in the dialog's first box.
void ConfirmAndAnswerCompletion(QWidget& dialog) {
  qt_test::AnswerNextModal([](QWidget& box) { CloseMessageBox(box); });
  PressKey(*dialog.findChild<QLineEdit*>(QStringLiteral("txtXStart")), Qt::Key_Return);
}

TEST_F(EndToEndTest, ComingBackFromTheMainWindowShowsTheSettingsAgain) {
  ChooseCurveColour();
  QString textAfterReturn;
  WhenFound(ActiveParamDialog, [this, &textAfterReturn](QWidget& dialog) {
    auto* xMax = dialog.findChild<QLineEdit*>(QStringLiteral("txtXMax"));
    xMax->setText(QStringLiteral("77"));
    app.Window().activateWindow();
    QApplication::processEvents();
    dialog.activateWindow();
    QApplication::processEvents();
    textAfterReturn = xMax->text();
    ConfirmAndAnswerCompletion(dialog);
  });
  Menu("mnuChange").trigger();
  ASSERT_FALSE(watchdog.Fired());
  // The whole title card, 479 pixels wide, is the region: its width is the default x end.
  EXPECT_EQ(textAfterReturn, "479");
}

TEST_F(EndToEndTest, ARefusedIntervalKeepsWhatWasTypedAfterItsMessageCloses) {
  ChooseCurveColour();
  std::optional<qt_test::ShownMessage> refusal;
  QString xMaxAfterMessage;
  bool shownAfterMessage = false;
  WhenFound(ActiveParamDialog, [&](QWidget& dialog) {
    auto* xMax = dialog.findChild<QLineEdit*>(QStringLiteral("txtXMax"));
    auto* interval = dialog.findChild<QLineEdit*>(QStringLiteral("txtDatSamp"));
    xMax->setText(QStringLiteral("77"));
    interval->setText(QStringLiteral("100000"));
    qt_test::CloseNextMessageBox(refusal);
    PressKey(*interval, Qt::Key_Return);
    // The window system gives the focus back to the dialog (offscreen needs a push).
    dialog.activateWindow();
    QApplication::processEvents();
    shownAfterMessage = dialog.isVisible();
    xMaxAfterMessage = xMax->text();
    interval->setText(QStringLiteral("1"));
    ConfirmAndAnswerCompletion(dialog);
  });
  Menu("mnuChange").trigger();
  ASSERT_FALSE(watchdog.Fired());
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->text, QString::fromUtf8("采样间隔不能大于区域长度"));
  EXPECT_EQ(refusal->title, QString::fromUtf8("提示信息"));
  EXPECT_EQ(refusal->icon, QMessageBox::Critical);
  EXPECT_TRUE(shownAfterMessage);
  EXPECT_EQ(xMaxAfterMessage, "77");
  EXPECT_FLOAT_EQ(app.Settings().XMax, 77.f);
  EXPECT_EQ(opener.paths.size(), 1u);
}

}  // namespace
