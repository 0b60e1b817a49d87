// The period closing without its window: the kinds it offers, the cutoff, the date of a stored
// date text, and the closing itself (the question with what each kind loses, dated backups, one
// transaction per kind, the compaction of the reports file, the message of what went where).
#pragma once

#include "core/database.h"
#include "documents/common/document_kind.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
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

// What a closing at a cutoff does with a row, by the text in its date column.
enum class ClosingFate {
    Stays,       // dated after the cutoff, or a date that cannot be read
    GoesDated,   // dated on or before the cutoff
    GoesUndated, // no date: it goes at every cutoff
};
ClosingFate FateAt(documents::DateRule rule, const QString& stored, const QDate& cutoff);

// How many rows of a kind a closing takes, and how many of them have no date.
struct ClosingCount {
    std::int64_t documents = 0;
    std::int64_t undated = 0;
};

// What a closing at the cutoff would take of the kind's reports-side rows; reads only.
ClosingCount CountKindUpTo(documents::DocumentKind& kind, const QDate& cutoff);

// The question before the closing: the cutoff (or that only undated documents go), for each
// kind how many documents go and how many of them have no date (`counts` in the order of
// `kinds`), that the working documents of the kinds whose reports copies share their table go
// too, and that both files are backed up first.
QString ClosingQuestion(const QDate& cutoff, const std::vector<documents::DocumentKind*>& kinds,
                        const std::vector<ClosingCount>& counts);

// Deletes the kind's reports-side rows dated up to the cutoff and the undated ones, in one
// transaction; returns what went. A failure is thrown and deletes nothing of the kind.
ClosingCount CloseKindUpTo(documents::DocumentKind& kind, const QDate& cutoff);

// The message after a closing: how many documents of each kind went (how many of them had no
// date), and each backup with the kinds whose deleted documents it holds.
QString ClosedMessage(const QDate& cutoff, const std::vector<documents::DocumentKind*>& kinds,
                      const std::vector<ClosingCount>& went, const core::DatedBackups& backups);

// What a closing that stopped after `closed` of its kinds leaves standing: nothing changed, or
// which kinds were closed and which were left, and the backups that hold the data as it was.
QString StoppedClosingText(const std::vector<documents::DocumentKind*>& kinds, std::size_t closed,
                           const core::DatedBackups& backups);

// The whole closing of the ticked kinds: with kinds, the question with their counts (Cancel
// does nothing), the backups of both files under dated names (a failure stops everything
// before any deletion), each kind's deletion, then the compaction of the reports file and one
// message of what went and which backup holds it. A failure is shown in the error box and ends the
// closing. True when it ran to the end. `betweenSteps` is called after the question and after
// each step that may take long (the backups, each kind, the compaction): the window it runs
// from answers the window system there.
bool ClosePeriod(const QDate& cutoff, const std::vector<documents::DocumentKind*>& kinds,
                 const std::function<void()>& betweenSteps = {});

} // namespace tandril::reports
