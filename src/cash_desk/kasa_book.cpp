#include "cash_desk/kasa_book.h"

#include "core/database.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "core/text_trim.h"
#include "documents/common/box_rules.h"
#include "platform/clock.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <algorithm>
#include <limits>

namespace tandril::cash_desk {

namespace {

KasaScreenLink& screenLink() {
    static KasaScreenLink link;
    return link;
}

bool g_kasaOpen = false;

QString amountText(storage::Currency amount) {
    return core::trimBlanks(core::FormatRight(amount, 12, 2));
}

std::int32_t topNumber() {
    return KasaPage[1].Kod;
}

} // namespace

KasaRow& KasaGridRow(int row) {
    return KasaPage.at(std::size_t(row) + 1);
}

void KasaBook::recount() {
    m_count = KasaTable().count();
}

QString KasaBook::countText() const {
    return QStringLiteral(" %1 ").arg(m_count);
}

void KasaBook::load() {
    recount();
    ReadKasaPage(topNumber() != 0 ? topNumber() : std::numeric_limits<std::int32_t>::min());
}

void KasaBook::makeNumbers() {
    if (KasaPage[1].Kod == 0) {
        KasaPage[1].Kod = 1;
    }
    for (int e = 2; e <= kKasaGridRows; ++e) {
        if (KasaPage[std::size_t(e)].Kod == 0) {
            KasaPage[std::size_t(e)].Kod = KasaPage[std::size_t(e) - 1].Kod + 1;
        }
    }
}

QString KasaBook::shownText(int row, KasaColumn column) {
    const KasaRow& e = KasaGridRow(row);
    switch (column) {
    case KasaColumn::DocNo:
        return e.DocNo.trimmed();
    case KasaColumn::DocDate:
        return core::FormatDate(e.DocDate.date());
    case KasaColumn::Note:
        return e.Note.trimmed();
    case KasaColumn::Prihod:
        return amountText(e.Prihod);
    case KasaColumn::Razhod:
        return amountText(e.Razhod);
    }
    return {};
}

void KasaBook::typed(int row, KasaColumn column, const QString& text) {
    KasaRow& e = KasaGridRow(row);
    switch (column) {
    case KasaColumn::DocNo:
        e.DocNo = core::trimBlanks(text);
        break;
    case KasaColumn::Note:
        e.Note = core::trimBlanks(text);
        break;
    case KasaColumn::Prihod:
    case KasaColumn::Razhod:
        // A text that is no amount leaves the amount as it was: the row write holds the row
        // back while the cell shows it.
        if (const auto amount = core::ReadTypedAmount(text, core::AmountSign::Allowed)) {
            (column == KasaColumn::Prihod ? e.Prihod : e.Razhod) = *amount;
        }
        break;
    case KasaColumn::DocDate:
        break;
    }
}

std::optional<QDate> KasaBook::dateOf(int row, const QString& text) {
    const QDate own = KasaGridRow(row).DocDate.date();
    if (documents::ShowsField(text, core::FormatDate(own))) {
        return own;
    }
    return documents::BoxDateOf(text);
}

std::optional<storage::Currency> KasaBook::amountOf(int row, KasaColumn column,
                                                    const QString& text) {
    if (documents::ShowsField(text, shownText(row, column))) {
        const KasaRow& e = KasaGridRow(row);
        return column == KasaColumn::Prihod ? e.Prihod : e.Razhod;
    }
    return core::ReadTypedAmount(text, core::AmountSign::Allowed);
}

bool KasaBook::reads(int row, KasaColumn column, const QString& text) {
    switch (column) {
    case KasaColumn::DocDate:
        return dateOf(row, text).has_value();
    case KasaColumn::Prihod:
    case KasaColumn::Razhod:
        return amountOf(row, column, text).has_value();
    case KasaColumn::DocNo:
    case KasaColumn::Note:
        break;
    }
    return true;
}

QString KasaBook::heldMessage(int row, KasaColumn column, const QString& text) {
    // A stored row stays in the book as it was: what is not written is the change typed into
    // it.
    bool stored = false;
    try {
        stored = KasaTable().contains(KasaGridRow(row).Kod);
    } catch (const storage::StorageError&) {
        // Not knowing, the row is told of as a whole, which holds either way.
    }
    const QString head =
        (stored ? QStringLiteral("Промяната на ред %1 от екрана на касовата книга не е записана.")
                : QStringLiteral("Ред %1 от екрана на касовата книга не е записан."))
            .arg(row + 1) +
        QStringLiteral("\r\n");
    if (column == KasaColumn::DocDate && core::trimBlanks(text).isEmpty()) {
        return head + QStringLiteral("Полето „Дата“ е празно.\r\nВъведете датата във вида "
                                     "дд.мм.гггг.");
    }
    switch (column) {
    case KasaColumn::Prihod:
        return head +
               core::TypedAmountRefusal(QStringLiteral("Приход"), text, core::AmountSign::Allowed);
    case KasaColumn::Razhod:
        return head +
               core::TypedAmountRefusal(QStringLiteral("Разход"), text, core::AmountSign::Allowed);
    default:
        return head + documents::NoDateMessage(QStringLiteral("Дата"), text);
    }
}

void KasaBook::keepRows(const std::vector<KasaRow>& rows) {
    for (const KasaRow& kept : rows) {
        std::size_t at = 1;
        while (at < KasaPage.size() && KasaPage[at].Kod != 0 && KasaPage[at].Kod < kept.Kod) {
            ++at;
        }
        if (at == KasaPage.size()) {
            continue;
        }
        if (KasaPage[at].Kod != kept.Kod) {
            // The rows after it move one down; the last element, read beyond the grid, goes.
            std::move_backward(KasaPage.begin() + std::ptrdiff_t(at), KasaPage.end() - 1,
                               KasaPage.end());
        }
        KasaPage[at] = kept;
    }
}

namespace {

// The row as its cells give it: the element, dated by its date cell. Nothing when that cell's
// text reads as no date.
std::optional<KasaRow> givenRow(int row, const QString& date) {
    const std::optional<QDate> typed = KasaBook::dateOf(row, date);
    if (!typed) {
        return std::nullopt;
    }
    KasaRow given = KasaGridRow(row);
    if (storage::isZeroDate(*typed)) {
        given.DocDate = storage::zeroDateTime();
    } else if (*typed != given.DocDate.date()) {
        // A posted row keeps its time of day while its date stands as it was.
        given.DocDate = storage::DateTime(*typed, QTime(0, 0));
    }
    return given;
}

bool undated(const KasaRow& row) {
    return !row.DocDate.date().isValid() || storage::isZeroDate(row.DocDate.date());
}

// Whether the row differs from what is stored under its number (from an empty row when
// nothing is). A cell shows a number or a note without its blanks, so those are not told apart.
bool typedInto(const KasaRow& given) {
    std::optional<KasaRow> stored;
    try {
        stored = KasaTable().read(given.Kod);
    } catch (const storage::StorageError&) {
        // Not knowing what is stored, the row counts as typed: it is kept, not dropped.
        return true;
    }
    const KasaRow was = stored.value_or(KasaRow{});
    const auto same = [](const auto& a, const auto& b) {
        return core::trimBlanks(a.stored()) == core::trimBlanks(b.stored());
    };
    const bool sameDay =
        (undated(given) && undated(was)) || given.DocDate.date() == was.DocDate.date();
    return !(same(given.DocNo, was.DocNo) && sameDay && same(given.Note, was.Note) &&
             given.Prihod == was.Prihod && given.Razhod == was.Razhod);
}

} // namespace

bool KasaBook::wantsDate(int row, const QString& date) {
    const std::optional<KasaRow> given = givenRow(row, date);
    return given && undated(*given) && typedInto(*given);
}

bool KasaBook::writeRow(int row, const QString& date) {
    // A text that reads as no date leaves the date as it was, and the row is not written: it
    // would be stored with a date the cell does not show. The screen keeps the text for
    // correction and tells the user; the row is written once the date reads.
    const std::optional<KasaRow> given = givenRow(row, date);
    if (!given || undated(*given) || !typedInto(*given)) {
        return false;
    }
    KasaGridRow(row) = *given;
    if (!WriteKasaRow(row + 1, true)) {
        return false;
    }
    recount();
    return true;
}

void KasaBook::move(KasaMove move) {
    auto& table = KasaTable();
    std::optional<std::int32_t> from;
    switch (move) {
    case KasaMove::First:
        if (const auto first = table.first()) {
            from = first->Kod;
        }
        break;
    case KasaMove::Last:
        if (const auto last = table.last()) {
            from = last->Kod;
        }
        break;
    case KasaMove::Previous:
        from = table.keyStepsFrom(topNumber(), -1);
        break;
    case KasaMove::Next:
        from = table.keyStepsFrom(topNumber(), 1);
        break;
    case KasaMove::PagePrevious:
        from = table.keyStepsFrom(topNumber(), -(kKasaGridRows - 1));
        break;
    case KasaMove::PageNext:
        from = table.keyStepsFrom(topNumber(), kKasaGridRows - 1);
        break;
    }
    // An empty table has nowhere to go: the page stays as it is.
    if (from) {
        ReadKasaPage(*from);
    }
}

void KasaBook::newRow() {
    const auto last = KasaTable().last();
    KasaPage.fill(KasaRow{});
    if (last) {
        KasaPage[1] = *last;
    }
}

bool KasaBook::deleteRow(int row) {
    const std::int32_t kod = KasaGridRow(row).Kod;
    const bool removed = kod != 0 && KasaTable().remove(kod);
    recount();
    // The row shown on top gone, the page starts at the row after it.
    ReadKasaPage(row == 0 ? kod : topNumber());
    return removed;
}

void KasaBook::copyFromAbove(int row, KasaColumn column) {
    if (row < 1 || row >= kKasaGridRows) {
        return;
    }
    const KasaRow& above = KasaGridRow(row - 1);
    KasaRow& e = KasaGridRow(row);
    switch (column) {
    case KasaColumn::DocNo:
        e.DocNo = above.DocNo;
        break;
    case KasaColumn::DocDate:
        e.DocDate = above.DocDate;
        break;
    case KasaColumn::Note:
        e.Note = above.Note;
        break;
    case KasaColumn::Prihod:
        e.Prihod = above.Prihod;
        break;
    case KasaColumn::Razhod:
        e.Razhod = above.Razhod;
        break;
    }
}

void KasaBook::sortByDate() {
    sortRows();
    readFirstPage();
}

void KasaBook::sortRows() {
    KasaTable().renumber({{QStringLiteral("DocDate")}});
}

void KasaBook::readFirstPage() {
    recount();
    KasaPage.fill(KasaRow{});
    ReadKasaPage(std::numeric_limits<std::int32_t>::min());
}

KasaRow KasaBalanceRow(const QDate& today) {
    auto& table = KasaTable();
    table.open();
    storage::Statement st = table.connection().prepare(
        QStringLiteral("SELECT COALESCE(SUM(\"Prihod\"), 0) - COALESCE(SUM(\"Razhod\"), 0),"
                       " MAX(CASE WHEN \"DocDate\" > ?1 THEN \"DocDate\" END) FROM \"KasaTable\""));
    st.bind(1, storage::storedDate(storage::zeroDate()) + QStringLiteral(" 23:59:59"));
    KasaRow balance;
    balance.Kod = 1;
    balance.DocNo = QStringLiteral("0");
    balance.Note = QStringLiteral("Салдо");
    balance.DocDate = storage::DateTime(today, QTime(0, 0));
    if (st.step()) {
        balance.Prihod = storage::Currency::fromRaw(st.int64(0));
        if (!st.isNull(1)) {
            balance.DocDate =
                storage::DateTime(storage::loadDateTime(st.text(1)).date(), QTime(0, 0));
        }
    }
    return balance;
}

void KasaBook::closePeriod() {
    QString backup;
    try {
        core::PackDatabasesKeepingBackups(backup);
        auto& table = KasaTable();
        table.open();
        storage::Transaction t(table.connection());
        const KasaRow balance = KasaBalanceRow(clock::today());
        table.connection().exec(QStringLiteral("DELETE FROM \"KasaTable\""));
        table.write(balance);
        t.commit();
    } catch (const storage::StorageError& e) {
        // The closing is one step: the book holds every row it held, and the backup made
        // before the deletion (when it was made) holds them too.
        ui::showError(e, backup.isEmpty()
                             ? QStringLiteral("Касовата книга не е приключена; нищо не е "
                                              "променено.")
                             : QStringLiteral("Касовата книга не е приключена; нищо в нея не е "
                                              "изтрито. Архивното копие „%1“ пази данните.")
                                   .arg(backup));
        return;
    }
    KasaPage.fill(KasaRow{});
    load();
}

void SetKasaScreen(KasaScreenLink link) {
    screenLink() = std::move(link);
    g_kasaOpen = true;
}

void ClearKasaScreen() {
    screenLink() = {};
    g_kasaOpen = false;
}

bool KasaOpen() {
    return g_kasaOpen;
}

void RefreshKasaScreen() {
    if (g_kasaOpen && screenLink().refresh) {
        screenLink().refresh();
    }
}

std::int32_t WriteKasaPending() {
    if (g_kasaOpen && screenLink().writePending) {
        return screenLink().writePending();
    }
    return 0;
}

bool KasaLetsGo() {
    if (g_kasaOpen && screenLink().letGo) {
        return screenLink().letGo();
    }
    return true;
}

} // namespace tandril::cash_desk
