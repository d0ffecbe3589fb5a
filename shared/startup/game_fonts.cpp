#include "startup/game_fonts.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <string>

namespace view {

namespace {
// The set-up's font packages: the games' stand-in fonts, and DejaVu for letters they lack.
// The script font is read in its Type 1 form, the one the captions were fitted to; its
// OpenType form stands taller and would move them.
const char* const kFontFolders[] = {
    "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/opentype/comic-neue",
    "/usr/share/fonts/X11/Type1", "/usr/share/fonts/truetype/dejavu"};

// The system's caches of those folders, and the user's where fontconfig must make one.
const char kCaches[] =
    "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>";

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

bool isFolder(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool useGameFonts() {
  std::string xml = "<fontconfig>";
  for (const char* folder : kFontFolders) {
    if (!isFolder(folder)) return false;
    xml += std::string("<dir>") + folder + "</dir>";
  }
  xml += kCaches;
  xml += kRules;
  xml += "</fontconfig>";
  FcConfig* config = FcConfigCreate();
  const bool made = config &&
                    FcConfigParseAndLoadFromMemory(
                        config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) &&
                    FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  // The current configuration holds a reference of its own.
  if (config) FcConfigDestroy(config);
  return made;
}
}  // namespace

void loadGameFonts() {
  if (!useGameFonts()) FcInit();
}

}  // namespace view
