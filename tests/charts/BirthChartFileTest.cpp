#include "charts/BirthChartFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/ReferenceTables.h"
#include "platform/Win1252.h"

namespace qra::charts {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Data(const char* name) { return ReadBytes(fs::path(QRA_CHARTS_TEST_DATA) / name); }

// A value as it is stored: each Windows-1252 code moved up by 85.
std::string Stored(std::string_view latin) {
  std::string out;
  for (char c : latin) out.push_back(static_cast<char>(static_cast<unsigned char>(c) + 85));
  return out;
}

std::string Lines(std::initializer_list<std::string_view> latinValues, std::string_view end = "\r\n") {
  std::string out;
  for (std::string_view v : latinValues) {
    out += Stored(v);
    out += end;
  }
  return out;
}

BirthChartInput NewDelhi() {
  BirthChartInput in;
  in.name = "Ravi Kumar";
  in.day = "5";
  in.month = "March";
  in.year = "1980";
  in.hour = "7";
  in.minute = "5";
  in.latDeg = "28";
  in.latMin = "36";
  in.north = true;
  in.lonDeg = "77";
  in.lonMin = "12";
  in.east = true;
  in.city = "New Delhi";
  in.state = "Delhi";
  in.country = "India";
  in.zoneIndex = 34;  // "Indian Time, IST, -5.3"
  in.daylightSaving = false;
  return in;
}

BirthChartInput Rio() {
  BirthChartInput in;
  in.name = "Ana Lima";
  in.day = "29";
  in.month = "February";
  in.year = "2000";
  in.hour = "23";
  in.minute = "59";
  in.latDeg = "22";
  in.latMin = "54";
  in.north = false;
  in.lonDeg = "43";
  in.lonMin = "12";
  in.east = false;
  in.city = "Rio de Janeiro";
  in.state = "";
  in.country = "Brazil";
  in.zoneIndex = 14;  // "Brazil Zone 2,BZT2,3.0"
  in.daylightSaving = true;
  return in;
}

TEST(BirthChartFile, FileOfTheOriginalFormatOpens) {
  // Fifteen lines, no zone: the zone list's first entry, no daylight saving.
  const ChartFileReadResult r = ParseChartFile(Data("original_new_delhi.vkd"));
  ASSERT_TRUE(r.ok()) << ChartFileErrorText(r);
  BirthChartInput expected = NewDelhi();
  expected.zoneIndex = 0;
  EXPECT_EQ(r.input, expected);
  EXPECT_FALSE(r.zoneRead);
}

TEST(BirthChartFile, WritesFifteenLinesAsAlwaysThenTheZone) {
  const std::string original = Data("original_new_delhi.vkd");
  const std::string bytes = ChartFileBytes(NewDelhi());
  ASSERT_GT(bytes.size(), original.size());
  EXPECT_EQ(bytes.substr(0, original.size()), original);
  EXPECT_EQ(bytes.substr(original.size()), Lines({"Indian Time, IST, -5.3", "0"}));
}

TEST(BirthChartFile, ByteExactFileWithZoneAndDaylightSaving) {
  const std::string fixture = Data("zone_kept_rio.vkd");
  EXPECT_EQ(ChartFileBytes(Rio()), fixture);
  const ChartFileReadResult r = ParseChartFile(fixture);
  ASSERT_TRUE(r.ok()) << ChartFileErrorText(r);
  EXPECT_EQ(r.input, Rio());
  EXPECT_TRUE(r.zoneRead);
}

TEST(BirthChartFile, LineBytes) {
  BirthChartInput in = NewDelhi();
  in.name = "  abc ";  // trimmed, then each code plus 85
  in.state = "";       // an empty value is a bare line end
  const std::string bytes = ChartFileBytes(in);
  EXPECT_EQ(bytes.substr(0, 5), "\xB6\xB7\xB8\r\n");
  EXPECT_NE(bytes.find(Lines({"New Delhi"}) + "\r\n" + Lines({"India"})), std::string::npos);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_TRUE(b == '\r' || b == '\n' || b >= 85) << int(b);
  }
  const ChartFileReadResult r = ParseChartFile(bytes);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.input.name, "abc");
  EXPECT_EQ(r.input.state, "");
}

