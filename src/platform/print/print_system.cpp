#include "platform/print/print_system.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tandril::print {

namespace {

std::atomic<int> limitMs{4000};

// The print system's words of the last request on this thread.
QString lastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// A connection to the print system whose every wait ends after the limit. The callback is
// what libcups asks when a wait runs out: no more waiting, and the request fails.
class Connection {
public:
    Connection() {
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              answerLimit(), nullptr);
        if (m_http != nullptr) {
            httpSetTimeout(m_http, answerLimit() / 1000.0, &Connection::gaveUp, this);
        }
    }
    ~Connection() {
        if (m_http != nullptr) {
            httpClose(m_http);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return m_http; }
    bool timedOut() const { return m_timedOut; }
    // What the last request came to: a wait that ran out is no answer.
    Reach reachOf(ipp_status_t status) const {
        if (m_timedOut) {
            return Reach::NotAnswering;
        }
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE && httpError(m_http) != 0) {
            return Reach::NotAnswering;
        }
        return failed(status) ? Reach::Failed : Reach::Answered;
    }

private:
    static int gaveUp(http_t*, void* self) {
        static_cast<Connection*>(self)->m_timedOut = true;
        return 0;
    }

    http_t* m_http = nullptr;
    bool m_timedOut = false;
};

// Asked by a worker before the step that cannot be taken back (a job handed over whole): true
// where the window's thread still waits for it, which then waits for that step's end too; false
// where it gave up waiting, so that nothing happens that the user was told did not.
using MayCommit = std::function<bool()>;

// Runs `work` on a thread of its own while this thread keeps the windows painted, under the
// busy cursor. A worker still busy well after its own limit (a name look-up that hangs beyond
// libcups' waits) is left to end on its own: its answer then counts as none.
template <class Result>
std::optional<Result> offTheWindowThread(std::function<Result(const MayCommit&)> work) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool abandoned = false;
        bool committing = false;
    };
    auto shared = std::make_shared<Shared>();
    std::thread worker([shared, work = std::move(work)] {
        const MayCommit mayCommit = [&shared] {
            const std::lock_guard lock(shared->mutex);
            shared->committing = !shared->abandoned;
            return shared->committing;
        };
        Result result = work(mayCommit);
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_all();
    });
    // An answer that comes at once is taken without running the event loop; a slower one shows
    // the busy cursor and keeps the windows painted until it comes.
    const auto take = [&shared](std::optional<Result>& answer, int milliseconds) {
        std::unique_lock lock(shared->mutex);
        shared->done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                              [&] { return shared->result.has_value(); });
        if (shared->result) {
            answer = std::move(shared->result);
        }
        return answer.has_value();
    };
    std::optional<Result> answer;
    bool windows = false;
    if (!take(answer, 100)) {
        windows = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (windows) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        // Each of the few requests of a look-up may wait up to the limit.
        const int hardLimit = 3 * answerLimit() + 2000;
        QElapsedTimer clock;
        clock.start();
        const auto givesUp = [&] {
            if (clock.elapsed() <= hardLimit) {
                return false;
            }
            // A worker past its point of no return is waited for: its own waits are bounded.
            const std::lock_guard lock(shared->mutex);
            shared->abandoned = !shared->committing;
            return shared->abandoned;
        };
        while (!take(answer, 15) && !givesUp()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15);
        }
    }
    if (answer) {
        worker.join();
    } else {
        worker.detach();
    }
    if (windows) {
        QApplication::restoreOverrideCursor();
    }
    return answer;
}

