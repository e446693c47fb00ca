#include "charts/ChartTextExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qra::charts {
namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::filesystem::path(QRA_CHARTS_TEST_DATA) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chart the engine computes for 5 March 1980, 7:05 Indian time, New Delhi
// (28° 36' N, 77° 12' E), as the chart window shows it.
ChartTextExportData NewDelhi() {
  ChartTextExportData d;
  d.name = "Ravi Kumar";
  d.dateOfBirth = "5 March 1980";
  d.timeOfBirth = "7:05";
  d.latitude = "28\u00B0 36' North";
  d.longitude = "77\u00B0 12' East";
  d.city = "New Delhi";
  d.state = "Delhi";
  d.country = "India";
  d.planet = {"21 Aqu 04", "25 Vir 36", "23 Aqu 23", "04 Ari 28", "08 Leo 46", "10 Leo 29",
              "00 Vir 48", "04 Leo 55", "04 Aqu 55", "27 Aqu 44", "00 Sag 49"};
  d.lblAyanamsha = "23\u00B0 34' 42\"";
  d.lblLagna = "Kumbha";
  d.lblNakshatra = "Chitra";
  d.lblRashi = "Kanya";
  d.lblPada = "2";
  d.lblLord = "Mars";
  return d;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

TEST(ChartTextExport, ByteExactFixture) {
  std::u32string unmappable;
  EXPECT_EQ(ChartTextExportBytes(NewDelhi(), &unmappable), Fixture("export_new_delhi.txt"));
  EXPECT_TRUE(unmappable.empty());
}

TEST(ChartTextExport, LayoutOfAnEmptyChart) {
  const std::vector<std::string> lines = SplitLines(ChartTextExportBytes({}));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kChartTextExportLines));
  EXPECT_EQ(lines[0], "Name: ");
  EXPECT_EQ(lines[7], "Country: ");
  for (int separator : {9, 23, 30}) EXPECT_EQ(lines[static_cast<std::size_t>(separator - 1)], "\r") << separator;
  EXPECT_EQ(lines[10], std::string(18, '-'));
  EXPECT_EQ(lines[11], "Asc: ");
  EXPECT_EQ(lines[20], "Ketu / South Node: ");
  EXPECT_EQ(lines[21], std::string(18, '-'));
  EXPECT_EQ(lines[23], "Lahiri Ayanamsha: ");
  EXPECT_EQ(lines[28], "Lord: ");
  EXPECT_EQ(lines[30], "Vimshottari Dasha");
  EXPECT_EQ(lines[31], std::string(17, '-'));
  EXPECT_EQ(lines[32], std::string(17, '-'));
}

TEST(ChartTextExport, PositionsAreTrimmedVedicValuesAreNot) {
  ChartTextExportData d = NewDelhi();
  d.planet[9] = "  27 Aqu 44 ";
  d.planet[0] = " 21 Aqu 04";
  d.planet[10] = "not exported";
  d.lblLagna = " Kumbha ";
  const std::vector<std::string> lines = SplitLines(ChartTextExportBytes(d));
  EXPECT_EQ(lines[11], "Asc: 27 Aqu 44");
  EXPECT_EQ(lines[12], "Surya / Sun: 21 Aqu 04");
  EXPECT_EQ(lines[24], "Lagna:  Kumbha ");
  for (const std::string& line : lines) EXPECT_EQ(line.find("not exported"), std::string::npos);
}

TEST(ChartTextExport, ReportsWhatTheCodePageCannotCarry) {
  ChartTextExportData d = NewDelhi();
  d.city = "\u092A\u0941\u0923\u0947";
  std::u32string unmappable;
  const std::vector<std::string> lines = SplitLines(ChartTextExportBytes(d, &unmappable));
  EXPECT_EQ(unmappable, U"\u092A\u0941\u0923\u0947");
  EXPECT_EQ(lines[5], "City: ????");
}

}  // namespace
}  // namespace qra::charts
