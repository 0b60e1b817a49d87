// What the print system (CUPS) says of its printers, and a job handed to it so that what became
// of it is seen. The printers are the destinations CUPS offers, those it sets up on demand
// (driverless network printers) included. Every question runs off the window's thread under a
// short limit, with the busy cursor shown and the windows painted meanwhile: a print server that
// hangs costs the user a few seconds and a message, never a frozen window.
#pragma once

#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tandril::print {

// How far the print system was reached.
enum class Reach {
    Answered,
    NotRunning,   // nothing listens where the print system should be
    NotAnswering, // it is there, but gave no answer within the limit
    Failed,       // it answered with an error of its own
};

enum class QueueState {
    Ready,
    Stopped,  // jobs are taken and wait until the queue is started again
    Refusing, // no job is taken at all
};

struct Queue {
    QString name;
    QString description; // the administrator's words for it; may be empty
    QueueState state = QueueState::Ready;
    QString stateMessage;     // why it is stopped or refusing, as the print system gave it
    QStringList stateReasons; // the print system's keywords for its state ("media-empty-error")
};

// Where a page lands on an A4 sheet of the printer, and how fine the printer prints.
struct Sheet {
    QMarginsF margins;  // in points, the parts of the sheet the printer cannot print on
    int resolution = 0; // dots per inch; 0 where the printer does not say
};

// What the print system gave for a destination, kept for the job that goes to it, so that the
// job is handed over to what was asked about, without asking again.
class Destination;

// One queue, or the default one (the first there is when none is the default).
struct QueueAnswer {
    Reach reach = Reach::NotRunning;
    bool found = false; // false with Reach::Answered: no such queue (no queue at all, unnamed)
    // The queue asked for by name is not there: `queue` is the default one, where there is one.
    bool askedIsGone = false;
    Queue queue;
    Sheet sheet;
    std::shared_ptr<Destination> destination;
    QString error; // the print system's own words, with Reach::Failed
};

// Every queue, and which is the default.
struct QueueList {
    Reach reach = Reach::NotRunning;
    std::vector<Queue> queues;
    QString defaultName;
    QString error;
};

// What became of a job handed over.
enum class JobOutcome {
    Taken,      // the print system has the whole document
    NotPrinted, // it has none: never handed over, refused, cancelled or gone
    Unknown,    // it may have the document: the user has to look at the queue
};

struct SendAnswer {
    JobOutcome outcome = JobOutcome::NotPrinted;
    Reach reach = Reach::NotRunning;
    bool refused = false; // the queue does not take jobs; `queue` says why
    Queue queue;
    int job = 0;    // the job's number in the print system, once it has one
    QString server; // the print system that has it
    QString error;
};

// What the print system says of a job now.
struct JobNews {
    enum class State { Waiting, Printing, Done, Stopped, Cancelled, Aborted };
    Reach reach = Reach::NotRunning;
    bool found = false;
    State state = State::Waiting;
    bool queueStopped = false; // it waits because its queue is stopped
    QStringList reasons;       // the printer's state, as the job met it: keywords
    QString message;           // and words
};

// The limit on each wait for the print system, in milliseconds.
int answerLimit();
void setAnswerLimit(int milliseconds);

// True while the window's thread waits for an answer of the print system.
bool waitingOnPrintSystem();

// How long one print may wait on the print system in all: a few times the limit (4½ times,
// with the last limit kept for the answer to a job handed over whole). The time the user takes
// to answer a question in between is not counted: only the waits on the print system spend it.
class PrintPatience {
public:
    PrintPatience();
    // What is left, in milliseconds; never below 0.
    qint64 left() const { return m_left; }
    void spend(qint64 milliseconds);

private:
    qint64 m_left;
};

// An empty name asks for the default queue. A queue asked for by name that is not there is
// answered with the default queue and `askedIsGone`.
QueueAnswer askQueue(const QString& name, PrintPatience& patience);
QueueList listQueues();
// Hands the PDF file to the destination as one job named `title`, on A4 paper.
SendAnswer sendPdf(const QueueAnswer& to, const QString& pdfPath, const QString& title,
                   PrintPatience& patience);
// Asked on the calling thread, never the window's, of the print system at `server`; one wait
// of the limit at most.
JobNews askJobNow(const QString& server, int job);

} // namespace tandril::print
