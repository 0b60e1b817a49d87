// What the print tests of the foreign-currency forms share: the page of a one-copy layout as
// the printer gets it, and the text a PDF of it carries.
#pragma once

#include "platform/print/print_layout.h"

#include <QProcess>
#include <QString>

namespace tandril::test {

// The layout's rows once, at the form's own height.
inline print::PrintPage oneCopyPage(const print::PrintLayout& layout, int height) {
    print::PrintPage page;
    page.width = layout.width;
    page.height = height;
    page.orientation = layout.orientation;
    page.elements = layout.upper;
    return page;
}

inline QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tandril::test
