#pragma once
// The refer-a-friend request: the checks of the five fields and the address
// of the maker's referral page that carries them. The values are
// percent-encoded (UTF-8), so a message such as "Hi & bye" arrives as one
// value and never splits the query.
#include <optional>
#include <string>
#include <string_view>

namespace qra::shell {

struct ReferralFields {
  std::string referrerName;
  std::string referrerEmail;
  std::string referralMessage;
  std::string friendName;
  std::string friendEmail;
};

// Placeholder texts of the exit screen's five boxes.
inline constexpr std::string_view kPlaceholderName = "Your Name";
inline constexpr std::string_view kPlaceholderEmail = "Your Email Address";
inline constexpr std::string_view kPlaceholderFriendName = "Friend's Name";
inline constexpr std::string_view kPlaceholderFriendEmail = "Friend's Email Address";
inline constexpr std::string_view kPlaceholderMessage = "Your Message";

// Leading and trailing blanks removed (blanks only, as the boxes trim).
std::string TrimBlanks(std::string_view text);

// The e-mail checks of the Submit button on trimmed addresses, in order:
// distinct, then an "@" in both, then a "." in both. Returns the message
// of the first failing check.
std::optional<std::string> CheckReferralAddresses(std::string_view referrerEmail, std::string_view friendEmail);

// The field checks before the request is sent, in order: each field trimmed
// must be neither empty nor its placeholder. Returns the first message.
std::optional<std::string> CheckReferralFields(const ReferralFields& fields);

// Percent-encoding of a query value: every byte but A-Z a-z 0-9 - . _ ~ as %XX.
std::string PercentEncode(std::string_view utf8);

// The referral page's address with the five values (as given) and the
// program's page.
std::string BuildReferralUrl(const ReferralFields& fields);

}  // namespace qra::shell
