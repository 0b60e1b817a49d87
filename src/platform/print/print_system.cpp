#include "platform/print/print_system.h"

#include "platform/print/print_threads.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cups/cups.h>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <thread>

namespace tandril::print {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

std::atomic<int> limitMs{4000};

// A print waits on the print system no longer than this many limits before the user is told;
// a job already handed over whole gets one limit more to hear the print system's answer.
constexpr double patienceInLimits = 3.5;

// The questions the window's thread waits on now (the window's thread alone counts them).
int windowWaits = 0;

// The print system's words of the last request on this thread.
QString lastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

qint64 msTo(Clock::time_point when) {
    return std::chrono::duration_cast<milliseconds>(when - Clock::now()).count();
}

// A connection to the print system whose every wait ends after the limit, and never past its
// deadline. Once a wait has run out, every later wait on it gives up at once: a request libcups
// makes on its own after one that got no answer (the default after the list) gets none either,
// and is not waited for.
class Connection {
public:
    Connection(const QByteArray& server, Clock::time_point deadline) : m_deadline(deadline) {
        const qint64 left = msTo(deadline);
        if (left <= 0) {
            m_timedOut = true;
            return;
        }
        m_http = httpConnect2(server.isEmpty() ? cupsServer() : server.constData(), ippPort(),
                              nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              int(std::min<qint64>(answerLimit(), left)), nullptr);
        arm();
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
    // Sets the next waits to the limit, or to what is left before `until` (the deadline where
    // none is given); false, with the connection given up, where nothing is left.
    bool arm(std::optional<Clock::time_point> until = std::nullopt) {
        if (m_http == nullptr || m_timedOut) {
            return false;
        }
        const qint64 left = msTo(until.value_or(m_deadline));
        if (left <= 0) {
            m_timedOut = true;
            httpSetTimeout(m_http, 0.001, &Connection::gaveUp, this);
            return false;
        }
        httpSetTimeout(m_http, double(std::min<qint64>(answerLimit(), left)) / 1000.0,
                       &Connection::gaveUp, this);
        return true;
    }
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
    static int gaveUp(http_t* http, void* self) {
        static_cast<Connection*>(self)->m_timedOut = true;
        httpSetTimeout(http, 0.001, &Connection::gaveUp, self);
        return 0;
    }

    http_t* m_http = nullptr;
    Clock::time_point m_deadline;
    bool m_timedOut = false;
};

// What a worker knows of the window's thread that waits for it.
struct Waiting {
    Clock::time_point deadline; // for everything up to the step that cannot be taken back
    Clock::time_point lastWord; // for that step and what follows it
    // Asked before the step that cannot be taken back (a job handed over whole): true where
    // the window's thread still waits, which then waits until `lastWord`; false where it gave
    // up, so that nothing happens that the user was told did not.
    std::function<bool()> mayCommit;
};

template <class Result> struct Waited {
    std::optional<Result> result;
    bool committed = false; // the worker had taken the step that cannot be taken back
};

// Runs `work` on a thread of its own while this thread keeps the windows painted, under the
// busy cursor. A worker still busy past its deadline (a name look-up that hangs beyond libcups'
// waits) is left to end on its own: its answer then counts as none.
template <class Result>
Waited<Result> offTheWindowThread(std::function<Result(const Waiting&)> work, qint64 patience) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool abandoned = false;
        bool committing = false;
    };
    auto shared = std::make_shared<Shared>();
    const Clock::time_point deadline = Clock::now() + milliseconds(patience);
    const Clock::time_point lastWord = deadline + milliseconds(answerLimit());
    std::thread worker([shared, deadline, lastWord, work = std::move(work)] {
        const PrintSystemWork counted;
        Waiting waiting{deadline, lastWord, [&shared] {
                            const std::lock_guard lock(shared->mutex);
                            shared->committing = !shared->abandoned;
                            return shared->committing;
                        }};
        Result result = work(waiting);
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_all();
    });
    // An answer that comes at once is taken without running the event loop; a slower one shows
    // the busy cursor and keeps the windows painted until it comes.
    const auto take = [&shared](Waited<Result>& waited, int ms) {
        std::unique_lock lock(shared->mutex);
        shared->done.wait_for(lock, milliseconds(ms), [&] { return shared->result.has_value(); });
        waited.committed = shared->committing;
        if (shared->result) {
            waited.result = std::move(shared->result);
        }
        return waited.result.has_value();
    };
    // What the worker needs past its own limits to end (its own work between the waits).
    constexpr milliseconds slack(500);
    const auto givesUp = [&] {
        const std::lock_guard lock(shared->mutex);
        const Clock::time_point now = Clock::now();
        if (shared->committing) {
            return now > lastWord + slack;
        }
        shared->abandoned = now > deadline + slack;
        return shared->abandoned;
    };
    Waited<Result> waited;
    bool windows = false;
    ++windowWaits;
    if (!take(waited, 100)) {
        windows = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (windows) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        while (!take(waited, 15) && !givesUp()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15);
        }
    }
    --windowWaits;
    if (waited.result) {
        worker.join();
    } else {
        worker.detach();
    }
    if (windows) {
        QApplication::restoreOverrideCursor();
    }
    return waited;
}

