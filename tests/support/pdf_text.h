// The text of a PDF as pdftotext reads it, "" when pdftotext cannot read the file: pdfText
// keeps the lines where the page has them, so that a print test can tell what a page shows as
// text; pdfFlowText gives the text in reading order, as a search of the document would.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tandril::test {

inline QString pdftotext(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arguments);
    if (!p.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& path) {
    return pdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline QString pdfFlowText(const QString& path) {
    return pdftotext({path, QStringLiteral("-")});
}

} // namespace tandril::test
