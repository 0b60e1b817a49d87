// frmParagraf: the paragraph directory window. It binds 15 lines of code and text boxes to
// ParagrafDirectory; leaving a box, Enter and every move store the line being edited first.
#pragma once

#include "reference/paragraf_directory.h"

#include "reference/gui/directory_window.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmParagraf : public DirectoryWindow {
    Q_OBJECT
public:
    explicit frmParagraf(QWidget* parent = nullptr);

    ParagrafDirectory& directory() { return m_dir; }
    int CurrentLine = 0;
    int CurrentColumn = 0;

    QLineEdit* Kod(int line) const { return m_kod[std::size_t(line)]; }
    QLineEdit* Text(int line) const { return m_text[std::size_t(line)]; }
    QLineEdit* nZapis() const { return m_nZapis; }

    // Repaints the 15 lines from the page.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(int key) override;
    bool commitTyped() override { return commitLine(); }
    bool readAgain() override { return m_dir.refresh(); }
    void showRead() override { MakeScreen(); }
    void cameBack() override { followFocus(); }
    int refusedReads() const override { return m_dir.refusedReads(); }
    bool holdsUnstoredEdit() const override;
    // A line whose store the table refused, still holding that typing: closing by Esc would
    // drop it.
    QString unstoredTyping() const override;
    QString unstoredPlace() const override;
    void backToUnstored() override;

private:
    void buildTopStrip();
    void load();
    // The current line and column are those of the box with the focus (line 0, the code, when
    // none has it).
    void followFocus();
    void FocusParagrafCell();
    // Stores the line when its boxes changed; a failure is told of `left`, the box of the line
    // being left (or edited, before a command), which has the keys after the message.
    LineStore storeLine(int line, QLineEdit* left);
    // Stores the current line before a move or a command; false when its store was refused,
    // and then nothing may move: the focus and the typed text stay on the line.
    bool commitLine();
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
    // The line whose last store was refused (-1: none); it counts while its boxes still differ
    // from the page.
    int m_refusedLine = -1;
};

} // namespace tandril::reference
