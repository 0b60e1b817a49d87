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

QString StoppedClosingText(const std::vector<DocumentKind*>& kinds, std::size_t closed,
                           const core::DatedBackups& backups) {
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
        if (kind->hasReportsSide() && info.listedInReports && !info.upkeep.caption.isEmpty()) {
            kinds.push_back(kind);
        }
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const DocumentKind* a, const DocumentKind* b) {
        return a->info().upkeep.rank < b->info().upkeep.rank;
    });
    return kinds;
}

std::optional<QDate> SetDate(const QString& text) {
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
    return date.isValid() ? date : storage::zeroDate();
}

bool DatedUpTo(DateRule rule, const QString& stored, const QDate& cutoff) {
    std::optional<QDate> date;
    switch (rule) {
    case DateRule::LongDateText:
    case DateRule::ShortDateText:
        date = SetDate(stored);
        break;
    case DateRule::Date:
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
        return false;
    }
    if (storage::isZeroDate(*date)) {
        return true;
    }
    // Without a cutoff only the undated go, whatever a dated row says.
    return !storage::isZeroDate(cutoff) && *date <= cutoff;
}

QString ClosingQuestion(const QDate& cutoff, const std::vector<DocumentKind*>& kinds) {
    const bool undatedOnly = storage::isZeroDate(cutoff);
    QString text = undatedOnly
                       ? QStringLiteral("Не е посочена дата: от база СПРАВКИ се изтриват само "
                                        "документите без дата на:")
                       : QStringLiteral("От база СПРАВКИ се изтриват документите с дата до %1 "
                                        "включително (и тези без дата) на:")
                             .arg(regional::shortDate(cutoff));
    QStringList sharing;
    for (const DocumentKind* kind : kinds) {
        text += QStringLiteral("\r\n   ") + kind->info().upkeep.caption;
        if (kind->reportsShareMainTable()) {
            sharing << kind->info().upkeep.caption;
        }
    }
    if (!sharing.isEmpty()) {
        text += QStringLiteral("\r\nКопията за справки на %1 са в таблицата на работните "
                               "документи: изтриват се и работните документи %2.")
                    .arg(sharing.join(QStringLiteral(", ")),
                         undatedOnly ? QStringLiteral("без дата") : QStringLiteral("до тази дата"));
    }
    text += QStringLiteral("\r\nПреди изтриването се правят архивни копия на двете бази.");
    return text;
}

std::int64_t CloseKindUpTo(DocumentKind& kind, const QDate& cutoff) {
    const DateRule rule = kind.info().dateRule;
    return kind.reportsTable().removeWhere(
        kind.info().dateColumn,
        [rule, &cutoff](const QString& stored) { return DatedUpTo(rule, stored, cutoff); });
}

bool ClosePeriod(const QDate& cutoff, const std::vector<DocumentKind*>& kinds) {
    core::DatedBackups backups;
    std::size_t closed = 0;
    try {
        if (!kinds.empty()) {
            if (ui::message(ClosingQuestion(cutoff, kinds), ui::Buttons::OkCancel, ui::Icon::None,
                            kTitle, ui::Answer::Cancel) != ui::Answer::Ok) {
                return false;
            }
            core::PackKeepingDatedBackups(backups);
            for (DocumentKind* kind : kinds) {
                CloseKindUpTo(*kind, cutoff);
                ++closed;
            }
        }
        core::EnsureSprDatabase();
        const QString compacted = core::PackReportsFile();
        if (kinds.empty()) {
            ui::message(backupLine(compacted), ui::Buttons::Ok, ui::Icon::Information);
            return true;
        }
    } catch (const storage::StorageError& e) {
        ui::showError(e, StoppedClosingText(kinds, closed, backups));
        // Whatever was deleted before the failure is in the backups.
        tellBackups(backups);
        return false;
    }
    tellBackups(backups);
    return true;
}

} // namespace tandril::reports
