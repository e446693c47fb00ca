#include "platform/RtfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qra::platform {
namespace {

constexpr RgbColor kPurple{128, 0, 128};
constexpr RgbColor kTeal{0, 128, 128};
constexpr RgbColor kBlack{0, 0, 0};

const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}\r\n";

// The part of the file after the colour table, up to the closing brace.
std::string Body(const RichTextDocument& doc) {
  const std::string rtf = WriteRtf(doc);
  // The body runs from the first \pard, which follows the colour table, to just before the closing
  // "}\r\n" every file must end with.
  const std::size_t start = rtf.find("\\pard");
  EXPECT_NE(start, std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
  return rtf.substr(start, rtf.size() - 3 - start);
}

std::string ColorTable(const RichTextDocument& doc) {
  const std::string rtf = WriteRtf(doc);
  const std::size_t start = rtf.find("{\\colortbl");
  return rtf.substr(start, rtf.find('}', start) + 1 - start);
}

TEST(RtfWriter, GoldenTwoColourReport) {
  RichTextDocument doc;
  doc.SetBold(true);
  doc.SetColor(kPurple);
  doc.AppendText("Common: ");
  doc.AppendParagraphEnd();
  doc.SetBold(false);
  doc.SetColor(kTeal);
  doc.AppendText("Revoz Name: ");
  doc.SetColor(kBlack);
  doc.AppendText("Mesha {Ram}");
  doc.AppendParagraphEnd();
  doc.AppendParagraphEnd();
  doc.SetColor(kTeal);
  doc.AppendText("Symbol: ");
  doc.SetColor(kBlack);
  doc.AppendText("The Ram, 0\xC2\xB0 to 30\xC2\xB0");

  // Colours are numbered from 1 by first use, after the empty entry 0. Bold is switched off where
  // the second paragraph starts, braces and degree signs are escaped, and the last text has no
  // \par after it.
  EXPECT_EQ(WriteRtf(doc),
            kHeader +
                "{\\colortbl ;\\red128\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green0\\blue0;}\r\n"
                "\\pard\\f0\\fs20\\b\\cf1 Common: \\par\r\n"
                "\\b0\\cf2 Revoz Name: \\cf3 Mesha \\{Ram\\}\\par\r\n"
                "\\par\r\n"
                "\\cf2 Symbol: \\cf3 The Ram, 0\\'b0 to 30\\'b0}\r\n");
}

TEST(RtfWriter, EmptyDocumentIsAValidFile) {
  // Even with no text, the colour table holds its empty entry and the body opens with the base
  // font and size.
  EXPECT_EQ(WriteRtf(RichTextDocument()), kHeader + "{\\colortbl ;}\r\n\\pard\\f0\\fs20}\r\n");
}

TEST(RtfWriter, CharactersAreEscaped) {
  struct Case {
    const char* text;
    const char* rtf;  // after "\cf1"
  };
  const Case cases[] = {
      {"a\\b{c}d", " a\\\\b\\{c\\}d"},
      {"\xC3\xA9", "\\'e9"},                         // é
      {"\xC2\xB0", "\\'b0"},                         // °
      {"\xE2\x82\xAC", "\\'80"},                     // €
      {"\xE2\x80\x9C" "q\xE2\x80\x9D", "\\'93q\\'94"},  // curly quotes
      {"\xE0\xA4\x95", "\\u2325?"},                  // Devanagari KA
      {"\xE8\x80\x80", "\\u-32768?"},                // U+8000, the first negative value
      {"\xEF\xBF\xBD", "\\u-3?"},                    // U+FFFD
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},   // emoji, a surrogate pair
      {"\xC2\x81", "\\u129?"},                       // a byte Windows-1252 leaves undefined
      {"\xC2\xA0" "x", "\\'a0x"},                    // no-break space
      {"a\tb", " a\\tab b"},
      {"\t1", "\\tab 1"},  // a digit after a control word needs the blank
      {"\t-", "\\tab -"},
      {" lead", "  lead"},
      {"\x01", "\\'01"},
      {"1?2", " 1?2"},
  };
  for (const Case& c : cases) {
    RichTextDocument doc;
    doc.AppendText(c.text);
    EXPECT_EQ(Body(doc), std::string("\\pard\\f0\\fs20\\cf1") + c.rtf) << c.text;
  }
}

TEST(RtfWriter, ColourTableListsTheColoursOfTextInOrderOfFirstUse) {
  RichTextDocument doc;
  // Only a paragraph end is appended in purple, so the table starts with teal, and teal used again
  // is \cf1 once more.
  doc.SetColor(kPurple);  // never used for text
  doc.AppendParagraphEnd();
  doc.SetColor(kTeal);
  doc.AppendText("a");
  doc.SetColor(kBlack);
  doc.AppendText("b");
  doc.SetColor(kTeal);
  doc.AppendText("c");
  doc.SetColor(RgbColor{255, 1, 2});
  doc.AppendText("d");
  EXPECT_EQ(ColorTable(doc),
            "{\\colortbl ;\\red0\\green128\\blue128;\\red0\\green0\\blue0;\\red255\\green1\\blue2;}");
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20\\par\r\n\\cf1 a\\cf2 b\\cf1 c\\cf3 d");
}

