// Every caption the games show, stored or shown by their scenarios, after each line, on
// labels, buttons and frames, drawn in the stand-in fonts at the stored sizes: none is cut by its
// box, and none wraps into more lines, or breaks inside a short phrase, where the font the layout
// names would not.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>
#include <filesystem>
#include <map>
#include <sstream>

#include "scenario/games.h"
#include "scenario/runner.h"
#include "view/look.h"
#include "view/twips.h"

namespace {

// The fonts the layouts name, by their widths against Arial's at the same pixel size
// (Liberation Sans has Arial's widths). Comic Sans MS runs wider by its published average
// character width; the others are bounded by the layouts' own sizing: MS Sans Serif and
// Myriad Roman fit captions such as "Dodging Ability:" and "Done" into boxes that Arial
// overfills by 4 %, NuptialScript "Begin Game" into 86 % of Arial's width; Enviro is a
// condensed display face, Small Fonts a narrow bitmap face for tiny sizes.
const std::map<std::string, double> kWidthAgainstArial{
    {"MS Sans Serif", 0.95}, {"Arial", 1.0},   {"Small Fonts", 0.85},  {"Comic Sans MS", 1.14},
    {"Myriad Roman", 0.95},  {"Enviro", 0.68}, {"NuptialScript", 0.85}};

struct Shown {
  std::string where;  // game, scenario and control
  forms::Font font;
  view::CaptionPlace place;
  std::string caption;
};

QString drawnText(const Shown& s) {
  QString text = view::toQString(s.caption);
  if (s.place.flags & Qt::TextShowMnemonic) text.replace(QRegularExpression("&(.)"), "\\1");
  return text;
}

// Where greedy word wrapping at `width` starts each line after the first.
std::vector<int> lineStarts(const QString& text, double width,
                            const std::function<double(const QString&)>& advance) {
  std::vector<int> starts;
  int lineStart = 0, i = 0;
  while (i < text.size()) {
    int wordEnd = i;
    while (wordEnd < text.size() && text[wordEnd] == ' ') ++wordEnd;
    while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
    if (i > lineStart && advance(text.mid(lineStart, wordEnd - lineStart)) > width) {
      while (text[i] == ' ') ++i;
      starts.push_back(i);
      lineStart = i;
    }
    i = wordEnd;
  }
  return starts;
}

QFont arialTwin(const forms::Font& font) {
  QFont twin = view::toQFont(font);
  twin.setFamily("Liberation Sans");
  twin.setStretch(QFont::Unstretched);
  return twin;
}

// What is wrong with one shown caption, or empty.
std::string fault(const Shown& s) {
  const QString text = drawnText(s);
  if (text.isEmpty()) return "";
  const QFont font = view::toQFont(s.font);
  const QFontMetricsF standIn(font);
  const QRectF area = s.place.area;
  const bool wraps = s.place.flags & Qt::TextWordWrap;
  std::ostringstream out;
  const QRectF drawn =
      standIn.boundingRect(QRectF(area.topLeft(), QSizeF(area.width(), 1e6)), s.place.flags, text);
  if (drawn.width() > area.width() + 0.5)
    out << "wider than its box (" << drawn.width() << " > " << area.width() << " px) ";
  if (!wraps) return out.str();
  // Wrapped, the ink of the last line must end inside the box.
  auto shown = [&](const QString& t) { return standIn.horizontalAdvance(t); };
  const auto shownStarts = lineStarts(text, area.width(), shown);
  const double lineHeight = drawn.height() / (shownStarts.size() + 1);
  const QString lastLine = text.mid(shownStarts.empty() ? 0 : shownStarts.back());
  const double top = (s.place.flags & Qt::AlignTop) ? 0 : (area.height() - drawn.height()) / 2;
  const double inkBottom = top + lineHeight * shownStarts.size() + standIn.ascent() +
                           std::max(0.0, standIn.tightBoundingRect(lastLine).bottom());
  if (!shownStarts.empty() && inkBottom > area.height() + 0.5)
    out << "taller than its box (" << inkBottom << " > " << area.height() << " px) ";

  auto found = kWidthAgainstArial.find(s.font.name);
  const double factor = found == kWidthAgainstArial.end() ? 1.0 : found->second;
  const QFontMetricsF twin(arialTwin(s.font));
  auto named = [&](const QString& t) { return twin.horizontalAdvance(t) * factor; };
  const auto namedStarts = lineStarts(text, area.width(), named);
  if (shownStarts.size() > namedStarts.size())
    out << shownStarts.size() + 1 << " lines where the named font takes " << namedStarts.size() + 1
        << " ";
  // Captions listing short phrases two blanks apart break only between them.
  const QStringList phrases = text.split(QRegularExpression(" {2,}"));
  bool allShort = phrases.size() > 1;
  for (const QString& phrase : phrases)
    allShort =
        allShort && !phrase.contains(QRegularExpression("[.!?]")) && named(phrase) <= area.width();
  if (allShort)
    for (int start : shownStarts)
      if (start < 2 || text[start - 2] != ' ')
        out << "breaks inside a phrase at \"" << text.mid(start).toStdString() << "\" ";
  return out.str();
}

// The captions seen, each control's caption once, with where it was first seen.
using Seen = std::map<std::pair<std::string, std::string>, Shown>;

void collect(const forms::Window& window, const std::string& where, bool onlyShown, Seen& into) {
  for (const auto& c : window.allControls()) {
    const forms::Control* frame = c->container();
    const forms::Kind k = c->kind();
    if (k != forms::Kind::Label && k != forms::Kind::CommandButton && k != forms::Kind::Frame)
      continue;
    if (c->caption().empty() || (onlyShown && !c->shows())) continue;
    const auto key = std::make_pair(c->displayName(), c->caption());
    if (into.count(key)) continue;
    view::CaptionPlace place = view::captionPlace(*c);
    if (k == forms::Kind::Label)
      place.area =
          view::uncoveredPart(*c, place.area, frame ? frame->children() : window.topControls());
    // A bordered frame's edge lines hide what lies under them.
    if (frame && frame->kind() == forms::Kind::Frame && frame->appearance().border) {
      const int left = view::toPixels(c->left()), inner = view::toPixels(frame->width()) - 2;
      place.area.setLeft(std::max(place.area.left(), 2 - left));
      place.area.setRight(std::min(place.area.right(), inner - left - 1));
    }
    into[key] = {where + " " + c->displayName(), c->appearance().font, place, c->caption()};
  }
}

Seen everyCaption() {
  Seen all;
  for (const forms::GameDefinition* game : scenario::allGames()) {
    forms::Session stored(*game);
    collect(stored.window(), game->program + " layout", false, all);
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_ROOT))
    if (entry.path().extension() == ".scenario" &&
        entry.path().string().find("/build") == std::string::npos)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::ostringstream ignored;
  for (const auto& file : files)
    scenario::runFile(
        file.string(), scenario::allGames(), ignored, [&](const forms::Window& window, int line) {
          collect(window, file.filename().string() + ":" + std::to_string(line), true, all);
        });
  return all;
}

