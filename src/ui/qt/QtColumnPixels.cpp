/*
 * Keeps a copy of the picture in which each column is one run of memory, already converted to
 * colour values. Build allocates and fills it, Find searches part of a column, and Release empties
 * it. The buffer and size_ change together: without a buffer the size is 0 x 0, and Find must not
 * be called.
 */
#include "ui/qt/QtColumnPixels.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

namespace ui::qt {

namespace {

// The picture is copied a tile at a time: the tile's rows stay in cache while
// each of its columns is written in one run.
constexpr int kTile = 64;

// Rows of the picture lie a page or more apart: on huge pages far fewer of
// them miss the address cache.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::uint32_t* AllocateOnHugePages(std::size_t count) {
  // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 481 x 327 pixels
  // need 629,148 bytes and get 2,097,152.
  const std::size_t bytes = (count * sizeof(std::uint32_t) + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, bytes);
  // This is only advice: a refusal costs speed, not correctness, so the result is ignored.
  if (memory != nullptr) ::madvise(memory, bytes, MADV_HUGEPAGE);
  return static_cast<std::uint32_t*>(memory);
}

}  // namespace

// Memory from aligned_alloc must go back through free; unique_ptr's default would be delete[].
void QtColumnPixels::Free::operator()(std::uint32_t* pixels) const { std::free(pixels); }

bool QtColumnPixels::Build(const QImage* picture, QSize size, digitiser::ColourValue background) {
  // Frees the old copy first, so the two never take memory together and a failure leaves the copy
  // empty.
  Release();
  if (size.isEmpty()) return false;
  pixels_.reset(AllocateOnHugePages(std::size_t(size.width()) * std::size_t(size.height())));
  if (!pixels_) return false;
  size_ = size;
  Fill(picture, background);
  return true;
}

void QtColumnPixels::Release() {
  pixels_.reset();
  size_ = QSize(0, 0);
}

void QtColumnPixels::Fill(const QImage* picture, digitiser::ColourValue background) {
  // Without a picture the rectangle is null and its right() is -1, so the loop gives each column
  // the background from top to bottom.
  const QRect onPicture =
      picture != nullptr ? QRect(QPoint(0, 0), size_).intersected(picture->rect()) : QRect();
  const std::size_t height = std::size_t(size_.height());
  for (int x = 0; x < size_.width(); ++x) {
    std::uint32_t* column = Column(x);
    if (x > onPicture.right()) {
      std::fill(column, column + height, background);
    } else {
      std::fill(column + onPicture.bottom() + 1, column + height, background);
    }
  }
  if (onPicture.isEmpty()) return;
  const auto* bits = reinterpret_cast<const std::uint32_t*>(picture->constBits());
  // Image rows may be padded, so the step between rows comes from bytesPerLine, counted in pixels,
  // not from the width.
  const std::size_t stride = std::size_t(picture->bytesPerLine()) / sizeof(std::uint32_t);
  for (int top = 0; top <= onPicture.bottom(); top += kTile) {
    const int bottom = std::min(top + kTile - 1, onPicture.bottom());
    for (int left = 0; left <= onPicture.right(); left += kTile) {
      const int right = std::min(left + kTile - 1, onPicture.right());
      for (int x = left; x <= right; ++x) {
        std::uint32_t* column = Column(x);
        const std::uint32_t* source = bits + x;
        for (int y = top; y <= bottom; ++y) column[y] = ColourOfRgb32(source[y * stride]);
      }
    }
  }
}

std::optional<std::int32_t> QtColumnPixels::Find(digitiser::ColourValue colour, std::int32_t column,
                                                 std::int32_t first, std::int32_t last) const {
  const std::uint32_t* begin = Column(column) + first;
  const std::uint32_t* end = Column(column) + last + 1;
  const std::uint32_t* found = std::find(begin, end, colour);
  if (found == end) return std::nullopt;
  return static_cast<std::int32_t>(first + (found - begin));
}

}  // namespace ui::qt
