// The caller's side of the find list: set the search state and FindKind, optionally the
// window's title, then ChooseFromFindList shows the list and gives the picked line (FindKind
// is 0 again afterwards). The list is shown through the installed pick, so that what picks
// from a list is built and tested without the window.
#pragma once

#include <QString>

namespace tandril::find {

// The title of the next showing of the find list ("Контрагенти", the document's title...).
// Without one the window shows its own title, "Tandril". Every showing uses it once.
void SetFindCaption(const QString& title);
// The title set for this showing, taken once: the next showing has none unless set again.
QString TakeFindCaption();

// How the find list is shown: the program's window, or a test's script.
class FindListPick {
public:
    virtual ~FindListPick() = default;
    // Shows the list of FindKind modally; the picked line, "" after a cancel or with no line
    // selected.
    virtual QString pick() = 0;
};

// Installs the pick (nullptr: none, every pick then finds nothing).
void SetFindListPick(FindListPick* pick);

// One pick, as each kind's choose procedure makes it: the picked line, "" when nothing was
// picked or anything went wrong. FindKind is 0 afterwards.
QString ChooseFromFindList();

} // namespace tandril::find
