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
  else if (auto* n = std::get_if<double>(&value.content_))
    format(*n);
}

bool assignJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t at = 0;
  bool same = true;
  for (std::string_view piece : pieces) {
    if (piece.size() > text.size() - at ||
        std::char_traits<char>::compare(text.data() + at, piece.data(), piece.size()) != 0) {
      same = false;
      break;
    }
    at += piece.size();
  }
  if (same && at == text.size()) return false;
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

double Value::number() const {
  if (auto* n = std::get_if<double>(&content_)) return *n;
  if (auto* t = std::get_if<std::string>(&content_)) return std::strtod(t->c_str(), nullptr);
  return 0;
}

std::string Value::text() const {
  if (auto* t = std::get_if<std::string>(&content_)) return *t;
  if (auto* n = std::get_if<double>(&content_)) return formatNumber(*n);
  return {};
}

Value& Value::operator=(double number) {
  content_ = number;
  return *this;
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
