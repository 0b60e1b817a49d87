// The filled forms under docs/print/: when TANDRIL_PRINT_DIR names a folder, a screen's
// PrintSample test prints the stored document its screen shows by the print key, as the user
// does, to a PDF file there (its texts are text), and each sheet of that PDF is drawn as a PNG
// at 200 dpi. Without the variable the test is skipped: the samples are made by
// scripts/print-sample.sh, not by CI.
#pragma once

#include "platform/print/printer_choice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::test {

inline bool printSamplesWanted() {
    return !qEnvironmentVariableIsEmpty("TANDRIL_PRINT_DIR");
}

// Clicks `printKey` with the printer choice set to `<name>.pdf` of the samples' folder (the
// test answers what the print asks), then draws every sheet of the PDF as `<name>.png`,
// `<name>-2.png`... The printer choice is left as it was.
inline void printSampleByKey(const QString& name, QAbstractButton* printKey) {
    const QDir out(qEnvironmentVariable("TANDRIL_PRINT_DIR"));
    ASSERT_TRUE(QDir().mkpath(out.path()));
    const QString pdf = out.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    const print::PrinterTarget saved = print::printerChoice();
    print::printerChoice().outputFile = pdf;
    QTest::mouseClick(printKey, Qt::LeftButton);
    QApplication::processEvents();
    print::printerChoice() = saved;
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    QTemporaryDir sheets;
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), pdf,
                           sheets.filePath(QStringLiteral("sheet"))}),
        0);
    const QStringList drawn =
        QDir(sheets.path()).entryList({QStringLiteral("sheet-*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(drawn.isEmpty());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QString png = i == 0 ? name + QStringLiteral(".png")
                                   : QStringLiteral("%1-%2.png").arg(name).arg(i + 1);
        QFile::remove(out.filePath(png));
        ASSERT_TRUE(QFile::copy(QDir(sheets.path()).filePath(drawn.at(i)), out.filePath(png)));
    }
}

} // namespace tandril::test
