/*
 * Keeps one process-wide opener, through which entry screens reach the dialog.
 */
#include "documents/common/replace_dialog.h"

namespace tandril::documents {

namespace {

ReplaceDialogOpener& opener() {
    static ReplaceDialogOpener installed;
    return installed;
}

} // namespace

void SetReplaceDialogOpener(ReplaceDialogOpener o) {
    opener() = std::move(o);
}

void OpenReplaceDialog(const ReplaceRequest& request) {
    // Calling an empty std::function would throw, hence the test.
    if (opener()) {
        opener()(request);
    }
}

} // namespace tandril::documents
