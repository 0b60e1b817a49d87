#include "platform/print/state_words.h"

namespace tandril::print {

namespace {

// The reason a keyword names, without the print system's "-error", "-warning" or "-report".
QString reasonWords(QString keyword) {
    keyword = keyword.trimmed().toLower();
    for (const char* level : {"-error", "-warning", "-report"}) {
        if (keyword.endsWith(QLatin1String(level))) {
            keyword.chop(qsizetype(qstrlen(level)));
        }
    }
    // Plain words, not a static table: a thread that follows a job may get here while the
    // program's statics are being destroyed.
    if (keyword == QLatin1String("media-empty") || keyword == QLatin1String("media-needed")) {
        return QStringLiteral("няма хартия");
    }
    if (keyword == QLatin1String("media-jam")) {
        return QStringLiteral("заседнала хартия");
    }
    if (keyword == QLatin1String("door-open") || keyword == QLatin1String("cover-open") ||
        keyword == QLatin1String("interlock-open")) {
        return QStringLiteral("отворен капак на принтера");
    }
    if (keyword == QLatin1String("offline") || keyword == QLatin1String("shutdown")) {
        return QStringLiteral("принтерът не е на линия");
    }
    return {};
}

// The print system's own words for a filter that failed: no keyword names it.
bool saysFilterFailed(const QString& message) {
    return message.trimmed().compare(QLatin1String("Filter failed"), Qt::CaseInsensitive) == 0;
}

// What the print system says of a queue stopped or rejecting without a reason given: no more
// than the state, which the message names already.
bool saysOnlyTheState(const QString& message) {
    const QString said = message.trimmed();
    return said.compare(QLatin1String("Paused"), Qt::CaseInsensitive) == 0 ||
           said.compare(QLatin1String("Rejecting Jobs"), Qt::CaseInsensitive) == 0;
}

bool writtenInCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

} // namespace

QString stateWords(const QStringList& reasons, const QString& message) {
    QStringList words;
    for (const QString& reason : reasons) {
        const QString said = reasonWords(reason);
        if (!said.isEmpty() && !words.contains(said)) {
            words << said;
        }
    }
    const QString text = message.trimmed();
    if (saysFilterFailed(text)) {
        words << QStringLiteral("филтърът на печатната система не можа да обработи документа");
    } else if (!text.isEmpty() && !saysOnlyTheState(text)) {
        if (writtenInCyrillic(text)) {
            words << text;
        } else if (words.isEmpty()) {
            words << QStringLiteral("печатната система съобщава: „%1“").arg(text);
        }
    }
    return words.isEmpty() ? QString()
                           : QStringLiteral(" (%1)").arg(words.join(QStringLiteral(", ")));
}

} // namespace tandril::print