QString attributeText(ipp_attribute_t* attribute) {
    const char* text = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

// The queue described by the printer attributes from `attribute` on; `attribute` is left at the
// first one past them (the separator before the next queue's, or none).
Queue queueOf(ipp_t* response, ipp_attribute_t*& attribute) {
    Queue queue;
    bool accepting = true;
    int state = IPP_PSTATE_IDLE;
    for (; attribute != nullptr && ippGetGroupTag(attribute) == IPP_TAG_PRINTER;
         attribute = ippNextAttribute(response)) {
        const char* name = ippGetName(attribute);
        if (name == nullptr) {
            continue;
        }
        const QByteArray key(name);
        if (key == "printer-name") {
            queue.name = attributeText(attribute);
        } else if (key == "printer-info") {
            queue.description = attributeText(attribute);
        } else if (key == "printer-state-message") {
            queue.stateMessage = attributeText(attribute);
        } else if (key == "printer-state") {
            state = ippGetInteger(attribute, 0);
        } else if (key == "printer-is-accepting-jobs") {
            accepting = ippGetBoolean(attribute, 0) != 0;
        }
    }
    // The scheduler's own words for a queue stopped or rejecting without a reason given say no
    // more than the state, and in English: only an administrator's reason is kept.
    // Plain words, not a static list: a worker left to end on its own may get here while the
    // program's statics are being destroyed.
    const QString message = queue.stateMessage.trimmed();
    for (const char* own : {"Paused", "Rejecting Jobs"}) {
        if (message.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) {
            queue.stateMessage.clear();
        }
    }
    queue.state = !accepting                    ? QueueState::Refusing
                  : state == IPP_PSTATE_STOPPED ? QueueState::Stopped
                                                : QueueState::Ready;
    return queue;
}

const char* const queueAttributes[] = {"printer-name", "printer-info", "printer-state",
                                       "printer-state-message", "printer-is-accepting-jobs"};

std::vector<Queue> queuesOf(ipp_t* response) {
    std::vector<Queue> queues;
    ipp_attribute_t* attribute = ippFirstAttribute(response);
    while (attribute != nullptr) {
        while (attribute != nullptr && ippGetGroupTag(attribute) != IPP_TAG_PRINTER) {
            attribute = ippNextAttribute(response);
        }
        if (attribute == nullptr) {
            break;
        }
        Queue queue = queueOf(response, attribute);
        if (!queue.name.isEmpty()) {
            queues.push_back(queue);
        }
    }
    return queues;
}

QueueList listOn(Connection& connection) {
    QueueList list;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(queueAttributes)), nullptr, queueAttributes);
    ipp_t* response = cupsDoRequest(connection.http(), request, "/");
    const ipp_status_t status = cupsLastError();
    list.reach = connection.reachOf(status);
    // No queue at all is an answer, not a failure.
    if (status == IPP_STATUS_ERROR_NOT_FOUND && !connection.timedOut()) {
        list.reach = Reach::Answered;
    }
    if (list.reach == Reach::Answered && response != nullptr) {
        list.queues = queuesOf(response);
    }
    list.error = lastError();
    ippDelete(response);
    return list;
}

// The default queue's name: the user's own default (lpoptions) first, then the server's.
std::optional<QString> defaultOn(Connection& connection, Reach& reach) {
    cups_dest_t* dest = cupsGetNamedDest(connection.http(), nullptr, nullptr);
    if (dest != nullptr) {
        QString name = QString::fromUtf8(dest->name);
        cupsFreeDests(1, dest);
        reach = Reach::Answered;
        return name;
    }
    const ipp_status_t status = cupsLastError();
    reach = connection.reachOf(status);
    if (status == IPP_STATUS_ERROR_NOT_FOUND && !connection.timedOut()) {
        reach = Reach::Answered;
    }
    return std::nullopt;
}

QueueAnswer askOn(Connection& connection, const QString& name) {
    QueueAnswer answer;
    QString wanted = name;
    if (wanted.isEmpty()) {
        Reach reach = Reach::Answered;
        const std::optional<QString> byDefault = defaultOn(connection, reach);
        if (reach != Reach::Answered) {
            answer.reach = reach;
            answer.error = lastError();
            return answer;
        }
        if (byDefault) {
            wanted = *byDefault;
        } else {
            const QueueList list = listOn(connection);
            answer.reach = list.reach;
            answer.error = list.error;
            if (list.reach == Reach::Answered && !list.queues.empty()) {
                answer.found = true;
                answer.queue = list.queues.front();
            }
            return answer;
        }
    }
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", wanted.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(queueAttributes)), nullptr, queueAttributes);
    ipp_t* response = cupsDoRequest(connection.http(), request, "/");
    const ipp_status_t status = cupsLastError();
    answer.reach = connection.reachOf(status);
    answer.error = lastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND && !connection.timedOut()) {
        answer.reach = Reach::Answered;
    } else if (answer.reach == Reach::Answered && response != nullptr) {
        const std::vector<Queue> queues = queuesOf(response);
        answer.found = !queues.empty();
        if (answer.found) {
            answer.queue = queues.front();
        }
    }
    if (answer.queue.name.isEmpty()) {
        answer.queue.name = wanted;
    }
    ippDelete(response);
    return answer;
}

