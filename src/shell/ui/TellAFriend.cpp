#include "shell/ui/TellAFriend.h"

#include "platform/MsgBox.h"
#include "platform/UrlOpener.h"
#include "shell/Referral.h"

namespace qra::shell {

QString strReferrerName;
QString strReferrerEmail;
QString strReferralMessage;
QString strFriendName;
QString strFriendEmail;
QString strReferralURL;

void TellAFriend() {
  const ReferralFields fields{strReferrerName.toStdString(), strReferrerEmail.toStdString(),
                              strReferralMessage.toStdString(), strFriendName.toStdString(),
                              strFriendEmail.toStdString()};
  if (const auto message = CheckReferralFields(fields)) {
    platform::MsgBox(QString::fromStdString(*message), platform::MsgIcon::Critical);
    return;
  }
  strReferralURL = QString::fromStdString(BuildReferralUrl(fields));
  OpenReferralPage();
}

void OpenReferralPage() { platform::OpenUrl(strReferralURL); }

}  // namespace qra::shell
