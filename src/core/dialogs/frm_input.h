// The one-line text prompt: GetText offers a text and hands back what the user accepted.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandril::core {

class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(QWidget* parent = nullptr);

    // Offers UserText; on "Избор" writes the box's text into UserText and returns true.
    // "Отказ" and the close box leave UserText as it was and return false.
    bool GetText(QString& UserText, const QString& Title = {});

    QLabel* Label1() const { return m_label; }
    QLineEdit* Text1() const { return m_text; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_accepted = false;
    QString m_acceptedText;
};

} // namespace tandril::core