SendAnswer sendOn(Connection& connection, const QString& queue, const QString& pdfPath,
                  const QString& title, const MayCommit& mayCommit) {
    SendAnswer answer;
    const auto settle = [&](ipp_status_t status) {
        answer.reach = connection.reachOf(status);
        answer.refused = status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
        // The last call's words only where it failed: a successful one's would tell
        // "successful-ok".
        answer.error = failed(cupsLastError()) ? lastError() : QString();
        if (answer.refused) {
            answer.reach = Reach::Answered;
        }
    };
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        answer.reach = Reach::Answered;
        answer.error = file.errorString();
        return answer;
    }
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t* options = nullptr;
    // The forms are A4 whatever paper the queue takes by default.
    int optionCount = cupsAddOption("media", "A4", 0, &options);
    const int job = cupsCreateJob(connection.http(), name.constData(), jobTitle.constData(),
                                  optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0) {
        settle(cupsLastError());
        return answer;
    }
    bool written = cupsStartDocument(connection.http(), name.constData(), job, jobTitle.constData(),
                                     CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    while (written && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        written =
            !chunk.isEmpty() && cupsWriteRequestData(connection.http(), chunk.constData(),
                                                     size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    if (written && !mayCommit()) {
        // The window's thread told the user nothing was printed: the job does not go on.
        cupsCancelJob2(connection.http(), name.constData(), job, 0);
        answer.reach = Reach::NotAnswering;
        return answer;
    }
    const ipp_status_t finished = cupsFinishDocument(connection.http(), name.constData());
    if (!written || failed(finished)) {
        settle(failed(finished) ? finished : IPP_STATUS_ERROR_INTERNAL);
        // A job left half-sent would wait in the queue with no document.
        if (!connection.timedOut()) {
            cupsCancelJob2(connection.http(), name.constData(), job, 0);
        }
        return answer;
    }
    answer.reach = Reach::Answered;
    answer.taken = true;
    return answer;
}

// Connects, runs `request` on the connection, and gives what it came to; no connection is
// "not running" unless the connect itself ran out of time.
template <class Result>
Result onConnection(const std::function<Result(Connection&, const MayCommit&)>& request) {
    const std::optional<Result> answer =
        offTheWindowThread<Result>([request](const MayCommit& mayCommit) {
            QElapsedTimer clock;
            clock.start();
            Connection connection;
            if (connection.http() == nullptr) {
                Result none;
                none.reach =
                    clock.elapsed() >= answerLimit() ? Reach::NotAnswering : Reach::NotRunning;
                return none;
            }
            return request(connection, mayCommit);
        });
    if (answer) {
        return *answer;
    }
    Result none;
    none.reach = Reach::NotAnswering;
    return none;
}

} // namespace

int answerLimit() {
    return limitMs.load();
}

void setAnswerLimit(int milliseconds) {
    limitMs.store(std::max(milliseconds, 100));
}

QueueAnswer askQueue(const QString& name) {
    return onConnection<QueueAnswer>(
        [name](Connection& connection, const MayCommit&) { return askOn(connection, name); });
}

QueueList listQueues() {
    return onConnection<QueueList>([](Connection& connection, const MayCommit&) {
        QueueList list = listOn(connection);
        if (list.reach == Reach::Answered) {
            Reach reach = Reach::Answered;
            list.defaultName = defaultOn(connection, reach).value_or(QString());
        }
        return list;
    });
}

SendAnswer sendPdf(const QString& queue, const QString& pdfPath, const QString& title) {
    return onConnection<SendAnswer>(
        [queue, pdfPath, title](Connection& connection, const MayCommit& mayCommit) {
            return sendOn(connection, queue, pdfPath, title, mayCommit);
        });
}

} // namespace tandril::print
