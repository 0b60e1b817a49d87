// Why a printer or a job is held, in the user's words: the reasons the print system names by
// keyword (no paper, a jam, a door open, the printer off line, a filter that failed) in
// Bulgarian; the print system's own text only where it names no such reason, and marked as its
// words. A reason an administrator wrote in Bulgarian is shown as written.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::print {

// " (няма хартия)", " (печатната система съобщава: „…“)", or "" where nothing is said.
QString stateWords(const QStringList& reasons, const QString& message);

} // namespace tandril::print
