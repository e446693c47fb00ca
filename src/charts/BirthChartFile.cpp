#include "charts/BirthChartFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "charts/ReferenceTables.h"
#include "engine/PositionText.h"
#include "platform/Win1252.h"
#include "shell/Scrambler.h"

namespace qra::charts {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint8_t kLowestScrambled = shell::kScrambleShift;  // code 0 scrambled

// A character a chart line can carry: a tab or a printable character whose
// Windows-1252 code has a scrambled partner (32..170, not DEL).
bool Carryable(int code) { return code == '\t' || (code >= 32 && code <= 170 && code != 127); }

bool IsControl(char32_t cp) { return (cp < 32 && cp != '\t') || cp == 127; }

// The scrambled line for one value. The scrambler leaves out what has no
// partner (codes above 170, characters outside Windows-1252) and reports it;
// control characters, which no chart value holds, are left out and reported
// after them.
std::string ScrambledLine(std::string_view value, std::u32string& lost) {
  std::string printable;
  std::u32string controls;
  for (char32_t cp : platform::DecodeUtf8(value)) {
    if (IsControl(cp)) {
      controls.push_back(cp);
    } else {
      platform::AppendUtf8(printable, cp);
    }
  }
  std::string line = shell::ScrambleText(printable, &lost);
  lost += controls;
  return line;
}

// The seventeen values in line order, as they are written.
std::array<std::string, kChartFileLines> LineValues(const BirthChartInput& in) {
  const ReferenceTables& tables = InitReferenceTables();
  const std::string zone = in.zoneIndex >= 0 && in.zoneIndex < kZoneCount
                               ? std::string(tables.strTimeZones[static_cast<std::size_t>(in.zoneIndex)])
                               : std::string();
  auto trimmed = [](const std::string& s) { return std::string(engine::TrimBlanks(s)); };
  return {trimmed(in.name),   trimmed(in.day),    trimmed(in.month),  trimmed(in.year),
          trimmed(in.hour),   trimmed(in.minute), trimmed(in.latDeg), trimmed(in.latMin),
          in.north ? "North" : "South",           trimmed(in.lonDeg), trimmed(in.lonMin),
          in.east ? "East" : "West",              trimmed(in.city),   trimmed(in.state),
          trimmed(in.country),                    zone,               in.daylightSaving ? "1" : "0"};
}

// One item of the file as the format has always been read, with the line on
// which it starts.
struct Item {
  std::string_view bytes;
  int line = 0;
};

// Each item consumes its delimiter: a comma, or a line end (CR LF, a lone CR
// or a lone LF). An item that starts at a line end is empty.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<Item> Next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    Item item;
    item.line = line_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
      const std::size_t start = ++pos_;
      while (pos_ < bytes_.size() && bytes_[pos_] != '"') {
        if (IsLineEndAt(pos_)) {
          SkipLineEnd();
        } else {
          ++pos_;
        }
      }
      item.bytes = bytes_.substr(start, pos_ - start);
      if (pos_ < bytes_.size()) ++pos_;  // the closing quote
      // Whatever follows the quote up to the delimiter is not part of the item.
      while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEndAt(pos_)) ++pos_;
    } else {
      const std::size_t start = pos_;
      while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEndAt(pos_)) ++pos_;
      std::string_view text = bytes_.substr(start, pos_ - start);
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
      item.bytes = text;
    }
    if (pos_ < bytes_.size()) {
      if (bytes_[pos_] == ',') {
        ++pos_;
      } else {
        SkipLineEnd();
      }
    }
    return item;
  }

 private:
  bool IsLineEndAt(std::size_t p) const { return bytes_[p] == '\r' || bytes_[p] == '\n'; }

  void SkipLineEnd() {
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A stored item that some chart value scrambles to.
bool IsChartValue(std::string_view bytes) {
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < kLowestScrambled || !Carryable(b - kLowestScrambled)) return false;
  }
  return true;
}

bool IsBinary(std::string_view bytes) {
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 32 && b != '\t' && b != '\r' && b != '\n') return true;
  }
  return false;
}

ChartFileReadResult Failure(ChartFileStatus status, int line = 0, std::string detail = {}) {
  ChartFileReadResult r;
  r.status = status;
  r.line = line;
  r.detail = std::move(detail);
  return r;
}

}  // namespace

