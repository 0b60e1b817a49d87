// Printing from a screen as the user does it when a value cannot print whole: the print key
// pressed with the printer set to a PDF file, the question before printing answered, and the
// paper read.
#pragma once

#include "platform/print/printer_choice.h"
#include "support/pdf_text.h"
#include "support/scripted_door.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::test {

// What is expected of one print: `key` answers the question about values that cannot print
// whole, which then names `caption` (empty: the question must not come); the paper, its blanks
// left out, holds `onPaper` and not `notOnPaper` (`onPaper` empty: nothing is printed).
struct PrintAnswered {
    QString key;
    QString caption;
    QString onPaper;
    QString notOnPaper = {};
};

// Presses `printKey` with the printer set to `pdf` and checks the question and the paper as
// `expected` says. The printer chosen before is the choice again afterwards.
inline void expectPrintAnswered(ScriptedDoor& door, QAbstractButton* printKey, const QString& pdf,
                                const PrintAnswered& expected) {
    QFile::remove(pdf);
    const auto restore =
        qScopeGuard([saved = print::printerChoice()] { print::printerChoice() = saved; });
    print::printerChoice().outputFile = pdf;
    door.clear();
    if (!expected.key.isEmpty()) {
        door.press({expected.key});
    }
    QTest::mouseClick(printKey, Qt::LeftButton);
    QApplication::processEvents();
    door.dropAnswers();
    if (expected.key.isEmpty()) {
        EXPECT_TRUE(door.choices().empty());
    } else {
        ASSERT_EQ(door.choices().size(), 1u);
        const ui::Choice& question = door.choices().front();
        EXPECT_EQ(question.keys, QStringList({QStringLiteral("Печатай"), QStringLiteral("Отказ")}));
        EXPECT_TRUE(question.text.contains(expected.caption)) << question.text.toStdString();
    }
    EXPECT_EQ(QFile::exists(pdf), !expected.onPaper.isEmpty());
    if (expected.onPaper.isEmpty()) {
        return;
    }
    const QString paper = pdfFlowText(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(paper.contains(expected.onPaper)) << paper.toStdString();
    if (!expected.notOnPaper.isEmpty()) {
        EXPECT_FALSE(paper.contains(expected.notOnPaper)) << paper.toStdString();
    }
}

} // namespace tandril::test
