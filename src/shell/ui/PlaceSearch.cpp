#include "shell/ui/PlaceSearch.h"

#include "platform/Form.h"
#include "shell/ui/Placeholder.h"

namespace qra::shell {

QString strSearchCity;
QString strSearchState;
QString strSearchCountry;

void ShowPlaceSearch() {
  platform::Forms::Unload("frmBrowser");
  platform::Form* browser = platform::Forms::Load("frmBrowser", [] {
    return new PlaceholderForm(platform::FormKind::TopLevel, QStringLiteral("Quarvel Revoz Astrology v1.95"));
  });
  if (browser) browser->Show();
}

}  // namespace qra::shell
