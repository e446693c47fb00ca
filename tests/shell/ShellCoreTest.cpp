#include <gtest/gtest.h>

#include "shell/Launcher.h"
#include "shell/LinkFilter.h"
#include "shell/Referral.h"
#include "shell/UpdateReminder.h"

namespace qra::shell {
namespace {

CivilDate AddDays(CivilDate date, int days) {
  // Walks day by day: plain and obviously right for a test.
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto length = [](int y, int m) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
  };
  for (; days > 0; --days) {
    if (++date.day > length(date.year, date.month)) {
      date.day = 1;
      if (++date.month > 12) date.month = 1, ++date.year;
    }
  }
  for (; days < 0; ++days) {
    if (--date.day < 1) {
      if (--date.month < 1) date.month = 12, --date.year;
      date.day = length(date.year, date.month);
    }
  }
  return date;
}

TEST(UpdateReminder, DayBoundaries) {
  struct Case {
    CivilDate today;
    int storedOffset;
    ReminderStep step;
  };
  const CivilDate newYear{2024, 1, 5};  // the fourteen days cross the year's end
  const CivilDate leap{2024, 3, 1};     // ... and February 29
  const Case cases[] = {
      {newYear, 0, ReminderStep::Nothing},        {newYear, -14, ReminderStep::Nothing},
      {newYear, -15, ReminderStep::AskAndStore},  {newYear, 14, ReminderStep::Nothing},
      {newYear, 15, ReminderStep::AskAndStore},   {newYear, 20, ReminderStep::AskAndStore},
      {newYear, -400, ReminderStep::AskAndStore}, {leap, -14, ReminderStep::Nothing},
      {leap, -15, ReminderStep::AskAndStore},     {leap, 14, ReminderStep::Nothing},
  };
  for (const Case& c : cases) {
    const std::string stored = FormatReminderDate(AddDays(c.today, c.storedOffset));
    EXPECT_EQ(DecideReminder(stored, c.today), c.step) << stored;
  }
}

TEST(UpdateReminder, MissingOrUnreadableDatesCountAsMissing) {
  const CivilDate today{2009, 11, 10};
  for (const char* stored : {"", "11/10/2009", "10.11.09", "2009-13-01", "2009-02-29", "2009-1-5", "garbage",
                             "2009-11-10 ", "+009-11-10"}) {
    EXPECT_EQ(DecideReminder(stored, today), ReminderStep::StoreToday) << stored;
  }
  EXPECT_EQ(FormatReminderDate(today), "2009-11-10");
  EXPECT_EQ(ParseReminderDate("2000-02-29"), (CivilDate{2000, 2, 29}));
  EXPECT_FALSE(ParseReminderDate("1900-02-29"));
  EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
  EXPECT_EQ(DaysFromCivil({2009, 11, 10}) - DaysFromCivil({2009, 10, 27}), 14);
}

TEST(Referral, AddressChecksInOrder) {
  struct Case {
    const char* own;
    const char* other;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {"", "", "Please Enter Distinct Email Addresses"},
      {"  a@b.example ", "a@b.example", "Please Enter Distinct Email Addresses"},
      {"", "friend@b.example", "Please Enter Proper Email Address"},
      {"Your Email Address", "Friend's Email Address", "Please Enter Proper Email Address"},
      {"me@example", "friend@b.example", "Please Enter Proper Email Address"},
      {"me.example", "friend@b.example", "Please Enter Proper Email Address"},
      {"Me@B.example", "me@b.example", nullptr},  // differ only in case: distinct
      {"me@b.example", "friend@c.example", nullptr},
  };
  for (const Case& c : cases) {
    const auto message = CheckReferralAddresses(c.own, c.other);
    if (c.message) {
      EXPECT_EQ(message, std::string(c.message)) << c.own << " / " << c.other;
    } else {
      EXPECT_FALSE(message) << c.own << " / " << c.other;
    }
  }
}

TEST(Referral, FieldChecksInOrder) {
  const ReferralFields good{"Asha", "asha@b.example", "Try this", "Ravi", "ravi@c.example"};
  struct Case {
    std::string ReferralFields::*field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {&ReferralFields::referrerName, "Your Name", "Please Enter Your Name"},
      {&ReferralFields::referrerName, "   ", "Please Enter Your Name"},
      {&ReferralFields::referrerEmail, " Your Email Address ", "Please Enter Your Email"},
      {&ReferralFields::referralMessage, "Your Message", "Please Enter Your Message"},
      {&ReferralFields::friendName, "", "Please Enter Your Friend's Name"},
      {&ReferralFields::friendEmail, "Friend's Email Address", "Please Enter Your Friend's Email"},
  };
  for (const Case& c : cases) {
    ReferralFields fields = good;
    fields.*c.field = c.value;
    EXPECT_EQ(CheckReferralFields(fields), std::string(c.message));
  }
  // The first failing field wins.
  ReferralFields all;
  EXPECT_EQ(CheckReferralFields(all), std::string("Please Enter Your Name"));
  EXPECT_FALSE(CheckReferralFields(good));
}

TEST(Referral, AddressCarriesEachValueEncoded) {
  const ReferralFields fields{"Asha Rao", "asha@b.example", "Hi & bye", "Ravi=1", "ravi@c.example"};
  EXPECT_EQ(BuildReferralUrl(fields),
            "http://www.quarvel-revoz.example/tandril-refer-a-friend.php?taf1=Asha%20Rao&taf2=asha%40b.example"
            "&taf3=Hi%20%26%20bye&taf4=Ravi%3D1&taf5=ravi%40c.example"
            "&taf6=http://www.quarvel-revoz.example/quarvel-vedic-astrology/");
  EXPECT_EQ(PercentEncode("a-z_0.9~"), "a-z_0.9~");
  EXPECT_EQ(PercentEncode("#?/\r\n+"), "%23%3F%2F%0D%0A%2B");
  EXPECT_EQ(PercentEncode("\u00e9"), "%C3%A9");
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
}

TEST(LinkFilter, OnlyWebAndMailAddressesOpen) {
  struct Case {
    const char* link;
    const char* opens;  // nullptr: refused
  };
  const Case cases[] = {
      {"http://www.quarvel-revoz.example", "http://www.quarvel-revoz.example"},
      {"HTTPS://secure.example/x?y=1", "HTTPS://secure.example/x?y=1"},
      {"mailto:someone@b.example", "mailto:someone@b.example"},
      {"www.quarvel-revoz.example", "http://www.quarvel-revoz.example"},
      {" www.a.example ", "http://www.a.example"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"C:\\Windows\\notepad.exe", nullptr},
      {"ftp://files.example", nullptr},
      {"http://", nullptr},
      {"http://a.example/x y", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto opens = LinkToOpen(c.link);
    if (c.opens) {
      EXPECT_EQ(opens, std::string(c.opens)) << c.link;
    } else {
      EXPECT_FALSE(opens) << c.link;
    }
  }
  EXPECT_TRUE(LinkToOpen("http://a.example/" + std::string(1024 - 17, 'x')));
  EXPECT_FALSE(LinkToOpen("http://a.example/" + std::string(1024 - 16, 'x')));
}

TEST(LinkFilter, FindsAddressesInText) {
  struct Case {
    std::u16string text;
    std::vector<LinkSpan> spans;
  };
  const std::vector<Case> cases = {
      {u"Visit www.quarvel-revoz.example.", {{6, 25}}},
      {u"(see http://a.example/x?y=1), or mailto:me@b.example", {{5, 22}, {33, 19}}},
      {u"Two\nlines https://b.example\nend", {{10, 17}}},
      {u"not a link: xwww.a.example, file:///etc/passwd, http:// alone", {}},
      {u"WWW.UPPER.EXAMPLE", {{0, 17}}},
      {u"<http://c.example>", {{1, 16}}},
      // Whole characters, not their low bytes: U+0177 is no 'w', U+0168 no 'h'.
      {u"ŷŷŷ.example and Ũttp://a.example", {}},
      {u"\u0177\u0177\u0177.example\u0168\u0174\u0174\u0174.example", {}},
      // A letter of another script glued to either end makes no address.
      {u"éwww.a.example яhttp://b.example www.exampleŷ.org http://c.example/ŷ", {}},
      // Blanks, quotation marks and dashes outside ASCII bound an address.
      {u"«www.a.example» “http://b.example”\u00A0www.c.example\u2014www.d.example", {{1, 13}, {17, 16}, {35, 13}, {49, 13}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindLinks(c.text), c.spans);
}

TEST(Launcher, CaptionsThreeToEightLaunch) {
  for (int caption = 0; caption <= 9; ++caption) {
    const auto index = LaunchIndexOfCaption(caption);
    if (caption >= 3 && caption <= 8) {
      EXPECT_EQ(index, caption - 3);
      EXPECT_EQ(kLaunchEntries[static_cast<std::size_t>(caption - 3)].linkCaption.substr(0, 8), "Quarvel ");
    } else {
      EXPECT_FALSE(index);
    }
  }
}

}  // namespace
}  // namespace qra::shell
