// What a picture box shows around its picture, drawn by the real view offscreen.
#include <gtest/gtest.h>

#include "startup/run.h"

namespace {

class Still : public forms::Game {};

// A yellow scene with two picture boxes of the same red dot standing on it: one stored
// without a back colour, one with a green one.
const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Boxes", "width": 1500, "height": 900, "backColor": "&H00FF0000&"},
  "controls": [
    {"name": "Figure", "kind": "PictureBox", "left": 150, "top": 150, "width": 600, "height": 600,
     "border": false, "picture": "dot.svg"},
    {"name": "Card", "kind": "PictureBox", "left": 750, "top": 150, "width": 600, "height": 600,
     "border": false, "picture": "dot.svg", "backColor": "&H0000FF00&"},
    {"name": "Scene", "kind": "PictureBox", "left": 0, "top": 0, "width": 1500, "height": 900,
     "border": false, "backColor": "&H0000FFFF&"}
  ]})";

const forms::GameDefinition kBoxes{"Boxes", kLayout, "boxes",
                                   [](forms::Window&) { return std::make_unique<Still>(); }};

TEST(PictureBoxTest, WithoutBackColourItsPictureStandsOverWhatLiesUnder) {
  forms::Session session{kBoxes};
  session.window().load();
  const QImage shot = view::snapshot(session);
  EXPECT_EQ(shot.pixelColor(12, 12), QColor(Qt::yellow));  // the scene through the clear corner
  EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::red));     // the figure itself
}

TEST(PictureBoxTest, WithABackColourItHidesWhatLiesUnder) {
  forms::Session session{kBoxes};
  session.window().load();
  const QImage shot = view::snapshot(session);
  EXPECT_EQ(shot.pixelColor(52, 12), QColor(Qt::green));
  EXPECT_EQ(shot.pixelColor(70, 30), QColor(Qt::red));
}

}  // namespace
