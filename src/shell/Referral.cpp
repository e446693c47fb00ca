#include "shell/Referral.h"

#include "shell/Sites.h"

namespace qra::shell {

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> CheckReferralAddresses(std::string_view referrerEmail, std::string_view friendEmail) {
  const std::string own = TrimBlanks(referrerEmail);
  const std::string other = TrimBlanks(friendEmail);
  if (own == other) return "Please Enter Distinct Email Addresses";
  if (own.find('@') == std::string::npos || other.find('@') == std::string::npos) {
    return "Please Enter Proper Email Address";
  }
  if (own.find('.') == std::string::npos || other.find('.') == std::string::npos) {
    return "Please Enter Proper Email Address";
  }
  return std::nullopt;
}

std::optional<std::string> CheckReferralFields(const ReferralFields& fields) {
  struct Check {
    const std::string& value;
    std::string_view placeholder;
    const char* message;
  };
  const Check checks[] = {
      {fields.referrerName, kPlaceholderName, "Please Enter Your Name"},
      {fields.referrerEmail, kPlaceholderEmail, "Please Enter Your Email"},
      {fields.referralMessage, kPlaceholderMessage, "Please Enter Your Message"},
      {fields.friendName, kPlaceholderFriendName, "Please Enter Your Friend's Name"},
      {fields.friendEmail, kPlaceholderFriendEmail, "Please Enter Your Friend's Email"},
  };
  for (const Check& check : checks) {
    const std::string value = TrimBlanks(check.value);
    if (value.empty() || value == check.placeholder) return std::string(check.message);
  }
  return std::nullopt;
}

std::string PercentEncode(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (plain) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0F]);
    }
  }
  return out;
}

std::string BuildReferralUrl(const ReferralFields& fields) {
  std::string url(kMainSite);
  url += "/tandril-refer-a-friend.php";
  url += "?taf1=" + PercentEncode(fields.referrerName);
  url += "&taf2=" + PercentEncode(fields.referrerEmail);
  url += "&taf3=" + PercentEncode(fields.referralMessage);
  url += "&taf4=" + PercentEncode(fields.friendName);
  url += "&taf5=" + PercentEncode(fields.friendEmail);
  url += "&taf6=" + std::string(kMainSite) + "/quarvel-vedic-astrology/";
  return url;
}

}  // namespace qra::shell
