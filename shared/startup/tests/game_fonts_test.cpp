// The fonts the window draws with: the set-up's families come from its own files alone, every
// font the games name comes out in its stand-in, and a letter the stand-ins lack still shows,
// from DejaVu or the desktop's other fonts.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QTextLayout>
#include <filesystem>
#include <set>
#include <string>

#include "startup/game_fonts.h"
#include "view/look.h"

namespace {

// The same names as kSetUpFamilies in game_fonts.cpp, which is private to that file; a family
// added there is checked only once it is added here too.
const char* const kSetUpFamilies[] = {"Liberation Sans",  "Liberation Sans Narrow",
                                      "Liberation Serif", "Liberation Mono",
                                      "Comic Neue",       "Z003",
                                      "DejaVu Sans",      "DejaVu Serif",
                                      "DejaVu Sans Mono"};

// The files fontconfig has for a family.
std::set<std::string> filesOf(FcConfig* config, const char* family) {
  // A null config, here and in the tests, means fontconfig's current one. The pattern names a
  // family and nothing else, so all its styles are listed, and the object set asks for the file
  // alone.
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, objects);
  std::set<std::string> files;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is copied before the font set is destroyed.
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      files.insert(reinterpret_cast<const char*>(file));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

TEST(GameFontsTest, TheSetUpsFamiliesComeFromItsFilesAlone) {
  for (const char* family : kSetUpFamilies) {
    const std::set<std::string> files = filesOf(nullptr, family);
    // Without this a family with no files would pass, as the loop below would check nothing.
    EXPECT_FALSE(files.empty()) << family;
    // The script font is expected from X11's folder, the first choice in kScriptFontFiles; the
    // fallback has a test of its own below.
    for (const std::string& path : files)
      EXPECT_TRUE(path.find("/truetype/liberation/") != std::string::npos ||
                  path.find("/opentype/comic-neue/") != std::string::npos ||
                  path == "/usr/share/fonts/X11/Type1/Z003-MediumItalic.pfb" ||
                  path.find("/truetype/dejavu/") != std::string::npos)
          << family << ": " << path;
  }
}

TEST(GameFontsTest, TheDesktopsFontsAreThereForTheRest) {
  // The set belongs to the configuration, so it is not destroyed here.
  FcFontSet* all = FcConfigGetFonts(nullptr, FcSetSystem);
  bool otherFolder = false;
  for (int i = 0; i < all->nfont; ++i) {
    FcChar8* file = nullptr;
    FcPatternGetString(all->fonts[i], FC_FILE, 0, &file);
    const std::string path = reinterpret_cast<const char*>(file);
    // One font outside the set-up's folders is enough, so the machine must have such a font. The
    // search is case-sensitive: a path with /type1/ counts as another folder, one with /Type1/
    // does not.
    otherFolder |= path.find("/liberation/") == std::string::npos &&
                   path.find("/comic-neue/") == std::string::npos &&
                   path.find("/Type1/") == std::string::npos &&
                   path.find("/dejavu/") == std::string::npos;
  }
  EXPECT_TRUE(otherFolder);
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
    // Bold is asked of the script font too, which has only its italic: the weight must not send
    // the match to another family.
    for (bool bold : {false, true}) {
      forms::Font font;
      font.name = named;
      font.bold = bold;
      // QFontInfo tells the family really matched, where QFont would only repeat the one asked
      // for.
      EXPECT_EQ(QFontInfo(view::toQFont(font)).family().toStdString(), standIn)
          << named << (bold ? " bold" : "");
    }
  }
}

TEST(GameFontsTest, ALetterTheStandInsLackComesFromDejaVu) {
  QTextLayout layout(QString::fromUtf8("\u2713"), view::toQFont(forms::Font{}));
  layout.beginLayout();
  // The layout has glyph runs only once a line has been created.
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].rawFont().familyName().toStdString(), "DejaVu Sans");
}

// The families whose glyphs draw a text in a font, and whether any glyph is the font's box.
struct Drawn {
  std::set<std::string> families;
  bool boxes = false;
};

