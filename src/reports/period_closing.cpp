/*
 * Deletes old report copies of the document kinds up to a cutoff date, and words the question and
 * messages around it. ClosePeriod drives the order: count every kind, ask, back up, delete kind by
 * kind, compact the reports file, tell the result. Counting and deleting both put each row's
 * stored date text through FateAt, so the question and the deletion judge rows by one rule. The
 * kinds and their counts travel as parallel vectors, matched by index. A StorageError at any step
 * before the final message lands in one handler, which reads how far the closing came from the
 * counts and backup paths gathered so far.
 */
#include "reports/period_closing.h"

#include "core/database.h"
#include "core/date_text.h"
#include "core/text_trim.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <QStringList>
#include <algorithm>

namespace tandril::reports {

using documents::DateRule;
using documents::DocumentKind;

namespace {

const QString kTitle = QStringLiteral("Приключва  период");

QString backupLine(const QString& path) {
    return QStringLiteral("Създадено е архивно копие ") + path;
}

// The dated backups, which hold every document as it was before the closing.
void tellBackups(const core::DatedBackups& backups) {
    QStringList lines;
    // Either path may be empty, for a backup that was not made; with both empty no message appears
    // at all.
    for (const QString& path : {backups.main, backups.reports}) {
        if (!path.isEmpty()) {
            lines << backupLine(path);
        }
    }
    if (!lines.isEmpty()) {
        ui::message(lines.join(QStringLiteral("\r\n")), ui::Buttons::Ok, ui::Icon::Information);
    }
}

} // namespace

// `closed` works as an index into `kinds`, so the kinds must come in the order they were deleted
// in. With three kinds and `closed` 1, the first is listed as closed and the other two as
// unchanged.
QString StoppedClosingText(const std::vector<DocumentKind*>& kinds, std::size_t closed,
                           const core::DatedBackups& backups) {
    // Both conditions are needed: once a main backup exists the user has to be told its path, even
    // if no kind was deleted yet.
    if (backups.main.isEmpty() && closed == 0) {
        return storage::nothingChanged();
    }
    // Each kind is deleted whole or not at all: the ones before the failure are closed.
    QStringList done;
    QStringList left;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        (i < closed ? done : left) << kinds[i]->info().upkeep.caption.trimmed();
    }
    QString text = QStringLiteral("Периодът не е приключен докрай.");
    text += done.isEmpty()
                ? QStringLiteral(" Не е приключен нито един вид документи.")
                : QStringLiteral(" Приключени: %1.").arg(done.join(QStringLiteral(", ")));
    // With nothing left over, every kind was deleted and the failure came afterwards, at the
    // reports file, so the text says that this file was not compacted.
    if (!left.isEmpty()) {
        text += QStringLiteral(" Непроменени: %1.").arg(left.join(QStringLiteral(", ")));
    } else {
        text += QStringLiteral(" Файлът със справките не е пакетиран.");
    }
    QStringList kept;
    for (const QString& path : {backups.main, backups.reports}) {
        if (!path.isEmpty()) {
            kept << QStringLiteral("„%1“").arg(path);
        }
    }
    if (!kept.isEmpty()) {
        text += QStringLiteral(" Архивни копия отпреди приключването: %1.")
                    .arg(kept.join(QStringLiteral(", ")));
    }
    return text;
}

std::vector<DocumentKind*> UpkeepKinds() {
    std::vector<DocumentKind*> kinds;
    for (DocumentKind* kind : documents::DocumentKinds()) {
        const auto& info = kind->info();
        // A kind needs a reports side for the closing to work on, and a caption because the
        // question and the messages name kinds by it.
        if (kind->hasReportsSide() && info.listedInReports && !info.upkeep.caption.isEmpty()) {
            kinds.push_back(kind);
        }
    }
    // Stable, so kinds of equal rank keep the order DocumentKinds() gives them.
    std::stable_sort(kinds.begin(), kinds.end(), [](const DocumentKind* a, const DocumentKind* b) {
        return a->info().upkeep.rank < b->info().upkeep.rank;
    });
    return kinds;
}

