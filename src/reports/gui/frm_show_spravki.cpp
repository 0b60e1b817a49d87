/*
 * Shows a finished report page by page in an editable text box, under a strip of keys for font,
 * paging, orientation, printing and closing. setReport takes the pages, showPage puts one into the
 * box, and storeEdit writes the user's changes back, so turning pages and printing them all work
 * on the edited text. Pages count from 1 and arrive with CR LF line ends, while the box works with
 * LF alone, so both directions convert. The screen font lives in the box, but the printer's size
 * is read from the size box at the moment of printing.
 */
#include "reports/gui/frm_show_spravki.h"

#include "core/dialogs/frm_get_print.h"
#include "core/gui/dialog_style.h"
#include "core/leading_number.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "platform/print/printer_choice.h"
#include "platform/ui/message_door.h"
#include "reports/gui/report_print.h"

#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tandril::reports {

namespace {

constexpr std::uint32_t kBackground = 0x00FF8080;
constexpr std::uint32_t kStripBackground = 0x00FFFF80;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr int kStripHeight = 495;
// Fifteen twips less than the strip's height: at 15 twips to the pixel the strip is 33 pixels high
// and the text box starts at 32, so the two overlap by one pixel and leave no gap.
constexpr int kTextTop = 480;
// The smallest screen size a typed size gives, and the largest, beyond which a mistyped
// number would only make the page unreadable and slow.
constexpr int kSmallestSize = 2;
constexpr int kLargestSize = 400;
// The printer size when the size box holds no positive number.
constexpr double kPrintSizeWithoutNumber = 8;

const QString kDesignFamily = QStringLiteral("Courier New");

// The size box: its drop-down opens the font dialog instead of a list.
class FontSizeBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Called in place of opening a list; while it is empty the drop-down does nothing. showPopup
    // leaves out the base call on purpose of this, since that call would open the combo's own
    // list.
    std::function<void()> dropDown;
    void showPopup() override {
        if (dropDown) {
            dropDown();
        }
    }
};

