// A cached caption draws pixel for pixel what QPainter::drawText draws, and follows every change.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "view/caption_layout.h"

namespace {

// The table's captions are painted once with QPainter::drawText and twice through one shared
// CaptionLayout, each time on a fresh image, and the images are compared whole. Because the layout
// object outlives the rows, text, flags, area and underline change under it, and anything it
// wrongly kept from the row before shows as a difference. The second painting of a row repeats the
// same input, which tests the kept layout.
struct Caption {
  const char* text;
  int flags;
  QRect area;
  bool underline;
};

const Caption kCaptions[] = {
    {"Points:", Qt::AlignLeft, QRect(4, 3, 80, 20), false},
    {"The game has started!", Qt::AlignHCenter, QRect(10, 5, 90, 60), false},
    {"You have killed 0 ants!", Qt::AlignHCenter, QRect(0, 0, 120, 60), false},
    {"Right aligned and wrapped over lines", Qt::AlignRight, QRect(7, 2, 70, 80), true},
    {"Two\nlines\r and\ta tab", Qt::AlignLeft, QRect(3, 3, 100, 70), false},
    {"Cut where the box ends, wider than the box", Qt::AlignHCenter, QRect(5, 5, 60, 22), false},
    {"Averyveryverylongwordthatcannotwrap", Qt::AlignRight, QRect(5, 5, 50, 40), false},
    {"", Qt::AlignLeft, QRect(0, 0, 50, 20), false},
    {"Underlined", Qt::AlignLeft, QRect(1, 1, 90, 20), true},
};

// Both ways of drawing get the same font, pen and background here, so only `draw` can make the
// images differ. The image is larger than the areas in the table, which reach at most x 120 and y
// 82, so paint outside a caption's box counts too.
QImage drawn(const Caption& caption, const std::function<void(QPainter&)>& draw) {
  QImage image(130, 90, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font("Liberation Sans");
  font.setPixelSize(15);
  font.setStretch(90);
  font.setUnderline(caption.underline);
  p.setFont(font);
  p.setPen(Qt::darkBlue);
  draw(p);
  return image;
}

TEST(CaptionLayoutTest, DrawsEveryCaptionAsDrawTextDoesAndFollowsEachChange) {
  view::CaptionLayout layout;  // one for all, so each caption is a change from the last
  for (const Caption& caption : kCaptions) {
    const int flags = caption.flags | Qt::AlignTop | Qt::TextWordWrap;
    const QString text = QString::fromUtf8(caption.text);
    const QImage expected =
        drawn(caption, [&](QPainter& p) { p.drawText(caption.area, flags, text); });
    for (int time = 0; time < 2; ++time)  // laid out, then from what was kept
      EXPECT_EQ(drawn(caption, [&](QPainter& p) { layout.draw(p, caption.area, flags, text); }),
                expected)
          << caption.text;
  }
}

}  // namespace
