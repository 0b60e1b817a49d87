// A table described once, as data: its name, key, indexes and columns in the order they are
// created, each column bound to its record member. Creating the table, reading a row into the
// record and writing the record back all come from this one description, so no code lists a
// kind's fields a second time.
#pragma once

#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"
#include "platform/storage/sqlite.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace tandril::storage {

enum class ColumnType { Long, Integer, Text, Currency, Double, Date, DateTime };

// The SQL type a column is created with; the affinity matters, the width is for the reader of
// the file (SQLite does not enforce it; FixedText does).
QString sqlType(ColumnType type, int width);

// A record field's value, whatever its type, for code that walks any table by its schema (the
// transfer files): texts at the record field's full width, blank-padded.
using ColumnValue = std::variant<QString, std::int64_t, Currency, QDate, double, QDateTime>;

template <class R> struct ColumnSpec {
    QString name; // as created; matched without regard to case
    ColumnType type = ColumnType::Text;
    int width = 0; // Text columns: the column's size
    // Loads the column at `column` of the current row; a Null column gives the empty value.
    std::function<void(R&, const Statement&, int column)> load;
    // Binds the record's value to parameter `param`.
    std::function<void(const R&, Statement&, int param)> bind;
    // The record's value as text, for transfer files and find lists (texts at full width).
    std::function<QString(const R&)> text;
    // Text columns: puts a text into the record's field (cut or padded to its width).
    std::function<void(R&, const QString&)> assign = {};
    // The field's value, and a value put into the field (of the field's own type).
    std::function<ColumnValue(const R&)> value = {};
    std::function<void(R&, const ColumnValue&)> setValue = {};
    // Text columns: the record field's width, which a text put into the record is cut to (the
    // column may be wider).
    int fieldWidth = 0;
    // What the user calls the field: the caption of its box on the kind's screen, by which a
    // message about a value read from outside (a transfer file) names it.
    QString caption = {};

    ColumnSpec captioned(const QString& text) && {
        caption = text;
        return std::move(*this);
    }
};

struct IndexSpec {
    QString name;
    QStringList columns;
    bool unique = true;
};

template <class R> struct TableSchema {
    QString table;
    std::vector<ColumnSpec<R>> columns;
    // The key: a 32-bit number column and its unique index. Tables without a key (the one-row
    // tables) leave both empty.
    QString keyColumn = {};
    std::int32_t R::*key = nullptr;
    QString keyIndex = {};
    // Further indexes, created when missing.
    std::vector<IndexSpec> indexes = {};

    bool hasKey() const { return key != nullptr; }
};

// Every column's value of `row` as it is stored, the blanks (or the never-filled NULs) that only
// pad a text aside: two rows with the same values hold the same document, whether a text was
// never filled or filled with blanks.
template <class R> QStringList RowValues(const TableSchema<R>& schema, const R& row) {
    QStringList out;
    for (const auto& c : schema.columns) {
        QString text = c.text(row);
        qsizetype end = text.size();
        while (end > 0 && (text.at(end - 1) == QChar(u' ') || text.at(end - 1).isNull())) {
            --end;
        }
        text.truncate(end);
        out << text;
    }
    return out;
}

// ---- column builders: the member's type decides the column's type -------------------------

template <class R, int N>
ColumnSpec<R> column(const QString& name, FixedText<N> R::*member, int width = N) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = ColumnType::Text;
    c.width = width;
    c.fieldWidth = N;
    c.load = [member](R& r, const Statement& st, int i) {
        // a Null column gives a null QString, the never-assigned state
        (r.*member).load(st.text(i));
    };
    c.bind = [member](const R& r, Statement& st, int p) { st.bind(p, (r.*member).stored()); };
    c.text = [member](const R& r) { return (r.*member).stored(); };
    c.assign = [member](R& r, const QString& value) { r.*member = value; };
    c.value = [member](const R& r) -> ColumnValue {
        const QString& stored = (r.*member).stored();
        return stored.isEmpty() ? QString(N, QChar(u' ')) : stored;
    };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* text = std::get_if<QString>(&v)) {
            r.*member = *text;
        }
    };
    return c;
}

