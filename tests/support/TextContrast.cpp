/*
 * Measures how well the texts and state indicators of a window stand out, working on a single
 * grabbed picture of that window. ForEachShown grabs the picture once and passes it, with the root
 * and each control under it that is visible, enabled and not wholly covered, to a per-control
 * reader. TextsOf takes each text's colour from the palette, an item's data or a document's
 * formats. It takes the ground from those formats or from the picture through GroundIn, the most
 * common pixel colour of the text's area. IndicatorsOf asks the style where a check box, option or
 * item indicator lies, and IndicatorIn reads the ground from a rim around it and the outline as a
 * median pixel. Contrast rates each pair by WCAG relative luminance.
 */
#include "TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qra::test {

// Worked out here apart from the program's own (platform/TextColour.h), so
// that a fault there cannot hide from the measure.
double Luminance(const QColor& colour) {
  // Turns an 8-bit sRGB channel into linear light: straight division below the knee, the 2.4 power
  // curve above it. For example, 128 gives 0.50196, then ((0.50196 + 0.055) / 1.055)^2.4 =
  // 0.21586.
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // Converting first means red(), green() and blue() come from RGB, whatever spec the colour was
  // made in.
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour always goes on top, so the order of the arguments does not matter and the
  // result runs from 1 (equal colours) to 21 (black on white: 1.05 / 0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}


std::string ShownText::Describe() const {
  QString shown = text.simplified();
  // simplified() folds newlines and runs of spaces so the description stays on one line; a long
  // text is cut to 37 characters plus "...", 40 in all.
  if (shown.size() > 40) shown = shown.left(37) + QStringLiteral("...");
  // Reads as, for example, plain "Birth time": #767676 on #ffffff, 4.54:1, with the ratio to two
  // decimals.
  return QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
      .arg(where, shown, ink.name(), ground.name(), QString::number(Ratio(), 'f', 2))
      .toStdString();
}

// The same form as a text's description, with the tick state in brackets and the outline's colour
// in place of the ink.
std::string ShownIndicator::Describe() const {
  return QStringLiteral("%1 (%2): %3 on %4, %5:1")
      .arg(where, ticked ? QStringLiteral("ticked") : QStringLiteral("not ticked"), outline.name(), ground.name(),
           QString::number(Ratio(), 'f', 2))
      .toStdString();
}

// Each role is set alike in all three colour groups, so an inactive window looks the same as an
// active one.
QPalette DarkDesktopPalette() {
  QPalette dark;
  const auto set = [&dark](QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) dark.setColor(group, role, colour);
  };
  set(QPalette::Window, QColor(45, 45, 45));
  set(QPalette::WindowText, QColor(240, 240, 240));
  set(QPalette::Base, QColor(29, 29, 29));
  set(QPalette::AlternateBase, QColor(38, 38, 38));
  set(QPalette::Text, QColor(240, 240, 240));
  set(QPalette::Button, QColor(58, 58, 58));
  set(QPalette::ButtonText, QColor(240, 240, 240));
  set(QPalette::BrightText, QColor(255, 80, 80));
  set(QPalette::Light, QColor(80, 80, 80));
  set(QPalette::Midlight, QColor(66, 66, 66));
  set(QPalette::Mid, QColor(40, 40, 40));
  set(QPalette::Dark, QColor(30, 30, 30));
  set(QPalette::Shadow, QColor(10, 10, 10));
  set(QPalette::Highlight, QColor(38, 95, 153));
  set(QPalette::HighlightedText, QColor(255, 255, 255));
  set(QPalette::Link, QColor(94, 170, 255));
  set(QPalette::LinkVisited, QColor(180, 140, 255));
  set(QPalette::ToolTipBase, QColor(58, 58, 58));
  set(QPalette::ToolTipText, QColor(240, 240, 240));
  set(QPalette::PlaceholderText, QColor(160, 160, 160));
  // This runs after the roles above, so that disabled text in these three roles is grey rather
  // than the light text colour set earlier.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  }
  return dark;
}

// The old palette is copied in the initializer, before setPalette replaces it, so the destructor
// can put it back; copying is deleted so only one object restores it.
DesktopPalette::DesktopPalette(const QPalette& palette) : before_(QApplication::palette()) {
  QApplication::setPalette(palette);
}

