/*
 * Builds the About box's window in its constructor: flags and a fixed size first, then the labels,
 * the separator and the OK button, placed in twips. The window is the parent of them all, so Qt
 * deletes them with it. Two local helpers make the fonts and the named labels, and SetOkButton
 * hands the button to the base class.
 */
#include "ui/qt/QtAboutBox.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "ui/CommonTexts.h"
#include "ui/about_box/Texts.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {

namespace texts = about_box_texts;

// Installed CJK families that stand in where the wanted one is missing.
const char* const kCjkFallbacks[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                     "Source Han Sans SC", "Droid Sans Fallback"};

QFont FontWithFallbacks(const char* family, double points) {
  QStringList families{QString::fromUtf8(family)};
  for (const char* fallback : kCjkFallbacks) families << QString::fromLatin1(fallback);
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  return font;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, const QFont& font) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  return label;
}

}  // namespace

QtAboutBox::QtAboutBox(DialogEvents& events) : FormDialog(events) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QString::fromUtf8(texts::kCaption));
  // CustomizeWindowHint drops the default title bar hints, so the title and the close button are
  // asked for by name.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToPixels(4365), TwipsToPixels(1530));

  const QFont productFont = FontWithFallbacks(texts::kProductFont, 21.75);
  const QFont lineFont = FontWithFallbacks(texts::kLineFont, 12);
  PlaceInTwips(*AddLabel(this, "Label1", common_texts::kProgramTitle, productFont), 120, 120, 4095,
               375);

  // A plain HLine frame is drawn in the palette's WindowText colour, so changing that one role
  // greys the line.
  auto* line1 = new QFrame(this);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Plain);
  line1->setLineWidth(1);
  QPalette grey = line1->palette();
  grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
  line1->setPalette(grey);
  // From (120, 720) to (4200, 720), both ends drawn.
  line1->setGeometry(TwipsToPixels(120), TwipsToPixels(720),
                     TwipsToPixels(4200) - TwipsToPixels(120) + 1, 1);

  PlaceInTwips(*AddLabel(this, "Label2", texts::kCopyrightLine, lineFont), 120, 840, 4215, 255);
  PlaceInTwips(*AddLabel(this, "Label3", texts::kContactLine, lineFont), 120, 1200, 3375, 375);

  // Made last, so it lies above the end of the copyright line.
  auto* cmdOK = new QPushButton(QString::fromUtf8(common_texts::kOk), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  PlaceInTwips(*cmdOK, 3600, 960, 660, 465);
  SetOkButton(cmdOK);
  cmdOK->setFocus();
  // Asking for the id makes Qt create the native window now, before the first show.
  winId();
}

}  // namespace ui::qt
