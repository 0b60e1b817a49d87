// frmFind: the modal find-list window. It binds its widgets to a FindList: the list box
// Spisak, the header labels, the count label, the four moving keys, "Избор", "Отказ" and the
// detail key.
#pragma once

#include "find/find_list.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tandril::find {

class FindListBox;

class frmFind : public QDialog {
    Q_OBJECT

public:
    // The window's own title when the caller sets none.
    static const QString kDesignCaption;

    explicit frmFind(QWidget* parent = nullptr);

    // Loads the window for FindKind: header, detail key and the list.
    void load();
    // The selected line, "" when none is selected (also after a cancel).
    QString Name() const;
    bool cancelled() const { return m_cancelled; }

    FindList& list() { return m_list; }
    FindListBox* Spisak() const { return m_spisak; }
    QLabel* Label(int n) const;
    QPushButton* cmdFirst() const { return m_first; }
    QPushButton* cmdPrevious() const { return m_previous; }
    QPushButton* cmdNext() const { return m_next; }
    QPushButton* cmdLast() const { return m_last; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdExit() const { return m_exit; }
    QPushButton* cmdExpand() const { return m_expand; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void choose();
    void cancel();
    void showList();
    void showHeader();
    void showSelection();
    void takeSelection();

    FindList m_list;
    bool m_cancelled = false;
    FindListBox* m_spisak = nullptr;
    QLabel* m_labels[8] = {};
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_expand = nullptr;
};

} // namespace tandril::find
