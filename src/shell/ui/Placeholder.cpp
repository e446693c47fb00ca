#include "shell/ui/Placeholder.h"

namespace qra::shell {

PlaceholderForm::PlaceholderForm(platform::FormKind kind, const QString& caption) : Form(kind) {
  SetCaption(caption);
  SetClientSizeTwips(9000, 6600);
}

void PlaceholderForm::Form_Load() {
  if (Kind() == platform::FormKind::MdiChild) PlaceAtTopCentre();
}

void PlaceholderForm::Form_Unload(bool& /*cancel*/) {
  if (Kind() == platform::FormKind::MdiChild) platform::SetPicMainVisible(true);
}

}  // namespace qra::shell
