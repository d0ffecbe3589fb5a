// The fonts the window draws with: fontconfig holds the set-up's fonts alone, every font the
// games name comes out in its stand-in, and a letter the stand-ins lack still shows.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QTextLayout>

#include "startup/game_fonts.h"
#include "view/look.h"

namespace {

TEST(GameFontsTest, FontconfigHoldsOnlyTheSetUpsFonts) {
  FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  ASSERT_NE(fonts, nullptr);
  ASSERT_GT(fonts->nfont, 0);
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
    EXPECT_TRUE(path.contains("/liberation/") || path.contains("/comic-neue/") ||
                path.contains("/X11/Type1/") || path.contains("/dejavu/"))
        << path.toStdString();
  }
}

TEST(GameFontsTest, EveryFontTheGamesNameComesOutInItsStandIn) {
  const std::pair<const char*, const char*> cases[] = {{"MS Sans Serif", "Liberation Sans"},
                                                       {"Arial", "Liberation Sans"},
                                                       {"Small Fonts", "Liberation Sans Narrow"},
                                                       {"Enviro", "Liberation Sans Narrow"},
                                                       {"Comic Sans MS", "Comic Neue"},
                                                       {"Myriad Roman", "Liberation Sans"},
                                                       {"NuptialScript", "Z003"},
                                                       {"Times New Roman", "Liberation Serif"},
                                                       {"Courier New", "Liberation Mono"}};
  for (const auto& [named, standIn] : cases) {
    for (bool bold : {false, true}) {
      forms::Font font;
      font.name = named;
      font.bold = bold;
      EXPECT_EQ(QFontInfo(view::toQFont(font)).family().toStdString(), standIn)
          << named << (bold ? " bold" : "");
    }
  }
}

TEST(GameFontsTest, ALetterTheStandInsLackComesFromDejaVu) {
  QTextLayout layout(QString::fromUtf8("\u2713"), view::toQFont(forms::Font{}));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].rawFont().familyName().toStdString(), "DejaVu Sans");
}

}  // namespace

int main(int argc, char** argv) {
  view::loadGameFonts();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
