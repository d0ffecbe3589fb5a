#include "startup/game_fonts.h"

#include <dirent.h>
#include <unistd.h>

namespace view {

namespace {
// The folders of the set-up's font packages, whose fonts alone may give the families below:
// the games' stand-in fonts, and DejaVu for the generic families.
const char* const kSetUpFolders[] = {"/usr/share/fonts/truetype/liberation",
                                     "/usr/share/fonts/opentype/comic-neue",
                                     "/usr/share/fonts/truetype/dejavu"};
const char* const kSetUpFamilies[] = {"Liberation Sans",  "Liberation Sans Narrow",
                                      "Liberation Serif", "Liberation Mono",
                                      "Comic Neue",       "Z003",
                                      "DejaVu Sans",      "DejaVu Serif",
                                      "DejaVu Sans Mono"};
// The script font is read in its Type 1 form, the one the captions were fitted to (its
// OpenType form stands taller and would move them): from X11's folder, or where that holds
// none, from its package's own.
const char* const kScriptFontFiles[] = {"/usr/share/fonts/X11/Type1/Z003-MediumItalic.pfb",
                                        "/usr/share/fonts/type1/urw-base35/Z003-MediumItalic.t1"};

// The system's font folders, as Debian's configuration lists them; the user's follow.
const char* const kDesktopFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
const char kUserFolders[] = "<dir prefix=\"xdg\">fonts</dir><dir>~/.fonts</dir>";
const char kUserCache[] = "<cachedir prefix=\"xdg\">fontconfig</cachedir>";

// What Debian's configuration does to these fonts: greyscale antialiasing with light hinting
// unless the desktop says otherwise, DejaVu for the generic families, and a slanted or bold
// form made up for a face that has none (the script font has only its italic).
const char kRules[] = R"(
<match target="pattern">
  <edit name="antialias" mode="append"><bool>true</bool></edit>
  <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
  <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
</match>
<alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
<alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
<alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
<match target="font">
  <test name="slant"><const>roman</const></test>
  <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
  <edit name="matrix" mode="assign">
    <times><name>matrix</name>
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
    </times>
  </edit>
  <edit name="slant" mode="assign"><const>oblique</const></edit>
  <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
</match>
<match target="font">
  <test name="weight" compare="less_eq"><const>medium</const></test>
  <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
  <edit name="embolden" mode="assign"><bool>true</bool></edit>
  <edit name="weight" mode="assign"><const>bold</const></edit>
</match>
)";

std::string fileIs(const std::string& file) {
  return "<pattern><patelt name=\"file\"><string>" + file + "</string></patelt></pattern>";
}

// Fonts of the set-up's families are taken from its files alone (fontconfig tells fonts by
// pattern, so each file is named); the rest of the desktop's are all taken.
std::string selection(const std::string& root) {
  std::string accepted;
  for (const char* folder : kSetUpFolders) {
    DIR* files = opendir((root + folder).c_str());
    if (!files) continue;
    while (const dirent* file = readdir(files))
      if (file->d_name[0] != '.') accepted += fileIs(root + folder + "/" + file->d_name);
    closedir(files);
  }
  for (const char* file : kScriptFontFiles) {
    if (access((root + file).c_str(), R_OK) != 0) continue;
    accepted += fileIs(root + file);
    break;
  }
  std::string rejected;
  for (const char* family : kSetUpFamilies)
    rejected += std::string("<pattern><patelt name=\"family\"><string>") + family +
                "</string></patelt></pattern>";
  return "<selectfont><acceptfont>" + accepted + "</acceptfont><rejectfont>" + rejected +
         "</rejectfont></selectfont>";
}
}  // namespace

FcConfig* makeGameFontConfig(const std::string& root) {
  std::string xml = "<fontconfig>";
  for (const char* folder : kDesktopFolders) xml += "<dir>" + root + folder + "</dir>";
  if (root.empty()) xml += kUserFolders;
  xml += "<cachedir>" + root + "/var/cache/fontconfig</cachedir>";
  if (root.empty()) xml += kUserCache;
  xml += selection(root);
  xml += kRules;
  xml += "</fontconfig>";
  FcConfig* config = FcConfigCreate();
  if (config &&
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                     FcTrue) &&
      FcConfigBuildFonts(config))
    return config;
  if (config) FcConfigDestroy(config);
  return nullptr;
}

void loadGameFonts() {
  FcConfig* config = makeGameFontConfig("");
  if (!config || !FcConfigSetCurrent(config)) FcInit();
  // The current configuration holds a reference of its own.
  if (config) FcConfigDestroy(config);
}

}  // namespace view
