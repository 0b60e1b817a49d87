// Where a message box may break its text into lines: a path only after a "/", never inside the
// name of a folder or file (a backup "Tandril.20261218-001247.BAK" read whole, not as
// "Tandril." and "20261218-001247.BAK" on two lines), at every size of the box.
#pragma once

#include <QString>

namespace tandril::ui {

// The text as a box shows it: within each word that holds a "/", an invisible word joiner
// wherever a line could break but right after a "/". The rest of the text breaks as it did.
QString withNamesUnbroken(const QString& text);
// The text again as it was given: what the user copies out of a box.
QString withoutJoiners(const QString& shown);

} // namespace tandril::ui
