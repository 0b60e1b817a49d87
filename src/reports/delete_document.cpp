/*
 * Deletes one document on the reports side with the user's consent and builds the texts shown
 * around it. The deletion looks the number up, asks, lets the kind take the document out and then
 * tells the user; a step that fails ends it with false. The wording comes from the kind's upkeep
 * data.
 */
#include "reports/delete_document.h"

#include "core/number_text.h"
#include "core/unstored_typing.h"
#include "documents/common/command_keys.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

namespace tandril::reports {

namespace {

QString nameOf(const documents::DocumentKind& kind) {
    const auto& texts = kind.info().upkeep;
    return texts.name.isEmpty() ? texts.caption : texts.name;
}

} // namespace

QString DeleteQuestion(const documents::DocumentKind& kind, std::int32_t kod) {
    QString question =
        QStringLiteral("Изтрива: ") + core::WithNumber(nameOf(kind) + QStringLiteral(" No:"), kod);
    // The deleted document takes the record's place: typing over the one there goes with it.
    if (kind.holdsTyping()) {
        question += QStringLiteral("\r\n") + core::UnstoredTypingLine(kind.info().title) +
                    QStringLiteral(": прозорецът ще покаже изтрития документ.");
    }
    return question;
}

QString DeletedMessage(const documents::DocumentKind& kind, std::int32_t kod) {
    const auto& texts = kind.info().upkeep;
    return core::WithNumber(nameOf(kind), kod) + texts.deletedWord +
           QStringLiteral("\r\nДанните са запомнени.\r\n") + texts.saveAgain +
           QStringLiteral(" с бутона [%1].").arg(StoredBackKeyName(kind));
}

// Both branches must be lasting strings of one type: mixed types would make the conditional a
// temporary and leave the returned reference dangling.
const QString& StoredBackKeyName(const documents::DocumentKind& kind) {
    return kind.info().upkeep.storedBackBy == documents::StoredBackBy::Save
               ? documents::kSaveKeyName
               : documents::kReportsCopyKeyName;
}

QString PickCaption(const documents::DocumentKind& kind) {
    const auto& texts = kind.info().upkeep;
    return texts.pickCaption.isEmpty() ? nameOf(kind) : texts.pickCaption;
}

bool DeleteReportsDocument(documents::DocumentKind& kind, std::int32_t kod) {
    // 0 stands for no document and ends before any table access.
    if (kod == 0) {
        return false;
    }
    // The lookup and the delete both reach the table, so one try covers them: an error from either
    // is shown and gives false.
    try {
        if (!kind.reportsTable().contains(kod)) {
            return false;
        }
        if (ui::message(DeleteQuestion(kind, kod), ui::Buttons::OkCancel, ui::Icon::None,
                        kReportsBaseTitle) != ui::Answer::Ok) {
            return false;
        }
        // A false result is passed on without a message from here.
        if (!kind.takeFromReports(kod)) {
            return false;
        }
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
    ui::message(DeletedMessage(kind, kod));
    return true;
}

} // namespace tandril::reports
