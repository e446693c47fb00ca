/*
 * Checks how a rich-text document is built. Newlines in text become paragraph ends, and runs of
 * one style merge. Style changes reach only what is appended after them. Pictures go in at byte
 * offsets of the UTF-8 plain text, and a bad offset throws.
 */
#include "platform/RichText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qra::platform {
namespace {

constexpr RgbColor kTeal{0, 128, 128};

// A 2 × 3 picture with no display size; its data is only a tag that tells pictures apart.
RichTextPicture Picture(std::string data = "PNG") { return {std::move(data), 2, 3, 0, 0}; }

TEST(RichTextDocument, NewlinesInTextEndParagraphsAndRunsOfOneStyleMerge) {
  RichTextDocument doc;
  doc.AppendText("a\r\nb");
  doc.AppendText("c\nd\re\n");
  doc.AppendText("");
  // \r\n, \n and \r each end a paragraph, and the empty text adds nothing. That gives a, end, bc,
  // end, d, end, e, end: eight elements, with "b" and "c" merged into one run.
  EXPECT_EQ(doc.PlainText(), "a\nbc\nd\ne\n");
  ASSERT_EQ(doc.Elements().size(), 8u);
  EXPECT_EQ(doc.Elements()[2].text, "bc");
  EXPECT_EQ(doc.Elements()[1].kind, RichTextKind::ParagraphEnd);
  EXPECT_EQ(doc.Elements()[7].kind, RichTextKind::ParagraphEnd);

  // An empty line inside a text stays an empty paragraph.
  RichTextDocument twoParagraphs;
  // \r\n counts as one end, so two of them leave one empty paragraph between.
  twoParagraphs.AppendText("one\r\n\r\ntwo");
  EXPECT_EQ(twoParagraphs.PlainText(), "one\n\ntwo");
}

TEST(RichTextDocument, StyleChangesApplyToTheNextTextAndBreaks) {
  RichTextDocument doc;
  doc.SetBold(true);
  doc.AppendText("Head");
  doc.AppendLineBreak();
  doc.SetBold(false);
  doc.SetColor(kTeal);
  doc.AppendText("Label");
  doc.SetFont("Arial", 12);
  doc.AppendText("\t9");
  doc.AppendParagraphEnd();

  const auto& e = doc.Elements();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_TRUE(e[0].style.bold);
  EXPECT_EQ(e[1].kind, RichTextKind::LineBreak);
  // The line break takes the bold in force when it is appended.
  EXPECT_TRUE(e[1].style.bold);
  EXPECT_FALSE(e[2].style.bold);
  EXPECT_EQ(e[2].style.color, kTeal);
  EXPECT_EQ(e[3].style.fontName, "Arial");
  EXPECT_EQ(e[3].style.fontSize, 12.0);
  EXPECT_EQ(e[3].style.color, kTeal);
  EXPECT_EQ(doc.PlainText(), "Head\nLabel\t9\n");

  doc.Clear();
  EXPECT_TRUE(doc.Empty());
  // Clear also puts the current style back to the base style.
  EXPECT_EQ(doc.CurrentStyle(), doc.BaseStyle());
}

TEST(RichTextDocument, MalformedUtf8BecomesReplacementCharacters) {
  RichTextDocument doc;
  doc.AppendText("a\xC3" "b");
  // The lone lead byte becomes U+FFFD, and the "b" after it is kept.
  EXPECT_EQ(doc.PlainText(), "a\xEF\xBF\xBD" "b");
}

TEST(RichTextDocument, PicturesGoAtPlainTextOffsets) {
  RichTextDocument doc;
  doc.SetColor(kTeal);
  doc.AppendText("\xC3\xA9t\xC3\xA9");  // "été", 5 bytes
  doc.AppendParagraphEnd();
  doc.AppendText("x");

  // Offsets are bytes. é is two bytes, so 3 falls between "ét" and the last é, splitting the run,
  // and both halves keep the teal.
  doc.InsertPicture(3, Picture("middle"));  // between "ét" and "é"
  doc.InsertPicture(0, Picture("first"));
  doc.InsertPicture(doc.PlainText().size(), Picture("last"));
  const std::string obj(kObjectReplacement);
  EXPECT_EQ(doc.PlainText(), obj + "\xC3\xA9t" + obj + "\xC3\xA9\nx" + obj);

  const auto& e = doc.Elements();
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].picture.png, "first");
  EXPECT_EQ(e[1].text, "\xC3\xA9t");
  EXPECT_EQ(e[2].picture.png, "middle");
  EXPECT_EQ(e[3].text, "\xC3\xA9");
  EXPECT_EQ(e[3].style.color, kTeal);
  EXPECT_EQ(e[6].picture.png, "last");

  // A picture at the offset of a break goes before the break.
  doc.InsertPicture(doc.Find("\n"), Picture("beforeBreak"));
  EXPECT_EQ(doc.Elements()[4].picture.png, "beforeBreak");
  EXPECT_EQ(doc.Elements()[5].kind, RichTextKind::ParagraphEnd);

  // The end of the plain text itself is a valid offset, as used above; one byte past it is out of
  // range.
  EXPECT_THROW(doc.InsertPicture(doc.PlainText().size() + 1, Picture()), std::out_of_range);
  EXPECT_THROW(doc.InsertPicture(obj.size() + 1, Picture()), std::invalid_argument);  // inside "é"
  EXPECT_THROW(doc.InsertPicture(1, Picture()), std::invalid_argument);               // inside U+FFFC
}

TEST(RichTextDocument, PicturesNeedDataAndASize) {
  RichTextDocument doc;
  // Empty data, a zero or negative pixel size and a negative display size are refused without
  // adding anything. A display width of 300 with a height of 0 is accepted.
  EXPECT_THROW(doc.AppendPicture({"", 1, 1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(doc.AppendPicture({"p", 0, 1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(doc.AppendPicture({"p", 1, -1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(doc.AppendPicture({"p", 1, 1, -5, 0}), std::invalid_argument);
  EXPECT_TRUE(doc.Empty());
  doc.AppendPicture({"p", 1, 1, 300, 0});
  EXPECT_EQ(doc.PlainText(), kObjectReplacement);
}

TEST(RichTextDocument, FindSearchesThePlainText) {
  RichTextDocument doc;
  doc.SetBold(true);
  doc.AppendText("Common: ");
  doc.AppendLineBreak();
  doc.SetBold(false);
  doc.AppendText("Symbol: ");
  doc.SetColor(kTeal);
  doc.AppendText("Ram");
  // The line break counts as one byte: "Common: " is 8 bytes, so the next line starts at 9. The
  // search runs across the change of bold and colour.
  EXPECT_EQ(doc.Find("Symbol: Ram"), 9u);
  // Starting at 8 skips the colon of "Common: "; the next ": " is 6 bytes into "Symbol: ", at 15.
  EXPECT_EQ(doc.Find(": ", 8), 15u);
  EXPECT_EQ(doc.Find("Lion"), std::string::npos);
}

}  // namespace
}  // namespace qra::platform
