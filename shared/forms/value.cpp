/*
 * Turns numbers into text and back, and joins pieces into one string. Each number is written by
 * writeNumber(), so it reads the same in a caption, a Value or formatNumber().
 */
#include "forms/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {
// Writes the text of number from first on; 32 characters always suffice.
char* writeNumber(char* first, double number) {
  char* last = first + 32;
  // Below 1e15 the cast cannot overflow. From there on the general form takes over, so 1e15 prints
  // as "1e+15".
  if (number == std::trunc(number) && std::fabs(number) < 1e15)
    return std::to_chars(first, last, static_cast<long long>(number)).ptr;
  return std::to_chars(first, last, number, std::chars_format::general, 15).ptr;
}
}  // namespace

std::string formatNumber(double number) {
  char buffer[32];
  return std::string(buffer, writeNumber(buffer, number));
}

void TextPiece::format(double number) {
  view_ = std::string_view(buffer_, writeNumber(buffer_, number) - buffer_);
}

void setJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
  const auto within = [&](std::string_view piece) {
    // Clearing text would destroy a piece that starts in its storage; such a join is built in a
    // separate string.
    return piece.data() >= text.data() && piece.data() < text.data() + text.size();
  };
  if (std::none_of(pieces.begin(), pieces.end(), within)) {
    text.clear();  // keeps the storage, so a changing caption rarely allocates
    for (std::string_view piece : pieces) text.append(piece);
  } else {
    std::string joined;
    for (std::string_view piece : pieces) joined.append(piece);
    text = std::move(joined);
  }
}

double Value::textAsNumber() const {
  // Only a leading number counts: "12 lanes" gives 12 and "abc" gives 0.
  return std::strtod(std::get<std::string>(content_).c_str(), nullptr);
}

void Value::formatNumberText() const {
  numberTextSize_ = static_cast<unsigned char>(
      writeNumber(numberText_, std::get<double>(content_)) - numberText_);
  numberTextFresh_ = true;
}

std::string Value::text() const {
  if (auto* t = std::get_if<std::string>(&content_)) return *t;
  if (!isEmpty()) return std::string(numberText());
  return {};
}

Value& Value::operator=(std::string text) {
  // Writing the same text again keeps the stamp, which marks changes only.
  if (const std::string* held = std::get_if<std::string>(&content_); held && *held == text)
    return *this;
  content_ = std::move(text);
  stamp_ = nextStamp();
  return *this;
}

bool Value::sameAs(const Value& other) const {
  // One text is enough to compare as text: the number 5 matches "5", and an empty Value matches
  // "".
  if (isText() || other.isText()) return text() == other.text();
  return number() == other.number();
}

}  // namespace forms
