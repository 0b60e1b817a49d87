// frmPodpisi: the report signature lines, edited in their boxes and saved with "Запис".
#pragma once

#include "reference/podpisi.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmPodpisi : public QWidget {
    Q_OBJECT
public:
    explicit frmPodpisi(QWidget* parent = nullptr);

    // The box of signature line 1 to 9 (Text1 .. Text9).
    QLineEdit* Text(int line) const { return m_boxes[std::size_t(line) - 1]; }
    QPushButton* cmdSave() const { return m_save; }
    QPushButton* cmdExit() const { return m_exit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLineEdit*, kPodpisRows> m_boxes{};
    QPushButton* m_save = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace tandril::reference
