#include "forms/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace forms {

namespace {
// Writes the text of number from first on; 32 characters always suffice.
char* writeNumber(char* first, double number) {
  char* last = first + 32;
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

TextPiece::TextPiece(const Value& value) {
  if (auto* t = std::get_if<std::string>(&value.content_))
    view_ = *t;
  else if (!value.isEmpty())
    view_ = value.numberText();
}

namespace {
// Whether text is the pieces joined; most pieces are a few characters, too short to be worth
// a call to memcmp.
bool holdsJoined(const std::string& text, std::initializer_list<std::string_view> pieces) {
  const char* at = text.data();
  const char* const end = at + text.size();
  for (std::string_view piece : pieces) {
    const std::size_t n = piece.size();
    if (n > static_cast<std::size_t>(end - at)) return false;
    if (n > 8) {
      if (std::memcmp(at, piece.data(), n) != 0) return false;
    } else {
      for (std::size_t i = 0; i < n; ++i)
        if (at[i] != piece[i]) return false;
    }
    at += n;
  }
  return at == end;
}
}  // namespace

bool assignJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
  if (holdsJoined(text, pieces)) return false;
  const auto within = [&](std::string_view piece) {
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
  return true;
}

double Value::textAsNumber() const {
  return std::strtod(std::get<std::string>(content_).c_str(), nullptr);
}

std::string_view Value::numberText() const {
  if (!numberTextFresh_) {
    numberTextSize_ = static_cast<unsigned char>(
        writeNumber(numberText_, std::get<double>(content_)) - numberText_);
    numberTextFresh_ = true;
  }
  return std::string_view(numberText_, numberTextSize_);
}

std::string Value::text() const {
  if (auto* t = std::get_if<std::string>(&content_)) return *t;
  if (!isEmpty()) return std::string(numberText());
  return {};
}

Value& Value::operator=(std::string text) {
  content_ = std::move(text);
  return *this;
}

bool Value::sameAs(const Value& other) const {
  if (isText() || other.isText()) return text() == other.text();
  return number() == other.number();
}

}  // namespace forms
