// The filled forms under docs/print/: a kind's print test hands its sample page here, and
// when TANDRIL_PRINT_DIR names a folder the page is written there as a PDF (with its texts
// as text) and a PNG at 200 dpi, through the routine that prints on the printer. Without the
// variable the test is skipped: the samples are made by scripts/print-sample.sh, not by CI.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/print_layout.h"

#include <QDir>
#include <gtest/gtest.h>
#include <vector>

namespace tandril::test {

inline bool printSamplesWanted() {
    return !qEnvironmentVariableIsEmpty("TANDRIL_PRINT_DIR");
}

// Writes `<name>.pdf` and `<name>.png`; a form of several sheets gets `<name>-2.png`... for
// the sheets after the first.
inline void savePrintSample(const QString& name, const std::vector<print::PrintPage>& sheets) {
    const QDir out(qEnvironmentVariable("TANDRIL_PRINT_DIR"));
    ASSERT_TRUE(QDir().mkpath(out.path()));
    ASSERT_FALSE(sheets.empty());
    constexpr int pdfDpi = 1200;
    constexpr int pngDpi = 200;
    ASSERT_TRUE(print::renderPdf(sheets.front(), out.filePath(name + QStringLiteral(".pdf")),
                                 pdfDpi));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QString png = i == 0 ? name + QStringLiteral(".png")
                                   : QStringLiteral("%1-%2.png").arg(name).arg(i + 1);
        ASSERT_TRUE(print::renderImage(sheets[i], pngDpi).save(out.filePath(png)));
    }
}

} // namespace tandril::test