std::optional<QDate> SetDate(const QString& text) {
    // Blank text is settled before any parsing. Past this point an invalid date can only mean text
    // that does not read as a date; it gives nullopt, not the zero date, and FateAt then keeps the
    // row.
    if (core::trimBlanks(text).isEmpty()) {
        return storage::zeroDate();
    }
    const QDate date = core::ReadStoredDate(text);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

QDate CutoffOf(const QString& text) {
    const QDate date = core::ReadTypedDate(text);
    // Unreadable text ends as the same zero cutoff as an empty box, and with that cutoff only
    // undated rows go.
    return date.isValid() ? date : storage::zeroDate();
}

ClosingFate FateAt(DateRule rule, const QString& stored, const QDate& cutoff) {
    // Stays unset when the text cannot be read or the kind has no date rule. Unset is kept apart
    // from the zero date because the two have opposite outcomes: an unset date keeps the row, a
    // zero date deletes it.
    std::optional<QDate> date;
    switch (rule) {
    case DateRule::LongDateText:
    case DateRule::ShortDateText:
        date = SetDate(stored);
        break;
    case DateRule::Date:
        // The blank test comes before the reader, so an empty column counts as undated while text
        // the reader rejects leaves `date` unset.
        if (stored.trimmed().isEmpty()) {
            date = storage::zeroDate();
        } else if (const QDate read = storage::readStoredDate(stored); read.isValid()) {
            date = read;
        }
        break;
    case DateRule::None:
        break;
    }
    if (!date) {
        return ClosingFate::Stays;
    }
    // Tested before the cutoff is looked at, so undated rows go at every cutoff. For dated rows
    // the cutoff day itself is included: at 31.12.2008 a row of that day goes and one of
    // 01.01.2009 stays.
    if (storage::isZeroDate(*date)) {
        return ClosingFate::GoesUndated;
    }
    // Without a cutoff only the undated go, whatever a dated row says.
    return !storage::isZeroDate(cutoff) && *date <= cutoff ? ClosingFate::GoesDated
                                                           : ClosingFate::Stays;
}

namespace {

// An undated row raises both numbers, so `undated` is a part of `documents` and never exceeds it:
// two dated rows and one undated give 3 and 1.
void count(ClosingCount& counted, ClosingFate fate) {
    if (fate != ClosingFate::Stays) {
        ++counted.documents;
    }
    if (fate == ClosingFate::GoesUndated) {
        ++counted.undated;
    }
}

QString documentsText(std::int64_t n) {
    return n == 1 ? QStringLiteral("1 документ") : QStringLiteral("%1 документа").arg(n);
}

// "   Вносна Бележка: 3 документа, от тях без дата: 1", one line per kind; with no cutoff
// every document counted is undated, and the line says so once.
QString countLines(bool undatedOnly, const std::vector<DocumentKind*>& kinds,
                   const std::vector<ClosingCount>& counts) {
    QString text;
    // Bounded by both lists, so a count list shorter than `kinds` leaves out the last kinds
    // instead of being read past its end.
    for (std::size_t i = 0; i < kinds.size() && i < counts.size(); ++i) {
        text += QStringLiteral("\r\n   ") + kinds[i]->info().upkeep.caption.trimmed() +
                QStringLiteral(": ") + documentsText(counts[i].documents);
        text += undatedOnly ? QStringLiteral(" без дата")
                            : QStringLiteral(", от тях без дата: %1").arg(counts[i].undated);
    }
    return text;
}

} // namespace

ClosingCount CountKindUpTo(DocumentKind& kind, const QDate& cutoff) {
    const DateRule rule = kind.info().dateRule;
    ClosingCount counted;
    // Only the date column is asked for, so the first text of each row is its date.
    kind.reportsTable().walkStoredTexts({kind.info().dateColumn}, [&](const QStringList& texts) {
        count(counted, FateAt(rule, texts.front(), cutoff));
        return true;
    });
    return counted;
}

QString ClosingQuestion(const QDate& cutoff, const std::vector<DocumentKind*>& kinds,
                        const std::vector<ClosingCount>& counts) {
    const bool undatedOnly = storage::isZeroDate(cutoff);
    QString text = undatedOnly
                       ? QStringLiteral("Не е посочена дата: от база СПРАВКИ се изтриват само "
                                        "документите без дата:")
                       : QStringLiteral("От база СПРАВКИ се изтриват документите с дата до %1 "
                                        "включително и документите без дата:")
                             .arg(regional::shortDate(cutoff));
    text += countLines(undatedOnly, kinds, counts);
    QStringList sharing;
    // For these kinds the deletion also takes working documents, since both lie in one table; the
    // question has to say so before the user agrees.
    for (const DocumentKind* kind : kinds) {
        if (kind->reportsShareMainTable()) {
            sharing << kind->info().upkeep.caption;
        }
    }
    if (!sharing.isEmpty()) {
        // Both values go into one arg call, which fills the places in a single pass; in chained
        // calls a percent sign and digit inside a caption could be taken for a place of its own.
        text += QStringLiteral("\r\nКопията за справки на %1 са в таблицата на работните "
                               "документи: изтриват се и работните документи %2.")
                    .arg(sharing.join(QStringLiteral(", ")),
                         undatedOnly ? QStringLiteral("без дата")
                                     : QStringLiteral("с дата до тази дата и без дата"));
    }
    text += QStringLiteral("\r\nПреди изтриването се правят архивни копия на двете бази.");
    return text;
}

ClosingCount CloseKindUpTo(DocumentKind& kind, const QDate& cutoff) {
    const DateRule rule = kind.info().dateRule;
    ClosingCount went;
    // The rows are judged and counted again as they are deleted, so the result tells what really
    // went, even if the table changed after the question was counted.
    kind.reportsTable().removeWhere(kind.info().dateColumn, [&](const QString& stored) {
        const ClosingFate fate = FateAt(rule, stored, cutoff);
        count(went, fate);
        return fate != ClosingFate::Stays;
    });
    return went;
}

QString ClosedMessage(const QDate& cutoff, const std::vector<DocumentKind*>& kinds,
                      const std::vector<ClosingCount>& went, const core::DatedBackups& backups) {
    const bool undatedOnly = storage::isZeroDate(cutoff);
    QString text = undatedOnly ? QStringLiteral("Изтрити от база СПРАВКИ документи без дата:")
                               : QStringLiteral("Изтрити от база СПРАВКИ документи с дата до %1 "
                                                "включително и без дата:")
                                     .arg(regional::shortDate(cutoff));
    text += countLines(undatedOnly, kinds, went);
    // A kind's reports copies lie in the main file where they share the working documents'
    // table, else in the reports file: that file's backup holds what went.
    for (const bool inMain : {true, false}) {
        const QString& path = inMain ? backups.main : backups.reports;
        if (path.isEmpty()) {
            continue;
        }
        text += QStringLiteral("\r\n") + backupLine(path);
        QStringList held;
        for (std::size_t i = 0; i < kinds.size() && i < went.size(); ++i) {
            // Kinds that lost nothing are left out. A kind with 4 deleted documents that shares
            // the working table is named under the main backup, any other under the reports
            // backup.
            if (went[i].documents > 0 && kinds[i]->reportsShareMainTable() == inMain) {
                held << kinds[i]->info().upkeep.caption.trimmed();
            }
        }
        if (!held.isEmpty()) {
            text += QStringLiteral("\r\n   В него са изтритите документи на: ") +
                    held.join(QStringLiteral(", "));
        }
    }
    return text;
}

bool ClosePeriod(const QDate& cutoff, const std::vector<DocumentKind*>& kinds,
                 const std::function<void()>& betweenSteps) {
    const auto stepDone = [&betweenSteps] {
        if (betweenSteps) {
            betweenSteps();
        }
    };
    // Both stand outside the try block so that the handler can still read them: the backup paths
    // set so far, and one entry in `went` for each kind already deleted.
    core::DatedBackups backups;
    std::vector<ClosingCount> went;
    try {
        if (!kinds.empty()) {
            std::vector<ClosingCount> counts;
            // All kinds are counted before the question, so a table that cannot be read stops the
            // closing while nothing has been changed.
            for (DocumentKind* kind : kinds) {
                counts.push_back(CountKindUpTo(*kind, cutoff));
            }
            // Any answer but Ok leaves here, before the backups and the first deletion.
            if (ui::message(ClosingQuestion(cutoff, kinds, counts), ui::Buttons::OkCancel,
                            ui::Icon::None, kTitle, ui::Answer::Cancel) != ui::Answer::Ok) {
                return false;
            }
            stepDone();
            // Must come before the deletion loop: the backups have to hold the documents that the
            // loop removes.
            core::PackKeepingDatedBackups(backups);
            stepDone();
            for (DocumentKind* kind : kinds) {
                // The entry is added only after the deletion has returned. If the third kind
                // throws, `went` holds two entries, and its size is the number of closed kinds.
                went.push_back(CloseKindUpTo(*kind, cutoff));
                stepDone();
            }
        }
        // Runs with or without kinds: with none ticked, the closing is only this compaction, with
        // no question asked and its own short message.
        core::EnsureSprDatabase();
        const QString compacted = core::PackReportsFile();
        stepDone();
        if (kinds.empty()) {
            ui::message(backupLine(compacted), ui::Buttons::Ok, ui::Icon::Information);
            return true;
        }
    } catch (const storage::StorageError& e) {
        // `went.size()` splits the kinds into closed and unchanged ones.
        ui::showError(e, StoppedClosingText(kinds, went.size(), backups));
        // Whatever was deleted before the failure is in the backups.
        tellBackups(backups);
        return false;
    }
    ui::message(ClosedMessage(cutoff, kinds, went, backups), ui::Buttons::Ok,
                ui::Icon::Information);
    return true;
}

} // namespace tandril::reports
