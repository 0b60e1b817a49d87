// Bringing a main database of an older layout up to this version: the firm table gets the
// fields it lacks, in place. Nothing else in the file changes, and a copy of the file as it
// was is kept beside it first.
#pragma once

#include <QDateTime>
#include <QString>

namespace tandril::core {

// Where the copy of the main file goes: "Tandril.bak" in the program folder, or, when that
// name is taken, "Tandril-<date>-<time>.bak" (and a counter should that be taken too). An
// older copy is never overwritten.
QString RebuildBackupPath(const QString& folder, const QDateTime& now);

// Copies the main file, then adds the firm table's missing fields in one transaction. Any
// failure leaves the main file as it was and tells the user. Returns true on success.
bool RebuildDatabase();

} // namespace tandril::core
