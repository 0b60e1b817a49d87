// A label that shows its text with word joiners and breaks of its own (withNamesUnbroken) hands
// the text out as it was told: the copy key, the label's own menu, a mouse selection (which the
// X desktop offers to every program) and a drag of the selection carry it without them. The
// label never reads the clipboard: what other programs put there is theirs.
#pragma once

class QLabel;

namespace tandril::ui {

// Watches `label` for as long as it lives.
void handOutTextAsTold(QLabel& label);

} // namespace tandril::ui
