#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace view {

// A picture as the build stores it (rasterise-picture writes it, Pictures reads it): a header
// that says what the bytes hold (a mark, the format's version, the width and height, the pixel
// format), then the rows as QImage keeps premultiplied ARGB32 in memory on this machine. A blob
// the header does not vouch for, of another version or program or cut short, is refused
// rather than drawn.
QByteArray pictureBlob(const QImage& image);

// The picture the blob holds, made over its bytes with no copy; a null image, with why it is
// refused in refusal, when the blob is not one this build writes.
QImage pictureFromBlob(QByteArray blob, QString* refusal);

}  // namespace view
