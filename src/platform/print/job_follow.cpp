#include "platform/print/job_follow.h"

#include "platform/gui/long_run.h"
#include "platform/print/print_system.h"
#include "platform/print/print_threads.h"
#include "platform/print/state_words.h"
#include "platform/ui/message_door.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace tandril::print {

namespace {

// How long a job is followed, and how often it is asked about: often at first, when a filter
// or a device fails, less so later.
constexpr auto followFor = std::chrono::minutes(5);
constexpr int firstAsks = 40;
constexpr int askEarlyMs = 500;
constexpr int askLaterMs = 3000;

// What a follower saw of its job, for the window's thread to tell.
struct Seen {
    HandedOver job;
    JobNews news;
};

struct News {
    std::mutex mutex;
    std::deque<Seen> waiting;
    int following = 0;
};

// Never destroyed: a follower left to end on its own may come here after the program's statics
// are gone.
News& news() {
    static auto* all = new News;
    return *all;
}

// The news worth telling, or none: a job done or waiting as the user knows it is not news.
std::optional<JobNews> worthTelling(const HandedOver& job, const JobNews& now) {
    switch (now.state) {
    case JobNews::State::Stopped:
    case JobNews::State::Cancelled:
    case JobNews::State::Aborted:
        return now;
    case JobNews::State::Waiting:
        if (now.queueStopped && !job.queueStopped) {
            return now;
        }
        return std::nullopt;
    case JobNews::State::Printing:
    case JobNews::State::Done:
        break;
    }
    return std::nullopt;
}

bool finished(const JobNews& now) {
    return now.reach == Reach::NotRunning || (now.reach == Reach::Answered && !now.found) ||
           now.state == JobNews::State::Done;
}

void follow(const HandedOver& job) {
    const PrintSystemWork counted;
    const auto until = std::chrono::steady_clock::now() + followFor;
    for (int asked = 0; restUnlessLeaving(asked < firstAsks ? askEarlyMs : askLaterMs); ++asked) {
        if (std::chrono::steady_clock::now() > until) {
            break;
        }
        const JobNews now = askJobNow(job.server, job.job);
        if (leavingPrintSystem() || finished(now)) {
            break;
        }
        if (now.reach != Reach::Answered) {
            continue;
        }
        if (const std::optional<JobNews> told = worthTelling(job, now)) {
            News& all = news();
            const std::lock_guard lock(all.mutex);
            all.waiting.push_back({job, *told});
            break;
        }
    }
    News& all = news();
    const std::lock_guard lock(all.mutex);
    --all.following;
}

QString textOf(const Seen& seen) {
    const QString why = stateWords(seen.news.reasons, seen.news.message);
    switch (seen.news.state) {
    case JobNews::State::Cancelled:
        return QStringLiteral("Печатът на „%1“ на принтера „%2“ е отменен в печатната "
                              "система%3.")
            .arg(seen.job.document, seen.job.queue, why);
    case JobNews::State::Aborted:
        return QStringLiteral("Печатната система прекъсна печата на „%1“ на принтера „%2“%3.")
            .arg(seen.job.document, seen.job.queue, why);
    case JobNews::State::Stopped:
    case JobNews::State::Waiting:
    case JobNews::State::Printing:
    case JobNews::State::Done:
        break;
    }
    return QStringLiteral("Печатът на „%1“ на принтера „%2“ спря%3. Документът чака на "
                          "опашката на принтера.")
        .arg(seen.job.document, seen.job.queue, why);
}

// The user is free for a message: no other question or dialog of the program is up, no long
// run goes on and no question to the print system is open.
bool userIsFree() {
    return QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr && !ui::inLongRun() &&
           !waitingOnPrintSystem();
}

void tellWaitingNews(QTimer& teller) {
    std::optional<Seen> next;
    {
        News& all = news();
        const std::lock_guard lock(all.mutex);
        if (all.waiting.empty()) {
            if (all.following == 0) {
                teller.stop();
            }
            return;
        }
        if (!userIsFree()) {
            return;
        }
        next = all.waiting.front();
        all.waiting.pop_front();
    }
    ui::message(textOf(*next), ui::Buttons::Ok, ui::Icon::Warning);
}

// The window's thread looks for news a few times a second while any is to come.
void startTeller() {
    static QPointer<QTimer> teller;
    if (teller == nullptr) {
        teller = new QTimer(QCoreApplication::instance());
        teller->setInterval(200);
        QTimer* self = teller;
        QObject::connect(teller, &QTimer::timeout, teller, [self] { tellWaitingNews(*self); });
    }
    teller->start();
}

} // namespace

void followJob(const HandedOver& job) {
    if (job.job <= 0 || QCoreApplication::instance() == nullptr) {
        return;
    }
    {
        News& all = news();
        const std::lock_guard lock(all.mutex);
        ++all.following;
    }
    startTeller();
    std::thread([job] { follow(job); }).detach();
}

int jobNewsWaiting() {
    News& all = news();
    const std::lock_guard lock(all.mutex);
    return int(all.waiting.size());
}

} // namespace tandril::print
