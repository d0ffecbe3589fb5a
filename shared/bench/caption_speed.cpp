// What the view's own caches of drawn captions save, against Qt's own caches: every label
// caption of the stored layouts drawn again as a repaint draws it (drawText, the view's
// CaptionLayout, QStaticText), and an opaque label that moves repainted each frame (drawn
// again, copied from its LabelPicture, or copied from QPixmapCache). The counter `differs`
// counts the captions a way draws otherwise than drawText does, pixel for pixel.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStaticText>
#include <QTextOption>
#include <functional>
#include <memory>
#include <vector>

#include "scenario/games.h"
#include "startup/game_fonts.h"
#include "view/caption_layout.h"
#include "view/label_picture.h"
#include "view/look.h"

namespace {

struct Caption {
  QFont font;
  QRect area;  // in a page of its own
  int flags;
  QString text;
};

const std::vector<Caption>& storedCaptions() {
  static const std::vector<Caption> captions = [] {
    std::vector<Caption> all;
    for (const forms::GameDefinition* game : scenario::allGames()) {
      forms::Session session(*game);
      for (const auto& c : session.window().allControls())
        if (c->kind() == forms::Kind::Label && !c->caption().empty()) {
          const view::CaptionPlace place = view::captionPlace(*c);
          all.push_back({view::toQFont(c->appearance().font), place.area.translated(2, 2),
                         place.flags, view::toQString(c->caption())});
        }
    }
    return all;
  }();
  return captions;
}

QImage page(const Caption& c) {
  QImage image(c.area.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// One way of drawing a caption, made once for each caption and used on every repaint.
using Way = std::function<std::function<void(QPainter&)>(const Caption&)>;

const Way kDrawText = [](const Caption& c) {
  return [&c](QPainter& p) { p.drawText(c.area, c.flags, c.text); };
};

const Way kCaptionLayout = [](const Caption& c) {
  auto layout = std::make_shared<view::CaptionLayout>();
  return [&c, layout](QPainter& p) { layout->draw(p, c.area, c.flags, c.text); };
};

const Way kStaticText = [](const Caption& c) {
  auto text = std::make_shared<QStaticText>(c.text);
  text->setTextWidth(c.area.width());
  text->setTextOption(QTextOption(Qt::Alignment(c.flags & Qt::AlignHorizontal_Mask)));
  text->setTextFormat(Qt::PlainText);
  // Cut to the box only where it overflows, as drawText cuts.
  return [&c, text](QPainter& p) {
    const bool clip = !QRectF(c.area).contains(QRectF(c.area.topLeft(), text->size()));
    if (clip) {
      p.save();
      p.setClipRect(c.area, Qt::IntersectClip);
    }
    p.drawStaticText(c.area.topLeft(), *text);
    if (clip) p.restore();
  };
};

QImage drawn(const Caption& c, const std::function<void(QPainter&)>& draw) {
  QImage image = page(c);
  QPainter p(&image);
  p.setFont(c.font);
  p.setPen(Qt::black);
  draw(p);
  return image;
}

// Apart, so that a profiler can count a repaint alone.
[[gnu::noinline]] void repaint(QPainter& p, const std::vector<Caption>& captions,
                               const std::vector<std::function<void(QPainter&)>>& draws) {
  for (std::size_t i = 0; i < captions.size(); ++i) {
    p.setFont(captions[i].font);
    draws[i](p);
  }
}

void Captions(benchmark::State& state, const Way& way) {
  const std::vector<Caption>& captions = storedCaptions();
  std::vector<std::function<void(QPainter&)>> draws;
  int differs = 0;
  for (const Caption& c : captions) {
    draws.push_back(way(c));
    // The way's first drawing, as a window's first paint shows it, against drawText's.
    const QImage first = drawn(c, draws.back());
    if (first != drawn(c, kDrawText(c))) ++differs;
  }
  // All on one window, as one repaint draws its labels.
  QImage window(1024, 768, QImage::Format_ARGB32_Premultiplied);
  window.fill(Qt::white);
  QPainter p(&window);
  p.setPen(Qt::black);
  for (auto _ : state) repaint(p, captions, draws);
  state.counters["captions"] = static_cast<double>(captions.size());
  state.counters["differs"] = differs;
}

// An opaque label of a sign's size stepping across a window, as a moving label repaints: each
// iteration is a crossing of kSteps frames, so that its first drawing counts for little.
struct Sign {
  Caption caption{QFont("Comic Neue", 16), QRect(0, 0, 100, 30),
                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, "Yum! Doughnuts!"};
  std::string text = caption.text.toStdString();
  QImage window{400, 100, QImage::Format_ARGB32_Premultiplied};
  view::CaptionLayout layout;
  void paint(QPainter& p, QPoint at) {
    const QRect box(at, caption.area.size());
    p.fillRect(box, QColor(192, 192, 255));
    p.setFont(caption.font);
    p.setPen(Qt::blue);
    layout.draw(p, box, caption.flags, caption.text);
  }
};
constexpr int kSteps = 100;

void MovingLabel(benchmark::State& state, const std::function<void(QPainter&, QPoint)>& repaint,
                 Sign& sign) {
  for (auto _ : state)
    for (int step = 0; step < kSteps; ++step) {
      QPainter p(&sign.window);
      repaint(p, QPoint(step * 3, 30));
    }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void MovingLabelDrawnAgain(benchmark::State& state) {
  Sign sign;
  MovingLabel(
      state, [&](QPainter& p, QPoint at) { sign.paint(p, at); }, sign);
}

void MovingLabelFromItsPicture(benchmark::State& state) {
  Sign sign;
  view::LabelPicture picture;
  const QRect& area = sign.caption.area;
  MovingLabel(
      state,
      [&](QPainter& p, QPoint at) {
        p.drawPixmap(at, picture.picture(sign.text, true, area, area.size(), 1.0,
                                         [&](QPainter& q) { sign.paint(q, QPoint()); }));
      },
      sign);
}

void MovingLabelFromPixmapCache(benchmark::State& state) {
  Sign sign;
  const QRect& area = sign.caption.area;
  MovingLabel(
      state,
      [&](QPainter& p, QPoint at) {
        // What the picture shows, as a key: the label, enabled, its uncovered part, its caption.
        const quintptr header[] = {reinterpret_cast<quintptr>(&sign),
                                   1,
                                   quintptr(area.x()),
                                   quintptr(area.y()),
                                   quintptr(area.width()),
                                   quintptr(area.height())};
        const QString key =
            QString(reinterpret_cast<const QChar*>(header), qsizetype(sizeof header) / 2) +
            view::toQString(sign.text);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
          pixmap = QPixmap(area.size());
          pixmap.fill(Qt::white);
          QPainter q(&pixmap);
          sign.paint(q, QPoint());
          q.end();
          QPixmapCache::insert(key, pixmap);
        }
        p.drawPixmap(at, pixmap);
      },
      sign);
}

}  // namespace

int main(int argc, char** argv) {
  view::loadGameFonts();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  benchmark::RegisterBenchmark("CaptionsDrawText", Captions, kDrawText);
  benchmark::RegisterBenchmark("CaptionsCaptionLayout", Captions, kCaptionLayout);
  benchmark::RegisterBenchmark("CaptionsStaticText", Captions, kStaticText);
  benchmark::RegisterBenchmark("MovingLabelDrawnAgain", MovingLabelDrawnAgain);
  benchmark::RegisterBenchmark("MovingLabelFromItsPicture", MovingLabelFromItsPicture);
  benchmark::RegisterBenchmark("MovingLabelFromPixmapCache", MovingLabelFromPixmapCache);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