TEST(CaptionFitTest, TellsEachWayACaptionCanFailItsBox) {
  const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const forms::Font enviro{"Enviro", 15.75}, sans{"MS Sans Serif", 8.25};
  struct Case {
    forms::Font font;
    QRect area;
    int flags;
    std::string caption, fault;
  };
  const Case cases[] = {
      {sans, QRect(0, 0, 40, 20), Qt::AlignLeft, "Selected Spray", "wider than its box"},
      {sans, QRect(0, 0, 60, 20), wrap, "You walk north into the trees.", "taller than its box"},
      {enviro, QRect(0, 0, 100, 100), wrap, "Points: 0  Level: 1  Skill: 0", "inside a phrase"},
      {sans, QRect(0, 0, 200, 20), wrap, "You walk north.", ""},
      {enviro, QRect(0, 0, 145, 100), wrap, "Points: 0  Level: 1  Skill: 0", ""},
  };
  for (const Case& c : cases) {
    const std::string found = fault({"case", c.font, {c.area, c.flags}, c.caption});
    if (c.fault.empty())
      EXPECT_EQ(found, "") << c.caption;
    else
      EXPECT_NE(found.find(c.fault), std::string::npos) << c.caption << ": " << found;
  }
}

TEST(CaptionFitTest, EveryShownCaptionFitsItsBoxAsTheNamedFontWouldSetIt) {
  for (const auto& [key, s] : everyCaption()) {
    const std::string why = fault(s);
    EXPECT_TRUE(why.empty()) << s.where << " \"" << s.caption << "\" in " << s.font.name << " "
                             << s.font.points << ": " << why;
  }
}

}  // namespace
