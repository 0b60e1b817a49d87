// What the entry screens' command keys are called where the user reads it (their tooltips),
// kept in one place so that a message naming a key names the one on the screen.
#pragma once

#include <QString>

namespace tandril::documents {

inline const QString kSaveKeyName = QStringLiteral("Записва документ");
inline const QString kReportsCopyKeyName = QStringLiteral("Запис в базата за справки");

} // namespace tandril::documents