Drawn drawn(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  Drawn result;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    result.families.insert(run.rawFont().familyName().toStdString());
    // Glyph index 0 is the missing-glyph box by the convention of TrueType and OpenType fonts.
    for (quint32 glyph : run.glyphIndexes()) result.boxes |= glyph == 0;
  }
  return result;
}

TEST(GameFontsTest, LettersOfOtherScriptsComeFromTheDesktopsFontsWithNoBox) {
  forms::Font named;
  named.name = "MS Sans Serif";
  const Drawn name = drawn(QString::fromUtf8("\u592a\u90ce's health:"), view::toQFont(named));
  EXPECT_FALSE(name.boxes);
  EXPECT_EQ(name.families.count("Liberation Sans"), 1u);  // the Latin letters keep their font
  // Exactly one family besides Liberation Sans: both Han characters have to come from the same
  // desktop font, so the machine needs one that holds the two.
  EXPECT_EQ(name.families.size(), 2u);
}

// A tree of font folders standing for the machine's, each folder a link to the real one.
class FontRoot {
 public:
  // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
  FontRoot() {
    char pattern[] = "/tmp/game_fonts_test.XXXXXX";
    root_ = mkdtemp(pattern);
  }
  // remove_all deletes links without following them, so the real font folders stay as they are.
  ~FontRoot() { std::filesystem::remove_all(root_); }
  void link(const std::string& folder) {
    // The parent folders have to exist before the link is made, but nothing may yet stand under
    // the link's own name, or creating it throws.
    std::filesystem::create_directories(std::filesystem::path(root_ + folder).parent_path());
    std::filesystem::create_directory_symlink(folder, root_ + folder);
  }
  void linkFile(const std::string& file, const std::string& as) {
    std::filesystem::create_directories(std::filesystem::path(root_ + as).parent_path());
    std::filesystem::create_symlink(file, root_ + as);
  }
  void makeEmpty(const std::string& folder) { std::filesystem::create_directories(root_ + folder); }
  const std::string& path() const { return root_; }

 private:
  std::string root_;
};

TEST(GameFontsTest, WhereX11sType1FolderIsEmptyTheScriptFontIsReadFromItsPackagesType1Form) {
  FontRoot root;
  root.link("/usr/share/fonts/truetype/liberation");
  // With the OpenType form of the script font within reach too, the test fails if the
  // configuration lets it through.
  root.link("/usr/share/fonts/opentype/urw-base35");
  root.link("/usr/share/fonts/type1/urw-base35");
  root.makeEmpty("/usr/share/fonts/X11/Type1");
  FcConfig* config = view::makeGameFontConfig(root.path());
  ASSERT_NE(config, nullptr);
  // The path begins with the temporary root, because fontconfig names a file by the folder it
  // scanned and not by the link's target.
  EXPECT_EQ(filesOf(config, "Z003"),
            std::set<std::string>{root.path() +
                                  "/usr/share/fonts/type1/urw-base35/Z003-MediumItalic.t1"});
  EXPECT_FALSE(filesOf(config, "Liberation Sans").empty());
  FcConfigDestroy(config);
}

TEST(GameFontsTest, AnotherCopyOfAStandInsFamilyOnTheDesktopIsLeftOut) {
  FontRoot root;
  root.link("/usr/share/fonts/truetype/liberation");
  // The copy's folder is liberation2, so the check below needs the slash after liberation: without
  // it the copy's path would pass as well.
  root.linkFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
  FcConfig* config = view::makeGameFontConfig(root.path());
  ASSERT_NE(config, nullptr);
  for (const std::string& file : filesOf(config, "Liberation Sans"))
    EXPECT_EQ(file.find(root.path() + "/usr/share/fonts/truetype/liberation/"), 0u) << file;
  EXPECT_FALSE(filesOf(config, "Liberation Sans").empty());
  FcConfigDestroy(config);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before QApplication, so that Qt's first font already finds this configuration; the tests
  // that pass a null config read it too.
  view::loadGameFonts();
  // The offscreen platform draws without a display, and Qt reads the variable when QApplication is
  // made.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
