// The document search prompt: the text to look for and the field to look in.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace tandril::core {

class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);

    // True only when the window was closed through Start.
    bool search = false;

    QLineEdit* Text1() const { return m_text; }
    QRadioButton* Option1(int index) const { return m_options[index]; }
    QPushButton* cmdStart() const { return m_start; }
    QPushButton* cmdExit() const { return m_exit; }

private:
    QLineEdit* m_text = nullptr;
    QRadioButton* m_options[3] = {};
    QPushButton* m_start = nullptr;
    QPushButton* m_exit = nullptr;
};

// The Read key's question before the document find list: the search prompt preset with
// LastSearchText. False when the user left it; otherwise a non-empty text has become
// LastSearchText and SearchText holds it upper-cased. The caller clears SearchText after the
// pick.
bool AskDocumentSearch(QWidget* parent);

} // namespace tandril::core