TEST(BirthChartFile, ReportsCharactersTheFormatCannotCarry) {
  BirthChartInput in = NewDelhi();
  EXPECT_TRUE(CheckChartFileInput(in).empty());
  in.name = "Jos\u00E9 \u00A9";      // é is 233: lost; © is 169: kept
  in.city = "\u092A\u0941\u0923\u0947";  // Devanagari: no Windows-1252 code
  in.country = "Ind\u00B0ia\n";        // the degree sign (176) and a control character
  const std::vector<UnsavableCharacters> report = CheckChartFileInput(in);
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0].field, ChartFileField::Name);
  EXPECT_EQ(report[0].characters, U"\u00E9");
  EXPECT_EQ(report[1].field, ChartFileField::City);
  EXPECT_EQ(report[1].characters, U"\u092A\u0941\u0923\u0947");
  EXPECT_EQ(report[2].field, ChartFileField::Country);
  EXPECT_EQ(report[2].characters, U"\u00B0\n");

  std::vector<UnsavableCharacters> dropped;
  const ChartFileReadResult r = ParseChartFile(ChartFileBytes(in, &dropped));
  EXPECT_EQ(dropped.size(), 3u);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.input.name, "Jos \u00A9");
  EXPECT_EQ(r.input.city, "");
  EXPECT_EQ(r.input.country, "India");
}

TEST(BirthChartFile, EveryCarryableCharacterRoundTrips) {
  // Windows-1252 codes 32 to 170 (not DEL) and the tab.
  std::string codes;
  for (int code = 33; code <= 170; ++code) {
    if (code != 127) codes.push_back(static_cast<char>(code));
  }
  codes.insert(40, " \t ");
  BirthChartInput in = NewDelhi();
  in.name = platform::Win1252ToUtf8(codes);
  EXPECT_TRUE(CheckChartFileInput(in).empty());
  const ChartFileReadResult r = ParseChartFile(ChartFileBytes(in));
  ASSERT_TRUE(r.ok()) << ChartFileErrorText(r);
  EXPECT_EQ(r.input.name, in.name);
}

// Where line n (1-based) of a file starts.
std::size_t LineStart(const std::string& bytes, int n) {
  std::size_t pos = 0;
  for (int i = 1; i < n; ++i) pos = bytes.find("\r\n", pos) + 2;
  return pos;
}

struct BadFileCase {
  const char* what;
  std::string bytes;
  ChartFileStatus status;
  int line;
};

TEST(BirthChartFile, RefusesWhatCannotBeAChartFile) {
  const std::string good = Data("original_new_delhi.vkd");
  std::string lowByte = good;
  lowByte.insert(LineStart(good, 7) + 1, "A");  // inside line 7
  std::string controlValue = good;
  controlValue.insert(0, "\x55");  // 85: scrambled code 0
  const BadFileCase cases[] = {
      {"empty", "", ChartFileStatus::Empty, 0},
      {"picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ChartFileStatus::Binary, 0},
      {"nul byte", good.substr(0, 20) + std::string(1, '\0') + good.substr(20), ChartFileStatus::Binary, 0},
      {"text export", "Name: Ravi\r\nDate of Birth: \r\n", ChartFileStatus::Damaged, 1},
      {"plain words", "ravi\r\nkumar\r\n", ChartFileStatus::Damaged, 1},
      {"letter inside line 7", lowByte, ChartFileStatus::Damaged, 7},
      {"control character", controlValue, ChartFileStatus::Damaged, 1},
      {"too large", std::string(kChartFileMaxBytes + 1, '\xB6'), ChartFileStatus::TooLarge, 0},
  };
  for (const BadFileCase& c : cases) {
    const ChartFileReadResult r = ParseChartFile(c.bytes);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.line, c.line) << c.what;
    EXPECT_FALSE(ChartFileErrorText(r).empty()) << c.what;
    EXPECT_EQ(r.input, BirthChartInput{}) << c.what;
  }
}

