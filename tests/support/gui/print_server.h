// A print server of the test's own: cupsd started with its own configuration, spool and socket
// in a temporary folder, and this process pointed at it (CUPS_SERVER), so that a print goes
// through the real print system and nothing of the machine's own is seen or changed. Its
// queues write each job's PDF to a file of the folder, or fail as a printer does (a filter that
// fails, a device that is not there). The CUPS commands (lpadmin, cupsreject, cupsdisable,
// lpstat) set up and read the queues as an administrator would; the server's access log tells
// which requests it was asked. Works as root and as any other user. A server that does not
// start fails the test with its log.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

namespace tandril::test {

class PrintServer {
public:
    static constexpr const char* daemon = "/usr/sbin/cupsd";

    PrintServer() : m_dir(QDir::tempPath() + QStringLiteral("/tandril-cups-XXXXXX")) {}
    ~PrintServer() { stop(); }
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    static bool installed() { return QFileInfo(QString::fromLatin1(daemon)).isExecutable(); }

    // Starts the server and waits until it answers; false (with the test failed) otherwise.
    bool start() {
        const QDir root(m_dir.path());
        for (const char* sub : {"conf", "spool/tmp", "cache", "state", "logs", "out"}) {
            root.mkpath(QString::fromLatin1(sub));
        }
        // The filters run as the server's own user where it runs as root.
        QFile::setPermissions(root.filePath(QStringLiteral("out")),
                              QFileDevice::Permissions(0x7777));
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
        m_socket = root.filePath(QStringLiteral("cups.sock"));
        write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nAccessLogLevel all\nBrowsing No\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\nMaxJobTime 30\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n"
                             "</Limit>\n</Policy>\n")
                  .arg(m_socket));
        QString files = QStringLiteral("FileDevice Yes\nServerRoot %1/conf\nRequestRoot "
                                       "%1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                       "TempDir %1/spool/tmp\nErrorLog %1/logs/error_log\n"
                                       "AccessLog %1/logs/access_log\nPageLog "
                                       "%1/logs/page_log\n")
                            .arg(m_dir.path());
        if (getuid() == 0) {
            files += QStringLiteral("SystemGroup root\n");
        }
        write(QStringLiteral("conf/cups-files.conf"), files);
        // A printer that takes PDF and, through pdftopdf, writes it to its device: a file.
        write(QStringLiteral("queue.ppd"),
              QStringLiteral(
                  "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                  "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: "
                  "\"TFILE.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(File)\"\n*ModelName: "
                  "\"Test File\"\n*ShortNickName: \"Test File\"\n*NickName: \"Test File\"\n"
                  "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
                  "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                  "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                  "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n"
                  "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup "
                  "*PageSize\n*DefaultPageSize: Letter\n*PageSize Letter/Letter: "
                  "\"<</PageSize[612 792]>>setpagedevice\"\n*PageSize A4/A4: "
                  "\"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
                  "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                  "*DefaultPageRegion: Letter\n*PageRegion Letter/Letter: "
                  "\"<</PageSize[612 792]>>setpagedevice\"\n*PageRegion A4/A4: "
                  "\"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
                  "*DefaultImageableArea: Letter\n*ImageableArea Letter/Letter: \"18 18 594 "
                  "774\"\n*ImageableArea A4/A4: \"18 18 577 824\"\n*DefaultPaperDimension: "
                  "Letter\n*PaperDimension Letter/Letter: \"612 792\"\n*PaperDimension A4/A4: "
                  "\"595 842\"\n"));
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(QString::fromLatin1(daemon),
                       {QStringLiteral("-f"), QStringLiteral("-c"),
                        root.filePath(QStringLiteral("conf/cupsd.conf")), QStringLiteral("-s"),
                        root.filePath(QStringLiteral("conf/cups-files.conf"))});
        if (!m_daemon.waitForStarted(10000)) {
            ADD_FAILURE() << "cupsd did not start: " << m_daemon.errorString().toStdString();
            return false;
        }
        pointHere();
        const bool answers = QTest::qWaitFor(
            [this] {
                return m_daemon.state() != QProcess::Running ||
                       run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                           .contains(QStringLiteral("is running"));
            },
            20000);
        if (!answers || m_daemon.state() != QProcess::Running) {
            ADD_FAILURE() << "cupsd does not answer on " << m_socket.toStdString() << ":\n"
                          << m_daemon.readAll().toStdString() << log().toStdString();
            return false;
        }
        return true;
    }

    // How a queue's printer fails every job it gets.
    enum class Fault {
        None,
        FailingFilter, // its filter ends with an error
        MissingDevice, // its device is a file in a folder that is not there
    };

    // A queue writing each job to `output(name)`; the default queue when `byDefault`.
    bool addQueue(const QString& name, bool byDefault = false, Fault fault = Fault::None) {
        const QDir root(m_dir.path());
        QString ppd = root.filePath(QStringLiteral("queue.ppd"));
        if (fault == Fault::FailingFilter) {
            ppd = failingFilterPpd();
        }
        const QString device =
            fault == Fault::MissingDevice
                ? root.filePath(QStringLiteral("gone/") + name + QStringLiteral(".pdf"))
                : output(name);
        if (!admin(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("file:") + device, QStringLiteral("-P"), ppd})) {
            return false;
        }
        return !byDefault || admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
    }
    // As an administrator takes a queue out of service, with the reason given.
    bool reject(const QString& name, const QString& reason) {
        return admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, name});
    }
    // As CUPS itself stops a queue after a printer error.
    bool disable(const QString& name) { return admin(QStringLiteral("cupsdisable"), {name}); }
    bool remove(const QString& name) {
        return admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    }

    // The system default the server keeps.
    QString defaultQueue() {
        const QString said = run(QStringLiteral("lpstat"), {QStringLiteral("-d")});
        const qsizetype colon = said.indexOf(QChar(u':'));
        return colon < 0 ? QString() : said.mid(colon + 1).trimmed();
    }
    // The jobs of the queue not yet done.
    int waitingJobs(const QString& name) { return jobs(name, QStringLiteral("not-completed")); }
    int completedJobs(const QString& name) { return jobs(name, QStringLiteral("completed")); }

    // How many requests of this operation ("CUPS-Get-Printers") the server has answered.
    int requests(const QString& operation) const {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("logs/access_log")));
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        int count = 0;
        const QByteArray said = QByteArray(" ") + operation.toLatin1() + ' ';
        for (const QByteArray& line : file.readAll().split('\n')) {
            count += line.contains(said) ? 1 : 0;
        }
        return count;
    }

    // The file the queue writes its jobs to; named in hexadecimal for a name past ASCII (a
    // Cyrillic one), which the print system does not take in a device's address.
    QString output(const QString& name) const {
        bool ascii = true;
        for (const QChar c : name) {
            ascii = ascii && c.unicode() < 128;
        }
        const QString file = ascii ? name : QString::fromLatin1(name.toUtf8().toHex());
        return QDir(m_dir.path()).filePath(QStringLiteral("out/") + file + QStringLiteral(".pdf"));
    }
    // Waits until the queue has written a job to its file and has nothing left to do.
    bool waitForOutput(const QString& name) {
        return QTest::qWaitFor(
            [&] { return completedJobs(name) > 0 && QFileInfo(output(name)).size() > 0; }, 20000);
    }

    // The server stops answering while its socket stays open, as a hung server does.
    void freeze() { ::kill(pid_t(m_daemon.processId()), SIGSTOP); }
    void thaw() { ::kill(pid_t(m_daemon.processId()), SIGCONT); }

    QString socket() const { return m_socket; }
    QString log() const {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("logs/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void stop() {
        if (m_daemon.state() == QProcess::Running) {
            thaw();
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
        if (m_pointed) {
            pointAt(m_previous);
            m_pointed = false;
        }
    }

    // Points this process (the window's thread and every thread started later) at a print
    // server's socket; an empty path: the machine's own.
    static void pointAt(const QByteArray& socket) {
        if (socket.isEmpty()) {
            qunsetenv("CUPS_SERVER");
            cupsSetServer(nullptr);
        } else {
            qputenv("CUPS_SERVER", socket);
            cupsSetServer(socket.constData());
        }
    }

private:
    // The queue's PPD with a filter of the test's own that fails every job, as a broken driver
    // does: the print system says "Filter failed".
    QString failingFilterPpd() {
        const QDir root(m_dir.path());
        const QString filter = root.filePath(QStringLiteral("failing-filter"));
        write(QStringLiteral("failing-filter"), QStringLiteral("#!/bin/sh\nexit 1\n"));
        QFile::setPermissions(filter, QFileDevice::Permissions(0x7755));
        QFile base(root.filePath(QStringLiteral("queue.ppd")));
        EXPECT_TRUE(base.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(base.readAll());
        text.replace(QStringLiteral("application/pdf 0 -"),
                     QStringLiteral("application/pdf 0 ") + filter);
        write(QStringLiteral("failing.ppd"), text);
        return root.filePath(QStringLiteral("failing.ppd"));
    }

    void pointHere() {
        if (!m_pointed) {
            m_previous = qgetenv("CUPS_SERVER");
            m_pointed = true;
        }
        pointAt(QFile::encodeName(m_socket));
    }

    void write(const QString& relative, const QString& text) {
        QFile file(QDir(m_dir.path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QString run(const QString& program, const QStringList& arguments, int* status = nullptr) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done = process.waitForFinished(20000);
        if (status != nullptr) {
            *status =
                done && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        return QString::fromUtf8(process.readAll());
    }

    // The jobs of the queue in the state lpstat names `which`; none for a queue not there.
    int jobs(const QString& name, const QString& which) {
        const QString said = run(QStringLiteral("lpstat"),
                                 {QStringLiteral("-W"), which, QStringLiteral("-o"), name});
        int count = 0;
        for (const QString& line : said.split(QChar(u'\n'), Qt::SkipEmptyParts)) {
            count += line.startsWith(name + QChar(u'-')) ? 1 : 0;
        }
        return count;
    }

    bool admin(const QString& program, const QStringList& arguments) {
        int status = 0;
        const QString said = run(program, arguments, &status);
        if (status != 0) {
            ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString()
                          << ": " << said.toStdString() << log().toStdString();
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_socket;
    QByteArray m_previous;
    bool m_pointed = false;
};

// While one lives, this process looks for its print server where none runs: a machine whose
// print system is not running, whatever the machine the test runs on has.
class NoPrintServer {
public:
    NoPrintServer()
        : m_dir(QDir::tempPath() + QStringLiteral("/tandril-nocups-XXXXXX")),
          m_previous(qgetenv("CUPS_SERVER")) {
        PrintServer::pointAt(
            QFile::encodeName(QDir(m_dir.path()).filePath(QStringLiteral("cups.sock"))));
    }
    ~NoPrintServer() { PrintServer::pointAt(m_previous); }
    NoPrintServer(const NoPrintServer&) = delete;
    NoPrintServer& operator=(const NoPrintServer&) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace tandril::test
