#pragma once
// The birth-chart file (".vkd"): the chart's input, one value per line, each
// value trimmed of blanks, scrambled with ScrambleText and stored in
// Windows-1252, every line ended by CR LF. Fifteen lines carry the input as
// the input window holds it; two more lines keep the time zone (its list text)
// and the daylight-saving flag ("1" or "0"). Older readers stop after fifteen
// lines; a file without the last two opens with the first zone and without
// daylight saving, as a freshly opened input window shows them. A file of
// fewer lines opens with the missing values empty, and lines after the
// fifteenth that this program did not write are ignored.
//
// The file holds only the input, never results: opening recomputes the chart.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qra::charts {

// Lines of the file, in order.
enum class ChartFileField {
  Name,            // txtName
  Day,             // cboDate
  Month,           // cboMonth
  Year,            // cboYear
  Hour,            // cboHour
  Minute,          // cboMinute
  LatDeg,          // txtLatDeg
  LatMin,          // txtLatMin
  LatDirection,    // optLat: "North" or "South"
  LonDeg,          // txtLonDeg
  LonMin,          // txtLonMin
  LonDirection,    // optLong: "East" or "West"
  City,            // txtCity
  State,           // txtState
  Country,         // txtCountry
  TimeZone,        // cboTimeZone: the entry text
  DaylightSaving,  // chkDST: "1" or "0"
};

inline constexpr int kChartFileInputLines = 15;  // what every chart file has
inline constexpr int kChartFileLines = 17;       // what this program writes
// Larger files are refused unread: no chart comes near this size.
inline constexpr std::size_t kChartFileMaxBytes = 1024 * 1024;

// The birth-chart input of one chart; texts in UTF-8, as the window shows them.
struct BirthChartInput {
  std::string name;
  std::string day;     // "1".."31"
  std::string month;   // "January".."December"
  std::string year;    // "1900".."2050"
  std::string hour;    // "0".."23"
  std::string minute;  // "0".."59"
  std::string latDeg;
  std::string latMin;
  bool north = true;  // first latitude option
  std::string lonDeg;
  std::string lonMin;
  bool east = true;  // first longitude option
  std::string city;
  std::string state;
  std::string country;
  int zoneIndex = 0;  // position in the zone list, 0..70
  bool daylightSaving = false;

  bool operator==(const BirthChartInput&) const = default;
};

// Characters of one field that the format cannot carry (codes above 170, or
// none in Windows-1252); they would be left out of the file.
struct UnsavableCharacters {
  ChartFileField field;
  std::u32string characters;
};

// The fields of `input` holding characters the file would lose, in line
// order; empty when the chart can be saved without loss.
std::vector<UnsavableCharacters> CheckChartFileInput(const BirthChartInput& input);

// The bytes of the file for `input`. Characters the format cannot carry are
// left out; `unsavable` (when given) receives them per field, as
// CheckChartFileInput reports them.
std::string ChartFileBytes(const BirthChartInput& input, std::vector<UnsavableCharacters>* unsavable = nullptr);

enum class ChartFileStatus {
  Ok,
  Unreadable,  // the file could not be opened or read
  NotAFile,    // a folder, a pipe, a device: nothing a chart is kept in
  TooLarge,    // more than kChartFileMaxBytes
  Empty,       // no bytes at all
  Binary,      // control bytes that no text file holds
  Damaged,     // one of the fifteen lines is no scrambled chart value (a foreign or damaged file)
};

struct ChartFileReadResult {
  ChartFileStatus status = ChartFileStatus::Ok;
  int line = 0;        // Damaged: the first bad line (1-based)
  std::string detail;  // Unreadable: the system's reason
  BirthChartInput input;
  // The file kept a zone that is an entry of the zone list. Otherwise
  // input.zoneIndex is 0 and input.daylightSaving false.
  bool zoneRead = false;

  bool ok() const { return status == ChartFileStatus::Ok; }
};

// Reads a chart file's bytes. Values come back as stored, not trimmed. Items
// are taken as the format has always been read: an item ends at a comma or a
// line end, leading blanks are skipped, an item that begins with a double
// quote runs to the next double quote. The directions are North and East only
// when their line is exactly that word; a zone text that is no entry of the
// list counts as not kept. Anything that cannot be a chart file gives a status
// other than Ok, and then `input` holds nothing from the file.
ChartFileReadResult ParseChartFile(std::string_view bytes);

// Reads the file at `path` (at most kChartFileMaxBytes) and parses it. Only a
// regular file is read: anything else is refused without waiting on it.
ChartFileReadResult ReadChartFile(const std::filesystem::path& path);

// A sentence that tells the user why a file did not open; empty for Ok.
std::string ChartFileErrorText(const ChartFileReadResult& result);

}  // namespace qra::charts
