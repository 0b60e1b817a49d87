// A relay between the program and a print server of the test's own (print_server.h), on a
// local socket of its own, as a slow or lossy network between them would be: it can hold every
// answer of the server back for a while, hold back those that come once a document is on its
// way, or lose the documents (the data of a job) while every other request passes. It runs on a
// thread of its own, so that it relays while the window's thread waits.
#pragma once

#include "support/gui/print_server.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tandril::test {

class PrintRelay {
public:
    // Relays to the server at `serverSocket`; the process is pointed at the relay until the
    // relay ends.
    explicit PrintRelay(const QString& serverSocket)
        : m_dir(QDir::tempPath() + QStringLiteral("/tandril-relay-XXXXXX")),
          m_server(QFile::encodeName(serverSocket)), m_previous(qgetenv("CUPS_SERVER")) {
        m_socket = QFile::encodeName(QDir(m_dir.path()).filePath(QStringLiteral("relay.sock")));
        m_listener = listenAt(m_socket);
        EXPECT_GE(m_listener, 0) << m_socket.toStdString() << ": " << std::strerror(errno);
        EXPECT_EQ(::pipe(m_wake), 0);
        m_thread = std::thread([this] { relay(); });
        PrintServer::pointAt(m_socket);
    }
    ~PrintRelay() {
        PrintServer::pointAt(m_previous);
        m_stop = true;
        const char wake = 0;
        static_cast<void>(::write(m_wake[1], &wake, 1));
        m_thread.join();
        for (const Pair& pair : m_pairs) {
            ::close(pair.program);
            ::close(pair.server);
        }
        ::close(m_listener);
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }
    PrintRelay(const PrintRelay&) = delete;
    PrintRelay& operator=(const PrintRelay&) = delete;

    // Every answer of the server reaches the program `ms` after it left the server.
    void delayAnswers(int ms) { m_delay = ms; }
    // From the first document on its way on, every answer (on every connection) is late so.
    void delayAnswersOnceADocumentComes(int ms) { m_delayFromDocument = ms; }
    // A document on its way to the server, and everything after it on its connection, is lost.
    void loseDocuments(bool lose) { m_loseDocuments = lose; }
    bool documentCame() const { return m_documentCame; }

private:
    using Clock = std::chrono::steady_clock;

    struct Held {
        Clock::time_point due;
        QByteArray data;
    };
    // One connection of the program and its connection to the server.
    struct Pair {
        int program = -1;
        int server = -1;
        QByteArray head; // the program's last bytes, for a header cut between two reads
        bool document = false;
        bool serverGone = false;
        std::deque<Held> held;
    };

    static int listenAt(const QByteArray& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 16) != 0) {
            return -1;
        }
        return fd;
    }

    static int connectTo(const QByteArray& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    static void sendAll(int fd, const QByteArray& data) {
        qsizetype sent = 0;
        while (sent < data.size()) {
            const ssize_t n =
                ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += n;
        }
    }

    int delayNow() const {
        return std::max(m_delay.load(), m_documentCame ? m_delayFromDocument.load() : 0);
    }

    // What the program sent: passed on, unless it is a document being lost. A document is sent
    // in chunks, its length unknown beforehand; every other request gives its length.
    void fromProgram(Pair& pair, const QByteArray& data) {
        const QByteArray seen = (pair.head + data).toLower();
        pair.head = seen.right(64);
        if (!pair.document && seen.contains("transfer-encoding: chunked")) {
            pair.document = true;
            m_documentCame = true;
        }
        if (!(pair.document && m_loseDocuments)) {
            sendAll(pair.server, data);
        }
    }

    // Passes on the answers that are due, in order; false once the pair is done.
    static bool flush(Pair& pair) {
        while (!pair.held.empty() && pair.held.front().due <= Clock::now()) {
            sendAll(pair.program, pair.held.front().data);
            pair.held.pop_front();
        }
        return !(pair.serverGone && pair.held.empty());
    }

    void relay() {
        char buffer[64 * 1024];
        while (!m_stop) {
            std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            int wait = 50;
            for (const Pair& pair : m_pairs) {
                watched.push_back({pair.program, POLLIN, 0});
                watched.push_back({pair.server, short(pair.serverGone ? 0 : POLLIN), 0});
                if (!pair.held.empty()) {
                    const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(
                                         pair.held.front().due - Clock::now())
                                         .count();
                    wait = int(std::clamp<long long>(due, 0, wait));
                }
            }
            if (::poll(watched.data(), nfds_t(watched.size()), wait) < 0) {
                continue;
            }
            if ((watched[1].revents & POLLIN) != 0) {
                const int program = ::accept(m_listener, nullptr, nullptr);
                const int server = program >= 0 ? connectTo(m_server) : -1;
                if (server >= 0) {
                    m_pairs.push_back(Pair{program, server, {}, false, false, {}});
                } else if (program >= 0) {
                    ::close(program);
                }
            }
            for (std::size_t i = 0; i < m_pairs.size() && 2 + 2 * i + 1 < watched.size(); ++i) {
                Pair& pair = m_pairs[i];
                bool programGone = false;
                if ((watched[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                    const ssize_t n = ::read(pair.program, buffer, sizeof buffer);
                    if (n > 0) {
                        fromProgram(pair, QByteArray(buffer, int(n)));
                    } else {
                        programGone = true;
                    }
                }
                if ((watched[2 + 2 * i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                    const ssize_t n = ::read(pair.server, buffer, sizeof buffer);
                    if (n > 0) {
                        pair.held.push_back({Clock::now() + std::chrono::milliseconds(delayNow()),
                                             QByteArray(buffer, int(n))});
                    } else {
                        pair.serverGone = true;
                    }
                }
                if (programGone || !flush(pair)) {
                    ::close(pair.program);
                    ::close(pair.server);
                    pair.program = -1;
                }
            }
            std::erase_if(m_pairs, [](const Pair& pair) { return pair.program < 0; });
        }
    }

    QTemporaryDir m_dir;
    QByteArray m_server;
    QByteArray m_previous;
    QByteArray m_socket;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_delay{0};
    std::atomic<int> m_delayFromDocument{0};
    std::atomic<bool> m_loseDocuments{false};
    std::atomic<bool> m_documentCame{false};
    // The relay's thread alone touches them.
    std::vector<Pair> m_pairs;
    std::thread m_thread;
};

} // namespace tandril::test
