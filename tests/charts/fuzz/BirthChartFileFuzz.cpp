// libFuzzer target for the chart-file reader. Besides not crashing, a file
// that opens must survive being saved and opened again: the second save gives
// the same bytes as the first, and nothing read is a character the file
// cannot carry. A refused file yields no chart data.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "charts/BirthChartFile.h"

using namespace qra::charts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ChartFileReadResult r = ParseChartFile(bytes);
  const std::string message = ChartFileErrorText(r);
  if (!r.ok()) {
    if (message.empty() || !(r.input == BirthChartInput{})) std::abort();
    return 0;
  }
  if (!message.empty() || !CheckChartFileInput(r.input).empty()) std::abort();
  const std::string once = ChartFileBytes(r.input);
  const ChartFileReadResult again = ParseChartFile(once);
  if (!again.ok() || !again.zoneRead || again.input.zoneIndex != r.input.zoneIndex) std::abort();
  if (ChartFileBytes(again.input) != once) std::abort();
  return 0;
}