DesktopPalette::~DesktopPalette() { QApplication::setPalette(before_); }

QColor GroundIn(const QImage& picture, const QWidget& widget, const QRect& area, const std::optional<QColor>& ink) {
  QWidget* window = widget.window();
  // visibleRegion is in the widget's own coordinates; moving it by the widget's offset puts it in
  // window coordinates, like `area` and the picture.
  const QRegion visible = widget.visibleRegion().translated(widget.mapTo(window, QPoint(0, 0)));
  constexpr int kEdge = 3;
  // Trims 3 pixels from each side only when the area is more than 12 pixels each way: 100x20
  // becomes 94x14, while 10x10 is kept whole.
  const QRect inner =
      area.width() > 4 * kEdge && area.height() > 4 * kEdge ? area.adjusted(kEdge, kEdge, -kEdge, -kEdge) : area;
  QHash<QRgb, int> counts;
  // Only pixels the widget actually shows are counted, clipped to the picture so pixel() stays in
  // bounds; OR-ing in full alpha counts one colour once whatever its alpha byte holds.
  for (const QRect& part : visible.intersected(inner)) {
    const QRect inside = part.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
    }
  }
  // A pixel counts as the ink when each channel lies within 8 of it, which also catches lightly
  // smoothed text edges; with no ink given, no pixel matches.
  const auto inky = [&ink](QRgb pixel) {
    if (!ink) return false;
    const QColor colour = ink->toRgb();
    return std::abs(qRed(pixel) - colour.red()) <= 8 && std::abs(qGreen(pixel) - colour.green()) <= 8 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 8;
  };
  // Ink-coloured pixels are dropped only when some other colour exists, so an area that shows
  // nothing but the ink still yields it.
  bool others = false;
  for (auto it = counts.cbegin(); it != counts.cend() && !others; ++it) others = !inky(it.key());
  QRgb most = 0;
  int mostCount = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (others && inky(it.key())) continue;
    // On equal counts the lower QRgb wins, so the answer does not depend on the hash's order.
    if (it.value() > mostCount || (it.value() == mostCount && it.key() < most)) {
      most = it.key();
      mostCount = it.value();
    }
  }
  // With no pixel counted, most stays 0 and fromRgb gives opaque black.
  return QColor::fromRgb(most);
}

