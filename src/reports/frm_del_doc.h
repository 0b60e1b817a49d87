// frmDelDoc ("Изтрива документ от база СПРАВКИ"), the modal window that deletes single
// reports-side documents: a key per kind opens the kind's reports list, and the picked document
// is deleted after its question and kept in the kind's record. The window stays open for
// further deletions.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace tandril::documents {
class DocumentKind;
}

namespace tandril::reports {

class frmDelDoc final : public QWidget {
    Q_OBJECT
public:
    explicit frmDelDoc(QWidget* parent = nullptr);

    QLabel* Label1() const { return m_label; }
    QPushButton* cmdExit() const { return m_exit; }
    // The key of a kind by its tag ("Vnos"); nullptr for a kind the window does not offer.
    QPushButton* key(const QString& tag) const;

private:
    void deleteOne(documents::DocumentKind& kind);

    QLabel* m_label = nullptr;
    QPushButton* m_exit = nullptr;
    std::vector<std::pair<documents::DocumentKind*, QPushButton*>> m_keys;
};

// Puts the window behind the menu item "Изтрива документ".
void RegisterDelDocWindow();

} // namespace tandril::reports
