/*
 * Installs a Qt message handler for the object's lifetime and notes whether the JPEG decoder
 * complained. Qt's handler is a plain function, so Catch finds the active object through the
 * global `listener`.
 */
#include "ui/qt/JpegComplaints.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <cstring>

namespace ui::qt {

namespace {

std::atomic<JpegComplaints*> listener{nullptr};

bool FromJpegDecoder(const QMessageLogContext& context) {
  // Compared as a prefix, without the terminating zero, so subcategories match too.
  static constexpr char kCategory[] = "qt.gui.imageio.jpeg";
  return context.category != nullptr &&
         std::strncmp(context.category, kCategory, sizeof kCategory - 1) == 0;
}

// libjpeg's "N extraneous bytes before marker 0xd9": the pixels were all there.
bool JunkBeforeEnd(const QString& text) {
  return text.contains(QLatin1String("extraneous bytes before marker 0xd9"), Qt::CaseInsensitive);
}

}  // namespace

JpegComplaints::JpegComplaints(bool listen)
    : listening_(listen), thread_(QThread::currentThread()) {
  if (!listening_) return;
  // Set before the handler is installed, because Catch drops messages while there is no listener.
  listener.store(this);
  previous_ = qInstallMessageHandler(&JpegComplaints::Catch);
}

JpegComplaints::~JpegComplaints() {
  if (!listening_) return;
  qInstallMessageHandler(previous_);
  listener.store(nullptr);
}

void JpegComplaints::Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  JpegComplaints* self = listener.load();
  if (self == nullptr) return;
  // Decoder messages on this thread end here, harmless ones included; the rest go to the previous
  // handler.
  if (self->thread_ == QThread::currentThread() && FromJpegDecoder(context)) {
    if (!JunkBeforeEnd(text)) self->heard_ = true;
    return;
  }
  if (self->previous_ != nullptr) self->previous_(type, context, text);
}

}  // namespace ui::qt
