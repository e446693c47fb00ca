#pragma once
// An empty window that stands in for a window whose own code is not part of
// the program yet (a calculator's input window, the place-search window). It
// behaves like a calculator input window: it places itself at the top centre
// when it loads and shows the launcher page again when it unloads.
#include "platform/Form.h"

namespace qra::shell {

class PlaceholderForm : public platform::Form {
  Q_OBJECT

 public:
  PlaceholderForm(platform::FormKind kind, const QString& caption);

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

}  // namespace qra::shell
