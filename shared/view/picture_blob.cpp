/*
 * Turns an image into a run of bytes and back. Writing puts a 20-byte header before the rows;
 * reading copies that header out, checks it field by field and then against the total length, and
 * only then lays an image over the bytes. Each failed check leaves its reason in refusal, which
 * must not be null.
 */
#include "view/picture_blob.h"

#include <cstring>

namespace view {

namespace {
constexpr char kMark[4] = {'G', 'P', 'I', 'C'};
// Written as the numbers of this machine's byte order, so a blob written in the other order
// is refused as another version.
constexpr quint32 kVersion = 1;
// The blob's own number for this layout, not the value of QImage's enum.
constexpr quint32 kPremultipliedArgb32 = 1;
constexpr quint32 kLargestSide = 1 << 15;

struct Header {
  char mark[4];
  quint32 version;
  quint32 width;
  quint32 height;
  quint32 format;
};
static_assert(sizeof(Header) % 4 == 0, "rows start 4-byte aligned");
}  // namespace

// A null image gives a header alone, 0 x 0, which pictureFromBlob refuses.
QByteArray pictureBlob(const QImage& image) {
  const QImage rows = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Header header{{},
                kVersion,
                static_cast<quint32>(rows.width()),
                static_cast<quint32>(rows.height()),
                kPremultipliedArgb32};
  std::memcpy(header.mark, kMark, sizeof kMark);
  QByteArray blob(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = 0; y < rows.height(); ++y)
    blob.append(reinterpret_cast<const char*>(rows.constScanLine(y)), qsizetype(rows.width()) * 4);
  return blob;
}

QImage pictureFromBlob(QByteArray blob, QString* refusal) {
  Header header{};
  const auto refuse = [refusal](const QString& why) {
    *refusal = why;
    return QImage();
  };
  if (blob.size() < qsizetype(sizeof header)) return refuse("shorter than its header");
  std::memcpy(&header, blob.constData(), sizeof header);
  if (std::memcmp(header.mark, kMark, sizeof kMark) != 0) return refuse("not a drawn picture");
  if (header.version != kVersion)
    return refuse(QString("drawn in format version %1, not %2").arg(header.version).arg(kVersion));
  if (header.format != kPremultipliedArgb32)
    return refuse(
        QString("of pixel format %1, not %2").arg(header.format).arg(kPremultipliedArgb32));
  if (header.width == 0 || header.height == 0 || header.width > kLargestSide ||
      header.height > kLargestSide)
    return refuse(QString("of size %1 x %2").arg(header.width).arg(header.height));
  const qsizetype rowBytes = qsizetype(header.width) * 4;
  // The length must match exactly, since QImage reads the rows unchecked: 2 x 3 pixels take 20 + 8
  // * 3 = 44 bytes. The limit on the sides keeps this product within 64 bits.
  if (blob.size() != qsizetype(sizeof header) + rowBytes * header.height)
    return refuse(QString("%1 bytes long, not the %2 its size %3 x %4 takes")
                      .arg(blob.size())
                      .arg(qsizetype(sizeof header) + rowBytes * header.height)
                      .arg(header.width)
                      .arg(header.height));
  refusal->clear();
  // QImage only borrows its pixels, so the array moves to the heap and the cleanup function
  // deletes it with the last image sharing them.
  auto* bytes = new QByteArray(std::move(blob));
  return QImage(
      reinterpret_cast<uchar*>(bytes->data()) + sizeof header, static_cast<int>(header.width),
      static_cast<int>(header.height), rowBytes, QImage::Format_ARGB32_Premultiplied,
      [](void* kept) { delete static_cast<QByteArray*>(kept); }, bytes);
}

}  // namespace view