namespace {

QRect InWindow(const QWidget& widget, const QRect& rect) {
  return rect.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

// Disabled controls are skipped before reaching here, so only the active and inactive groups are
// needed.
QPalette::ColorGroup GroupOf(const QWidget& widget) {
  return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

QColor Ink(const QWidget& widget, QPalette::ColorRole role) {
  return widget.palette().color(GroupOf(widget), role);
}

// Falls back to the class name, such as "QLabel", for a control with no object name.
QString NameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// Every run of text of a document: its own colour or `ink`, on its own
// ground, its block's, its frame's, or `ground`.
void DocumentTexts(const QTextDocument& document, const QString& where, const QColor& ink, const QColor& ground,
                          std::vector<ShownText>& texts) {
  // NoBrush means the format sets no colour, so the caller's fallback chain applies.
  const auto brushed = [](const QBrush& brush) -> std::optional<QColor> {
    if (brush.style() == Qt::NoBrush) return std::nullopt;
    return brush.color();
  };
  const std::optional<QColor> frameGround = brushed(document.rootFrame()->frameFormat().background());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const std::optional<QColor> blockGround = brushed(block.blockFormat().background());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QString text = fragment.text();
      // The replacement character marks an embedded object such as an image, so a run holding only
      // images is not reported as text.
      text.remove(QChar::ObjectReplacementCharacter);
      if (text.trimmed().isEmpty()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const QColor runInk = brushed(format.foreground()).value_or(ink);
      // The nearest ground wins: the run's own, then the block's, then the root frame's, then the
      // box's. Example: "Rohini" with background #808080 gets grey, while "Nakshatra " gets the
      // viewport's pale grey.
      const QColor runGround =
          brushed(format.background()).value_or(blockGround.value_or(frameGround.value_or(ground)));
      texts.push_back({where + QStringLiteral(" run"), text, runInk, runGround});
    }
  }
}

void TextsOf(const QWidget& widget, const QImage& picture, std::vector<ShownText>& texts) {
  const QString name = NameOf(widget);
  // The ground is read over the text's whole area with the ink's pixels left out, so that heavy
  // glyphs do not count as the ground.
  const auto add = [&](const QString& where, const QString& text, const QColor& ink, const QRect& area) {
    if (text.trimmed().isEmpty()) return;
    texts.push_back({where, text, ink, GroundIn(picture, widget, InWindow(widget, area), ink)});
  };

  // Each branch returns, so the first type that matches decides how a control is read.
  if (const auto* edit = qobject_cast<const QTextEdit*>(&widget)) {
    // The document is drawn in the viewport, so its ground is read there rather than over the
    // frame.
    const QColor ground = GroundIn(picture, *edit->viewport(), InWindow(*edit->viewport(), edit->viewport()->rect()));
    const QColor ink = Ink(*edit, QPalette::Text);
    DocumentTexts(*edit->document(), name, ink, ground, texts);
    // Selections with their own foreground are reported again, in their own colours; their text
    // has also already been reported as document runs.
    for (const QTextEdit::ExtraSelection& selection : edit->extraSelections()) {
      if (selection.format.foreground().style() == Qt::NoBrush) continue;
      const QColor runGround =
          selection.format.background().style() == Qt::NoBrush ? ground : selection.format.background().color();
      texts.push_back({name + QStringLiteral(" marked"), selection.cursor.selectedText(),
                       selection.format.foreground().color(), runGround});
    }
    return;
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
    const QColor ground =
        GroundIn(picture, *plain->viewport(), InWindow(*plain->viewport(), plain->viewport()->rect()));
    DocumentTexts(*plain->document(), name, Ink(*plain, QPalette::Text), ground, texts);
    return;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const QColor ink = Ink(*label, label->foregroundRole());
    // This makes the same rich-text guess as QLabel for AutoText, so the label is split into runs
    // only when it shows markup.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich) {
      add(name, label->text(), ink, label->rect());
      return;
    }
    QTextDocument document;
    document.setHtml(label->text());
    // All runs share a single ground read over the whole label, unless a run's format gives its
    // own.
    DocumentTexts(document, name, ink, GroundIn(picture, *label, InWindow(*label, label->rect()), ink), texts);
    return;
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    // An icon-only tool button shows no text even when it has some, so nothing is reported for it.
    if (const auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
      return;
    }
    add(name, button->text(), Ink(*button, button->foregroundRole()), button->rect());
    return;
  }
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    // An empty box shows its placeholder instead, drawn in the PlaceholderText role.
    if (line->text().isEmpty()) {
      add(name + QStringLiteral(" placeholder"), line->placeholderText(), Ink(*line, QPalette::PlaceholderText),
          line->rect());
    } else {
      add(name, line->text(), Ink(*line, QPalette::Text), line->rect());
    }
    return;
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    // An editable list shows its text in its own line box.
    if (!list->isEditable()) add(name, list->currentText(), Ink(*list, QPalette::ButtonText), list->rect());
    return;
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    // A style with no caption colour hint returns 0, which becomes a fully transparent colour and
    // falls back to WindowText.
    const QColor hinted =
        QColor::fromRgba(static_cast<QRgb>(box->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, box)));
    const QColor ink = hinted.alpha() != 0 ? hinted : Ink(*box, QPalette::WindowText);
    // The caption is taken to lie in a strip one font line tall across the top of the box.
    add(name + QStringLiteral(" caption"), box->title(), ink, QRect(0, 0, box->width(), box->fontMetrics().height()));
    return;
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      // tabTextColor is invalid for a tab with no colour of its own.
      const QColor own = tabs->tabTextColor(i);
      add(name + QStringLiteral(" tab %1").arg(i), tabs->tabText(i),
          own.isValid() ? own : Ink(*tabs, QPalette::WindowText), tabs->tabRect(i));
    }
    return;
  }
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const QWidget& viewport = *view->viewport();
    // Only the first column of the rows directly under the root index is read, and rows scrolled
    // out of the viewport are skipped.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, 0, view->rootIndex());
      const QRect rect = view->visualRect(index);
      if (!rect.intersects(viewport.rect())) continue;
      // A selected item is drawn in the desktop's own pair of selection
      // colours, which are the desktop's to choose.
      if (view->selectionModel() && view->selectionModel()->isSelected(index)) continue;
      QColor ink = Ink(*view, QPalette::Text);
      const QVariant own = index.data(Qt::ForegroundRole);
      // An item's own foreground brush overrides the view's text colour.
      if (own.canConvert<QBrush>() && own.value<QBrush>().style() != Qt::NoBrush) ink = own.value<QBrush>().color();
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      // The ground is read only over the part of the item that lies inside the viewport.
      texts.push_back({name + QStringLiteral(" item %1").arg(row), text, ink,
                       GroundIn(picture, viewport, InWindow(viewport, rect.intersected(viewport.rect())), ink)});
    }
  }
}

