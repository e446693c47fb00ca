#pragma once
// A pair of options of which one is chosen (East and West, North and South)
// is one stop of the tab chain, at the chosen option: Tab and Shift+Tab
// reach the checked option whichever it is (the first when neither is
// checked) and then go on to the next field; the arrow keys move between the
// two as before. The two options must follow each other in the tab chain:
//
//   setTabOrder(txtLonM, optLong[0]);
//   setTabOrder(optLong[0], optLong[1]);
//   setTabOrder(optLong[1], txtLatD);
//   qra::shell::OneTabStopForOptions(optLong[0], optLong[1]);
class QAbstractButton;

namespace qra::shell {

// Keeps the tab stop on the checked option for as long as the options live.
void OneTabStopForOptions(QAbstractButton* first, QAbstractButton* second);

}  // namespace qra::shell
