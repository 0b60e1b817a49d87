// F2 in an account box of an entry screen opens the replace-in-all-documents dialog. The
// dialog belongs to the transfer subsystem, which installs its opener here; until then F2
// does nothing.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tandril::documents {

// What the dialog is opened with: the kind's mode ("4" credit-transfer orders), the field
// code ("1", "2"), the account (or the text) in the box when the dialog was asked for, and
// where the new account or the copy goes on the screen.
struct ReplaceRequest {
    QString mode;
    QString fieldCode;
    QString startText;
    std::function<void(const QString& newText)> writeBack;
    // The box's text now; unset once its screen has closed.
    std::function<std::optional<QString>()> currentText = {};
    // A copy into every document: whether the box, on its screen open or closed, holds a text
    // of the user's own that its field does not (the record then keeps its field), and the box
    // shown from its field once the record took the copy.
    std::function<bool()> holdsTyping = {};
    std::function<void()> showField = {};
};

using ReplaceDialogOpener = std::function<void(const ReplaceRequest&)>;

void SetReplaceDialogOpener(ReplaceDialogOpener opener);
// Opens the dialog when one is installed.
void OpenReplaceDialog(const ReplaceRequest& request);

} // namespace tandril::documents
