// The small services: file dialogs, message boxes, the program, the screen, the opener.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <optional>
#include <string>

#include "QtTestSupport.h"
#include "ui/qt/QtServices.h"
#include "ui/qt/WindowTwips.h"

namespace {

// Copies of what the dialog showed, because the dialog is gone by the time the test checks them.
// `native` starts as true, so the check for a non-native dialog fails if nothing was recorded.
struct SeenDialog {
  QString title;
  QStringList filters;
  QString folder;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
  bool native = true;
  QString defaultSuffix;
};

// Types `typed` into the next file dialog and accepts it, or cancels it when empty.
void AnswerFileDialog(SeenDialog& seen, const QString& typed) {
  // This only schedules the answer and returns, so it must be called before the dialog call that
  // blocks. The handler runs later: `typed` is therefore copied, while `seen` is held by reference
  // and must outlive the dialog.
  qt_test::AnswerNextModal([&seen, typed](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    ASSERT_NE(dialog, nullptr);
    // The values are assigned by position and must stay in the order of the SeenDialog members.
    seen = {dialog->windowTitle(),
            dialog->nameFilters(),
            dialog->directory().absolutePath(),
            dialog->acceptMode(),
            !dialog->testOption(QFileDialog::DontUseNativeDialog),
            dialog->defaultSuffix()};
    if (typed.isEmpty()) {
      dialog->reject();
    } else {
      EXPECT_TRUE(qt_test::AcceptFileDialog(*dialog, typed));
    }
  });
}

class FileDialogTest : public testing::Test {
 protected:
  // Symbolic links are resolved, so that a temporary folder reached through one still compares
  // equal to the path the dialog reports.
  QString Folder() const { return QFileInfo(folder.path()).canonicalFilePath(); }
  QTemporaryDir folder;
  ui::qt::QtFileDialogs dialogs;
  SeenDialog seen;
};

TEST_F(FileDialogTest, OpenShowsTheFiltersFolderAndTitleAndReturnsTheTypedPath) {
  AnswerFileDialog(seen, QStringLiteral("chart.gif"));
  const std::string chosen = dialogs.ShowOpen({"Bitmap(*.bmp)", "JPEG(*.jpg)", "GIF(*.gif)"},
                                              Folder().toStdString(), "打开曲线图片");
  EXPECT_EQ(chosen, (Folder() + QStringLiteral("/chart.gif")).toStdString())
      << "a name that does not exist comes back too";
  EXPECT_EQ(seen.title, QStringLiteral("打开曲线图片"));
  EXPECT_EQ(seen.filters,
            QStringList({QStringLiteral("Bitmap(*.bmp)"), QStringLiteral("JPEG(*.jpg)"),
                         QStringLiteral("GIF(*.gif)")}));
  EXPECT_EQ(seen.folder, Folder());
  EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
  // The answer is typed into the name box of Qt's own dialog, a widget that a native dialog would
  // not offer.
  EXPECT_FALSE(seen.native);
}

TEST_F(FileDialogTest, SaveReturnsTheNameAsTypedWithoutASuffix) {
  AnswerFileDialog(seen, QStringLiteral("result"));
  const std::string chosen =
      dialogs.ShowSave({"Bitmap(*.bmp)"}, Folder().toStdString(), "保存曲线图片");
  EXPECT_EQ(chosen, (Folder() + QStringLiteral("/result")).toStdString());
  EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
  // With a default suffix QFileDialog would extend "result", and the caller would not get the name
  // as typed.
  EXPECT_TRUE(seen.defaultSuffix.isEmpty());
  EXPECT_EQ(seen.title, QStringLiteral("保存曲线图片"));
}

TEST_F(FileDialogTest, SaveOverAnExistingFileAsksNothing) {
  QFile existing(folder.filePath(QStringLiteral("old.bmp")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  // Opening for writing has created the file, so the name chosen next really exists on disk.
  existing.close();
  AnswerFileDialog(seen, QStringLiteral("old.bmp"));
  // Only one modal window is answered. If the dialog asked about overwriting, that second window
  // would have no answer and the call would not return.
  EXPECT_EQ(dialogs.ShowSave({"Bitmap(*.bmp)"}, Folder().toStdString(), "保存曲线图片"),
            (Folder() + QStringLiteral("/old.bmp")).toStdString());
}

TEST_F(FileDialogTest, CancelGivesAnEmptyText) {
  AnswerFileDialog(seen, QString());
  EXPECT_EQ(dialogs.ShowOpen({"Bitmap(*.bmp)"}, Folder().toStdString(), "打开曲线图片"), "");
  // Each prepared answer serves a single dialog, so the save dialog needs its own.
  AnswerFileDialog(seen, QString());
  EXPECT_EQ(dialogs.ShowSave({"Bitmap(*.bmp)"}, Folder().toStdString(), "保存曲线图片"), "");
}

TEST(MessageBoxes, CriticalAndInformShowTheirTextTitleIconAndOnlyOk) {
  using Show = void (ui::qt::QtMessageBoxes::*)(const std::string&, const std::string&);
  // The two methods share a signature, so pointers to members let one loop check both, with the
  // icon as the expected difference in kind.
  const struct {
    Show show;
    const char* text;
    const char* title;
    QMessageBox::Icon icon;
  } cases[] = {
      {&ui::qt::QtMessageBoxes::Critical, "请先进行识别！", "提示信息", QMessageBox::Critical},
      {&ui::qt::QtMessageBoxes::Inform, "长：479 宽：325", "图像大小", QMessageBox::NoIcon},
  };
  ui::qt::QtMessageBoxes boxes;
  for (const auto& c : cases) {
    // Declared inside the loop, so a message seen in the first case cannot stand in for a missing
    // one in the second.
    std::optional<qt_test::ShownMessage> seen;
    qt_test::CloseNextMessageBox(seen);
    (boxes.*c.show)(c.text, c.title);
    ASSERT_TRUE(seen.has_value()) << c.text;
    EXPECT_EQ(seen->title.toStdString(), c.title);
    EXPECT_EQ(seen->text.toStdString(), c.text);
    EXPECT_EQ(seen->icon, c.icon) << c.text;
    EXPECT_EQ(seen->buttons, QMessageBox::Ok) << c.text;
  }
}

TEST(Program, FolderIsTheProgramsAndSeparatorIsTheUsers) {
  ui::qt::QtProgram program;
  EXPECT_EQ(program.Folder(), QCoreApplication::applicationDirPath().toStdString());
  // The folder has no trailing slash, so whoever appends a file name must add the separator.
  EXPECT_NE(program.Folder().back(), '/');
  // The expected separator comes from the system locale, because a fixed "." would fail on
  // machines set to a decimal comma.
  EXPECT_EQ(program.DecimalSeparator(), QLocale::system().decimalPoint().toStdString());
}

TEST(Screen, IsTheWholePrimaryScreenInTwips) {
  ui::qt::QtScreen screen;
  // geometry() is the full screen, including space taken by panels or taskbars, which
  // availableGeometry() would leave out.
  const QRect pixels = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screen.Width(), static_cast<float>(pixels.width() * ui::qt::TwipsPerPixel()));
  EXPECT_EQ(screen.Height(), static_cast<float>(pixels.height() * ui::qt::TwipsPerPixel()));
}

TEST(FileOpener, HandsThePathAsOneArgumentToTheDesktop) {
  // The stand-in xdg-open beside these tests records what it was given.
  const QString fakeBin =
      QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../bin"));
  QTemporaryDir folder;
  const QString log = folder.filePath(QStringLiteral("opened.log"));
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(fakeBin) + ":" + oldPath);
  qputenv("VOMLIX_OPENED_LOG", QFile::encodeName(log));
  // The space, semicolon, $(...) and quotes would be split or interpreted if the path went through
  // a shell.
  const QString path = folder.filePath(QStringLiteral("a file; with $(odd) 'name'.txt"));

  ui::qt::QtFileOpener opener;
  EXPECT_TRUE(opener.Open(path.toStdString()));
  // The opener's success does not mean the started program has finished, so the log is awaited for
  // up to ten seconds.
  QDeadlineTimer deadline(10000);
  while (!QFile::exists(log) && !deadline.hasExpired()) QThread::msleep(20);
  // The log can exist before its content is written, so a little more time is given before reading
  // it.
  QThread::msleep(50);
  // The environment is restored before the skip below, which returns from the test at once.
  qputenv("PATH", oldPath);
  qunsetenv("VOMLIX_OPENED_LOG");

  QFile opened(log);
  if (!opened.open(QIODevice::ReadOnly)) {
    GTEST_SKIP() << "the desktop services opened it without xdg-open";
  }
  // Either the path itself or its file URL, as one argument, never split by a shell.
  const QString given = QString::fromUtf8(opened.readAll()).trimmed();
  // toLocalFile() undoes the URL's percent-encoding, so both forms are compared as plain paths.
  EXPECT_TRUE(given == path || QUrl(given).toLocalFile() == path) << given.toStdString();
}

}  // namespace