// The pixels of the outline of an indicator in `area`, where Qt's own style
// draws it: a box on the edge pixels of the area; a circle about a centre
// one pixel right of and below the area's middle, of the radius the style
// gives it, through the pixels whose centres lie within half a pixel of its
// line (a ring one pixel wide).
std::vector<QPoint> OutlinePixels(const QRect& area, bool round) {
  // A box uses its edge pixels, for example 13 × 4 − 4 = 48 of a 13x13 area.
  std::vector<QPoint> pixels;
  if (!round) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (x == area.left() || x == area.right() || y == area.top() || y == area.bottom()) pixels.emplace_back(x, y);
      }
    }
    return pixels;
  }
  // For a 13-wide area starting at 0, center() is 6, so the centre sits at 7. The radius is 13 / 2
  // − 1 = 5.5, and a 12-wide area is rounded up to 13 and gives the same.
  const QPointF centre = QPointF(area.center()) + QPointF(1, 1);
  const double radius = (area.width() + (area.width() + 1) % 2) / 2.0 - 1;
  // The scan reaches a pixel past each side so a ring leaning outward is not cut off.
  for (int y = area.top() - 1; y <= area.bottom() + 1; ++y) {
    for (int x = area.left() - 1; x <= area.right() + 1; ++x) {
      const double off = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) - radius;
      if (std::abs(off) <= 0.5) pixels.emplace_back(x, y);
    }
  }
  return pixels;
}

// The indicator in `area` (window coordinates) of `widget`, which must show
// all of it and the rim around it: a box, or a circle where `round`.
std::optional<ShownIndicator> IndicatorIn(const QImage& picture, const QWidget& widget, const QRect& area,
                                          const QString& where, bool ticked, bool round) {
  // The whole rim, two pixels around the area, must be shown and inside the picture; otherwise
  // nothing is measured and the indicator is not reported.
  constexpr int kRim = 2;
  const QRegion visible = widget.visibleRegion().translated(widget.mapTo(widget.window(), QPoint(0, 0)));
  const QRect around = area.adjusted(-kRim, -kRim, kRim, kRim);
  if (!visible.contains(around) || !picture.rect().contains(around)) return std::nullopt;
  QHash<QRgb, int> counts;
  // Only the rim ring is counted, not the indicator itself, and ties go to the lower QRgb as in
  // GroundIn.
  for (const QRect& part : QRegion(around).subtracted(QRegion(area))) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
      for (int x = part.left(); x <= part.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
    }
  }
  QRgb most = 0;
  int mostCount = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > mostCount || (it.value() == mostCount && it.key() < most)) {
      most = it.key();
      mostCount = it.value();
    }
  }
  const QColor ground = QColor::fromRgb(most);
  std::vector<QColor> outline;
  for (const QPoint& pixel : OutlinePixels(area, round)) outline.push_back(QColor::fromRgb(picture.pixel(pixel)));
  // The median: more than half the outline's pixels stand out at least this
  // much (of an even number, the fainter of the middle two: a box drawn a
  // pixel to the side covers exactly half of them).
  const auto median = outline.begin() + static_cast<std::ptrdiff_t>(outline.size() / 2);
  // Sorting by descending contrast, index size/2 of 48 pixels is index 24, so 25 of them stand out
  // at least as much as it does. nth_element reorders only this local copy.
  std::nth_element(outline.begin(), median, outline.end(), [&ground](const QColor& a, const QColor& b) {
    return Contrast(a, ground) > Contrast(b, ground);
  });
  return ShownIndicator{where, ticked, *median, ground};
}

