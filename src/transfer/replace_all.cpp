#include "transfer/replace_all.h"

#include "core/code_checks.h"
#include "core/text_trim.h"
#include "documents/common/document_kind.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

namespace tandril::transfer {

namespace {

using documents::ReplaceHow;

QString quoted(const QString& identifier) {
    QString inner = identifier;
    inner.replace(QChar(u'"'), QStringLiteral("\"\""));
    return QChar(u'"') + inner + QChar(u'"');
}

// Blank: nothing left once the blanks at both ends go, or a control character first.
bool isBlank(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t.at(0).unicode() <= 32;
}

// A text no wider than what the field keeps of it (its column, or the record's field it is
// written through when that is narrower); told, naming what it is, when it is wider.
bool fitsColumn(const documents::DocumentKind& kind, const documents::ReplaceField& field,
                const QString& text, const QString& what) {
    const int width = kind.textWidth(field.column);
    if (width <= 0 || text.size() <= width) {
        return true;
    }
    ui::message(QStringLiteral("%1 „%2“ е по-дълъг от %3 знака.").arg(what, text).arg(width));
    return false;
}

// The checks of an account order; false once the user has been told why.
bool accepted(const documents::DocumentKind& kind, const documents::ReplaceField& field,
              const ReplaceOrder& order) {
    const QString fresh = order.newText.trimmed();
    {
        const ui::MessagesAbout about(order.newTextBox);
        if (field.how == ReplaceHow::Account && !core::CheckIban(fresh)) {
            return false;
        }
    }
    if (isBlank(order.replacedOrCopied)) {
        const ui::MessagesAbout about(order.replacedOrCopiedBox);
        ui::message(QStringLiteral("В поле 1 не е посочена сметка."));
        return false;
    }
    const ui::MessagesAbout about(order.newTextBox);
    if (isBlank(order.newText)) {
        ui::message(QStringLiteral("В поле 2 не е посочена сметка."));
        return false;
    }
    // A code is written whole or not at all: the column holds no more than its width.
    return field.how != ReplaceHow::Code || fitsColumn(kind, field, fresh, QStringLiteral("Кодът"));
}

// The text a copy writes into every document: as its box would store it. A text the box
// refuses, or one longer than the column, is told (about `box`, where it was typed) and
// nothing is written: cut, it would no longer be what the user typed.
std::optional<QString> copiedText(const documents::DocumentKind& kind,
                                  const documents::ReplaceField& field, const QString& typed,
                                  QObject* box) {
    if (isBlank(typed)) {
        // Asked about before: the field is emptied in every document.
        return field.how == ReplaceHow::CopyAsTyped ? QStringLiteral(" ") : QString();
    }
    const ui::MessagesAbout about(box);
    const QString text = field.how == ReplaceHow::CopyTrimmed ? typed.trimmed() : typed;
    const documents::RuledText ruled =
        field.ruled ? field.ruled(text) : documents::RuledText{core::trimBlanksRight(text), {}};
    // Blanks after the text only fill the column.
    if (!documents::PassesGate(ruled.stop) ||
        !fitsColumn(kind, field, core::trimBlanksRight(text), QStringLiteral("Текстът"))) {
        return std::nullopt;
    }
    return ruled.text;
}

// Blanks at the ends aside, as the boxes show a text.
bool sameText(const QString& a, const QString& b) {
    return a.trimmed() == b.trimmed();
}

// Whether the record on screen takes a copy: its field holds what the box showed when the copy
// was asked for, or what its stored document holds (another document was read since), and the
// box holds no typing of its own. A field the user changed since keeps the change, as its box
// does. Asked before the stored documents change.
bool recordTakesCopy(documents::DocumentKind& kind, const documents::ReplaceField& field,
                     const ReplaceOrder& order) {
    const std::optional<QString> held = kind.recordText(field.column);
    if (order.boxHoldsTyping || !held) {
        return false;
    }
    if (sameText(*held, order.startText)) {
        return true;
    }
    const std::optional<QString> stored = kind.storedText(field.column);
    return stored && sameText(*held, *stored);
}

} // namespace

bool ReplacesWhereItStands(const documents::ReplaceField& field) {
    return field.how == ReplaceHow::Account || field.how == ReplaceHow::Code;
}

documents::DocumentKind* ReplaceKind(const QString& kindCode) {
    for (auto* kind : documents::DocumentKinds()) {
        if (!kind->info().replaceMode.isEmpty() && kind->info().replaceMode == kindCode.trimmed()) {
            return kind;
        }
    }
    return nullptr;
}

const documents::ReplaceField* ReplaceFieldOf(const documents::DocumentKind& kind,
                                              const QString& fieldCode) {
    for (const auto& field : kind.info().replaceFields) {
        if (field.code == fieldCode.trimmed()) {
            return &field;
        }
    }
    return nullptr;
}

ReplaceResult ReplaceInAllDocuments(const ReplaceOrder& order, QString* written, bool* recordTook) {
    if (recordTook != nullptr) {
        *recordTook = false;
    }
    documents::DocumentKind* kind = ReplaceKind(order.kindCode);
    const documents::ReplaceField* field = kind ? ReplaceFieldOf(*kind, order.fieldCode) : nullptr;
    if (field == nullptr) {
        // A code that names no field: nothing to write.
        return ReplaceResult::Done;
    }
    const bool inPlace = ReplacesWhereItStands(*field);
    if (inPlace && !accepted(*kind, *field, order)) {
        return ReplaceResult::Refused;
    }
    // A blank text copied into every document wipes the field in all of them: only on a yes.
    if (!inPlace && isBlank(order.replacedOrCopied) &&
        ui::message(QStringLiteral("Изчиства полето във всички документи?"), ui::Buttons::OkCancel,
                    ui::Icon::None, {}, ui::Answer::Cancel) != ui::Answer::Ok) {
        return ReplaceResult::Refused;
    }
    QString text;
    if (inPlace) {
        text = order.newText.trimmed();
    } else if (const auto copied =
                   copiedText(*kind, *field, order.replacedOrCopied, order.replacedOrCopiedBox)) {
        text = *copied;
    } else {
        return ReplaceResult::Refused;
    }
    bool copyToRecord = false;
    try {
        storage::TableStoreBase& table = kind->mainTable();
        table.open();
        copyToRecord = !inPlace && recordTakesCopy(*kind, *field, order);
        storage::Connection& c = table.connection();
        storage::Transaction t(c);
        const QString column = quoted(field->column);
        if (inPlace) {
            // The stored account matches with its blanks aside, letter case as it is; an
            // empty one never matches.
            storage::Statement st = c.prepare(
                QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE trim(%2) = ?2 AND trim(%2) <> ''")
                    .arg(quoted(table.table()), column));
            st.bind(1, text).bind(2, order.replacedOrCopied.trimmed()).run();
        } else {
            storage::Statement st = c.prepare(
                QStringLiteral("UPDATE %1 SET %2 = ?1").arg(quoted(table.table()), column));
            st.bind(1, text).run();
        }
        t.commit();
    } catch (const storage::StorageError& e) {
        ui::showError(e, storage::nothingChanged());
        return ReplaceResult::Failed;
    }
    if (inPlace) {
        kind->replaceInRecord(field->column, order.replacedOrCopied, text);
    } else if (copyToRecord) {
        // The document on screen is one of every document: its next Save keeps the copy.
        kind->replaceInRecord(field->column, *kind->recordText(field->column), text);
        if (recordTook != nullptr) {
            *recordTook = true;
        }
    }
    if (written != nullptr) {
        *written = text;
    }
    return ReplaceResult::Done;
}

} // namespace tandril::transfer