std::vector<UnsavableCharacters> CheckChartFileInput(const BirthChartInput& input) {
  std::vector<UnsavableCharacters> report;
  const auto values = LineValues(input);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::u32string lost;
    ScrambledLine(values[i], lost);
    if (!lost.empty()) report.push_back({static_cast<ChartFileField>(i), std::move(lost)});
  }
  return report;
}

std::string ChartFileBytes(const BirthChartInput& input, std::vector<UnsavableCharacters>* unsavable) {
  std::string bytes;
  const auto values = LineValues(input);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::u32string lost;
    const std::string line = ScrambledLine(values[i], lost);
    if (!lost.empty() && unsavable) unsavable->push_back({static_cast<ChartFileField>(i), std::move(lost)});
    bytes += platform::Utf8ToWin1252(line);
    bytes += kLineEnd;
  }
  return bytes;
}

ChartFileReadResult ParseChartFile(std::string_view bytes) {
  if (bytes.size() > kChartFileMaxBytes) return Failure(ChartFileStatus::TooLarge);
  if (bytes.empty()) return Failure(ChartFileStatus::Empty);
  if (IsBinary(bytes)) return Failure(ChartFileStatus::Binary);

  // Values the file does not have stay empty.
  std::array<std::string, kChartFileLines> values;
  int count = 0;
  ItemReader reader(bytes);
  while (count < kChartFileLines) {
    const std::optional<Item> item = reader.Next();
    if (!item) break;
    if (!IsChartValue(item->bytes)) {
      // A foreign or damaged file; after the fifteen input lines, only
      // something this program did not write, which is left alone.
      if (count < kChartFileInputLines) return Failure(ChartFileStatus::Damaged, item->line);
      break;
    }
    values[static_cast<std::size_t>(count)] = shell::UnscrambleText(platform::Win1252ToUtf8(item->bytes));
    ++count;
  }

  ChartFileReadResult r;
  BirthChartInput& in = r.input;
  in.name = values[0];
  in.day = values[1];
  in.month = values[2];
  in.year = values[3];
  in.hour = values[4];
  in.minute = values[5];
  in.latDeg = values[6];
  in.latMin = values[7];
  in.north = values[8] == "North";
  in.lonDeg = values[9];
  in.lonMin = values[10];
  in.east = values[11] == "East";
  in.city = values[12];
  in.state = values[13];
  in.country = values[14];
  if (count > 15) {
    const auto& zones = InitReferenceTables().strTimeZones;
    for (std::size_t z = 0; z < zones.size(); ++z) {
      if (zones[z] == values[15]) {
        in.zoneIndex = static_cast<int>(z);
        r.zoneRead = true;
        break;
      }
    }
  }
  if (count > 16) in.daylightSaving = values[16] == "1";
  return r;
}

ChartFileReadResult ReadChartFile(const std::filesystem::path& path) {
  // Opening a pipe or a device could wait for ever or touch hardware: only a
  // regular file is opened, and only without waiting.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec && status.type() != std::filesystem::file_type::not_found) {
    return Failure(ChartFileStatus::Unreadable, 0, ec.message());
  }
  if (status.type() != std::filesystem::file_type::not_found &&
      status.type() != std::filesystem::file_type::regular) {
    return Failure(ChartFileStatus::NotAFile);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure(ChartFileStatus::Unreadable, 0, std::strerror(errno));
  struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(ChartFileStatus::Unreadable, 0, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Failure(ChartFileStatus::NotAFile);
  // One byte more than allowed tells a file that is too large.
  std::string bytes(kChartFileMaxBytes + 1, '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure(ChartFileStatus::Unreadable, 0, std::strerror(errno));
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return ParseChartFile(bytes);
}

std::string ChartFileErrorText(const ChartFileReadResult& result) {
  switch (result.status) {
    case ChartFileStatus::Ok:
      return {};
    case ChartFileStatus::Unreadable:
      return "The chart file could not be read" + (result.detail.empty() ? std::string(".") : ": " + result.detail + ".");
    case ChartFileStatus::TooLarge:
      return "The file is too large to be a chart file.";
    case ChartFileStatus::Empty:
      return "The chart file is empty.";
    case ChartFileStatus::NotAFile:
    case ChartFileStatus::Binary:
      return "The file is not a chart file.";
    case ChartFileStatus::Damaged:
      return "The file is not a chart file, or it is damaged (line " + std::to_string(result.line) + ").";
  }
  return {};
}

}  // namespace qra::charts
