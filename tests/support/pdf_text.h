// The text of a PDF as pdftotext reads it, lines kept where the page has them, so that a
// print test can tell what a page shows as text; "" when pdftotext cannot read the file.
#pragma once

#include <QProcess>
#include <QString>

namespace tandril::test {

inline QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tandril::test
