// The program's end, as its own main ends it: a process of its own that makes the same calls in
// the same order as the program's main, with a user's session played into it (every window of
// the menu opened, typed into and closed by Esc, „Изход“ and the close key; a cash order
// stored, typed over, closed and its deletion asked), leaves through the exit key, „Отказ“ to
// the question that names the typing not stored, and then „OK“.
// It has to end within seconds of that, with status 0: what lives for the program's run
// (the kinds, their registries, what closed windows kept) ends in whatever order it ends.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramEnd, TheProgramEndsWithStatusZeroAfterEveryWindowWasOpenedTypedIntoAndClosed) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tandril-end-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(TANDRIL_PROGRAM_SESSION), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // The session itself may take a while on a loaded machine; leaving may not.
    QByteArray out;
    QElapsedTimer session;
    session.start();
    while (!out.contains("leaving\n") && program.state() != QProcess::NotRunning &&
           session.elapsed() < 240000) {
        program.waitForReadyRead(500);
        out += program.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("leaving\n")) << out.toStdString() << "\n"
                                           << program.readAllStandardError().toStdString();
    const bool ended = program.waitForFinished(15000);
    out += program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "still running after the exit's OK\n" << out.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << out.toStdString() << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << out.toStdString() << err.toStdString();
    // The session reached what it was to ask: the deletion's question and the exit question,
    // each naming the typing the closed order kept, every window that kept typing named once,
    // and after the exit's „Отказ“ the order showed that typing again.
    const QList<QByteArray> lines = out.split('\n');
    const auto lineStarting = [&](const QByteArray& start) {
        for (const QByteArray& line : lines) {
            if (line.startsWith(start)) {
                return QString::fromUtf8(line);
            }
        }
        return QString();
    };
    const QString deletion = lineStarting("message: Изтрива: ");
    EXPECT_TRUE(deletion.contains(
        QStringLiteral("Написаното в прозореца „Приходен Касов Ордер“ не е записано и ще се "
                       "загуби: прозорецът ще покаже изтрития документ.")))
        << out.toStdString();
    const QString exit = lineStarting("message:               Изход ?");
    EXPECT_TRUE(exit.contains(QStringLiteral(
        " |Написаното в прозореца „Приходен Касов Ордер“ не е записано и ще се загуби.")))
        << out.toStdString();
    QStringList named;
    for (const QString& part : exit.split(QStringLiteral(" |")).mid(1)) {
        EXPECT_TRUE(part.startsWith(QStringLiteral("Написаното в прозореца „")) &&
                    part.endsWith(QStringLiteral("“ не е записано и ще се загуби.")))
            << part.toStdString();
        EXPECT_FALSE(named.contains(part)) << part.toStdString();
        named << part;
    }
    EXPECT_TRUE(out.contains("answered: Отказ\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("kept after the exit's Отказ: 77\n")) << out.toStdString();
    EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
    EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
}

} // namespace