// The page pictures of the orientation key: a sheet upright or on its side, with lines of text.
QPixmap pagePicture(bool landscape) {
    const int side = ui::twips(300);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // With a side of 20 pixels the sheet on its side is 17 by 10 at (1, 5) and the upright one 10
    // by 17 at (5, 1). The side less 3 leaves a blank pixel at both ends, because drawRect's
    // outline reaches one pixel past the rectangle's width and height.
    const QRect sheet =
        landscape ? QRect(1, side / 4, side - 3, side / 2) : QRect(side / 4, 1, side / 2, side - 3);
    p.fillRect(sheet, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(sheet);
    p.setPen(Qt::darkGray);
    for (int y = sheet.top() + 3; y < sheet.bottom() - 1; y += 2) {
        p.drawLine(sheet.left() + 2, y, sheet.right() - 2, y);
    }
    return picture;
}

// The print key's picture: a printer with a sheet going in at the back and one coming out at
// the front, as every program's print key shows it.
QPixmap printerPicture() {
    const int side = ui::twips(300);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The shapes are laid out on a grid of ten units a side; at least one pixel a unit keeps them
    // from collapsing to nothing when the side is under ten pixels.
    const int unit = std::max(1, side / 10);
    const QRect paperIn(3 * unit, unit / 2, 4 * unit, 3 * unit);
    const QRect body(unit / 2, 3 * unit, side - unit - 1, 4 * unit);
    const QRect paperOut(2 * unit, 6 * unit, 6 * unit, 3 * unit);
    p.setPen(Qt::black);
    p.fillRect(paperIn, Qt::white);
    p.drawRect(paperIn);
    // Painting order makes the depth: the body covers the foot of the sheet going in, and the
    // sheet coming out, painted after it, covers the body's lower edge.
    p.fillRect(body, Qt::darkGray);
    p.drawRect(body);
    p.fillRect(paperOut, Qt::white);
    p.drawRect(paperOut);
    for (int y = paperOut.top() + unit; y < paperOut.bottom(); y += unit) {
        p.drawLine(paperOut.left() + unit / 2, y, paperOut.right() - unit / 2, y);
    }
    p.fillRect(QRect(body.right() - 2 * unit, body.top() + unit, unit, unit / 2 + 1), Qt::green);
    return picture;
}

QLabel* stripLabel(QWidget& strip, const QString& name, const QString& text, int left, int width,
                   bool white) {
    auto* label = new QLabel(text, &strip);
    label->setObjectName(name);
    label->setGeometry(ui::twipsRect(left, 105, width, 285));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    if (white) {
        core::setBackground(*label, kWhite);
    }
    return label;
}

QPushButton* pictureKey(QWidget& strip, const QString& name, const QIcon& picture, int left,
                        int width, const QString& tip) {
    QPushButton* key = core::makeKey(strip, name, QString(), left, 60, width, 375);
    key->setIcon(picture);
    key->setToolTip(tip);
    // The key takes no focus, so a click leaves the keyboard and the cursor in the text.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

QString withLeadingBlank(int number) {
    return QStringLiteral(" ") + QString::number(number);
}

} // namespace

// Qt::Window keeps this a window of its own even when it has a parent. The strip and the text box
// are created before the size is set, because resizeEvent uses both without checking them.
frmShowSpravki::frmShowSpravki(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmShowSpravki"));
    setWindowTitle(QStringLiteral("Справки"));
    setFont(ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
    core::setBackground(*this, kBackground);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("Picture1"));
    core::setBackground(*m_strip, kStripBackground);

    m_fontName = stripLabel(*m_strip, QStringLiteral("lblFont"), {}, 480, 2295, false);
    auto* size = new FontSizeBox(m_strip);
    size->setObjectName(QStringLiteral("cmdFont"));
    // Must come before lineEdit() is used below: a combo box that is not editable has no line
    // edit, and the connection would get a null sender.
    size->setEditable(true);
    // Otherwise Enter would also add the typed size to the combo's hidden list.
    size->setInsertPolicy(QComboBox::NoInsert);
    size->setGeometry(ui::twipsRect(2760, 75, 855, 345));
    size->dropDown = [this] { chooseFont(); };
    m_fontSize = size;
    connect(size->lineEdit(), &QLineEdit::returnPressed, this, [this] { applySizeTyped(); });

    m_bold =
        core::makeKey(*m_strip, QStringLiteral("cmdBold"), QStringLiteral("B"), 3720, 75, 255, 345);
    m_bold->setToolTip(QStringLiteral("Променя дебелината на шрифта"));
    m_italic = core::makeKey(*m_strip, QStringLiteral("cmdItalic"), QStringLiteral("I"), 4040, 75,
                             255, 345);
    m_italic->setToolTip(QStringLiteral("Променя текста в наклонен"));
    for (QPushButton* key : {m_bold, m_italic}) {
        key->setFocusPolicy(Qt::NoFocus);
        QFont face = ui::formFont(QStringLiteral("Times New Roman"), 9.75, true);
        face.setItalic(key == m_italic);
        key->setFont(face);
    }
    connect(m_bold, &QPushButton::clicked, this, [this] { cmdBold_Click(); });
    connect(m_italic, &QPushButton::clicked, this, [this] { cmdItalic_Click(); });

    m_portrait = pagePicture(false);
    m_landscape = pagePicture(true);
    m_orientationPicture = new QToolButton(m_strip);
    m_orientationPicture->setObjectName(QStringLiteral("Image1"));
    m_orientationPicture->setAutoRaise(true);
    m_orientationPicture->setFocusPolicy(Qt::NoFocus);
    m_orientationPicture->setGeometry(ui::twipsRect(4440, 60, 300, 375));
    m_orientationPicture->setIconSize(m_portrait.size());
    m_orientationPicture->setToolTip(QStringLiteral("Променя положението на страницата при печат"));
    connect(m_orientationPicture, &QToolButton::clicked, this, [this] { Image1_Click(); });

    m_print = pictureKey(*m_strip, QStringLiteral("cmdPrint"), QIcon(printerPicture()), 4860, 360,
                         QStringLiteral("Печат"));
    connect(m_print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    m_previous = pictureKey(*m_strip, QStringLiteral("cmdPrevious"),
                            m_strip->style()->standardIcon(QStyle::SP_ArrowLeft), 7350, 300,
                            QStringLiteral("Предишна страница"));
    connect(m_previous, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    m_next = pictureKey(*m_strip, QStringLiteral("cmdNext"),
                        m_strip->style()->standardIcon(QStyle::SP_ArrowRight), 7710, 300,
                        QStringLiteral("Следваща страница"));
    connect(m_next, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    stripLabel(*m_strip, QStringLiteral("Label1"), QStringLiteral("Стр"), 8160, 375, false);
    m_pageLabel = stripLabel(*m_strip, QStringLiteral("lblPage"), {}, 8520, 495, true);
    stripLabel(*m_strip, QStringLiteral("Label2"), QStringLiteral("/"), 9000, 135, false);
    m_maxPageLabel = stripLabel(*m_strip, QStringLiteral("lblMaxPage"), {}, 9120, 495, true);
    m_exit = pictureKey(*m_strip, QStringLiteral("cmdExit"),
                        m_strip->style()->standardIcon(QStyle::SP_DialogCloseButton), 10320, 360,
                        QStringLiteral("Изход"));
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = m_text->palette();
    white.setColor(QPalette::Base, ui::bgrColor(kWhite));
    white.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(white);
    // Set ahead of setTextFont, which copies m_family into the strip's label.
    m_family = kDesignFamily;
    setTextFont(ui::formFont(kDesignFamily, 8.25, true));
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { storeEdit(); });

    core::closeOnEscape(*this);

    // Load: the designed place and size, the font the box has, upright, page 1.
    ui::placeWindowTwips(*this, 10, 1400);
    // The designed 12200 by 6515 twips include the window's frame, while resize() takes the inner
    // size, so the frame's pixels come off here; resizeEvent adds them back before it applies the
    // designed margins.
    resize(ui::twips(12200) - ui::kFramePixelsWide, ui::twips(6515) - ui::kFramePixelsHigh);
    m_fontSize->setEditText(QStringLiteral("8.25"));
    m_orientationPicture->setIcon(m_portrait);
    // One blank page stands here until setReport brings the report's own.
    m_pages = QStringList{QString()};
    m_pageLabel->setText(QStringLiteral("1"));
    m_maxPageLabel->setText(withLeadingBlank(1));
}

// Replaces the pages, the size, the title and the page counts, and opens page 1. The family,
// weight, slant and orientation chosen earlier stay. Edits made to the former pages are dropped
// with them.
void frmShowSpravki::setReport(const Report& report) {
    m_pages = report.pages;
    // A report without pages still gets one blank page, so page 1 exists to be shown and edited.
    if (m_pages.isEmpty()) {
        m_pages << QString();
    }
    m_fontSize->setEditText(QString::number(report.fontSize));
    QFont font = m_text->font();
    font.setPointSizeF(report.fontSize);
    setTextFont(font);
    setWindowTitle(report.caption);
    m_maxPageLabel->setText(withLeadingBlank(int(m_pages.size())));
    showPage(1);
    m_pageLabel->setText(QStringLiteral("1"));
}

int frmShowSpravki::pageCount() const {
    return std::max(1, int(m_pages.size()));
}

// Puts a page into the box; the callers write the page label themselves. A number outside the list
// shows an empty text, since value() returns an empty string there.
void frmShowSpravki::showPage(int page) {
    m_page = page;
    QString text = m_pages.value(page - 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A page shown is not an edit: the page keeps its text exactly as it was made.
    m_showing = true;
    // textChanged fires inside this call, which is why the flag is raised around it. The call also
    // clears the undo history, so undo cannot bring the former page's text into this one.
    m_text->setPlainText(text);
    m_showing = false;
}

// Runs on each change of the text and writes the whole box back to the current page, so nothing
// has to be saved before a page is turned or printed.
void frmShowSpravki::storeEdit() {
    if (m_showing || m_page < 1 || m_page > m_pages.size()) {
        return;
    }
    QString text = m_text->toPlainText();
    // toPlainText gives LF alone; the page gets back the CR LF ends that showPage took out.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_pages[m_page - 1] = text;
}

// On the last page the click turns nothing and only rewrites the label. From page 1 of 3 it shows
// page 2 and the label reads " 2".
void frmShowSpravki::cmdNext_Click() {
    if (m_page < pageCount()) {
        showPage(m_page + 1);
    }
    m_pageLabel->setText(withLeadingBlank(m_page));
}

void frmShowSpravki::cmdPrevious_Click() {
    if (m_page > 1) {
        showPage(m_page - 1);
    }
    m_pageLabel->setText(withLeadingBlank(m_page));
}

// The label shows m_family and not the family of the font passed in, so a caller that changes the
// family must set m_family first, as chooseFont does.
void frmShowSpravki::setTextFont(const QFont& font) {
    m_text->setFont(font);
    m_fontName->setText(m_family);
}

// Runs on Enter in the size box and changes the screen font only. Typed 8.5 gives 8 and 9.5 gives
// 10; 1 is raised to 2 and the box rewritten to " 2"; 500 is held to 400 while the box keeps what
// was typed. A value that is not finite counts as 400.
void frmShowSpravki::applySizeTyped() {
    const double typed = core::leadingNumberValue(m_fontSize->currentText());
    // Halves go to the even neighbour, as whole font sizes always were.
    double size = std::isfinite(typed) ? std::nearbyint(typed) : kLargestSize;
    if (size < kSmallestSize) {
        size = kSmallestSize;
        m_fontSize->setEditText(withLeadingBlank(kSmallestSize));
    }
    size = std::min<double>(size, kLargestSize);
    QFont font = m_text->font();
    font.setPointSizeF(size);
    setTextFont(font);
}

// Opens the font dialog preset with the size now in the box, even one not yet confirmed with
// Enter. Without a positive number there the dialog does not open, and cancelling it changes
// nothing.
void frmShowSpravki::chooseFont() {
    QString typed = m_fontSize->currentText().trimmed();
    typed.replace(u',', u'.');
    bool isNumber = false;
    const double size = typed.toDouble(&isNumber);
    if (!isNumber || size <= 0) {
        return;
    }
    QFont preset = m_text->font();
    preset.setFamily(m_family);
    preset.setPointSizeF(size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, preset, this);
    if (!ok) {
        return;
    }
    m_family = chosen.family();
    m_fontSize->setEditText(QString::number(chosen.pointSizeF()));
    setTextFont(chosen);
}

void frmShowSpravki::cmdBold_Click() {
    QFont font = m_text->font();
    font.setBold(!font.bold());
    setTextFont(font);
}

void frmShowSpravki::cmdItalic_Click() {
    QFont font = m_text->font();
    font.setItalic(!font.italic());
    setTextFont(font);
}

void frmShowSpravki::Image1_Click() {
    // The viewer's own choice: the program's printer setup stays as it is for the documents.
    m_orientation =
        m_orientation == QPageLayout::Landscape ? QPageLayout::Portrait : QPageLayout::Landscape;
    m_orientationPicture->setIcon(m_orientation == QPageLayout::Landscape ? m_landscape
                                                                          : m_portrait);
}

// Takes the size from the box and not from the screen font, so a size typed without Enter still
// reaches the paper. Typed 10.5 prints at 10.5 though the screen rounds it to 10; 500 prints at
// 400; zero, a negative or a value that is not finite prints at 8.
ReportFont frmShowSpravki::printerFont() const {
    ReportFont font;
    font.family = m_family;
    font.bold = m_text->font().bold();
    font.italic = m_text->font().italic();
    // The size as typed, not rounded.
    const double typed = core::leadingNumberValue(m_fontSize->currentText());
    font.points = typed > 0 && std::isfinite(typed) ? std::min<double>(typed, kLargestSize)
                                                    : kPrintSizeWithoutNumber;
    return font;
}

// Asks first when the text in the box is wider than the sheet in the chosen orientation, for
// example 230 mm of text on 210 mm; any answer but OK ends here, before the print dialog. Equal
// widths raise no question.
void frmShowSpravki::cmdPrint_Click() {
    const ReportFont font = printerFont();
    const int textWidth = ReportTextWidth(m_text->toPlainText(), font);
    const int pageWidth = ReportPageWidth(m_orientation);
    if (pageWidth < textWidth) {
        const QString question = QStringLiteral("Ширината на страницата (%1мм)\r\n"
                                                "е по-малка от ширината на текста. (%2мм)")
                                     .arg(pageWidth)
                                     .arg(textWidth);
        if (ui::message(question, ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Фиш")) !=
            ui::Answer::Ok) {
            return;
        }
    }

    // A copy of the box's cursor taken before the dialog runs; it decides whether the marked area
    // is offered and later supplies that text.
    const QTextCursor cursor = m_text->textCursor();
    std::int16_t flag = 0;
    {
        core::frmGetPrint choice(this);
        if (cursor.hasSelection()) {
            choice.offerMarkedArea();
        }
        flag = choice.run();
    }
    QStringList texts;
    // 1 prints the page in the box, 2 all pages with their edits, 3 the marked text; any other
    // value leaves the list empty and nothing is printed.
    switch (flag) {
    case 1:
        texts << m_text->toPlainText();
        break;
    case 2:
        texts = m_pages;
        break;
    case 3:
        // selectedText() parts its lines with the Unicode paragraph separator instead of a line
        // feed, so the separators are turned into line ends.
        texts << cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
        break;
    default:
        break;
    }
    if (!texts.isEmpty()) {
        // The window title is the report's caption set by setReport, so the printer choice is
        // asked for under that caption.
        PrintReportTexts(texts, font, m_orientation, print::printerChoiceFor(windowTitle()));
    }
    m_text->setFocus();
}

void frmShowSpravki::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, width(), ui::twips(kStripHeight));
    // The box fills the window below the strip, as the designed window's margins had it.
    const int textWidth = width() + ui::kFramePixelsWide - ui::twips(110);
    const int textHeight = height() + ui::kFramePixelsHigh - ui::twips(880);
    QRect box = m_text->geometry();
    box.moveTopLeft(QPoint(0, ui::twips(kTextTop)));
    // In a window too small for the margins the result is zero or negative; the box then keeps its
    // former width, and likewise its height.
    if (textWidth > 0) {
        box.setWidth(textWidth);
    }
    if (textHeight > 0) {
        box.setHeight(textHeight);
    }
    // Its frame shows on every side at any scale.
    ui::keepLinesShowing(*m_text, box, ui::BoxLines::Frame);
}

} // namespace tandril::reports