// A short file opens with the missing values empty; after the fifteen input
// lines, a line this program did not write is left alone.
TEST(BirthChartFile, ShortFilesAndForeignLinesAfterTheInput) {
  const std::string fifteen = Data("original_new_delhi.vkd");
  const ChartFileReadResult blank = ParseChartFile("\r\n");
  ASSERT_TRUE(blank.ok()) << ChartFileErrorText(blank);
  BirthChartInput nothing;
  nothing.north = false;
  nothing.east = false;
  EXPECT_EQ(blank.input, nothing);

  const ChartFileReadResult fourteen = ParseChartFile(
      Lines({"Ravi", "5", "March", "1980", "7", "5", "28", "36", "North", "77", "12", "East", "City", "State"}));
  ASSERT_TRUE(fourteen.ok()) << ChartFileErrorText(fourteen);
  EXPECT_EQ(fourteen.input.state, "State");
  EXPECT_EQ(fourteen.input.country, "");
  EXPECT_TRUE(fourteen.input.north);
  EXPECT_FALSE(fourteen.zoneRead);

  const ChartFileReadResult three = ParseChartFile(Lines({"Ravi", "5", "March"}));
  ASSERT_TRUE(three.ok());
  EXPECT_EQ(three.input.month, "March");
  EXPECT_EQ(three.input.year, "");
  EXPECT_FALSE(three.input.north);  // no ninth line: not "North"

  struct Case {
    const char* what;
    std::string extra;
    bool zoneRead;
    bool dst;
  } cases[] = {
      {"a note of another program", "Saved by another program\r\n", false, false},
      {"a note after the zone", Lines({"Yukon War Time,YWT,8.0"}) + "note\r\n", true, false},
      {"binary-free junk", "\x20\x41\x42,\"x\"\r\n" + Lines({"1"}), false, false},
  };
  for (const Case& c : cases) {
    const ChartFileReadResult r = ParseChartFile(fifteen + c.extra);
    ASSERT_TRUE(r.ok()) << c.what << ": " << ChartFileErrorText(r);
    EXPECT_EQ(r.input.country, "India") << c.what;
    EXPECT_EQ(r.zoneRead, c.zoneRead) << c.what;
    EXPECT_EQ(r.input.daylightSaving, c.dst) << c.what;
  }
  // Within the fifteen lines such a line still marks a foreign file.
  std::string foreign = fifteen;
  foreign.insert(LineStart(fifteen, 15), "Country: India\r\n");
  EXPECT_EQ(ParseChartFile(foreign).status, ChartFileStatus::Damaged);
  EXPECT_EQ(ParseChartFile(foreign).line, 15);
}

TEST(BirthChartFile, ItemRules) {
  const auto base = {"Ravi", "5", "March", "1980", "7", "5", "28", "36"};
  auto file = [&](std::string_view lat, std::string_view lon, std::string_view end = "\r\n") {
    std::string out;
    for (std::string_view v : base) out += Stored(v) + std::string(end);
    out += Stored(lat) + std::string(end);
    out += Stored("77") + std::string(end) + Stored("12") + std::string(end);
    out += Stored(lon) + std::string(end);
    for (std::string_view v : {"City", "State", "Country"}) out += Stored(v) + std::string(end);
    return out;
  };
  // Directions are North and East only when spelled exactly so.
  EXPECT_TRUE(ParseChartFile(file("North", "East")).input.north);
  EXPECT_TRUE(ParseChartFile(file("North", "East")).input.east);
  EXPECT_FALSE(ParseChartFile(file("north", "East")).input.north);
  EXPECT_FALSE(ParseChartFile(file("North ", "East")).input.north);
  EXPECT_FALSE(ParseChartFile(file("North", "EAST")).input.east);
  EXPECT_FALSE(ParseChartFile(file("", "")).input.east);

  // Line feeds alone, and a last line without its line end.
  const ChartFileReadResult lf = ParseChartFile(file("North", "East", "\n"));
  ASSERT_TRUE(lf.ok());
  EXPECT_EQ(lf.input.country, "Country");
  std::string noLastEnd = file("South", "West");
  noLastEnd.resize(noLastEnd.size() - 2);
  EXPECT_EQ(ParseChartFile(noLastEnd).input.country, "Country");

  // Leading blanks are skipped; a quoted item keeps its bytes.
  std::string quoted = file("North", "East");
  quoted.insert(0, "  \"");
  quoted.insert(quoted.find("\r\n"), "\"");
  const ChartFileReadResult q = ParseChartFile(quoted);
  ASSERT_TRUE(q.ok()) << ChartFileErrorText(q);
  EXPECT_EQ(q.input.name, "Ravi");

  // A comma splits a line into two items; a file of seventeen items then
  // carries a zone text that is no zone.
  std::string comma = file("North", "East");
  comma.insert(comma.find("\r\n"), ",");
  comma += Stored("Indian Time, IST, -5.3") + "\r\n" + Stored("1") + "\r\n";
  const ChartFileReadResult c = ParseChartFile(comma);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.input.name, "Ravi");
  EXPECT_EQ(c.input.day, "");
  EXPECT_EQ(c.input.month, "5");
  EXPECT_FALSE(c.zoneRead);
  EXPECT_EQ(c.input.zoneIndex, 0);
}

