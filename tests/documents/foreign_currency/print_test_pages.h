// What the print tests of the foreign-currency forms share: the text a PDF carries.
#pragma once

#include <QProcess>
#include <QString>

namespace tandril::test {

inline QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tandril::test
