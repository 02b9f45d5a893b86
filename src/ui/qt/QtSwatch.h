#pragma once

#include <QWidget>

#include "ui/toolkit/MainWindowView.h"

namespace ui::qt {

// `shpColor`: a solid fill inside a solid border in the window-text colour.
class QtSwatch : public QWidget, public SwatchView {
 public:
  explicit QtSwatch(QWidget* parent);

  digitiser::ColourValue FillColour() const override { return fill_; }
  void SetFillColour(digitiser::ColourValue colour) override;
  float Left() const override;
  float Width() const override;
  float Height() const override;
  void SetLeft(float twips) override;
  void SetHeight(float twips) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  digitiser::ColourValue fill_;
};

}  // namespace ui::qt
