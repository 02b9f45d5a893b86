#pragma once

#include <QtGlobal>

class QThread;

namespace ui::qt {

// Listens, while it lives, to what Qt's JPEG decoder logs on this thread. libjpeg tells of
// data it found corrupt or missing only by a warning, and paints the gap grey; so a
// complaint means the picture is not what the file was. Junk before the end marker,
// after all the pixels, is no complaint. Other messages pass on unchanged.
class JpegComplaints {
 public:
  explicit JpegComplaints(bool listen);
  ~JpegComplaints();
  JpegComplaints(const JpegComplaints&) = delete;
  JpegComplaints& operator=(const JpegComplaints&) = delete;

  bool Heard() const { return heard_; }

 private:
  static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text);

  bool listening_ = false;
  bool heard_ = false;
  QThread* thread_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace ui::qt
