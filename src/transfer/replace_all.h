// Replace in all documents: an account (or a code) replaced by a new one in every document of
// a kind that carries it, or a text written into one field of every document. The kind and
// its fields come from the kind's descriptor; the work is one transaction on the kind's main
// table, and the document on screen takes the new text only where it held the old one (an
// account), or where the user has not changed the field since (a copy).
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace tandril::documents {
class DocumentKind;
struct ReplaceField;
} // namespace tandril::documents

namespace tandril::transfer {

struct ReplaceOrder {
    QString kindCode;         // the descriptor's replace mode ("4")
    QString fieldCode;        // "1", "2", ...
    QString replacedOrCopied; // the old account, or the text to copy
    QString newText;          // the new account (not used by the copies)
    // A copy: what the screen's box showed when the copy was asked for, and whether the box
    // (or its closed screen) now holds a text of the user's own that the field does not (one it
    // refused, one not yet taken), which the record then leaves alone.
    QString startText = {};
    bool boxHoldsTyping = false;
    // The dialog's boxes the two texts were typed in: a message about a text is about its box,
    // which has the keys again once it is answered. Unset: the messages are about nothing.
    QObject* replacedOrCopiedBox = nullptr;
    QObject* newTextBox = nullptr;
};

enum class ReplaceResult {
    Refused, // a check failed and the user was told, or the user said no: nothing written, the
             // dialog stays
    Done,    // the run went through (also over no document): the dialog closes
    Failed,  // the database refused: the user was told, nothing written
};

// An account or a code is replaced where it stands; the other fields take the text in every
// document.
bool ReplacesWhereItStands(const documents::ReplaceField& field);

// The kind and field an order names; nothing for a code no kind or field has.
documents::DocumentKind* ReplaceKind(const QString& kindCode);
const documents::ReplaceField* ReplaceFieldOf(const documents::DocumentKind& kind,
                                              const QString& fieldCode);

// Runs the order. For an account or a code the record on screen takes the new text when it
// held the old one; `written` is then the text stored (the new account as it went in). A copy
// reaches the record on screen as well, unless the user changed that field since the copy was
// asked for: the record takes it while its field holds the start text or what its stored
// document held, and the box holds nothing of its own; `recordTook` says whether it did.
ReplaceResult ReplaceInAllDocuments(const ReplaceOrder& order, QString* written = nullptr,
                                    bool* recordTook = nullptr);

} // namespace tandril::transfer
