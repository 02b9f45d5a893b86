// Draws the program's title card and icons into the folder given (resources/).
// Run once by hand; its output is kept in the repository.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Turns the text into a path so that the outline and the fill can have different colours. The
// baseline is a y position in pixels from the top of the image.
void DrawOutlined(QPainter& painter, const QString& text, int pixelSize, int baseline) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  // Glyph ink need not start at x = 0, so box.left() is taken off. On a 479 wide card, a box with
  // left 5 and width 379 moves by 50 - 5 = 45, and its ink starts at 50.
  path.translate((painter.device()->width() - box.width()) / 2 - box.left(), baseline);
  painter.setPen(QPen(Qt::black, 2.5));
  painter.setBrush(Qt::white);
  painter.drawPath(path);
}

void DrawLine(QPainter& painter, const QString& text, int top) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Each line gets a band 20 pixels high, so tops of 262 and 284 leave a gap of 2.
  painter.drawText(QRect(0, top, painter.device()->width(), 20), Qt::AlignHCenter, text);
}

QImage TitleCard() {
  QImage card(479, 325, QImage::Format_RGB888);
  card.fill(Qt::white);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawOutlined(painter, QStringLiteral("Vomlix"), 110, 140);
  DrawOutlined(painter, QStringLiteral("V0.92"), 64, 225);
  DrawLine(painter, QStringLiteral("Copyright (C) 2026 The Vomlix developers"), 262);
  DrawLine(painter, QStringLiteral("Contact: see the project's issue tracker"), 284);
  return card;
}

// Axes with a rising curve and a marked point on it.
QImage Icon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // Shapes are laid out on a 16 by 16 grid: a unit is 1 pixel at size 16 and 2 at size 32.
  const double unit = size / 16.0;
  painter.setBrush(Qt::white);
  painter.setPen(QPen(QColor(40, 40, 40), unit));
  // The pen straddles the path, so the half unit inset keeps the whole border inside the image.
  painter.drawRoundedRect(QRectF(0.5 * unit, 0.5 * unit, 15 * unit, 15 * unit), 2 * unit, 2 * unit);
  painter.drawLine(QPointF(3 * unit, 2.5 * unit), QPointF(3 * unit, 13 * unit));
  painter.drawLine(QPointF(3 * unit, 13 * unit), QPointF(13.5 * unit, 13 * unit));
  QPainterPath curve(QPointF(3.5 * unit, 11.5 * unit));
  curve.cubicTo(QPointF(7 * unit, 11 * unit), QPointF(8 * unit, 4 * unit),
                QPointF(13 * unit, 3.5 * unit));
  // Without this, the white brush left from the frame would fill the area under the open curve.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(200, 30, 30), 1.5 * unit));
  painter.drawPath(curve);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 90, 200));
  // Drawn last so that the point covers the curve.
  painter.drawEllipse(QPointF(8.3 * unit, 7.4 * unit), 1.6 * unit, 1.6 * unit);
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must be set before the application object is built, which picks the platform then. Offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork RESOURCE_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // The chain stops at the first failed save, but files already written stay.
  const bool written = TitleCard().save(folder.filePath(QStringLiteral("titlecard.bmp")), "BMP") &&
                       Icon(16).save(folder.filePath(QStringLiteral("icon16.png")), "PNG") &&
                       Icon(32).save(folder.filePath(QStringLiteral("icon32.png")), "PNG");
  return written ? 0 : 1;
}
