#include "charts/ui/BoxText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qra::charts::ui {
namespace {

constexpr double kSidePadding = 3.0;  // between a name and the house's lines
constexpr double kEndPadding = 3.0;   // above the first and below the last row
constexpr double kStep = 0.5;         // of sizes (points) and of row positions (pixels)
constexpr double kClearlyLarger = 1.5;  // points

struct Interval {
  double left;
  double right;
  double Width() const { return right - left; }
};

// Horizontal extent of a convex polygon at height y.
std::optional<Interval> ExtentAt(const QPolygonF& shape, double y) {
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  const qsizetype n = shape.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF a = shape[i];
    const QPointF b = shape[(i + 1) % n];
    if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) continue;
    if (a.y() == b.y()) {
      left = std::min({left, a.x(), b.x()});
      right = std::max({right, a.x(), b.x()});
    } else {
      const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (left > right) return std::nullopt;
  return Interval{left, right};
}

// The free pieces of a row that spans heights top..bottom: what the shape
// holds over the whole band (for a convex shape, the narrower of its two
// ends), less the parts to keep clear, widest first.
std::vector<Interval> RowPieces(const BoxTextPlace& place, double top, double bottom) {
  const std::optional<Interval> a = ExtentAt(place.shape, top);
  const std::optional<Interval> b = ExtentAt(place.shape, bottom);
  if (!a || !b) return {};
  std::vector<Interval> pieces{{std::max(a->left, b->left) + kSidePadding, std::min(a->right, b->right) - kSidePadding}};
  for (const QRectF& clear : place.keepClear) {
    if (clear.bottom() <= top || clear.top() >= bottom) continue;
    std::vector<Interval> rest;
    for (const Interval& piece : pieces) {
      if (clear.left() - 1 > piece.left) rest.push_back({piece.left, std::min(piece.right, clear.left() - 1)});
      if (clear.right() + 1 < piece.right) rest.push_back({std::max(piece.left, clear.right() + 1), piece.right});
    }
    pieces = std::move(rest);
  }
  std::erase_if(pieces, [](const Interval& p) { return p.Width() <= 0; });
  std::sort(pieces.begin(), pieces.end(), [](const Interval& x, const Interval& y) { return x.Width() > y.Width(); });
  return pieces;
}

struct Name {
  QString text;
  double width;
};

// How names share rows: one per row, a grid of columns, or as many as each
// row holds.
struct Arrangement {
  int columns = 1;  // 1: one name per row; 0: as many as each row holds
};

// Places the names in rows from `top` down. Empty lines keep their row when
// names go one per row; otherwise they are left out.
std::optional<std::vector<BoxTextLayout::Item>> PlaceRows(const std::vector<Name>& names, const BoxTextPlace& place,
                                                          double top, double lowest, const QFontMetricsF& metrics,
                                                          Arrangement arrangement, bool centred) {
  const double height = metrics.height();
  const double gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 1.5;
  const bool single = arrangement.columns == 1;
  std::vector<Name> shown;
  for (const Name& name : names) {
    if (single || !name.text.isEmpty()) shown.push_back(name);
  }
  // A grid's columns are as wide as their widest name.
  std::vector<double> columnWidths(static_cast<std::size_t>(std::max(arrangement.columns, 1)), 0.0);
  if (arrangement.columns > 1) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      double& width = columnWidths[i % columnWidths.size()];
      width = std::max(width, shown[i].width);
    }
  }
  double gridWidth = -gap;
  for (double width : columnWidths) gridWidth += width + gap;

  std::vector<BoxTextLayout::Item> items;
  std::size_t next = 0;
  double y = top;
  while (next < shown.size()) {
    if (y + height > lowest) return std::nullopt;
    if (shown[next].text.isEmpty()) {  // an empty line: its row stays empty
      ++next;
      y += metrics.lineSpacing();
      continue;
    }
    const std::vector<Interval> pieces = RowPieces(place, y, y + height);
    if (pieces.empty()) return std::nullopt;
    const Interval piece = pieces.front();
    // The names of this row, where each starts, and the row's width.
    std::vector<double> starts{0.0};
    std::size_t end = next + 1;
    double width = shown[next].width;
    if (arrangement.columns > 1) {
      end = std::min(shown.size(), next + columnWidths.size());
      double x = 0;
      for (std::size_t i = next; i < end; ++i) {
        if (i > next) starts.push_back(x);
        width = x + shown[i].width;
        x += columnWidths[i - next] + gap;
      }
    } else if (arrangement.columns == 0) {
      while (end < shown.size() && width + gap + shown[end].width <= piece.Width()) {
        starts.push_back(width + gap);
        width += gap + shown[end].width;
        ++end;
      }
    }
    if (width > piece.Width()) return std::nullopt;
    double x = piece.left;
    if (centred) {
      const double span = arrangement.columns > 1 ? gridWidth : width;
      x = std::clamp(place.anchor.x() - span / 2, piece.left, piece.right - width);
    }
    for (std::size_t i = next; i < end; ++i) {
      items.push_back({shown[i].text, QRectF(x + starts[i - next], y, shown[i].width, height)});
    }
    next = end;
    y += metrics.lineSpacing();
  }
  return items;
}

