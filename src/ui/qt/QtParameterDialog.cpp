/*
 * Builds the parameter dialog's widgets once, in the constructor, and then serves the view's reads
 * and writes straight from them. Two tables place the labels and boxes inside the outer frame. The
 * constructor files each box and radio button under its enum value, and the text and option
 * methods look them up by that value. Names, positions and tab order are all fixed before the
 * window is first shown.
 */
#include "ui/qt/QtParameterDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>

#include "ui/CommonTexts.h"
#include "ui/parameter_dialog/Texts.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {

namespace texts = parameter_dialog_texts;

// A label's place is in twips from the corner of Frame1, its parent, not from the dialog's.
struct LabelPlace {
  const char* name;
  const char* caption;
  int left, top, width, height;
};

constexpr LabelPlace kLabels[] = {
    {"Label1", texts::kXStartLabel, 240, 360, 855, 255},
    {"Label3", texts::kXMaxLabel, 1920, 360, 855, 255},
    {"Label2", texts::kYStartLabel, 240, 720, 855, 255},
    {"Label4", texts::kYMaxLabel, 1920, 720, 855, 255},
    {"Label5", texts::kDatSampLabel, 240, 1080, 2535, 255},
};

// `box` is also the index into boxes_, so its values must run from 0 to 4 and each must occur once
// in the table: a value left out would leave a null pointer for Box to dereference.
struct BoxPlace {
  ParamBox box;
  const char* name;
  int left, top, width, height;
};

// In focus order.
constexpr BoxPlace kBoxes[] = {
    {ParamBox::XStart, "txtXStart", 1080, 360, 735, 285},
    {ParamBox::XMax, "txtXMax", 2760, 360, 735, 285},
    {ParamBox::YStart, "txtYStart", 1080, 720, 735, 285},
    {ParamBox::YMax, "txtYMax", 2760, 720, 735, 285},
    {ParamBox::DatSamp, "txtDatSamp", 2400, 1080, 1095, 285},
};

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

QtParameterDialog::QtParameterDialog(DialogEvents& events) : FormDialog(events) {
  setObjectName(QStringLiteral("ParameterDialog"));
  setWindowTitle(QString::fromUtf8(texts::kCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // At 15 twips to a pixel this is a client area of 265 by 150 pixels.
  setFixedSize(TwipsToPixels(3975), TwipsToPixels(2250));

  auto* frame1 = Named(new QGroupBox(this), "Frame1");
  PlaceInTwips(*frame1, 120, 0, 3735, 2175);
  for (const LabelPlace& place : kLabels) {
    auto* label = Named(new QLabel(QString::fromUtf8(place.caption), frame1), place.name);
    PlaceInTwips(*label, place.left, place.top, place.width, place.height);
  }
  for (const BoxPlace& place : kBoxes) {
    auto* box = Named(new QLineEdit(QString::fromLatin1(texts::kFirstText), frame1), place.name);
    PlaceInTwips(*box, place.left, place.top, place.width, place.height);
    boxes_[static_cast<size_t>(place.box)] = box;
  }

  auto* frame2 = Named(new QGroupBox(QString::fromUtf8(texts::kDataTypeCaption), frame1), "Frame2");
  PlaceInTwips(*frame2, 240, 1440, 1935, 615);
  // Both radio buttons have Frame2 as parent, which is what makes Qt treat them as one exclusive
  // group.
  auto* optInt = Named(new QRadioButton(QString::fromUtf8(texts::kIntCaption), frame2), "optInt");
  PlaceInTwips(*optInt, 240, 240, 735, 255);
  optInt->setChecked(true);
  auto* optFloat =
      Named(new QRadioButton(QString::fromUtf8(texts::kFloatCaption), frame2), "optFloat");
  PlaceInTwips(*optFloat, 1080, 240, 735, 255);
  // Option indexes this by enum value, so the order must match DataTypeOption.
  options_ = {optInt, optFloat};

  auto* cmdOK = Named(new QPushButton(QString::fromUtf8(common_texts::kOk), frame1), "cmdOK");
  PlaceInTwips(*cmdOK, 2400, 1560, 1140, 465);
  SetOkButton(cmdOK);

  // The boxes come by enum value here, not by table row, so tab order and table agree only while
  // the enum is numbered in the table's order.
  QWidget* const focusOrder[] = {boxes_[0], boxes_[1], boxes_[2], boxes_[3],
                                 boxes_[4], optInt,    optFloat,  cmdOK};
  for (size_t i = 1; i < std::size(focusOrder); ++i) {
    setTabOrder(focusOrder[i - 1], focusOrder[i]);
  }
  boxes_.front()->setFocus();
  // The native window exists from now on, so the outer size is known before the
  // first showing.
  winId();
}

std::string QtParameterDialog::Text(ParamBox box) const { return Box(box).text().toStdString(); }

void QtParameterDialog::SetText(ParamBox box, const std::string& text) {
  Box(box).setText(QString::fromStdString(text));
}

bool QtParameterDialog::Selected(DataTypeOption option) const { return Option(option).isChecked(); }

// Checking a button while it is exclusive clears its sibling. Exclusivity returns after a clearing
// too, so the next click again leaves just one checked.
void QtParameterDialog::SetSelected(DataTypeOption option, bool selected) {
  QRadioButton& button = Option(option);
  // The group refuses to clear its checked button; clearing one leaves none selected.
  button.setAutoExclusive(selected);
  button.setChecked(selected);
  button.setAutoExclusive(true);
}

void QtParameterDialog::Hide() { hide(); }
bool QtParameterDialog::Shown() const { return isVisible(); }

QLineEdit& QtParameterDialog::Box(ParamBox box) const { return *boxes_[static_cast<size_t>(box)]; }

QRadioButton& QtParameterDialog::Option(DataTypeOption option) const {
  return *options_[static_cast<size_t>(option)];
}

}  // namespace ui::qt
