// frmParagraf: the paragraph directory window. It binds 15 lines of code and text boxes to
// ParagrafDirectory; leaving a box, Enter and every move store the line being edited first.
#pragma once

#include "reference/paragraf_directory.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmParagraf : public QWidget {
    Q_OBJECT
public:
    explicit frmParagraf(QWidget* parent = nullptr);

    ParagrafDirectory& directory() { return m_dir; }
    int CurrentLine = 0;
    int CurrentColumn = 0;

    QLineEdit* Kod(int line) const { return m_kod[std::size_t(line)]; }
    QLineEdit* Text(int line) const { return m_text[std::size_t(line)]; }
    QLineEdit* nZapis() const { return m_nZapis; }
    QPushButton* key(const QString& name) const;

    // Repaints the 15 lines from the page.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTopStrip();
    void load();
    void FocusParagrafCell();
    // Stores the line when its boxes changed; false when nothing was stored.
    bool storeLine(int line);
    bool handleKey(int key);
    void NavigateParagrafs(ParagrafMove move);
    void enter();
    void cmdDel_Click();
    void cmdFind_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    void paintLine(int line, std::uint32_t back, std::uint32_t codeText, std::uint32_t text);
    // The line and column of one of the boxes, or -1.
    int lineOf(QObject* box, int* column) const;

    ParagrafDirectory m_dir;
    std::array<QLineEdit*, kParagrafLines> m_kod{};
    std::array<QLineEdit*, kParagrafLines> m_text{};
    QLineEdit* m_nZapis = nullptr;
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace tandril::reference
