// The program's end, as its own main ends it: a process of its own that makes the same calls in
// the same order as the program's main, with a user's session played into it (every window of
// the menu opened, typed into and closed by Esc, „Изход“ and the close key; a cash order
// stored, typed over, closed and its deletion asked), leaves through the exit key and „OK“.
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
    // The session reached what it was to ask: the exit question, and the deletion's question
    // naming the typing the closed order kept.
    EXPECT_TRUE(out.contains("message:               Изход ?")) << out.toStdString();
    EXPECT_TRUE(out.contains("message: Изтрива: ")) << out.toStdString();
    EXPECT_TRUE(out.contains("Написаното в прозореца „Приходен Касов Ордер“ не е записано"))
        << out.toStdString();
    EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
    EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
}

} // namespace