QString optionText(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value != nullptr ? QString::fromUtf8(value) : QString();
}

QString attributeText(ipp_attribute_t* attribute) {
    const char* text = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

QStringList attributeTexts(ipp_attribute_t* attribute) {
    QStringList texts;
    for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
        const char* text = ippGetString(attribute, i, nullptr);
        if (text != nullptr && qstrcmp(text, "none") != 0) {
            texts << QString::fromUtf8(text);
        }
    }
    return texts;
}

QueueState stateOf(bool accepting, int printerState) {
    return !accepting                           ? QueueState::Refusing
           : printerState == IPP_PSTATE_STOPPED ? QueueState::Stopped
                                                : QueueState::Ready;
}

// The queue as the destination list gave it; the reasons of its state as their keywords.
Queue queueOf(const cups_dest_t& dest) {
    Queue queue;
    queue.name = QString::fromUtf8(dest.name);
    queue.description = optionText(dest, "printer-info");
    const QString accepting = optionText(dest, "printer-is-accepting-jobs");
    const QString state = optionText(dest, "printer-state");
    queue.state = stateOf(accepting.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0,
                          state.isEmpty() ? IPP_PSTATE_IDLE : state.toInt());
    for (const QString& reason : optionText(dest, "printer-state-reasons").split(QChar(u','))) {
        if (!reason.trimmed().isEmpty() && reason.trimmed() != QLatin1String("none")) {
            queue.stateReasons << reason.trimmed();
        }
    }
    return queue;
}

// The words of the queue's state and its reasons, asked of the queue itself: the destination
// list leaves them out. Asked only where the queue is stopped or refusing, where the words say
// why. False where no answer came.
bool askStateWords(Connection& connection, const cups_dest_t& dest, Queue& queue) {
    const QByteArray uri = optionText(dest, "printer-uri-supported").toUtf8();
    if (uri.isEmpty()) {
        return true; // a printer set up on demand: it has no queue to ask yet
    }
    if (!connection.arm()) {
        return false;
    }
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-state-reasons", "printer-is-accepting-jobs"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    char resource[HTTP_MAX_URI] = "/";
    char scheme[32];
    char user[256];
    char host[256];
    int port = 0;
    httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user,
                    host, sizeof host, &port, resource, sizeof resource);
    ipp_t* response = cupsDoRequest(connection.http(), request, resource);
    const bool answered = connection.reachOf(cupsLastError()) == Reach::Answered;
    if (answered && response != nullptr) {
        queue.stateMessage =
            attributeText(ippFindAttribute(response, "printer-state-message", IPP_TAG_ZERO));
        queue.stateReasons =
            attributeTexts(ippFindAttribute(response, "printer-state-reasons", IPP_TAG_ZERO));
        ipp_attribute_t* accepting =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        queue.state = stateOf(accepting == nullptr || ippGetBoolean(accepting, 0) != 0,
                              state != nullptr ? ippGetInteger(state, 0) : IPP_PSTATE_IDLE);
    }
    ippDelete(response);
    return answered;
}

