// The counterparty directory's rules, free of widgets: the page of 20 rows it shows (entries 1
// to 20 of KlientPage), the current row, committing a row's boxes, the moves, New, Copy,
// Find, Delete and the renumbering by name.
#pragma once

#include "platform/ui/held_text.h"
#include "reference/klient_table.h"
#include "reference/page_reads.h"
#include "reference/table_seen.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tandril::reference {

inline constexpr int kKlientRowsShown = 20;

// The boxes of a row, numbered as the Enter key walks them (CurrentField).
enum KlientField {
    kIme = 0,
    kGrad,
    kStreet,
    kBulstat,
    kMol,
    kBankIme,
    kBgrad,
    kBstreet,
    kIban,
    kBic,
    kPhone,
    kKlientFieldCount
};
using KlientBoxes = std::array<QString, kKlientFieldCount>;

enum class KlientMove { First = 1, Previous, Next, Last, PagePrevious, PageNext };

// The caption of a detail box (1 to 10) over it on the screen.
QString KlientFieldLabel(KlientField field);

// A shown row whose details will not be stored, with what its boxes hold.
struct UnstoredKlientRow {
    int row = 0; // 0 to 19
    KlientBoxes boxes;
    // The counterparty the table holds under the row's number, which keeps its name and
    // details as they are; 0 when the table holds none.
    std::int32_t storedKod = 0;
    QString storedName;
};
// A question lists the first row with what it holds, and up to two more while all it lists
// takes no more characters than one row filled to its widths; the others it counts and
// numbers. It thus stays inside a small screen whatever the rows hold.
inline constexpr std::size_t kUnstoredRowsListed = 3;
inline constexpr qsizetype kUnstoredTextListed = 600;
// What closing the window or reading the page again would lose, told to the user: which rows,
// why, what becomes of them and what they hold; empty for no rows.
QString UnstoredKlientText(const std::vector<UnstoredKlientRow>& rows);

class KlientDirectory {
public:
    // 0 to 19: the row whose details are shown and on which the commands act.
    int CurrentRow = 0;

    KlientRow& current() { return KlientPage[std::size_t(CurrentRow) + 1]; }
    // The boxes of a shown row (0 to 19) as the screen shows them: trimmed, IBAN and BIC in
    // upper case.
    static KlientBoxes shown(int row);
    // What a shown row's boxes hold: the texts of the row whose commit was refused stay there
    // for correction while its stored values stay as they were; any other row shows `shown`.
    KlientBoxes boxesOf(int row) const;
    // The number of counterparties as last counted.
    std::int64_t count() const { return m_count; }

    // Whether the boxes differ from what the current row shows: only then is there anything
    // to commit, so one action never validates or stores twice.
    bool changed(const KlientBoxes& boxes) const;
    // `passes`, then `take`: false when a test failed or the table refused the row.
    bool commit(const KlientBoxes& boxes, bool retell = true);
    // Tests the BULSTAT, then the IBAN, telling the user about the first that fails. False when
    // a test failed: the boxes are kept as the row's refused texts. Without `retell`, a code the
    // user was told of for this row and has not changed since fails without a word.
    bool passes(const KlientBoxes& boxes, bool retell = true);
    // Whether the BULSTAT the boxes hold passes its test, told when `showMsg` is 1. A code
    // typed over the current row's is judged as typing is; the one the row was read with (a
    // copy or an import may have stored any) as it always was, so that a row is never refused
    // for what the user did not type.
    bool bulstatPasses(const KlientBoxes& boxes, int showMsg) const;
    // Copies the boxes into the current row and stores it (`store`).
    bool take(const KlientBoxes& boxes);
    // The current row's boxes show its stored values again: no refused texts are kept for it.
    void forgetRefused();
    // The boxes hold what was typed into the current row and not yet committed: they keep it,
    // unjudged, until the row is committed or the page read again.
    void keep(const KlientBoxes& boxes);
    // Stores the current row when it has a name, giving a row without a number the lowest
    // free one. False when a storage error was shown; a number the row was given for it is
    // taken back, for it is not the row's until the table holds it.
    bool store();
    // Whether the current row has a name and holds what the table refused to store: the next
    // commit stores it again, changed or not.
    bool storeOwed() const;
    // Whether the table holds the current row's number as the page last read or stored it.
    bool currentStored() const;

    // Reads the page again from its top counterparty; from the first when that one is gone,
    // and an empty page when the table is empty. A read the table refuses is told and changes
    // nothing, here and in every move below: false then.
    bool reload();
    // The window became active again: TableSeen::refresh, the count read anew. True when the
    // page was read.
    bool refresh();
    // Whether a shown row holds a text the table lacks: details typed into a row that has no
    // name yet, or a row whose store failed.
    bool holdsUnstoredRows() const;
    // The shown rows, top to bottom, whose details the table will not get: a row of the page
    // with details and no name, or one whose store failed; and the current row while its boxes
    // (`typed`) hold details and no name over a row without one. The current row comes with
    // what its boxes hold.
    std::vector<UnstoredKlientRow> unstoredRows(const KlientBoxes& typed) const;
    bool navigate(KlientMove move);
    // Opens the line under the last counterparty with the number after the highest; the
    // current row becomes that line (row 1).
    void newRow();
    // Whether the current row holds a counterparty, as Copy sees it (its stored name begins
    // with a character above the blank).
    bool currentTaken() const;
    // Copies counterparty `kod` into the current row as a new counterparty and stores it.
    // False when `kod` is not in the table.
    bool copyFrom(std::int32_t kod);
    // Reads the page from counterparty `kod`. False when it is not in the table.
    bool showFrom(std::int32_t kod);
    // The question „Изтрива“ asks over the current row: the counterparty the table holds under
    // the row's number, by its stored name, which is the one deleted; with its number, and a
    // word on what the row shows, where the row shows other than what is stored. A row the
    // table holds nothing for is named as it shows.
    QString deleteQuestion() const;
    // Deletes the current row's counterparty and reads the page again: the rows under it
    // move up. False when there was nothing to delete.
    bool removeCurrent();
    // Numbers every counterparty 1, 2, 3 ... in name order (one transaction) and shows the
    // first page.
    void sortByName();
    // How many page reads the table refused, each told once.
    int refusedReads() const { return m_reads.refused(); }

private:
    // Reads the page and the count from where `from` finds (all or nothing); false when the
    // page stays.
    bool readPage(const PageStart<KlientRow>& from);
    void recount();

    std::int64_t m_count = 0;
    PageReads m_reads;
    TableSeen<KlientRow> m_seen{KlientSchema()};
    // What the boxes of the row whose commit was last refused held, over that row; dropped
    // when the row is stored or the page is read again. The code the user was told of is
    // the one it names with its box.
    ui::HeldText<KlientBoxes, int> m_refused;
};

} // namespace tandril::reference
