// The deletion of one reports-side document without its window: the question, the delete, the
// document kept in the kind's record with the from-reports flag set, and the message.
#pragma once

#include "documents/common/document_kind.h"

#include <QString>
#include <cstdint>

namespace tandril::reports {

// The question's title.
inline const QString kReportsBaseTitle = QStringLiteral("БАЗА СПРАВКИ");

// "Изтрива: Вносна Бележка No: 12"; a second line when a window of the kind, open or closed,
// holds typing that the deleted document, taking the record's place, would end.
QString DeleteQuestion(const documents::DocumentKind& kind, std::int32_t kod);
// "Вносна Бележка 12 е изтрита.", "Данните са запомнени." and the kind's last line, which names
// the key of the kind's screen that stores the document back, one a line.
QString DeletedMessage(const documents::DocumentKind& kind, std::int32_t kod);
// That key, as its screen names it.
const QString& StoredBackKeyName(const documents::DocumentKind& kind);
// The find list's caption for the kind's pick.
QString PickCaption(const documents::DocumentKind& kind);

// Deletes the reports-side document `kod` of the kind once the user says OK to the question.
// The document is read into a buffer of its own and goes into the kind's record (repainting
// its open screen, setting its from-reports flag) only after the delete has worked. A number
// that is not there asks nothing; Cancel and a failure (shown in the error box) leave table,
// record and flag as they were. True when the document was deleted.
bool DeleteReportsDocument(documents::DocumentKind& kind, std::int32_t kod);

} // namespace tandril::reports