TEST(BirthChartFile, ZoneLines) {
  const std::string fifteen = Data("original_new_delhi.vkd");
  struct Case {
    std::string extra;
    bool zoneRead;
    int zone;
    bool dst;
  } cases[] = {
      {"", false, 0, false},
      {Lines({"Yukon War Time,YWT,8.0"}), true, 70, false},
      {Lines({"Yukon War Time,YWT,8.0", "1"}), true, 70, true},
      {Lines({"Yukon War Time,YWT,8.0", "0"}), true, 70, false},
      {Lines({"Mars Time,MT,0.0", "1"}), false, 0, true},
      {Lines({"", ""}), false, 0, false},
      {Lines({"Greenwich Mean Time,GMT,0.0", "1", "anything after"}), true, 29, true},
  };
  for (const Case& c : cases) {
    const ChartFileReadResult r = ParseChartFile(fifteen + c.extra);
    ASSERT_TRUE(r.ok()) << c.extra;
    EXPECT_EQ(r.zoneRead, c.zoneRead) << c.extra;
    EXPECT_EQ(r.input.zoneIndex, c.zone) << c.extra;
    EXPECT_EQ(r.input.daylightSaving, c.dst) << c.extra;
  }
  // Every zone of the list survives the file.
  for (int z = 0; z < kZoneCount; ++z) {
    BirthChartInput in = NewDelhi();
    in.zoneIndex = z;
    EXPECT_EQ(ParseChartFile(ChartFileBytes(in)).input.zoneIndex, z);
  }
}

TEST(BirthChartFile, ValuesOutsideTheListsComeBackAsStored) {
  BirthChartInput in = NewDelhi();
  in.hour = "24";
  in.month = "Smarch";
  const ChartFileReadResult r = ParseChartFile(ChartFileBytes(in));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.input.hour, "24");
  EXPECT_EQ(r.input.month, "Smarch");
}

TEST(BirthChartFile, ReadsFromDisk) {
  const ChartFileReadResult fixture = ReadChartFile(fs::path(QRA_CHARTS_TEST_DATA) / "zone_kept_rio.vkd");
  ASSERT_TRUE(fixture.ok()) << ChartFileErrorText(fixture);
  EXPECT_EQ(fixture.input, Rio());

  const fs::path missing = fs::temp_directory_path() / "qra-no-such-chart.vkd";
  fs::remove(missing);
  const ChartFileReadResult r = ReadChartFile(missing);
  EXPECT_EQ(r.status, ChartFileStatus::Unreadable);
  EXPECT_NE(ChartFileErrorText(r).find("could not be read"), std::string::npos);
}

// Only regular files are read; a pipe, a device or a folder is refused at
// once, never waited on.
TEST(BirthChartFile, RefusesWhatIsNotARegularFile) {
  const fs::path folder = fs::temp_directory_path() / ("qra-chart-test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path fifo = folder / "pipe.vkd";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path link = folder / "link.vkd";
  fs::create_symlink(fifo, link);
  for (const fs::path& path : {fifo, link, fs::path("/dev/null"), fs::path("/dev/zero"), folder}) {
    const ChartFileReadResult r = ReadChartFile(path);
    EXPECT_EQ(r.status, ChartFileStatus::NotAFile) << path;
    EXPECT_EQ(ChartFileErrorText(r), "The file is not a chart file.") << path;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace qra::charts
