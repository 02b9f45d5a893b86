// The main window's caption is kept at once; the title that the window system
// shows follows at most once per interval, and shows the last caption whenever
// the program waits for the user or a message box opens.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "ProgramFixture.h"
#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtPicture.h"

namespace {

using namespace std::chrono_literals;

// Runs the event loop until it would wait, as when a command has ended.
void UntilIdle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

class TitleCount {
 public:
  explicit TitleCount(QWidget& window) {
    QObject::connect(&window, &QWidget::windowTitleChanged, [this] { ++shown; });
  }
  int shown = 0;
};

TEST(MainWindowTitle, CaptionsSetWhileTheProgramIsBusyShowOnlyTheLastOnceItIsIdle) {
  ui::qt::QtMainWindow window;
  window.SetTitleInterval(1h);
  const QString before = window.windowTitle();
  TitleCount titles(window);
  for (int column = 0; column < 1000; ++column) {
    window.SetCaption("当前列 " + std::to_string(column));
  }
  EXPECT_EQ(titles.shown, 0);
  EXPECT_EQ(window.windowTitle(), before);
  EXPECT_EQ(window.Caption(), "当前列 999");
  UntilIdle();
  EXPECT_EQ(titles.shown, 1);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("当前列 999"));
}

// As during a scan: captions at every column, events handled, the loop never idle.
TEST(MainWindowTitle, DuringALongRunTheTitleFollowsOncePerInterval) {
  ui::qt::QtMainWindow window;
  window.SetTitleInterval(20ms);
  TitleCount titles(window);
  QElapsedTimer clock;
  clock.start();
  int column = 0;
  while (clock.elapsed() < 120) {
    window.SetCaption("当前列 " + std::to_string(++column));
    QCoreApplication::processEvents();
  }
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(titles.shown, 2) << "the title moved on during the run";
  EXPECT_LE(titles.shown, 1 + elapsed / 20) << column << " captions";
  EXPECT_EQ(window.Caption(), "当前列 " + std::to_string(column));
}

TEST(MainWindowTitle, OffscreenEveryCaptionIsShownAtOnce) {
  ui::qt::QtMainWindow window;
  TitleCount titles(window);
  for (int column = 0; column < 10; ++column) {
    window.SetCaption("当前列 " + std::to_string(column));
    EXPECT_EQ(window.windowTitle().toStdString(), window.Caption());
  }
  EXPECT_EQ(titles.shown, 10);
}

// Notes the title and the caption when a message box is first painted, then closes it.
class MessageBoxWatch : public QObject {
 public:
  explicit MessageBoxWatch(ui::qt::QtMainWindow& window) : window_(window) {
    QApplication::instance()->installEventFilter(this);
  }
  ~MessageBoxWatch() override { QApplication::instance()->removeEventFilter(this); }

  struct Seen {
    QString text;
    QString title;
    QString caption;
  };
  std::optional<Seen> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr || event->type() != QEvent::Paint || seen) return false;
    seen = Seen{box->text(), window_.windowTitle(), QString::fromStdString(window_.Caption())};
    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    return false;
  }

 private:
  ui::qt::QtMainWindow& window_;
};

// The title is sent before the modal window itself is: no event is handled in between.
TEST(MainWindowTitle, AModalWindowOpeningOverTheWindowShowsTheLastCaptionFirst) {
  ui::qt::QtMainWindow window;
  window.show();
  window.SetTitleInterval(1h);
  UntilIdle();
  const QString before = window.windowTitle();
  window.SetCaption("当前列 1");
  ASSERT_EQ(window.windowTitle(), before);
  QDialog modal(&window);
  modal.setModal(true);
  modal.show();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("当前列 1"));
}

class TitleAtMessageTest : public qt_test::ProgramTest {
 protected:
  TitleAtMessageTest() {
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(40, 30, qRgb(0, 0, 255));
    image.setPixel(250, 90, qRgb(0, 0, 255));
    app.Window().PicBmp().SetPicture(ui::qt::QtPicture::FromImage(image));
    qt_test::DoubleClick(PictureArea(), QPointF(40, 30));
    app.Window().SetTitleInterval(1h);
    UntilIdle();
  }
};

TEST_F(TitleAtMessageTest, AfterARecognitionThatFindsNothingTheBoxOpensUnderTheLastCaption) {
  app.Logic().CurveColor = 0x00123456u;  // a colour the picture does not hold
  TitleCount titles(app.Window());
  MessageBoxWatch watch(app.Window());
  Menu("mnuScan").trigger();
  ASSERT_TRUE(watch.seen.has_value());
  EXPECT_EQ(watch.seen->text, QString::fromUtf8("图中没有找到所选颜色的曲线"));
  EXPECT_EQ(watch.seen->title, watch.seen->caption);
  EXPECT_LE(titles.shown, 1) << "301 column captions came within one interval";
}

TEST_F(TitleAtMessageTest, AfterAConversionTheBoxOpensUnderTheLastCaption) {
  qt_test::WhenFound([] { return qt_test::ShownWindowNamed("ParameterDialog"); },
                     [](QWidget& dialog) {
                       qt_test::PressKey(*dialog.findChild<QLineEdit*>(QStringLiteral("txtXStart")),
                                         Qt::Key_Return);
                     });
  TitleCount titles(app.Window());
  MessageBoxWatch watch(app.Window());
  Menu("mnuChange").trigger();
  ASSERT_TRUE(watch.seen.has_value());
  EXPECT_EQ(watch.seen->text, QString::fromUtf8("转换完成！"));
  EXPECT_EQ(watch.seen->title, watch.seen->caption);
  EXPECT_LE(titles.shown, 1) << "301 column captions came within one interval";
}

}  // namespace
