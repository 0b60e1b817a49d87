/*
 * Forwards each question to the real dialog by default, while one process-wide pointer decides
 * which object screenDialogs() hands out.
 */
#include "documents/common/gui/screen_dialogs.h"

#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/frm_search.h"
#include "find/cls_find.h"
#include "find/find_kind.h"
#include "platform/gui/units.h"

#include <QWidget>

namespace tandril::documents {

namespace {

// Returned by reference so that installScreenDialogs can assign to it; null until then.
ScreenDialogs*& installed() {
    static ScreenDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

std::int16_t ScreenDialogs::choose(core::frmSave& dialog) {
    return dialog.run();
}

bool ScreenDialogs::search(QWidget* parent) {
    return core::AskDocumentSearch(parent);
}

// The parent is dereferenced for the placing, so it must not be null.
bool ScreenDialogs::date(QWidget* parent, const QPoint& offsetTwips, QDate& date) {
    core::frmCalendar picker(parent);
    ui::placeFromCaller(picker, *parent, offsetTwips.x(), offsetTwips.y());
    return picker.GetDate(date);
}

// The kind and caption travel through shared state of the find list, so both are set before it
// opens.
QString ScreenDialogs::pick(std::int16_t findKind, const QString& caption) {
    find::FindKind = findKind;
    if (!caption.isEmpty()) {
        find::SetFindCaption(caption);
    }
    return find::ChooseFromFindList();
}

ScreenDialogs& screenDialogs() {
    static ScreenDialogs program;
    return installed() != nullptr ? *installed() : program;
}

// Only the pointer is kept: the object must stay alive until another or nullptr replaces it.
void installScreenDialogs(ScreenDialogs* dialogs) {
    installed() = dialogs;
}

} // namespace tandril::documents
