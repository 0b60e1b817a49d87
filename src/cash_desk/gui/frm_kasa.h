// frmKasa, the cash book screen: 18 rows of five cells over KasaBook, written through row by
// row (on leaving a cell, on Enter, before every move and key), with paging, New, Delete, the
// date key, the copy from the row above on a double click, help, the date sort and the period
// closing. While it is open a posting reaches it through the cash book's screen link.
#pragma once

#include "cash_desk/kasa_book.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandril::cash_desk {

class frmKasa : public QWidget {
    Q_OBJECT
public:
    explicit frmKasa(QWidget* parent = nullptr);
    ~frmKasa() override;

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
    // The row write of the current row.
    void writeCurrent();
    void FocusKasaCell();
    void focusIn(int row, int column);
    void MoveKasaPage(KasaMove move);
    void enter();
    void down();
    void cmdNew();
    void cmdDel();
    void cmdDate();
    void cmdSort();
    void cmdEndPeriod();
    void cmdHelp();
    void cmdOborot();
    void cmdPrint();
    void cmdFind();
    void doubleClick(int row, int column);
    void paintRow(int row, std::uint32_t colour);
    void refresh();
    int rowOf(QObject* box, int* column) const;

    KasaBook m_book;
    std::array<std::array<QLineEdit*, kKasaColumns>, kKasaGridRows> m_cells{};
    QLabel* m_count = nullptr;
    // Set while a command moves the focus itself: the cell it leaves is not written again.
    bool m_busy = false;
    bool m_closing = false;
};

// The menu item mnuKasaTable (and the toolbar key "Kasa") opens frmKasa.
void RegisterKasaWindow();

} // namespace tandril::cash_desk
