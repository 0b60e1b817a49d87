// A job the print system took is followed, off the window's thread, until the print system has
// done it, or for a few minutes: one that it cancels, aborts or stops (a filter that failed, a
// device that is not there, a queue stopped by an error) is told, naming the document and the
// queue, also where the window that printed it was closed meanwhile. The message waits until no
// other question or dialog of the program is up; following never holds up the program's end.
#pragma once

#include <QString>

namespace tandril::print {

struct HandedOver {
    QString server; // the print system that has the job
    QString queue;
    int job = 0;
    QString document;
    bool queueStopped = false; // the user sent it to a queue known to be stopped
};

// Called on the window's thread once the job is handed over.
void followJob(const HandedOver& job);

// The messages about followed jobs that wait for the user to be free of other questions.
int jobNewsWaiting();

} // namespace tandril::print
