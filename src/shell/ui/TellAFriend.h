#pragma once
// The refer-a-friend request of the exit screen: its Submit button stores the
// trimmed box texts here and calls TellAFriend, which checks the five fields
// (a message box names the first one missing) and opens the referral page
// with them; nothing else happens, the exit screen stays open.
#include <QString>

namespace qra::shell {

extern QString strReferrerName;
extern QString strReferrerEmail;
extern QString strReferralMessage;
extern QString strFriendName;
extern QString strFriendEmail;
extern QString strReferralURL;

void TellAFriend();
void OpenReferralPage();

}  // namespace qra::shell
