// frmKasa, the cash book screen: 18 rows of five cells over KasaBook, written through row by
// row (on leaving a cell, on Enter, before every move and key), with paging, New, Delete, the
// date key, the copy from the row above on a double click, help, the date sort and the period
// closing. While it is open a posting reaches it through the cash book's screen link.
// A row held back by a cell's text (a date or an amount that does not read) is never left
// behind: every path that would leave it, reread the page over it or report without it stops,
// tells which row and which text, and puts the focus in that cell; a text told as the focus
// moves within the row (Enter, Tab, a click into another cell) gives the keys back to its cell
// too, the text selected; a posting keeps the row on the screen under a number of its own.
#pragma once

#include "cash_desk/kasa_book.h"
#include "core/gui/refusing_window.h"
#include "platform/ui/held_text.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandril::cash_desk {

class frmKasa : public QWidget, public core::RefusingWindow {
    Q_OBJECT
public:
    explicit frmKasa(QWidget* parent = nullptr);
    ~frmKasa() override;

    // The row is written as on Exit; a held row is told and takes the focus.
    bool mayLetGo() override { return leaveRow(); }

    QLineEdit* cell(int row, KasaColumn column) const;
    QLabel* lblCount() const { return m_count; }
    QPushButton* key(const QString& name) const;
    KasaBook& book() { return m_book; }

    int CurrentRow = 0;
    int CurrentColumn = 0;

    // Repaints the 90 cells from the page.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    void buildKeys();
    bool handleKey(int key);
    // The row write of the current row. False when the store failed (told as it failed), or
    // when a date or amount cell's text does not read: the row is held back, and the user is
    // told so, once for a text while the focus stays in the row, again on a path that would
    // leave the row, reread it or report without it, and not at all where the caller tells it
    // itself.
    enum class Tell { Once, Again, Not };
    bool writeCurrent(Tell tell = Tell::Once);
    // Holds the current row back when a cell's text does not read, and tells of the first such
    // cell; that cell, or nothing when the row reads.
    std::optional<KasaColumn> holdCurrent(Tell tell);
    // Holds the current row back when something was typed into it and it has no date; tells
    // of it only on a path that leaves the row. The date cell, or nothing.
    std::optional<KasaColumn> holdUndated(Tell tell);
    // The row write before a path that leaves the row; a held row stops it and gets the focus
    // in the cell told of, and a failed store stops it with the row still typed. True when the
    // path goes on.
    bool leaveRow();
    // A cell's held text, kept while its row's element shows what it showed when the text was
    // refused.
    ui::HeldText<>& held(int row, KasaColumn column);
    QString heldOver(int row, KasaColumn column) const;
    bool isHeld(int row, KasaColumn column);
    // True while a grid row holds a cell's text back.
    bool isHeld(int row);
    // The held row's number kept from a posting.
    std::int32_t heldNumber();
    // After a click into another row was stopped: the focus goes back to `column` once the
    // click is done.
    void returnFocusLater(KasaColumn column);
    void FocusKasaCell();
    void focusIn(int row, int column);
    // The focus colours: the current cell yellow, the rest of its row grey.
    void paintFocus();
    void MoveKasaPage(KasaMove move);
    void enter();
    void down();
    void cmdNew();
    void cmdDel();
    void cmdExit();
    void cmdDate();
    void cmdSort();
    void cmdEndPeriod();
    void cmdHelp();
    void cmdOborot();
    void cmdPrint();
    void cmdFind();
    void doubleClick(int row, int column);
    void paintRow(int row, std::uint32_t colour);
    // What a cell shows: the page's value, or a date cell's refused text.
    QString shownText(int row, KasaColumn column);
    void refresh();
    int rowOf(QObject* box, int* column) const;

    KasaBook m_book;
    std::array<std::array<QLineEdit*, kKasaColumns>, kKasaGridRows> m_cells{};
    QLabel* m_count = nullptr;
    // The texts of date and amount cells that do not read, told once and kept for correction.
    std::array<std::array<ui::HeldText<>, kKasaColumns>, kKasaGridRows> m_held{};
    // Set while a command moves the focus itself: the cell it leaves is not written again.
    bool m_busy = false;
    bool m_closing = false;
    // Set from a click into another row, stopped by a held row, until the focus is back.
    bool m_returning = false;
};

// The menu item mnuKasaTable (and the toolbar key "Kasa") opens frmKasa.
void RegisterKasaWindow();

} // namespace tandril::cash_desk
