#include "forms/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace forms {

std::string formatNumber(double number) {
  char buffer[64];
  if (number == std::trunc(number) && std::fabs(number) < 1e15) {
    auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number)).ptr;
    return std::string(buffer, end);
  }
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15).ptr;
  return std::string(buffer, end);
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