TEST(RtfWriter, FontSizesAreHalfPointsRoundedHalfUp) {
  struct Case {
    double points;
    int halfPoints;
  };
  // Points are doubled and rounded half up: 9.25 → 18.5 → 19. Zero, negative and NaN sizes give 1,
  // and 2000 points are capped at 3276.
  const Case cases[] = {{9.75, 20}, {9.25, 19}, {10.0, 20}, {12.0, 24}, {8.2, 16}, {0.25, 1},
                        {0.0, 1},   {-3.0, 1},  {2000.0, 3276}, {std::nan(""), 1}};
  for (const Case& c : cases) EXPECT_EQ(RtfHalfPoints(c.points), c.halfPoints) << c.points;

  RichTextDocument doc;
  doc.AppendText("a");
  doc.SetFont("Verdana", 14);
  doc.AppendText("b");
  doc.AppendParagraphEnd();
  doc.SetFont("Verdana", 9.75);
  doc.AppendParagraphEnd();
  doc.AppendText("c");
  // A paragraph end carries the size set before it, so \fs20 comes back before the empty
  // paragraph. "c" needs no \cf1 since its colour never changed.
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20\\cf1 a\\fs28 b\\par\r\n\\fs20\\par\r\nc");

  // The body starts in the base size even before any text.
  RichTextDocument big(TextStyle{"Verdana", 12.5, false, kBlack});
  big.AppendParagraphEnd();
  // 12.5 points are 25 half points, written with the opening control words.
  EXPECT_EQ(Body(big), "\\pard\\f0\\fs25\\par\r\n");
}

TEST(RtfWriter, BoldIsSwitchedOnlyWhereItChanges) {
  RichTextDocument doc;
  doc.SetBold(true);
  doc.AppendText("A");
  doc.AppendLineBreak();
  doc.SetBold(true);
  doc.SetColor(kTeal);
  doc.AppendText("B");
  doc.SetBold(false);
  doc.AppendText("C");
  doc.SetBold(false);
  doc.AppendText("D");
  // Setting bold to the value it already has writes nothing, and C and D share one style, so they
  // form one run.
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20\\b\\cf1 A\\line\r\n\\cf2 B\\b0 CD");
}

TEST(RtfWriter, OtherFontsFollowTheBaseFontInTheTable) {
  RichTextDocument doc;
  doc.SetFont("Arial", 9.75);
  doc.AppendText("x");
  doc.SetFont("Caf\xC3\xA9;{Sans}", 9.75);
  doc.AppendText("y");
  doc.SetFont("Verdana", 9.75);
  doc.AppendText("z");
  const std::string rtf = WriteRtf(doc);
  // Other fonts follow f0 by first use, their names escaped like text: é as \'e9, the semicolon as
  // \'3b and the braces with backslashes.
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}{\\f1\\fnil\\fcharset0 Arial;}"
                     "{\\f2\\fnil\\fcharset0 Caf\\'e9\\'3b\\{Sans\\};}}"),
            std::string::npos)
      << rtf;
  // The font switch comes before the colour, and going back to the base font writes \f0.
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20\\f1\\cf1 x\\f2 y\\f0 z");
}

TEST(RtfWriter, PictureGroupHoldsThePngAsHex) {
  // A 1 x 1 PNG of 69 bytes: one line of 64 bytes, one of 5.
  const std::string png(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
      "\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\xda\x63\xf8\xcf"
      "\xc0\x00\x00\x03\x01\x01\x00\xf7\x03\x41\x43\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      69);
  RichTextDocument doc;
  doc.AppendText("Muhurtha");
  // With no display size, the picture is shown at 15 twips per pixel; a size given, such as 2000 ×
  // 1900, is written as it is.
  doc.InsertPicture(0, {png, 1, 1, 0, 0});
  doc.AppendParagraphEnd();
  doc.AppendPicture({png, 101, 95, 2000, 1900});

  // The hex is lowercase, and each 64 bytes, 128 digits, start on a new line.
  const std::string hex =
      "\r\n89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478da63f8cf"
      "c0000003010100f70341430000000049454e"
      "\r\n44ae426082";
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15" + hex +
                           "}\\cf1 Muhurtha\\par\r\n"
                           "{\\pict\\pngblip\\picw101\\pich95\\picwgoal2000\\pichgoal1900" + hex + "}");
}

TEST(RtfWriter, PictureWithoutDisplaySizeIsShownAtItsPixelSize) {
  RichTextDocument doc;
  doc.AppendPicture({"\x01\xAB", 101, 95, 0, 0});
  // 101 × 95 pixels at 15 twips each give 1515 × 1425, and even two bytes of data start on a line
  // of their own.
  EXPECT_EQ(Body(doc), "\\pard\\f0\\fs20{\\pict\\pngblip\\picw101\\pich95\\picwgoal1515\\pichgoal1425\r\n01ab}");
}

}  // namespace
}  // namespace qra::platform