// The destinations the print system offers, as one list freed with it.
class DestinationList {
public:
    explicit DestinationList(Connection& connection) {
        if (connection.arm()) {
            m_count = cupsGetDests2(connection.http(), &m_dests);
        }
        const ipp_status_t status = cupsLastError();
        reach = connection.reachOf(status);
        // No printer at all is an answer, not a failure.
        if (reach == Reach::Failed && m_count == 0 && status == IPP_STATUS_ERROR_NOT_FOUND) {
            reach = Reach::Answered;
        }
        if (m_count > 0 && reach == Reach::Failed) {
            reach = Reach::Answered;
        }
        error = lastError();
    }
    ~DestinationList() { cupsFreeDests(m_count, m_dests); }
    DestinationList(const DestinationList&) = delete;
    DestinationList& operator=(const DestinationList&) = delete;

    // The destinations themselves: not the instances an lpoptions file adds to them.
    std::vector<const cups_dest_t*> printers() const {
        std::vector<const cups_dest_t*> all;
        for (int i = 0; i < m_count; ++i) {
            if (m_dests[i].instance == nullptr) {
                all.push_back(&m_dests[i]);
            }
        }
        return all;
    }
    const cups_dest_t* named(const QString& name) const {
        for (const cups_dest_t* dest : printers()) {
            if (QString::fromUtf8(dest->name) == name) {
                return dest;
            }
        }
        return nullptr;
    }
    const cups_dest_t* byDefault() const {
        for (int i = 0; i < m_count; ++i) {
            if (m_dests[i].is_default != 0) {
                return named(QString::fromUtf8(m_dests[i].name));
            }
        }
        return nullptr;
    }

    Reach reach = Reach::NotRunning;
    QString error;

private:
    cups_dest_t* m_dests = nullptr;
    int m_count = 0;
};

// Points from hundredths of a millimetre.
double points(int hundredthsOfMm) {
    return hundredthsOfMm * 72.0 / 2540.0;
}

// The A4 sheet as the destination prints it: its margins for A4 (those of its default paper
// where it has no A4: the print system fits the page to the paper) and its resolution.
Sheet sheetOf(Connection& connection, cups_dest_t* dest, cups_dinfo_t* info) {
    Sheet sheet;
    cups_size_t size{};
    if (cupsGetDestMediaByName(connection.http(), dest, info, CUPS_MEDIA_A4,
                               CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0 ||
        cupsGetDestMediaDefault(connection.http(), dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) !=
            0) {
        sheet.margins =
            QMarginsF(points(size.left), points(size.top), points(size.right), points(size.bottom));
    }
    if (ipp_attribute_t* resolution =
            cupsFindDestDefault(connection.http(), dest, info, "printer-resolution")) {
        int y = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int x = ippGetResolution(resolution, 0, &y, &units);
        sheet.resolution = units == IPP_RES_PER_CM ? int(x * 2.54 + 0.5) : x;
    }
    return sheet;
}

} // namespace

