// The pictures as the view loads them from what the build drew: a 40 by 40 red dot, and a
// picture as an older build stored it. A blob the build did not write as this one does is refused.
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "view/picture_blob.h"
#include "view/pictures.h"

namespace {

// The tests work at two levels: view::Pictures, asked for a file at a pixel density, and below it
// the pair pictureBlob and pictureFromBlob, which turn an image into bytes and back. The first
// level checks sizes, a few pixels and cache keys to tell a kept picture from one loaded again.
// The second starts from a good blob of a tiny image, spoils it in one way per case and compares
// the exact reason for the refusal.
struct Density {
  qreal ratio;
  int devicePixels;
};

class PicturesTest : public testing::TestWithParam<Density> {};

TEST_P(PicturesTest, APictureKeepsItsSizeAndIsSharpOnEveryDensity) {
  view::Pictures pictures("boxes");
  const QPixmap& dot = pictures.picture("dot.svg", GetParam().ratio);
  EXPECT_EQ(dot.deviceIndependentSize(), QSizeF(40, 40));
  EXPECT_EQ(dot.size(), QSize(GetParam().devicePixels, GetParam().devicePixels));
  const QImage image = dot.toImage();
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, PicturesTest,
                         testing::Values(Density{1, 40}, Density{2, 80}, Density{1.5, 60},
                                         Density{3, 120}));

TEST(PicturesTest, APictureIsLoadedOnceForEachDensity) {
  view::Pictures pictures("boxes");
  EXPECT_EQ(&pictures.picture("dot.svg", 1), &pictures.picture("dot.svg", 1));
  EXPECT_NE(pictures.picture("dot.svg", 1).cacheKey(), pictures.picture("dot.svg", 2).cacheKey());
}

// Cache keys are compared, not addresses, since a newly loaded pixmap could land where the old one
// was. The key is copied out first because keepOnly drops the pictures its predicate returns false
// for, and with them what a reference names.
TEST(PicturesTest, APictureLetGoIsLoadedAgainAndAKeptOneStays) {
  view::Pictures pictures("boxes");
  const qint64 first = pictures.picture("dot.svg", 1).cacheKey();
  pictures.keepOnly([](const std::string& file) { return file == "dot.svg"; });
  EXPECT_EQ(pictures.picture("dot.svg", 1).cacheKey(), first);
  pictures.keepOnly([](const std::string&) { return false; });
  const QPixmap& again = pictures.picture("dot.svg", 1);
  EXPECT_NE(again.cacheKey(), first);
  EXPECT_EQ(again.toImage().pixelColor(20, 20), QColor(Qt::red));
}

TEST(PicturesTest, AMissingPictureShowsNothing) {
  view::Pictures pictures("boxes");
  const QPixmap& none = pictures.picture("none.svg", 1);
  EXPECT_EQ(none.size(), QSize(1, 1));
  EXPECT_EQ(none.toImage().pixelColor(0, 0).alpha(), 0);
}

TEST(PicturesTest, TheIconIsThePictureAtItsOwnSize) {
  view::Pictures pictures("boxes");
  EXPECT_EQ(pictures.icon("dot.svg").availableSizes(), QList<QSize>{QSize(40, 40)});
}

TEST(PicturesTest, AStalePictureIsRefusedAndTold) {
  // Static because a message handler is a plain function pointer, so its lambda can capture
  // nothing.
  static QStringList told;
  told.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { told << message; });
  view::Pictures pictures("boxes");
  const QPixmap& stale = pictures.picture("stale.svg", 1);
  qInstallMessageHandler(previous);
  EXPECT_EQ(stale.size(), QSize(1, 1));
  EXPECT_EQ(stale.toImage().pixelColor(0, 0).alpha(), 0);
  // Joining all messages also proves that the refusal is told once and nothing else is.
  EXPECT_EQ(told.join('\n').toStdString(),
            "picture stale.svg is refused (:/boxes/stale.argb): not a drawn picture");
}

QImage twoByThree() {
  QImage image(2, 3, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::red);
  // The last pixel is half transparent, so a lost alpha or a missing last row would show in the
  // comparison.
  image.setPixelColor(1, 2, QColor(0, 0, 255, 128));
  return image;
}

TEST(PictureBlobTest, APictureComesBackAsItWasDrawn) {
  // Starts non-empty so that the test sees a success overwrite it.
  QString refusal = "unset";
  const QImage back = view::pictureFromBlob(view::pictureBlob(twoByThree()), &refusal);
  EXPECT_EQ(back, twoByThree());
  EXPECT_EQ(refusal, "");
}

// Writes in the machine's own byte order. The offsets used below are 4 for the version, 8 for the
// width, 12 for the height and 16 for the pixel format; the rows start at 20.
void setWord(QByteArray& blob, int at, quint32 word) {
  qToUnaligned(word, blob.data() + at);
}

// The good blob is 44 bytes long: a header of 20 and 2 x 3 pixels of 4 bytes. Height 4 would take
// 20 + 2 x 4 x 4 = 52. The expected texts also fix the order of the checks: a width of 0 is told
// as a bad size, although the length would not fit either.
TEST(PictureBlobTest, ABlobOfAnotherMarkVersionFormatOrSizeIsRefused) {
  const struct {
    const char* what;
    std::function<void(QByteArray&)> spoil;
    QString told;
  } cases[] = {
      {"another mark", [](QByteArray& b) { b[0] = 'X'; }, "not a drawn picture"},
      {"an older version", [](QByteArray& b) { setWord(b, 4, 0); },
       "drawn in format version 0, not 1"},
      {"the other byte order", [](QByteArray& b) { setWord(b, 4, qbswap(quint32{1})); },
       "drawn in format version 16777216, not 1"},
      {"another pixel format", [](QByteArray& b) { setWord(b, 16, 2); },
       "of pixel format 2, not 1"},
      {"no width", [](QByteArray& b) { setWord(b, 8, 0); }, "of size 0 x 3"},
      {"a size its rows do not fill", [](QByteArray& b) { setWord(b, 12, 4); },
       "44 bytes long, not the 52 its size 2 x 4 takes"},
      {"rows cut short", [](QByteArray& b) { b.chop(1); },
       "43 bytes long, not the 44 its size 2 x 3 takes"},
      {"a header cut short", [](QByteArray& b) { b.truncate(19); }, "shorter than its header"},
      {"an older build's blob, without a header",
       [](QByteArray& b) {
         const QImage image = twoByThree();
         // At 8 + 24 = 32 bytes this is longer than a header, so it is the mark that refuses it:
         // the width stands where the mark belongs.
         b = QByteArray(8, 0);
         setWord(b, 0, 2);
         setWord(b, 4, 3);
         b.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
       },
       "not a drawn picture"},
  };
  for (const auto& c : cases) {
    QByteArray blob = view::pictureBlob(twoByThree());
    c.spoil(blob);
    QString refusal;
    EXPECT_TRUE(view::pictureFromBlob(blob, &refusal).isNull()) << c.what;
    EXPECT_EQ(refusal, c.told) << c.what;
  }
}

}  // namespace
