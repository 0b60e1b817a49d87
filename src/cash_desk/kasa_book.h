// The cash book screen's rules, free of widgets: the 18 grid rows it shows (elements 1 to 18
// of KasaPage) with their provisional numbers, typing into a cell, the row write, the page
// moves, New, Delete, the copy from the row above, the date sort and the period closing.
// The window binds its 90 cells to it.
#pragma once

#include "cash_desk/kasa_table.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tandril::cash_desk {

inline constexpr int kKasaGridRows = 18;

enum class KasaColumn { DocNo = 0, DocDate = 1, Note = 2, Prihod = 3, Razhod = 4 };
inline constexpr int kKasaColumns = 5;

// The page moves, by the codes of the screen's keys.
enum class KasaMove { First = 1, Previous = 2, Next = 3, Last = 4, PagePrevious = 5, PageNext = 6 };

// A grid row's element of KasaPage.
KasaRow& KasaGridRow(int row);

class KasaBook {
public:
    // Count and the page from element 1's number (the first row when it has none).
    void load();
    // Gives every shown element without a number the previous one's number + 1.
    static void makeNumbers();
    // What a cell shows: numbers and notes trimmed, "dd.mm.yyyy" (one blank for no date),
    // amounts with two decimals and a point (nothing for 0, "Препълва" when too wide).
    static QString shownText(int row, KasaColumn column);
    // What the user typed reaches the row's element at once; the date waits for the row write,
    // and an amount reaches it only while the text reads as one.
    static void typed(int row, KasaColumn column, const QString& text);
    // The date a row's date cell gives: the zero date for an emptied cell, the row's own date
    // while the cell still shows it (whatever its year: the typing rules judge what is typed,
    // not what was read from the file), nothing for a text that reads as no date.
    static std::optional<QDate> dateOf(int row, const QString& text);
    // The amount an income or expense cell gives, read as users type amounts (grouping, a
    // sign): 0 for an emptied cell, the row's own amount while the cell still shows it,
    // nothing for a text that is no amount.
    static std::optional<storage::Currency> amountOf(int row, KasaColumn column,
                                                     const QString& text);
    // Whether a cell's text reads: the date and amount cells by their rules, the others always.
    static bool reads(int row, KasaColumn column, const QString& text);
    // What the user is told of a row held back by a cell's text: which row of the screen is not
    // written (of a stored row, which keeps its stored values, that its change is not), and
    // the cell by its caption ("Дата", "Приход", "Разход") with the text in it; for an empty
    // date cell, that the row has no date.
    static QString heldMessage(int row, KasaColumn column, const QString& text);
    // Whether a row is held back for want of a date: something was typed into it (what it
    // holds, with the date its date cell gives, is not what is stored under its number, nor an
    // empty row when nothing is) and its date cell gives no date. A row a user filled in
    // without a date would stand before every period, in no period's income or expense.
    static bool wantsDate(int row, const QString& date);
    // Puts rows held back on the screen into the page just read, each under its own number:
    // over the stored row of that number, or between the rows around it.
    static void keepRows(const std::vector<KasaRow>& rows);
    // The row write: the date cell's text is read as dateOf reads it, and the row is stored
    // under its number when something was typed into it and it has a date. A text that reads
    // as no date leaves the date as it was and the row unwritten, as does a row without a date
    // (wantsDate); a row where nothing was typed is left as it is. True when it was stored.
    bool writeRow(int row, const QString& date);
    void move(KasaMove move);
    // The page holds the last stored row alone (nothing on an empty table).
    void newRow();
    // Deletes the row of a grid row and reads the page again; false when it was not stored.
    bool deleteRow(int row);
    // A double click on a cell: the row above's value is copied into the row.
    static void copyFromAbove(int row, KasaColumn column);
    // Renumbers the whole book in date order (equal dates keep their order) and reads the
    // page from the first row: sortRows, then readFirstPage. The window calls the two apart,
    // so that a failed reading after a finished sort is not told as a sort that changed nothing.
    void sortByDate();
    void sortRows();
    void readFirstPage();
    // The period closing after its question: both files are packed with backups kept under
    // dated names (the user is told the main file's); then, in one transaction, the book is
    // replaced by its balance row and read again. A failed pack is thrown before anything is
    // closed.
    void closePeriod();

    std::int64_t count() const { return m_count; }
    // " 12 ": the row count with a blank before and after it.
    QString countText() const;
    void recount();

private:
    std::int64_t m_count = 0;
};

// The balance row of a closed period: income less expense of every row, dated with the
// latest date among them (`today` for an empty book).
KasaRow KasaBalanceRow(const QDate& today);

// The open cash book screen, as a posting and the cash reports reach it: the typed row it
// still holds is written first, and the screen is read again after the posting; a row held
// back by a cell's text stays on the screen through both, and the reports stop while it stands,
// the book brought forward with the focus in that cell.
struct KasaScreenLink {
    // Writes the typed row; returns the greatest number a row held back on the screen keeps
    // (0: none), which a posting must not take.
    std::function<std::int32_t()> writePending;
    std::function<void()> refresh;
    // Writes the typed row; false when a row is held back: the user has been told, and the book
    // is the active window with the focus in the cell that holds it.
    std::function<bool()> letGo = {};
};
void SetKasaScreen(KasaScreenLink link);
void ClearKasaScreen();
// True while the cash book screen is open.
bool KasaOpen();
void RefreshKasaScreen();
std::int32_t WriteKasaPending();
// Asked before a cash report reads the book: true when no book is open or it holds no row back;
// false once the book has told its held row and taken the focus to it.
bool KasaLetsGo();

} // namespace tandril::cash_desk
