#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace forms {

// Text of a number in its shortest form: whole numbers without a decimal point,
// fractions with up to 15 significant digits (so 0.07 + 0.01 prints "0.08").
std::string formatNumber(double number);

// A game-state value: empty until something sets it, then a number or a text.
// Empty counts as 0 in arithmetic and comparisons and as "" in text.
class Value {
 public:
  Value() = default;

  bool isEmpty() const { return std::holds_alternative<std::monostate>(content_); }
  bool isText() const { return std::holds_alternative<std::string>(content_); }
  double number() const;
  std::string text() const;
  operator double() const { return number(); }

  Value& operator=(double number);
  Value& operator=(int number) { return *this = static_cast<double>(number); }
  Value& operator=(std::string text);
  Value& operator=(const char* text) { return *this = std::string(text); }
  Value& operator+=(double amount) { return *this = number() + amount; }
  Value& operator-=(double amount) { return *this = number() - amount; }
  void clear() { content_ = std::monostate{}; }

  // Compares as a scenario or a handler would: texts exactly, everything else by number.
  bool sameAs(const Value& other) const;

 private:
  std::variant<std::monostate, double, std::string> content_;
};

}  // namespace forms
