// What the real view repaints when windowless controls change: only where they stood and
// where they stand, and the window then shows what a whole repaint would show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QTest>

#include "view/form_view.h"

namespace {

// A click on the scene moves the dot and the box and changes the words.
class Mover : public forms::Game {
 public:
  explicit Mover(forms::Window& w) {
    w.onClick = [&w] {
      w.control("Dot").setLeft(1500);
      w.control("Words").setCaption("Two words");
      w.control("Box").setTop(600);
    };
  }
};

// 200 x 100 pixels of yellow: the 40 pixel dot at 10, 10, the words at 110, 60 and a box.
const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Mover", "width": 3000, "height": 1500,
           "backColor": "&H0000FFFF&"},
  "controls": [
    {"name": "Dot", "kind": "Image", "left": 150, "top": 150, "width": 600, "height": 600,
     "picture": "dot.svg"},
    {"name": "Words", "kind": "Label", "left": 1650, "top": 900, "width": 1200, "height": 450,
     "caption": "One"},
    {"name": "Box", "kind": "Shape", "left": 2250, "top": 150, "width": 300, "height": 150}
  ]})";

// Notes the region of every repaint of the watched widget.
struct Repaints : QObject {
  QRegion region;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A window of a loaded session with its clock stopped, shown on the screen; prepared, it is
// drawn once unseen between being shown and being first exposed, as a game's window is.
class Shown {
 public:
  enum class Start { Plain, Prepared };
  explicit Shown(forms::Session& session, Start start = Start::Plain)
      : window_(session, view::FormView::Clock::Frozen) {
    window_.show();
    if (start == Start::Prepared) window_.prepareFirstFrame();
    exposed_ = QTest::qWaitForWindowExposed(&window_);
  }
  // Where the clicks go; null when the window never showed.
  QWidget* client() { return exposed_ ? window_.childAt(5, window_.height() - 5) : nullptr; }
  // The window drawn whole, as a fresh repaint draws it.
  QImage picture() { return window_.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // What the screen was last sent, as picture() gives it.
  QImage sent() {
    auto* screen = dynamic_cast<QImage*>(window_.backingStore()->paintDevice());
    if (!screen) return {};
    const QSize size = window_.size() * screen->devicePixelRatio();
    return screen->copy(QRect(QPoint(), size)).convertToFormat(QImage::Format_RGB32);
  }
  // Clicks the client area at a point of it, as often as asked, each handled in full.
  void click(QPoint at, int times = 1) {
    for (int i = 0; i < times; ++i) {
      QTest::mouseClick(client(), Qt::LeftButton, {}, at);
      QApplication::processEvents();
    }
  }
  // A point of the client area in the window's pixels of picture() and sent().
  QPoint pixel(QPoint inClient) {
    return client()->mapTo(&window_, inClient) * window_.devicePixelRatio();
  }

 private:
  view::FormView window_;
  bool exposed_ = false;
};

TEST(RepaintTest, AChangeRepaintsWhereTheControlsWereAndAreAndShowsTheWholeTruth) {
  const forms::GameDefinition definition{
      "Mover", kLayout, "boxes", [](forms::Window& w) { return std::make_unique<Mover>(w); }};
  forms::Session session{definition};
  session.window().load();
  Shown window(session);
  QWidget* client = window.client();
  ASSERT_NE(client, nullptr);

  Repaints repaints;
  client->installEventFilter(&repaints);
  window.click(QPoint(60, 80));

  // The dot from 10 to 100, the words, the box from 10 to 40 down: not the scene's corners.
  EXPECT_TRUE(repaints.region.contains(QPoint(30, 30)));
  EXPECT_TRUE(repaints.region.contains(QPoint(120, 30)));
  EXPECT_TRUE(repaints.region.contains(QPoint(150, 75)));
  EXPECT_TRUE(repaints.region.contains(QPoint(160, 15)));
  EXPECT_TRUE(repaints.region.contains(QPoint(160, 45)));
  EXPECT_FALSE(repaints.region.contains(QPoint(5, 95)));
  EXPECT_FALSE(repaints.region.contains(QPoint(195, 95)));

  EXPECT_EQ(window.sent(), window.picture());
}

TEST(RepaintTest, AWindowDrawnUnseenFirstSendsTheFrameAFreshWindowDraws) {
  const forms::GameDefinition definition{
      "Mover", kLayout, "boxes", [](forms::Window& w) { return std::make_unique<Mover>(w); }};
  forms::Session session{definition};
  session.window().load();
  Shown prepared(session, Shown::Start::Prepared);
  ASSERT_NE(prepared.client(), nullptr);
  EXPECT_EQ(prepared.sent(), Shown(session).picture());

  prepared.click(QPoint(60, 80));
  EXPECT_EQ(prepared.sent(), Shown(session).picture());
}

// Each click moves the sign left by ten pixels.
class Sign : public forms::Game {
 public:
  explicit Sign(forms::Window& w) {
    w.onClick = [&w] { w.control("Sign").setLeft(w.control("Sign").left() - 150); };
  }
};

TEST(RepaintTest, AMovingLabelShowsAsItsTextDrawnWhereItStands) {
  const forms::GameDefinition definition{
      "Sign", R"({
        "form": {"name": "Form1", "caption": "Sign", "width": 3000, "height": 1500},
        "controls": [{"name": "Sign", "kind": "Label", "left": 1200, "top": 300, "width": 1500,
                      "height": 450, "caption": "Yum! Doughnuts!", "border": true,
                      "font": {"name": "Comic Sans MS", "size": 12, "bold": true},
                      "foreColor": "&H00FF8080&", "backColor": "&H00FFC0C0&"}]})",
      "boxes", [](forms::Window& w) { return std::make_unique<Sign>(w); }};
  forms::Session session{definition};
  session.window().load();
  Shown moved(session);
  ASSERT_NE(moved.client(), nullptr);
  const QImage before = moved.picture();
  moved.click(QPoint(5, 5), 3);
  const QImage after = moved.picture();
  EXPECT_NE(after, before);

