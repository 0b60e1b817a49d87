// The period closing without its window: the kinds it offers, the cutoff, the date of a stored
// date text, and the closing itself (question, dated backups, one transaction per kind, the
// compaction of the reports file, the closing message).
#pragma once

#include "core/database.h"
#include "documents/common/document_kind.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tandril::reports {

// The kinds whose reports copies the period closing and the deletion screen work on, in the
// order of the two screens.
std::vector<documents::DocumentKind*> UpkeepKinds();

// The date of a stored date text: the long date ("31 декември 2008 г.", the month known by its
// first three letters) or any date the regional conversion reads. A blank text is the zero
// date, a document without a date; a text that is not blank and reads as no date gives
// nothing, so that the row it stands in is never taken for an undated one.
std::optional<QDate> SetDate(const QString& text);

// The cutoff a date box's text gives (eight or six bare digits too); the zero date when it
// holds no date.
QDate CutoffOf(const QString& text);

// True when a row of the kind with this text in its date column goes at this cutoff: a row
// without a date always, a dated row when its date is on or before the cutoff, a row whose
// date cannot be read never.
bool DatedUpTo(documents::DateRule rule, const QString& stored, const QDate& cutoff);

// The question before the closing: the cutoff (or that only undated documents go), the kinds,
// and that the working documents of the kinds whose reports copies share their table go too.
QString ClosingQuestion(const QDate& cutoff, const std::vector<documents::DocumentKind*>& kinds);

// Deletes the kind's reports-side rows dated up to the cutoff, in one transaction; returns how
// many went. A failure is thrown and deletes nothing of the kind.
std::int64_t CloseKindUpTo(documents::DocumentKind& kind, const QDate& cutoff);

// What a closing that stopped after `closed` of its kinds leaves standing: nothing changed, or
// which kinds were closed and which were left, and the backups that hold the data as it was.
QString StoppedClosingText(const std::vector<documents::DocumentKind*>& kinds, std::size_t closed,
                           const core::DatedBackups& backups);

// The whole closing of the ticked kinds: with kinds, the question (Cancel does nothing), the
// backups of both files under dated names (a failure stops everything before any deletion),
// each kind's deletion, then the compaction of the reports file and one message naming the
// backups. A failure is shown in the error box and ends the closing. True when it ran to the
// end.
bool ClosePeriod(const QDate& cutoff, const std::vector<documents::DocumentKind*>& kinds);

} // namespace tandril::reports