// For check boxes and options, a style option is filled like the button's own so that the style
// lays out the indicator where it paints it.
void IndicatorsOf(const QWidget& widget, const QImage& picture, std::vector<ShownIndicator>& indicators) {
  const QString name = NameOf(widget);
  const auto* check = qobject_cast<const QCheckBox*>(&widget);
  const auto* option = qobject_cast<const QRadioButton*>(&widget);
  if (check || option) {
    const auto& button = static_cast<const QAbstractButton&>(widget);
    QStyleOptionButton style;
    style.initFrom(&button);
    style.text = button.text();
    style.icon = button.icon();
    style.iconSize = button.iconSize();
    const QRect area = button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &style, &button);
    if (auto shown = IndicatorIn(picture, button, InWindow(button, area), name, button.isChecked(),
                                 option != nullptr)) {
      indicators.push_back(*shown);
    }
    return;
  }
  const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
  if (!view || !view->model()) return;
  const QAbstractItemModel& model = *view->model();
  const QWidget& viewport = *view->viewport();
  for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
    const QModelIndex index = model.index(row, 0, view->rootIndex());
    const QVariant state = index.data(Qt::CheckStateRole);
    // Only items that can be ticked and hold a check state are measured.
    if (!(model.flags(index) & Qt::ItemIsUserCheckable) || !state.isValid()) continue;
    QStyleOptionViewItem item;
    item.initFrom(view);
    // visualRect is in viewport coordinates, which is why the viewport is the widget handed on
    // below.
    item.rect = view->visualRect(index);
    item.features = QStyleOptionViewItem::HasCheckIndicator;
    item.text = index.data(Qt::DisplayRole).toString();
    // HasDisplay makes the style leave room for the text, placing the indicator as in a real item.
    if (!item.text.isEmpty()) item.features |= QStyleOptionViewItem::HasDisplay;
    item.font = view->font();
    item.fontMetrics = view->fontMetrics();
    item.checkState = state.value<Qt::CheckState>();
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect area = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, view);
    const QString where = name + QStringLiteral(" item %1").arg(row);
    if (auto shown =
            IndicatorIn(picture, viewport, InWindow(viewport, area), where, item.checkState != Qt::Unchecked, false)) {
      indicators.push_back(*shown);
    }
  }
}

}  // namespace

namespace {

// Calls `take` with a picture of the window of `root`, for `root` and every
// control in it that is shown, enabled and not wholly covered.
void ForEachShown(QWidget& root, const std::function<void(const QWidget&, const QImage&)>& take) {
  // A single grab serves every control. RGB32 makes every pixel opaque 0xffRRGGBB, and the picture
  // is of the whole window even when root is a part of it.
  const QImage picture = root.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // findChildren searches all depths; putting root first means its own texts come first in the
  // result.
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (const QWidget* widget : widgets) {
    // An empty visible region means the control is wholly covered or clipped away.
    if (!widget->isVisible() || !widget->isEnabled() || widget->visibleRegion().isEmpty()) continue;
    take(*widget, picture);
  }
}

}  // namespace

std::vector<ShownIndicator> ShownIndicators(QWidget& root) {
  std::vector<ShownIndicator> indicators;
  // Only check boxes, options and item views produce indicators; other controls add nothing.
  ForEachShown(root, [&](const QWidget& widget, const QImage& picture) { IndicatorsOf(widget, picture, indicators); });
  return indicators;
}

std::vector<ShownText> ShownTexts(QWidget& root, const OwnTexts& ownTexts) {
  std::vector<ShownText> texts;
  ForEachShown(root, [&](const QWidget& widget, const QImage& picture) {
    // The caller's reader is asked first; without one, or when it returns false, the ordinary
    // rules read the control.
    if (!ownTexts || !ownTexts(widget, picture, texts)) TextsOf(widget, picture, texts);
  });
  return texts;
}

}  // namespace qra::test
