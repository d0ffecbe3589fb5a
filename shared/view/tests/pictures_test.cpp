// The pictures as the view loads them from what the build drew: a 40 by 40 red dot.
#include <gtest/gtest.h>

#include "view/pictures.h"

namespace {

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

}  // namespace