  // A new view draws the label where it now stands without any picture of it kept.
  EXPECT_EQ(after, Shown(session).picture());
}

// The first click shows the dot and moves it inside the hidden panel; later ones show and
// hide the panel by turns.
class Panel : public forms::Game {
 public:
  explicit Panel(forms::Window& w) {
    w.onClick = [&w] {
      forms::Control& dot = w.control("Dot");
      forms::Control& panel = w.control("Panel");
      if (!dot.visible()) {
        dot.setVisible(true);
        dot.setLeft(900);
      } else {
        panel.setVisible(!panel.visible());
      }
    };
  }
};

TEST(RepaintTest, WhatChangedInAHiddenFrameShowsAsTheFrameDoes) {
  const forms::GameDefinition definition{
      "Panel", R"({
        "form": {"name": "Form1", "caption": "Panel", "width": 3000, "height": 1500,
                 "backColor": "&H0000FFFF&"},
        "controls": [{"name": "Panel", "kind": "Frame", "left": 150, "top": 150, "width": 2400,
                      "height": 1200, "visible": false, "backColor": "&H00FFFFFF&",
                      "children": [{"name": "Dot", "kind": "Image", "left": 150, "top": 300,
                                    "width": 600, "height": 600, "picture": "dot.svg",
                                    "visible": false}]}]})",
      "boxes", [](forms::Window& w) { return std::make_unique<Panel>(w); }};
  forms::Session session{definition};
  session.window().load();
  Shown window(session);
  ASSERT_NE(window.client(), nullptr);
  window.click(QPoint(5, 5), 2);
  const QImage shown = window.picture();
  // The dot's middle: the panel at 10, 10, the dot 60 further right and 20 down, 40 wide.
  EXPECT_EQ(shown.pixelColor(window.pixel(QPoint(10 + 60 + 20, 10 + 20 + 20))), QColor(Qt::red));
  EXPECT_EQ(shown, Shown(session).picture());

  // Hidden, the panel gives its picture back; shown again, it shows it as before.
  window.click(QPoint(5, 5), 2);
  EXPECT_EQ(window.picture(), shown);
}

// Each click hides the shown box and shows the other, as a sprite hops between boxes.
class Hop : public forms::Game {
 public:
  explicit Hop(forms::Window& w) {
    w.onClick = [&w] {
      for (const char* name : {"Left", "Right"})
        w.control(name).setVisible(!w.control(name).visible());
    };
  }
};

TEST(RepaintTest, APictureHoppingBetweenBoxesShowsOnlyInTheBoxThatShows) {
  const forms::GameDefinition definition{"Hop", R"({
        "form": {"name": "Form1", "caption": "Hop", "width": 3000, "height": 1500,
                 "backColor": "&H0000FFFF&"},
        "controls": [
          {"name": "Left", "kind": "PictureBox", "left": 150, "top": 150, "width": 900,
           "height": 900, "picture": "dot.svg", "border": true},
          {"name": "Right", "kind": "PictureBox", "left": 1650, "top": 150, "width": 900,
           "height": 900, "picture": "dot.svg", "border": true, "visible": false}]})",
                                         "boxes",
                                         [](forms::Window& w) { return std::make_unique<Hop>(w); }};
  forms::Session session{definition};
  session.window().load();
  Shown window(session);
  ASSERT_NE(window.client(), nullptr);
  // Each box's picture middle: 10 and 110 pixels across, 10 down, the dot 40 wide.
  const QPoint left = window.pixel(QPoint(10 + 20, 10 + 20));
  const QPoint right = window.pixel(QPoint(110 + 20, 10 + 20));
  for (int hop = 1; hop <= 3; ++hop) {
    window.click(QPoint(5, 95));
    const QImage sent = window.sent();
    EXPECT_EQ(sent.pixelColor(left), hop % 2 ? QColor(Qt::yellow) : QColor(Qt::red));
    EXPECT_EQ(sent.pixelColor(right), hop % 2 ? QColor(Qt::red) : QColor(Qt::yellow));
    EXPECT_EQ(sent, Shown(session).picture());
  }
}

}  // namespace
