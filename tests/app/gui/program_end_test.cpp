// The program's end, as its own main ends it: a process of its own that makes the same calls in
// the same order as the program's main, with a user's session played into it (every window of
// the menu opened, typed into and closed by Esc, „Изход“ and the close key; a cash order
// stored, typed over, closed and its deletion asked), leaves through the exit key, „Отказ“ to
// the question that names the typing not stored, and then „OK“.
// It has to end within seconds of that, with status 0: what lives for the program's run
// (the kinds, their registries, what closed windows kept) ends in whatever order it ends.
#include "support/gui/print_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's session run as a process of its own, its standard output read as it comes.
struct Session {
    explicit Session(const QString& folder, const QProcessEnvironment& environment =
                                                QProcessEnvironment::systemEnvironment()) {
        program.setWorkingDirectory(folder);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TANDRIL_PROGRAM_SESSION), {});
    }
    // Reads until the session said `line`, within `ms`; false where it did not.
    bool readUntil(const QByteArray& line, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(line) && program.state() != QProcess::NotRunning &&
               clock.elapsed() < ms) {
            program.waitForReadyRead(200);
            out += program.readAllStandardOutput();
        }
        return out.contains(line);
    }
    // Waits for the end; true where it came. What the session wrote is in `out` and `err`.
    bool ended() {
        const bool ended = program.waitForFinished(15000);
        out += program.readAllStandardOutput();
        err = program.readAllStandardError();
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        return ended;
    }

    QProcess program;
    QByteArray out;
    QByteArray err;
};

TEST(ProgramEnd, TheProgramEndsWithStatusZeroAfterEveryWindowWasOpenedTypedIntoAndClosed) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tandril-end-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    Session session(folder.path());
    QProcess& program = session.program;
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // The session itself may take a while on a loaded machine; leaving may not.
    ASSERT_TRUE(session.readUntil("leaving\n", 240000))
        << session.out.toStdString() << "\n"
        << program.readAllStandardError().toStdString();
    const bool ended = session.ended();
    const QByteArray& out = session.out;
    const QByteArray& err = session.err;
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

// A job handed to the print system is still followed when the user leaves, and the print
// system has just stopped answering: the program ends at once all the same, with status 0, the
// follower left waiting on its question touching nothing that ends with the program.
TEST(ProgramEnd, TheProgramEndsAtOnceWhileAJobIsFollowedAndThePrintSystemDoesNotAnswer) {
    if (!tandril::test::PrintServer::installed()) {
        GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh installs cups-daemon)";
    }
    tandril::test::PrintServer server;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    ASSERT_TRUE(server.disable(QStringLiteral("Office")));
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tandril-end-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TANDRIL_SESSION_PRINT"), QStringLiteral("1"));
    Session session(folder.path(), env);
    QProcess& program = session.program;
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    ASSERT_TRUE(session.readUntil("printed\n", 120000))
        << session.out.toStdString() << program.readAllStandardError().toStdString();
    EXPECT_EQ(server.waitingJobs(QStringLiteral("Office")), 1) << session.out.toStdString();
    server.freeze();
    QFile leave(QDir(folder.path()).filePath(QStringLiteral("leave")));
    ASSERT_TRUE(leave.open(QIODevice::WriteOnly));
    leave.close();
    ASSERT_TRUE(session.readUntil("leaving\n", 60000)) << session.out.toStdString();
    QElapsedTimer leaving;
    leaving.start();
    const bool ended = session.ended();
    const qint64 took = leaving.elapsed();
    const QByteArray& out = session.out;
    const QByteArray& err = session.err;
    ASSERT_TRUE(ended) << "still running after the exit's OK\n" << out.toStdString();
    // The exit's question is answered, and nothing waits on the print system's limit.
    EXPECT_LT(took, 3500) << out.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << out.toStdString() << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains("message: Принтерът „Office“ е спрян")) << out.toStdString();
    EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
    EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
}

} // namespace
