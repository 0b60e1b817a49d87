// What the print system (CUPS) says of its queues, and a job handed to it so that its answer is
// seen. Every question runs off the window's thread under a short limit, with the busy cursor
// shown and the windows painted meanwhile: a print server that hangs costs the user a few
// seconds and a message, never a frozen window.
#pragma once

#include <QString>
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
    QString stateMessage; // why it is stopped or refusing, where the administrator said so
};

// One queue, or the default one (the first there is when none is the default).
struct QueueAnswer {
    Reach reach = Reach::NotRunning;
    bool found = false; // false with Reach::Answered: no such queue (no queue at all, unnamed)
    Queue queue;
    QString error; // the print system's own words, with Reach::Failed
};

// Every queue, and which is the default.
struct QueueList {
    Reach reach = Reach::NotRunning;
    std::vector<Queue> queues;
    QString defaultName;
    QString error;
};

// The outcome of a job handed over.
struct SendAnswer {
    Reach reach = Reach::NotRunning;
    bool taken = false;
    bool refused = false; // the queue does not take jobs
    QString error;
};

// The limit on each wait for the print system, in milliseconds.
int answerLimit();
void setAnswerLimit(int milliseconds);

// An empty name asks for the default queue.
QueueAnswer askQueue(const QString& name);
QueueList listQueues();
// Hands the PDF file to the queue as one job named `title`, on A4 paper.
SendAnswer sendPdf(const QString& queue, const QString& pdfPath, const QString& title);

} // namespace tandril::print
