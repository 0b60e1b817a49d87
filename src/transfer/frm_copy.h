// frmCopy ("Заменя"), the modeless replace-in-all-documents dialog that F2 opens from an
// account box (or, on the budget transfer screen, from a box whose text it copies into every
// document). One dialog: a further F2 fills it again and brings it forward.
#pragma once

#include "documents/common/replace_dialog.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandril::transfer {

class frmCopy final : public QWidget {
    Q_OBJECT
public:
    explicit frmCopy(QWidget* parent = nullptr);

    // Takes the request of the box F2 was pressed in: the kind, the field, the old text, and
    // the captions the kind gives that field.
    void setRequest(const documents::ReplaceRequest& request);

    QLineEdit* Text1() const { return m_text1; }
    QLineEdit* Text2() const { return m_text2; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdExit() const { return m_exit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    documents::ReplaceRequest m_request;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_exit = nullptr;
};

// The F2 target of the entry screens: the one dialog, created in its design state when it is
// not open.
frmCopy* OpenCopyDialog(const documents::ReplaceRequest& request);
// The open dialog; nullptr when it is closed.
frmCopy* CopyDialog();

} // namespace tandril::transfer
