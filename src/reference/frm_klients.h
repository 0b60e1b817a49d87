// frmKlients: the counterparty directory window. It binds a page of 20 name boxes and the
// current row's detail boxes to KlientDirectory; leaving a box, Enter, the arrow and page keys
// and every command first commit what was typed, and closing the window, or reading the page
// again, over a row whose details will not be stored (it has no name, or the table refused
// it) asks first.
#pragma once

#include "reference/klient_directory.h"

#include "reference/gui/directory_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmKlients : public DirectoryWindow {
    Q_OBJECT
public:
    explicit frmKlients(QWidget* parent = nullptr);

    KlientDirectory& directory() { return m_dir; }
    int CurrentField = 0;

    QLineEdit* Ime(int row) const { return m_names[std::size_t(row)]; }
    // The box of a field (1 to 10), or the current row's name box for 0.
    QLineEdit* fieldBox(int field) const;
    QLabel* lblNo() const { return m_lblNo; }

    // Reads the page again from its top counterparty and repaints.
    void Reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(int key) override;
    bool commitTyped() override { return commitBoxes(); }
    bool readAgain() override { return m_dir.refresh(); }
    void showRead() override { ShowKlientPage(); }
    void cameBack() override;
    int refusedReads() const override { return m_dir.refusedReads(); }
    bool holdsUnstoredEdit() const override;
    QString unstoredTyping() const override;
    QString unstoredPlace() const override;
    void backToUnstored() override;
    void storeCommitted() override;

private:
    void buildTopStrip();
    void buildDetails();
    void ShowKlientPage();
    // The colours alone: the current row's name box green while a detail box has the focus, the
    // box with the focus yellow, every other box white.
    void paintColours();
    void FocusKlientField();
    // Commits the boxes when they differ from the current row; after a refusal they keep what
    // was typed for correction. False when the row was refused, or was refused on leaving a
    // box and the focus is not back yet. Within the row (`leavingRow` false) the user is not
    // told again of a code they were told of and have not changed.
    bool commitBoxes(bool leavingRow = true);
    // Whether `w` is one of the current row's boxes.
    bool inCurrentRow(const QWidget* w) const;
    KlientBoxes boxes() const;
    // The rows whose details the table will not get, the current row first when it is one of
    // them (it is where „Назад“ goes: the user is there already); `goingAnyway`, a row the
    // command drops itself, left out.
    std::vector<UnstoredKlientRow> unstoredRows(int goingAnyway = -1) const;
    // Takes the user to the name box of the first of `rows`.
    void backTo(const std::vector<UnstoredKlientRow>& rows);
    // Whether `rows`, whose details the table lacks, may go as `how` says: there are none, or
    // the user lets them go. False sends the user back to the first one's name box.
    bool mayLetGo(const std::vector<UnstoredKlientRow>& rows, Dropping how);
    // Whether the page may be read again: no row of it holds what the table lacks, or the user
    // lets it go.
    bool mayReadPage(int goingAnyway = -1);
    void NavigateKlients(KlientMove move);
    void cmdNew_Click();
    void cmdCopy_Click();
    void cmdFind_Click();
    void cmdDel_Click();
    void cmdSort_Click();
    // Runs a command after committing the box being edited; nothing runs after a refusal.
    void command(void (frmKlients::*run)());

    KlientDirectory m_dir;
    // The box the last refused commit told of, which gets the keys back: the code that failed
    // its test, or the box being left when the table refused the row.
    KlientField m_toldOf = kIme;
    std::array<QLineEdit*, kKlientRowsShown> m_names{};
    std::array<QLineEdit*, kKlientFieldCount> m_details{}; // [0] unused
    QLabel* m_lblNo = nullptr;
};

} // namespace tandril::reference
