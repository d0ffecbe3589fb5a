#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

// Text of a number in its shortest form: whole numbers without a decimal point,
// fractions with up to 15 significant digits (so 0.07 + 0.01 prints "0.08").
std::string formatNumber(double number);

class Value;

// One part of a text joined from parts, held without allocating: a text or a Value is seen
// where it lies, a plain number is formatted into the piece itself. Lives only as long as the
// expression that makes it.
class TextPiece {
 public:
  TextPiece(std::string_view text) : view_(text) {}
  TextPiece(const char* text) : view_(text) {}
  TextPiece(const std::string& text) : view_(text) {}
  TextPiece(double number) { format(number); }
  TextPiece(int number) { format(number); }
  inline TextPiece(const Value& value);
  TextPiece(const TextPiece&) = delete;
  TextPiece& operator=(const TextPiece&) = delete;
  std::string_view view() const { return view_; }

 private:
  void format(double number);
  char buffer_[32];
  std::string_view view_;
};

// Whether text is the pieces joined. Inline, so that a piece of known length compares
// without a call: most captions a poll writes are the ones they already hold.
inline bool holdsJoined(std::string_view text, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) {
    const std::size_t n = piece.size();
    if (n > text.size()) return false;
    if (n <= 8) {  // a number's text: a loop beats a call to memcmp
      for (std::size_t i = 0; i < n; ++i)
        if (text[i] != piece[i]) return false;
    } else if (text.compare(0, n, piece) != 0) {
      return false;
    }
    text.remove_prefix(n);
  }
  return text.empty();
}

// Sets text to the pieces joined, which may lie within it.
void setJoined(std::string& text, std::initializer_list<std::string_view> pieces);

// Sets text to the pieces joined; false, touching nothing, when it holds them already.
inline bool assignJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
  if (holdsJoined(text, pieces)) return false;
  setJoined(text, pieces);
  return true;
}

// A game-state value: empty until something sets it, then a number or a text.
// Empty counts as 0 in arithmetic and comparisons and as "" in text.
class Value {
 public:
  Value() = default;

  bool isEmpty() const { return std::holds_alternative<std::monostate>(content_); }
  bool isText() const { return std::holds_alternative<std::string>(content_); }
  double number() const {
    if (auto* n = std::get_if<double>(&content_)) return *n;
    return isText() ? textAsNumber() : 0;
  }
  std::string text() const;
  operator double() const { return number(); }
  // A value that counts from 1 (a draw of 1 to n, a lane number) as an index from 0.
  int zeroBasedIndex() const { return static_cast<int>(number()) - 1; }

  Value(const Value&) = default;  // a copy holds what the original's last write gave it
  Value& operator=(const Value&) = default;
  Value& operator=(double number) {
    if (holds(number)) return *this;
    content_ = number;
    numberTextFresh_ = false;
    stamp_ = nextStamp();
    return *this;
  }
  Value& operator=(int number) { return *this = static_cast<double>(number); }
  Value& operator=(std::string text);
  Value& operator=(const char* text) { return *this = std::string(text); }
  Value& operator+=(double amount) { return *this = number() + amount; }
  Value& operator-=(double amount) { return *this = number() - amount; }
  void clear() {
    if (isEmpty()) return;
    content_ = std::monostate{};
    stamp_ = nextStamp();
  }
  // Different for every write that changes the contents, 0 before the first: equal stamps
  // mean equal contents.
  std::uint64_t stamp() const { return stamp_; }
  // The latest stamp of any Value: unchanged while no Value's contents change.
  static std::uint64_t latestStamp() { return stampCounter(); }

  // Compares as a scenario or a handler would: texts exactly, everything else by number.
  bool sameAs(const Value& other) const;

 private:
  friend class TextPiece;
  double textAsNumber() const;
  std::string_view numberText() const {
    if (!numberTextFresh_) formatNumberText();
    return std::string_view(numberText_, numberTextSize_);
  }
  void formatNumberText() const;
  // The same number again, told by its bits: 0 and -0 print differently.
  bool holds(double number) const {
    const double* held = std::get_if<double>(&content_);
    return held && *held == number && std::signbit(*held) == std::signbit(number);
  }
  static std::uint64_t& stampCounter() {
    static thread_local std::uint64_t last = 0;
    return last;
  }
  static std::uint64_t nextStamp() { return ++stampCounter(); }
  std::variant<std::monostate, double, std::string> content_;
  std::uint64_t stamp_ = 0;
  // The text of the number held, written at its first use after each change: a poll that
  // shows an unchanged number every millisecond formats it once.
  mutable char numberText_[32] = {};
  mutable unsigned char numberTextSize_ = 0;
  mutable bool numberTextFresh_ = false;
};

TextPiece::TextPiece(const Value& value) {
  if (auto* t = std::get_if<std::string>(&value.content_))
    view_ = *t;
  else if (!value.isEmpty())
    view_ = value.numberText();
}

}  // namespace forms
