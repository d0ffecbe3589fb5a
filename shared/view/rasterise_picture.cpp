// rasterise-picture IN.svg OUT OUT@2x: draws an SVG picture at its own size and at twice it
// for dense screens, so a game shows its pictures without parsing SVG as it starts. Each
// output is a picture blob (view/picture_blob.h) that view::Pictures reads back; the
// resources compress them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "view/picture_blob.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  // The pictures' texts need the fonts, which need an application, but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) return 1;
  for (int scale : {1, 2}) {
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QByteArray blob = view::pictureBlob(image);
    QFile out(QString::fromLocal8Bit(argv[1 + scale]));
    if (!out.open(QIODevice::WriteOnly) || out.write(blob) != blob.size()) return 1;
  }
  return 0;
}
