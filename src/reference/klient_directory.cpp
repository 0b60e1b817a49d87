#include "reference/klient_directory.h"

#include "core/code_checks.h"
#include "core/numbering.h"
#include "core/storage_calls.h"
#include "core/text_trim.h"
#include "platform/regional.h"
#include "platform/storage/storage_error.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

namespace tandril::reference {

namespace {

void clearPage() {
    KlientPage.assign(kKlientPageRows + 1, KlientRow{});
}

// A name the table never gets: empty once its blanks are trimmed, or led by a control
// character.
bool unnamed(const QString& name) {
    const QString trimmed = core::trimBlanks(name);
    return trimmed.isEmpty() || trimmed.at(0).unicode() < 32;
}

bool holdsDetails(const KlientBoxes& boxes) {
    for (int f = 1; f < kKlientFieldCount; ++f) {
        if (!core::trimBlanks(boxes[std::size_t(f)]).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

QString KlientFieldLabel(KlientField field) {
    switch (field) {
    case kGrad:
        return QStringLiteral("Седалище");
    case kStreet:
    case kBstreet:
        return QStringLiteral("Адрес");
    case kBulstat:
        return QStringLiteral("Булстат");
    case kMol:
        return QStringLiteral("Мат. отг. лице");
    case kBankIme:
        return QStringLiteral("Име");
    case kBgrad:
        return QStringLiteral("Селище");
    case kIban:
        return QStringLiteral("IBAN");
    case kBic:
        return QStringLiteral("SWIFT BIC");
    case kPhone:
        return QStringLiteral("Коментар");
    case kIme:
    case kKlientFieldCount:
        break;
    }
    return {};
}

namespace {

QString rowHeading(const UnstoredKlientRow& r) {
    const bool named = !core::trimBlanks(r.boxes[kIme]).isEmpty();
    if (r.storedKod != 0) {
        // The table keeps its row as it was: only what the page adds to it is lost.
        return (named ? QStringLiteral("Промените на ред %1 на страницата не са записани: ")
                      : QStringLiteral("Ред %1 на страницата няма име: "))
                   .arg(r.row + 1) +
               QStringLiteral("в таблицата контрагент No %1 „%2“ остава с името и данните си, "
                              "без написаното на реда:")
                   .arg(r.storedKod)
                   .arg(r.storedName);
    }
    return (named ? QStringLiteral("Ред %1 на страницата не е записан в таблицата и данните му "
                                   "няма да бъдат записани:")
                  : QStringLiteral("Ред %1 на страницата няма име на контрагент и данните му "
                                   "няма да бъдат записани:"))
        .arg(r.row + 1);
}

// The row numbers as a list is read: „3, 4 и 5“.
QString rowNumbers(const std::vector<UnstoredKlientRow>& rows, std::size_t from) {
    QStringList numbers;
    for (std::size_t i = from; i < rows.size(); ++i) {
        numbers << QString::number(rows[i].row + 1);
    }
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? last
                             : numbers.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

} // namespace

QString UnstoredKlientText(const std::vector<UnstoredKlientRow>& rows) {
    QStringList blocks;
    qsizetype listed = 0;
    for (const UnstoredKlientRow& r : rows) {
        QString block = rowHeading(r);
        const QString name = core::trimBlanks(r.boxes[kIme]);
        if (!name.isEmpty()) {
            block += QStringLiteral("\n    Име: %1").arg(name);
        }
        for (int f = 1; f < kKlientFieldCount; ++f) {
            const QString text = core::trimBlanks(r.boxes[std::size_t(f)]);
            if (text.isEmpty()) {
                continue;
            }
            // The bank's name, town and address are told apart from the firm's.
            const QString bank = f == kBankIme || f == kBgrad || f == kBstreet
                                     ? QStringLiteral("Банка – ")
                                     : QString();
            block +=
                QStringLiteral("\n    %1%2: %3").arg(bank, KlientFieldLabel(KlientField(f)), text);
        }
        if (!blocks.isEmpty() && (std::size_t(blocks.size()) == kUnstoredRowsListed ||
                                  listed + block.size() > kUnstoredTextListed)) {
            break;
        }
        listed += block.size();
        blocks << block;
    }
    const std::size_t told = std::size_t(blocks.size());
    if (const std::size_t more = rows.size() - told; more > 0) {
        blocks << (more == 1 ? QStringLiteral("Още 1 ред на страницата (ред %1) има данни, които "
                                              "няма да бъдат записани.")
                                   .arg(rowNumbers(rows, told))
                             : QStringLiteral("Още %1 реда на страницата (редове %2) имат данни, "
                                              "които няма да бъдат записани.")
                                   .arg(more)
                                   .arg(rowNumbers(rows, told)));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

namespace {

// A row's boxes as the screen shows them.
KlientBoxes shownBoxes(const KlientRow& e) {
    // The name keeps a leading control character in sight: it is what keeps the row from being
    // stored.
    return {core::trimBlanks(e.KlIme.stored()),
            e.Grad.trimmed(),
            e.street.trimmed(),
            e.Bulstat.trimmed(),
            e.MOL.trimmed(),
            e.BankIme.trimmed(),
            e.bgrad.trimmed(),
            e.bstreet.trimmed(),
            regional::upper(e.IBAN.trimmed()),
            regional::upper(e.BIC.trimmed()),
            e.Phone.trimmed()};
}

} // namespace

KlientBoxes KlientDirectory::shown(int row) {
    return shownBoxes(KlientPage[std::size_t(row) + 1]);
}

KlientBoxes KlientDirectory::boxesOf(int row) const {
    return m_refused.isHeld() && m_refused.over() == row ? m_refused.text() : shown(row);
}

void KlientDirectory::forgetRefused() {
    if (m_refused.isHeld() && m_refused.over() == CurrentRow) {
        m_refused.release();
    }
}

bool KlientDirectory::changed(const KlientBoxes& boxes) const {
    const KlientBoxes now = shown(CurrentRow);
    for (int f = 0; f < kKlientFieldCount; ++f) {
        if (core::trimBlanks(boxes[std::size_t(f)]) != now[std::size_t(f)]) {
            return true;
        }
    }
    return false;
}

bool KlientDirectory::commit(const KlientBoxes& boxes, bool retell) {
    return passes(boxes, retell) && take(boxes);
}

bool KlientDirectory::passes(const KlientBoxes& boxes, bool retell) {
    const auto box = [&boxes](KlientField f) { return core::trimBlanks(boxes[std::size_t(f)]); };
    if (retell || !m_refused.isHeld() || m_refused.over() != CurrentRow) {
        m_refused.typed();
    }
    // Each box keeps what it told of: a refused BULSTAT in between does not make the IBAN told
    // before news again, and the same text in the other box is.
    const QString typedBulstat = box(kBulstat);
    const bool bulstatPasses =
        this->bulstatPasses(boxes, m_refused.wasTold(typedBulstat, kBulstat) ? 0 : 1);
    if (!bulstatPasses) {
        m_refused.told(typedBulstat, kBulstat);
    }
    const QString iban = regional::upper(box(kIban));
    const bool ibanPasses =
        bulstatPasses && core::CheckIban(iban, m_refused.wasTold(iban, kIban) ? 0 : 1);
    if (bulstatPasses && !ibanPasses) {
        m_refused.told(iban, kIban);
    }
    if (!ibanPasses) {
        m_refused.hold(boxes, CurrentRow);
        return false;
    }
    return true;
}

bool KlientDirectory::bulstatPasses(const KlientBoxes& boxes, int showMsg) const {
    QString bulstat = core::trimBlanks(boxes[kBulstat]);
    return bulstat == shown(CurrentRow)[kBulstat] ? core::CheckBulstat(bulstat, showMsg)
                                                  : core::CheckTypedBulstat(bulstat, showMsg);
}

bool KlientDirectory::take(const KlientBoxes& boxes) {
    const auto box = [&boxes](KlientField f) { return core::trimBlanks(boxes[std::size_t(f)]); };
    m_refused.release();
    KlientRow& e = current();
    e.KlIme = box(kIme);
    e.Grad = box(kGrad);
    e.street = box(kStreet);
    e.Bulstat = box(kBulstat);
    e.MOL = box(kMol);
    e.BankIme = box(kBankIme);
    e.bgrad = box(kBgrad);
    e.bstreet = box(kBstreet);
    e.IBAN = regional::upper(box(kIban));
    e.BIC = regional::upper(box(kBic));
    e.Phone = box(kPhone);
    return store();
}

void KlientDirectory::keep(const KlientBoxes& boxes) {
    if (changed(boxes)) {
        m_refused.hold(boxes, CurrentRow);
    }
}

bool KlientDirectory::store() {
    KlientRow& e = current();
    // Only blanks are trimmed: a name that begins with a tab or another control character is
    // refused, not stored with it.
    if (unnamed(e.KlIme.stored())) {
        return true;
    }
    const std::int32_t numberBefore = e.Kod;
    const bool numbered =
        e.Kod != 0 || core::WithErrorBox([&e] { e.Kod = core::FindFreeNumber(core::kKlient); });
    if (!numbered || !WriteKlientRow(CurrentRow + 1, 1)) {
        e.Kod = numberBefore;
        return false;
    }
    m_seen.stored(e);
    recount();
    return true;
}

bool KlientDirectory::storeOwed() const {
    const KlientRow& e = KlientPage[std::size_t(CurrentRow) + 1];
    return !unnamed(e.KlIme.stored()) &&
           m_seen.holdsUnstored(KlientPage, CurrentRow + 1, CurrentRow + 1);
}

bool KlientDirectory::currentStored() const {
    const std::int32_t kod = KlientPage[std::size_t(CurrentRow) + 1].Kod;
    return kod != 0 && m_seen.seen(kod) != nullptr;
}

void KlientDirectory::recount() {
    core::SkippingErrors([this] { m_count = KlientTable().count(); });
}

namespace {

// The page's top counterparty as the table finds it, 0 when the table no longer holds it.
std::int32_t topThere(storage::TableStore<KlientRow>& table) {
    const std::int32_t top = KlientPage[1].Kod;
    return top != 0 && table.contains(top) ? top : 0;
}

} // namespace

bool KlientDirectory::readPage(const PageStart<KlientRow>& from) {
    const auto read = m_reads.read<KlientRow>(KlientTable(), kKlientPageRows, from);
    if (!read) {
        return false;
    }
    m_count = read->count;
    m_refused.release();
    if (!FillKlientPage(read->rows)) {
        // Nothing was read: the table is empty, and no row of the old page exists any more.
        clearPage();
    }
    m_seen.read(KlientPage);
    return true;
}

bool KlientDirectory::reload() {
    return readPage([](auto& table) { return topThere(table); });
}

bool KlientDirectory::refresh() {
    // A row refused and kept for correction stays with the page; the count follows the table.
    return m_seen.refresh(KlientPage, m_refused, [this] { reload(); });
}

bool KlientDirectory::holdsUnstoredRows() const {
    return m_seen.holdsUnstored(KlientPage, 1, kKlientRowsShown);
}

std::vector<UnstoredKlientRow> KlientDirectory::unstoredRows(const KlientBoxes& typed) const {
    std::vector<UnstoredKlientRow> rows;
    for (int r = 0; r < kKlientRowsShown; ++r) {
        const KlientRow& e = KlientPage[std::size_t(r) + 1];
        const bool inPage = m_seen.holdsUnstored(KlientPage, r + 1, r + 1);
        UnstoredKlientRow unstored;
        unstored.row = r;
        unstored.boxes = r == CurrentRow ? typed : shown(r);
        if (const KlientRow* stored = e.Kod != 0 ? m_seen.seen(e.Kod) : nullptr) {
            unstored.storedKod = e.Kod;
            unstored.storedName = core::trimBlanks(stored->KlIme.stored());
        }
        // Typing not yet committed into a row without a name is no more stored than what the
        // row holds already.
        if (inPage || (r == CurrentRow && unnamed(e.KlIme.stored()) && unnamed(typed[kIme]) &&
                       holdsDetails(typed))) {
            rows.push_back(unstored);
        }
    }
    return rows;
}

bool KlientDirectory::navigate(KlientMove move) {
    const bool read = readPage([move](auto& t) -> std::optional<std::int32_t> {
        const std::int32_t top = KlientPage[1].Kod;
        switch (move) {
        case KlientMove::First:
            return t.keyStepsFrom(0, 0).value_or(0);
        case KlientMove::Last:
            return t.keyStepsFrom(std::numeric_limits<std::int32_t>::max(), 0).value_or(0);
        case KlientMove::Previous:
        case KlientMove::Next:
        case KlientMove::PagePrevious:
        case KlientMove::PageNext:
            break;
        }
        const int steps = move == KlientMove::Previous       ? -1
                          : move == KlientMove::Next         ? 1
                          : move == KlientMove::PagePrevious ? -kKlientRowsShown
                                                             : kKlientRowsShown;
        // A top row that is gone gives no place to step from: start again at the first.
        const bool there = top != 0 && t.contains(top);
        return (there ? t.keyStepsFrom(top, steps) : t.keyStepsFrom(0, 0)).value_or(0);
    });
    if (read) {
        CurrentRow = move == KlientMove::Next ? kKlientRowsShown - 1 : 0;
    }
    return read;
}

void KlientDirectory::newRow() {
    std::optional<KlientRow> last;
    if (!readPage([&last](auto& t) {
            last = t.last();
            return last ? last->Kod : 0;
        })) {
        return;
    }
    KlientPage[2] = KlientRow{};
    KlientPage[2].Kod = last ? last->Kod + 1 : 1;
    CurrentRow = 1;
}

bool KlientDirectory::currentTaken() const {
    const KlientRow& e = KlientPage[std::size_t(CurrentRow) + 1];
    return e.KlIme.full().at(0).unicode() > 32;
}

bool KlientDirectory::copyFrom(std::int32_t kod) {
    std::optional<KlientRow> source;
    if (!core::WithErrorBox([&] { source = KlientTable().read(kod); }) || !source) {
        return false;
    }
    current() = *source;
    current().Kod = 0;
    return store();
}

bool KlientDirectory::showFrom(std::int32_t kod) {
    // A counterparty no longer in the table leaves the page as it was.
    return readPage([kod](auto& t) -> std::optional<std::int32_t> {
        if (!t.contains(kod)) {
            return std::nullopt;
        }
        return kod;
    });
}

QString KlientDirectory::deleteQuestion() const {
    const KlientRow& e = KlientPage[std::size_t(CurrentRow) + 1];
    const KlientRow* stored = e.Kod != 0 ? m_seen.seen(e.Kod) : nullptr;
    if (stored == nullptr) {
        return QStringLiteral("Изтрива: ") + shown(CurrentRow)[kIme];
    }
    const QString name = core::trimBlanks(stored->KlIme.stored());
    if (shownBoxes(*stored) == shownBoxes(e)) {
        return QStringLiteral("Изтрива: ") + name;
    }
    // The row shows a name or details the table does not hold (a name cleared, details typed
    // again): the question names what goes from the table, and what goes with it.
    return QStringLiteral("Изтрива: контрагент No %1 „%2“, както е записан в таблицата.\n\n"
                          "Написаното на ред %3, което не е записано, се губи с него.")
        .arg(e.Kod)
        .arg(name)
        .arg(CurrentRow + 1);
}

bool KlientDirectory::removeCurrent() {
    const std::int32_t kod = current().Kod;
    bool removed = false;
    if (kod == 0 || !core::WithErrorBox([&] { removed = KlientTable().remove(kod); }) || !removed) {
        return false;
    }
    recount();
    // From row 0 the page starts at the counterparty after the deleted one (the last one
    // when it was the highest); otherwise it keeps its top and the rows move up.
    const bool fromRow0 = CurrentRow == 0;
    readPage([kod, fromRow0](auto& t) {
        return fromRow0 ? t.keyStepsFrom(kod, 0).value_or(0) : topThere(t);
    });
    return true;
}

void KlientDirectory::sortByName() {
    core::WithErrorBox(
        [] { KlientTable().renumber({{.column = QStringLiteral("KlIme"), .byName = true}}); },
        storage::nothingChanged());
    KlientPage[1].Kod = 0;
    if (!reload()) {
        // The numbers the page holds may be another counterparty's now: none of them is
        // written under again.
        clearPage();
        m_seen.read(KlientPage);
    }
}

} // namespace tandril::reference
