// The dialogs an entry screen or a box window asks through: the save, copies and reports
// choice, the document search prompt, the date picker and the find list. The program shows
// them; a test installs answers of its own, so that a window is driven without a dialog.
#pragma once

#include <QDate>
#include <QPoint>
#include <QString>
#include <cstdint>

class QWidget;

namespace tandril::core {
class frmSave;
}

namespace tandril::documents {

class ScreenDialogs {
public:
    virtual ~ScreenDialogs() = default;
    // Runs the prepared choice window; 0 cancel, 1 the first key, 2 the second.
    virtual std::int16_t choose(core::frmSave& dialog);
    // The document search prompt; false when the user left it.
    virtual bool search(QWidget* parent);
    // The date picker at the window's left + x, top + y (twips), started from `date`; true
    // when the user took a date, which is then in `date`.
    virtual bool date(QWidget* parent, const QPoint& offsetTwips, QDate& date);
    // A pick in the find list of this kind under this caption (an empty caption leaves the
    // list's caption as it is); "" when nothing was picked.
    virtual QString pick(std::int16_t findKind, const QString& caption);
};

// The installed dialogs; the program's own when none is installed.
ScreenDialogs& screenDialogs();
// nullptr puts the program's own back.
void installScreenDialogs(ScreenDialogs* dialogs);

} // namespace tandril::documents