// A destination the print system gave, with what it said of the printer's capabilities: the
// job goes to it as it was asked about.
class Destination {
public:
    Destination(const cups_dest_t& dest, cups_dinfo_t* info) : m_info(info) {
        m_count = cupsCopyDest(const_cast<cups_dest_t*>(&dest), 0, &m_dest);
    }
    ~Destination() {
        cupsFreeDestInfo(m_info);
        cupsFreeDests(m_count, m_dest);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest() const { return m_count > 0 ? m_dest : nullptr; }
    cups_dinfo_t* info() const { return m_info; }

private:
    cups_dest_t* m_dest = nullptr;
    int m_count = 0;
    cups_dinfo_t* m_info = nullptr;
};

namespace {

QueueAnswer askOn(Connection& connection, const QString& name) {
    QueueAnswer answer;
    const DestinationList list(connection);
    answer.reach = list.reach;
    answer.error = list.error;
    if (list.reach != Reach::Answered) {
        return answer;
    }
    const cups_dest_t* dest = name.isEmpty() ? nullptr : list.named(name);
    answer.askedIsGone = !name.isEmpty() && dest == nullptr;
    if (dest == nullptr) {
        dest = list.byDefault();
    }
    if (dest == nullptr && !list.printers().empty()) {
        dest = list.printers().front();
    }
    if (dest == nullptr) {
        answer.queue.name = name;
        return answer;
    }
    answer.found = true;
    answer.queue = queueOf(*dest);
    if (answer.queue.state != QueueState::Ready &&
        !askStateWords(connection, *dest, answer.queue)) {
        answer.reach = Reach::NotAnswering;
        return answer;
    }
    // What the printer prints on, asked of the destination itself; a printer CUPS offers on
    // demand is set up by this question.
    cups_dest_t* copy = nullptr;
    const int copies = cupsCopyDest(const_cast<cups_dest_t*>(dest), 0, &copy);
    cups_dinfo_t* info = connection.arm() ? cupsCopyDestInfo(connection.http(), copy) : nullptr;
    if (info == nullptr) {
        answer.reach = connection.reachOf(cupsLastError());
        if (answer.reach == Reach::Answered) {
            answer.reach = Reach::Failed;
        }
        answer.error = lastError();
        cupsFreeDests(copies, copy);
        return answer;
    }
    answer.sheet = sheetOf(connection, copy, info);
    answer.destination = std::make_shared<Destination>(*copy, info);
    cupsFreeDests(copies, copy);
    return answer;
}

// The state of a job, asked of the print system: what it holds of it.
struct JobSeen {
    Reach reach = Reach::NotRunning;
    bool exists = false;
    int state = 0;
    int documents = 0;
};

// The attributes `wanted` of the job, asked of the print system: its answer, or none where
// there is none or no such job; `reach` says what the question came to (no such job is an
// answer).
ipp_t* askJob(Connection& connection, int job, std::initializer_list<const char*> wanted,
              Reach& reach) {
    if (!connection.arm()) {
        reach = connection.http() == nullptr && !connection.timedOut() ? Reach::NotRunning
                                                                       : Reach::NotAnswering;
        return nullptr;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(wanted.size()), nullptr, wanted.begin());
    ipp_t* response = cupsDoRequest(connection.http(), request, "/");
    const ipp_status_t status = cupsLastError();
    reach = connection.reachOf(status);
    if (status == IPP_STATUS_ERROR_NOT_FOUND && !connection.timedOut()) {
        reach = Reach::Answered;
    }
    if (reach != Reach::Answered || failed(status)) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

JobSeen seeJob(Connection& connection, int job) {
    JobSeen seen;
    ipp_t* response =
        askJob(connection, job, {"job-state", "number-of-documents", "job-k-octets"}, seen.reach);
    if (response != nullptr) {
        seen.exists = true;
        ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        seen.state = state != nullptr ? ippGetInteger(state, 0) : 0;
        ipp_attribute_t* documents =
            ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER);
        ipp_attribute_t* octets = ippFindAttribute(response, "job-k-octets", IPP_TAG_INTEGER);
        seen.documents = documents != nullptr ? ippGetInteger(documents, 0)
                         : octets != nullptr && ippGetInteger(octets, 0) > 0 ? 1
                                                                             : 0;
    }
    ippDelete(response);
    return seen;
}

// What became of a job whose hand-over got no clear answer, asked over a connection of its
// own. A job the print system holds no document of is cancelled: it would wait in the queue
// for ever. Only a job known to be gone, or cancelled with the print system's word for it,
// counts as not printed; where the print system does not say, no one knows.
JobOutcome settleJob(const QByteArray& server, const Destination& to, int job,
                     Clock::time_point deadline) {
    Connection connection(server, deadline);
    const auto outcomeOf = [](const JobSeen& seen) -> std::optional<JobOutcome> {
        if (seen.reach != Reach::Answered) {
            return JobOutcome::Unknown;
        }
        if (!seen.exists || seen.state == IPP_JSTATE_CANCELED || seen.state == IPP_JSTATE_ABORTED) {
            return JobOutcome::NotPrinted;
        }
        if (seen.documents > 0 || seen.state >= IPP_JSTATE_PROCESSING) {
            return JobOutcome::Taken;
        }
        return std::nullopt;
    };
    if (const std::optional<JobOutcome> known = outcomeOf(seeJob(connection, job))) {
        return *known;
    }
    if (!connection.arm()) {
        return JobOutcome::Unknown;
    }
    const ipp_status_t cancelled = cupsCancelDestJob(connection.http(), to.dest(), job);
    if (connection.reachOf(cancelled) == Reach::Answered) {
        return JobOutcome::NotPrinted;
    }
    return outcomeOf(seeJob(connection, job)).value_or(JobOutcome::Unknown);
}

SendAnswer sendOn(Connection& connection, const QByteArray& server, const Destination& to,
                  const QString& pdfPath, const QString& title, const Waiting& waiting) {
    SendAnswer answer;
    answer.queue.name = QString::fromUtf8(to.dest()->name);
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        answer.reach = Reach::Answered;
        answer.error = file.errorString();
        return answer;
    }
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t* options = nullptr;
    // The forms are A4 whatever paper the queue takes by default.
    const int optionCount = cupsAddOption("media", CUPS_MEDIA_A4, 0, &options);
    int job = 0;
    ipp_status_t created = IPP_STATUS_ERROR_INTERNAL;
    if (connection.arm()) {
        created = cupsCreateDestJob(connection.http(), to.dest(), to.info(), &job,
                                    jobTitle.constData(), optionCount, options);
    }
    cupsFreeOptions(optionCount, options);
    answer.reach = connection.reachOf(created);
    if (job <= 0 || failed(created) || connection.timedOut()) {
        // No job, so no document either: whatever the print system did, nothing prints.
        answer.refused = created == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
        answer.error = failed(created) ? lastError() : QString();
        if (answer.refused) {
            answer.reach = Reach::Answered;
            answer.queue.state = QueueState::Refusing;
            askStateWords(connection, *to.dest(), answer.queue);
        }
        return answer;
    }
    answer.job = job;
    bool written =
        connection.arm() &&
        cupsStartDestDocument(connection.http(), to.dest(), to.info(), job, jobTitle.constData(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    while (written && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        written = !chunk.isEmpty() && connection.arm() &&
                  cupsWriteRequestData(connection.http(), chunk.constData(),
                                       size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    if (written && waiting.mayCommit()) {
        // Its end leaves time to ask what became of the job where no answer comes.
        const Clock::time_point hearBy = waiting.lastWord - milliseconds(answerLimit() / 2);
        const ipp_status_t finished =
            connection.arm(std::max(hearBy, Clock::now() + milliseconds(100)))
                ? cupsFinishDestDocument(connection.http(), to.dest(), to.info())
                : IPP_STATUS_ERROR_INTERNAL;
        if (!connection.timedOut() && !failed(finished)) {
            answer.outcome = JobOutcome::Taken;
            answer.reach = Reach::Answered;
            return answer;
        }
        answer.reach = connection.reachOf(finished);
        answer.error = failed(finished) ? lastError() : QString();
        // A wait that ran out is no answer: the print system may hold the whole document.
        answer.outcome = settleJob(server, to, job, waiting.lastWord);
        return answer;
    }
    // Not handed over whole: the document never ends, and the job holding none is cancelled.
    if (!written) {
        answer.reach = connection.timedOut() ? Reach::NotAnswering : Reach::Failed;
        answer.error = lastError();
    } else {
        answer.reach = Reach::NotAnswering;
    }
    answer.outcome = settleJob(server, to, job, waiting.lastWord) == JobOutcome::Taken
                         ? JobOutcome::Unknown
                         : JobOutcome::NotPrinted;
    return answer;
}

// Connects to the print system this process points at now, runs `request` on the connection
// off the window's thread, and gives what it came to; no connection is "not running" unless
// the connect itself ran out of time.
template <class Result>
Waited<Result>
onConnection(std::function<Result(Connection&, const QByteArray&, const Waiting&)> request,
             qint64 patience) {
    const QByteArray server(cupsServer());
    return offTheWindowThread<Result>(
        [request = std::move(request), server](const Waiting& waiting) {
            const Clock::time_point start = Clock::now();
            Connection connection(server, waiting.deadline);
            if (connection.http() == nullptr) {
                Result none;
                none.reach =
                    connection.timedOut() || Clock::now() - start >= milliseconds(answerLimit())
                        ? Reach::NotAnswering
                        : Reach::NotRunning;
                return none;
            }
            return request(connection, server, waiting);
        },
        patience);
}

qint64 wholePatience() {
    return qint64(patienceInLimits * answerLimit());
}

} // namespace

int answerLimit() {
    return limitMs.load();
}

void setAnswerLimit(int milliseconds) {
    limitMs.store(std::max(milliseconds, 100));
}

bool waitingOnPrintSystem() {
    return windowWaits > 0;
}

PrintPatience::PrintPatience() : m_left(wholePatience()) {}

void PrintPatience::spend(qint64 milliseconds) {
    m_left = std::max<qint64>(0, m_left - milliseconds);
}

QueueAnswer askQueue(const QString& name, PrintPatience& patience) {
    QElapsedTimer clock;
    clock.start();
    const Waited<QueueAnswer> waited =
        onConnection<QueueAnswer>([name](Connection& connection, const QByteArray&,
                                         const Waiting&) { return askOn(connection, name); },
                                  patience.left());
    patience.spend(clock.elapsed());
    if (waited.result) {
        return *waited.result;
    }
    QueueAnswer none;
    none.reach = Reach::NotAnswering;
    return none;
}

QueueList listQueues() {
    const Waited<QueueList> waited = onConnection<QueueList>(
        [](Connection& connection, const QByteArray&, const Waiting&) {
            QueueList list;
            const DestinationList dests(connection);
            list.reach = dests.reach;
            list.error = dests.error;
            if (list.reach == Reach::Answered) {
                for (const cups_dest_t* dest : dests.printers()) {
                    list.queues.push_back(queueOf(*dest));
                }
                if (const cups_dest_t* dest = dests.byDefault()) {
                    list.defaultName = QString::fromUtf8(dest->name);
                }
            }
            return list;
        },
        wholePatience());
    if (waited.result) {
        return *waited.result;
    }
    QueueList none;
    none.reach = Reach::NotAnswering;
    return none;
}

SendAnswer sendPdf(const QueueAnswer& to, const QString& pdfPath, const QString& title,
                   PrintPatience& patience) {
    QElapsedTimer clock;
    clock.start();
    const std::shared_ptr<Destination> destination = to.destination;
    const Waited<SendAnswer> waited = onConnection<SendAnswer>(
        [destination, pdfPath, title](Connection& connection, const QByteArray& server,
                                      const Waiting& waiting) {
            SendAnswer answer = sendOn(connection, server, *destination, pdfPath, title, waiting);
            answer.server = QString::fromUtf8(server);
            return answer;
        },
        patience.left());
    patience.spend(clock.elapsed());
    if (waited.result) {
        return *waited.result;
    }
    // The window's thread waited no longer: a job handed over whole may print all the same.
    SendAnswer none;
    none.reach = Reach::NotAnswering;
    none.queue = to.queue;
    none.outcome = waited.committed ? JobOutcome::Unknown : JobOutcome::NotPrinted;
    return none;
}

JobNews askJobNow(const QString& server, int job) {
    JobNews news;
    Connection connection(server.toUtf8(), Clock::now() + milliseconds(answerLimit()));
    ipp_t* response = askJob(connection, job,
                             {"job-state", "job-state-reasons", "job-printer-state-message",
                              "job-printer-state-reasons"},
                             news.reach);
    if (response == nullptr) {
        return news;
    }
    news.found = true;
    ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    switch (state != nullptr ? ippGetInteger(state, 0) : IPP_JSTATE_PENDING) {
    case IPP_JSTATE_PROCESSING:
        news.state = JobNews::State::Printing;
        break;
    case IPP_JSTATE_STOPPED:
        news.state = JobNews::State::Stopped;
        break;
    case IPP_JSTATE_CANCELED:
        news.state = JobNews::State::Cancelled;
        break;
    case IPP_JSTATE_ABORTED:
        news.state = JobNews::State::Aborted;
        break;
    case IPP_JSTATE_COMPLETED:
        news.state = JobNews::State::Done;
        break;
    default:
        news.state = JobNews::State::Waiting;
        break;
    }
    news.queueStopped =
        attributeTexts(ippFindAttribute(response, "job-state-reasons", IPP_TAG_ZERO))
            .contains(QStringLiteral("printer-stopped"));
    news.reasons =
        attributeTexts(ippFindAttribute(response, "job-printer-state-reasons", IPP_TAG_ZERO));
    news.message =
        attributeText(ippFindAttribute(response, "job-printer-state-message", IPP_TAG_ZERO));
    ippDelete(response);
    return news;
}

} // namespace tandril::print
