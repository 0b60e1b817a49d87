// Replace in all documents: an account (or a code) replaced by a new one in every document of
// a kind that carries it, or a text written into one field of every document. The kind and
// its fields come from the kind's descriptor; the work is one transaction on the kind's main
// table, and the document on screen takes the new text only where it held the old one.
#pragma once

#include <QString>
#include <optional>

namespace tandril::documents {
class DocumentKind;
struct ReplaceField;
} // namespace tandril::documents

namespace tandril::transfer {

struct ReplaceOrder {
    QString kindCode;  // the descriptor's replace mode ("4")
    QString fieldCode; // "1", "2", ...
    QString oldText;   // the old account, or the text to copy
    QString newText;   // the new account (not used by the copies)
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
// held the old one; `written` is then the text stored (the new account as it went in).
ReplaceResult ReplaceInAllDocuments(const ReplaceOrder& order, QString* written = nullptr);

} // namespace tandril::transfer