// The best placement of the names at one size, or nothing when they do not fit.
std::optional<BoxTextLayout> Fit(const QStringList& lines, const BoxTextPlace& place, const QFont& font,
                                 Qt::Alignment alignment, const QPaintDevice* device, Arrangement arrangement) {
  const QFontMetricsF metrics(font, device);
  std::vector<Name> names;
  for (const QString& line : lines) names.push_back({line, line.isEmpty() ? 0.0 : metrics.horizontalAdvance(line)});
  const QRectF bounds = place.shape.boundingRect();
  const double highest = bounds.top() + kEndPadding;
  const double lowest = bounds.bottom() - kEndPadding;
  const bool top = alignment.testFlag(Qt::AlignTop);
  const bool centred = !alignment.testFlag(Qt::AlignLeft);

  std::optional<BoxTextLayout> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (double y = highest; y + metrics.height() <= lowest; y += kStep) {
    std::optional<std::vector<BoxTextLayout::Item>> items =
        PlaceRows(names, place, y, lowest, metrics, arrangement, centred);
    if (!items) continue;
    BoxTextLayout layout;
    layout.font = font;
    layout.items = std::move(*items);
    for (std::size_t i = 1; i < layout.items.size(); ++i) {
      layout.wrapped = layout.wrapped || layout.items[i].rect.top() == layout.items[i - 1].rect.top();
    }
    if (top) return layout;
    const double distance = std::abs(layout.Bounds().center().y() - place.anchor.y());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = std::move(layout);
    }
  }
  return best;
}

}  // namespace

QRectF BoxTextLayout::Bounds() const {
  QRectF bounds;
  for (const Item& item : items) bounds = bounds.isNull() ? item.rect : bounds.united(item.rect);
  return bounds;
}

BoxTextLayout LayoutBoxText(const QString& text, const BoxTextPlace& place, const QFont& font, Qt::Alignment alignment,
                            const QPaintDevice* device, double minimumPointSize) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  const double largest = font.pointSizeF() > 0 ? font.pointSizeF() : minimumPointSize;
  const double smallest = std::min(largest, minimumPointSize);
  auto sized = [&font](double points) {
    QFont f = font;
    f.setPointSizeF(points);
    return f;
  };
  BoxTextLayout empty;
  empty.font = font;
  bool anything = false;
  for (const QString& line : lines) anything = anything || !line.isEmpty();
  if (!anything) return empty;

  // One name per row, as small as needed; then names side by side: in
  // columns, or as many as each row of the house holds where that gives
  // clearly larger names (a triangle's rows differ in width).
  auto largestFit = [&](std::initializer_list<int> arrangements) -> std::optional<BoxTextLayout> {
    for (double points = largest; points >= smallest - 1e-9; points -= kStep) {
      for (const int columns : arrangements) {
        if (auto layout = Fit(lines, place, sized(points), alignment, device, {columns})) return layout;
      }
    }
    return std::nullopt;
  };
  if (auto single = largestFit({1})) return *single;
  std::optional<BoxTextLayout> columns = largestFit({2, 3, 4});
  std::optional<BoxTextLayout> rows = largestFit({0});
  if (rows && (!columns || rows->font.pointSizeF() >= columns->font.pointSizeF() + kClearlyLarger)) return *rows;
  if (columns) return *columns;

  // Nothing holds them: wrapped at the smallest size, from the top, as far as
  // the shape's bounding box allows.
  BoxTextPlace loose = place;
  loose.shape = QPolygonF(place.shape.boundingRect());
  loose.keepClear.clear();
  const QFont smallestFont = sized(smallest);
  const QFontMetricsF metrics(smallestFont, device);
  std::vector<Name> names;
  for (const QString& line : lines) names.push_back({line, line.isEmpty() ? 0.0 : metrics.horizontalAdvance(line)});
  BoxTextLayout layout;
  layout.font = smallestFont;
  layout.wrapped = true;
  layout.fits = false;
  const double top = loose.shape.boundingRect().top() + kEndPadding;
  if (auto items = PlaceRows(names, loose, top, std::numeric_limits<double>::infinity(), metrics, {0},
                             !alignment.testFlag(Qt::AlignLeft))) {
    layout.items = std::move(*items);
  }
  // A name wider than the box still gets its row.
  if (layout.items.empty()) {
    double y = top;
    for (const Name& name : names) {
      if (name.text.isEmpty()) continue;
      layout.items.push_back({name.text, QRectF(loose.shape.boundingRect().left(), y, name.width, metrics.height())});
      y += metrics.lineSpacing();
    }
  }
  return layout;
}

}  // namespace qra::charts::ui
