#include "engine/PositionText.h"

#include <cfenv>
#include <charconv>
#include <cmath>

namespace qra::engine {
namespace {

struct Dms {
  double degrees;
  double minutes;
  double seconds;
};

// Whole degrees, minutes and seconds of a magnitude, each truncated.
Dms SplitDegrees(double angle) {
  const double a = std::fabs(angle);
  const double d = std::floor(a);
  const double frac = a - d;
  const double m = frac * 60.0;
  const double wholeMinutes = std::floor(m);
  const double f = m - wholeMinutes;
  return {d, wholeMinutes, std::floor(f * 60.0)};
}

// Small fixed buffer for the texts: they are built often, so no stream and
// no intermediate strings.
class TextBuffer {
 public:
  void Number(double wholeValue) {
    // The engine only passes finite angles; anything else is written as 0
    // rather than converted with undefined behaviour.
    if (!(std::fabs(wholeValue) < 9.0e15)) wholeValue = 0.0;
    long long v = static_cast<long long>(wholeValue);
    if (v < 0) {
      Put('-');
      v = -v;
    }
    char digits[20];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    while (n > 0) Put(digits[--n]);
  }
  void Text(std::string_view text) {
    for (char c : text) Put(c);
  }
  void Put(char c) {
    if (size_ < sizeof(data_)) data_[size_++] = c;
  }
  std::string Str() const { return std::string(data_, size_); }

 private:
  char data_[64];
  std::size_t size_ = 0;
};

std::string PadTwo(std::string_view part) {
  if (part.size() >= 2) return std::string(part);
  return "0" + std::string(part);
}

}  // namespace

std::string_view SignAbbreviation(long long signIndex) {
  if (signIndex < 0 || signIndex >= 12) return {};
  return kSignAbbrevList.substr(static_cast<std::size_t>(signIndex) * 3, 3);
}

std::string FormatSignPosition(double angle) {
  const Dms dms = SplitDegrees(angle);
  const double signIndex = std::floor(dms.degrees / 30.0);
  TextBuffer out;
  out.Number(std::fmod(dms.degrees, 30.0));
  out.Text(kDegreeSign);
  out.Put(' ');
  out.Number(dms.minutes);
  out.Text("' ");
  out.Number(dms.seconds);
  out.Text("\" ");
  out.Text(SignAbbreviation(std::fabs(signIndex) < 1e15 ? static_cast<long long>(signIndex) : -1));
  return out.Str();
}

std::string FormatDegrees(double angle) {
  const double sign = angle < 0 ? -1.0 : 1.0;
  const Dms dms = SplitDegrees(angle);
  TextBuffer out;
  out.Number(sign * dms.degrees);
  out.Text(kDegreeSign);
  out.Put(' ');
  out.Number(dms.minutes);
  out.Text("' ");
  out.Number(dms.seconds);
  out.Put('"');
  return out.Str();
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::optional<double> RoundedNumber(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  bool anyDigit = false;
  bool point = false;
  for (char c : number) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit || number.size() > 64) return std::nullopt;
  // from_chars wants a digit before the point.
  std::string digits(number);
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Halves to even, whatever rounding mode the process is in.
  const int savedMode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(negative ? -magnitude : magnitude);
  std::fesetround(savedMode);
  return rounded;
}

std::string_view LastChars(std::string_view text, std::size_t n) {
  std::size_t pos = text.size();
  for (std::size_t count = 0; count < n && pos > 0; ++count) {
    --pos;
    // Step back over UTF-8 continuation bytes to the start of the character.
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  }
  return text.substr(pos);
}

std::string CompactPosition(std::string_view positionText) {
  const std::string_view t = TrimBlanks(positionText);
  const std::size_t degreeAt = t.find(kDegreeSign);
  const std::size_t apostropheAt = t.find('\'');
  std::string_view degrees;
  std::string_view minutes;
  if (degreeAt != std::string_view::npos) {
    degrees = TrimBlanks(t.substr(0, degreeAt));
    const std::size_t minutesFrom = degreeAt + kDegreeSign.size();
    if (apostropheAt != std::string_view::npos && apostropheAt > minutesFrom) {
      minutes = TrimBlanks(t.substr(minutesFrom, apostropheAt - minutesFrom));
    }
  }
  const std::string_view sign = TrimBlanks(LastChars(positionText, 3));
  std::string out = PadTwo(degrees);
  out += ' ';
  out += sign;
  out += ' ';
  out += PadTwo(minutes);
  return out;
}

}  // namespace qra::engine
