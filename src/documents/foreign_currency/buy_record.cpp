#include "documents/foreign_currency/buy_record.h"

#include <cmath>

namespace tandril::documents {

using storage::column;
using storage::ColumnSpec;
using R = BuyValutaDocument;

BuyValutaDocument BuyValutaRecord;
std::int16_t BuyValutaFromArchive = 0;

namespace {

// A one-value holder, so that the ordinary column builders (the member's type decides the
// column's type, its Null value and its text) serve one element of a page field as well.
template <class T> struct Cell { T value{}; };

// The column of one page's element of a field, kept as `Stored` in the table.
template <class T, class Stored, class ToStored, class FromStored>
ColumnSpec<R> pageColumn(ColumnSpec<Cell<Stored>> cell, R::Pages<T> R::*field, int page,
                         ToStored toStored, FromStored fromStored) {
    ColumnSpec<R> c;
    c.name = cell.name;
    c.type = cell.type;
    c.width = cell.width;
    c.load = [load = cell.load, field, page, fromStored](R& r, const storage::Statement& st,
                                                         int i) {
        Cell<Stored> read;
        load(read, st, i);
        (r.*field)[page] = fromStored(read.value);
    };
    c.bind = [bind = cell.bind, field, page, toStored](const R& r, storage::Statement& st, int p) {
        bind(Cell<Stored>{toStored((r.*field)[page])}, st, p);
    };
    c.text = [text = cell.text, field, page, toStored](const R& r) {
        return text(Cell<Stored>{toStored((r.*field)[page])});
    };
    return c;
}

template <class T> ColumnSpec<R> pageColumn(const QString& name, R::Pages<T> R::*field, int page) {
    const auto same = [](const T& v) { return v; };
    return pageColumn<T, T>(column(name, &Cell<T>::value), field, page, same, same);
}

// The amounts sit in floating-point columns; the record keeps them exact. Read back to the
// nearest ten-thousandth, every amount the screen can hold comes back as it was written; a
// value no amount can hold (written by another program) reads as none.
storage::Currency amountFromDouble(double stored) {
    const double raw = std::round(stored * double(storage::Currency::scale));
    if (!std::isfinite(raw) || std::fabs(raw) >= 9.2e18) {
        return {};
    }
    return storage::Currency::fromRaw(static_cast<std::int64_t>(raw));
}

double amountToDouble(storage::Currency amount) {
    return double(amount.raw()) / double(storage::Currency::scale);
}

ColumnSpec<R> amountColumn(const QString& name, int page) {
    return pageColumn<storage::Currency, double>(column(name, &Cell<double>::value), &R::suma, page,
                                                 amountToDouble, amountFromDouble);
}

// The columns of one page: each field's column name ends in the page's index. Only the buy
// page has the bank's two texts.
std::vector<ColumnSpec<R>> pageColumns(int page) {
    const auto name = [page](const char* field) {
        return QString::fromLatin1(field) + QString::number(page);
    };
    std::vector<ColumnSpec<R>> out = {
        pageColumn(name("valuta"), &R::Valuta, page),
        pageColumn(name("valuta2"), &R::Valuta2, page),
        pageColumn(name("IBAN1"), &R::IBAN1, page),
        amountColumn(name("suma"), page),
        pageColumn(name("slovom"), &R::slovom, page),
    };
    if (page == kBuyPage) {
        out.push_back(pageColumn(QStringLiteral("BankName"), &R::BankName, page));
        out.push_back(pageColumn(QStringLiteral("BankNameL"), &R::BankNameL, page));
    }
    const std::vector<ColumnSpec<R>> rest = {
        pageColumn(name("kurs"), &R::kurs, page),
        pageColumn(name("VidValuta"), &R::VidValuta, page),
        pageColumn(name("Check1"), &R::Check1, page),
        pageColumn(name("Check2"), &R::Check2, page),
        pageColumn(name("IBAN2"), &R::IBAN2, page),
        pageColumn(name("Mesto"), &R::Mesto, page),
        pageColumn(name("workDate"), &R::workDate, page),
    };
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// The header's columns, then the buy page's, then the sell page's.
std::vector<ColumnSpec<R>> buyColumns() {
    std::vector<ColumnSpec<R>> out = {
        column(QStringLiteral("kod"), &R::Kod),
        column(QStringLiteral("DoBanka"), &R::DoBanka),
        column(QStringLiteral("Centre"), &R::Centre),
        column(QStringLiteral("Address"), &R::Address),
        column(QStringLiteral("Titul"), &R::Titul),
        column(QStringLiteral("IDnomer"), &R::IDnomer),
        column(QStringLiteral("RegNo"), &R::RegNo),
    };
    for (int page : {kBuyPage, kSellPage}) {
        const std::vector<ColumnSpec<R>> columns = pageColumns(page);
        out.insert(out.end(), columns.begin(), columns.end());
    }
    return out;
}

} // namespace

const storage::TableSchema<BuyValutaDocument>& BuySchema() {
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("BuyTable"),
        .columns = buyColumns(),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("BuyIndex"),
    };
    return schema;
}

DocumentStore<BuyValutaDocument>& BuyValutaDocuments() {
    static DocumentStore<BuyValutaDocument> store(BuySchema(), {}, ReportsFile::None,
                                                  &BuyValutaRecord);
    return store;
}

} // namespace tandril::documents