template <class R, class Int>
requires(std::is_same_v<Int, std::int32_t> ||
         std::is_same_v<Int, std::int16_t>) ColumnSpec<R> column(const QString& name,
                                                                 Int R::*member) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = std::is_same_v<Int, std::int32_t> ? ColumnType::Long : ColumnType::Integer;
    c.load = [member](R& r, const Statement& st, int i) {
        r.*member = st.isNull(i) ? Int(0) : static_cast<Int>(st.int64(i));
    };
    c.bind = [member](const R& r, Statement& st, int p) {
        st.bind(p, static_cast<std::int64_t>(r.*member));
    };
    c.text = [member](const R& r) { return QString::number(r.*member); };
    c.value = [member](const R& r) -> ColumnValue { return std::int64_t(r.*member); };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* n = std::get_if<std::int64_t>(&v)) {
            r.*member = static_cast<Int>(*n);
        }
    };
    return c;
}

template <class R> ColumnSpec<R> column(const QString& name, Currency R::*member) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = ColumnType::Currency;
    c.load = [member](R& r, const Statement& st, int i) {
        r.*member = st.isNull(i) ? Currency() : Currency::fromRaw(st.int64(i));
    };
    c.bind = [member](const R& r, Statement& st, int p) { st.bind(p, (r.*member).raw()); };
    c.text = [member](const R& r) { return (r.*member).toString(4); };
    c.value = [member](const R& r) -> ColumnValue { return r.*member; };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* amount = std::get_if<Currency>(&v)) {
            r.*member = *amount;
        }
    };
    return c;
}

template <class R> ColumnSpec<R> column(const QString& name, double R::*member) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = ColumnType::Double;
    c.load = [member](R& r, const Statement& st, int i) {
        r.*member = st.isNull(i) ? 0.0 : st.real(i);
    };
    c.bind = [member](const R& r, Statement& st, int p) { st.bind(p, r.*member); };
    c.text = [member](const R& r) { return QString::number(r.*member, 'g', 15); };
    c.value = [member](const R& r) -> ColumnValue { return r.*member; };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* x = std::get_if<double>(&v)) {
            r.*member = *x;
        }
    };
    return c;
}

template <class R> ColumnSpec<R> column(const QString& name, QDate R::*member) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = ColumnType::Date;
    c.load = [member](R& r, const Statement& st, int i) {
        r.*member = st.isNull(i) ? zeroDate() : loadDate(st.text(i));
    };
    c.bind = [member](const R& r, Statement& st, int p) { st.bind(p, storedDate(r.*member)); };
    c.text = [member](const R& r) { return storedDate(r.*member); };
    c.value = [member](const R& r) -> ColumnValue { return r.*member; };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* date = std::get_if<QDate>(&v)) {
            r.*member = *date;
        }
    };
    return c;
}

template <class R> ColumnSpec<R> column(const QString& name, DateTime R::*member) {
    ColumnSpec<R> c;
    c.name = name;
    c.type = ColumnType::DateTime;
    c.load = [member](R& r, const Statement& st, int i) {
        r.*member = st.isNull(i) ? zeroDateTime() : loadDateTime(st.text(i));
    };
    c.bind = [member](const R& r, Statement& st, int p) { st.bind(p, storedDateTime(r.*member)); };
    c.text = [member](const R& r) { return storedDateTime(r.*member); };
    c.value = [member](const R& r) -> ColumnValue { return (r.*member).toLocal(); };
    c.setValue = [member](R& r, const ColumnValue& v) {
        if (const auto* when = std::get_if<QDateTime>(&v)) {
            r.*member = *when;
        }
    };
    return c;
}

} // namespace tandril::storage
