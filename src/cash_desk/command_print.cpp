/*
 * Lays out both sides of a landscape travel order form and prints one side filled from an order's
 * box texts. The panel functions append rules, frames, captions and named labels to one list, and
 * PrintComLayout or PrintCom2Layout turns that list into the side's layout. TravelOrderPage makes
 * a page of the layout and has FillCopy fill its labels by the rows of TravelFill, so a label
 * renamed in a panel must be renamed there as well. Positions are mostly literal twips, so moving
 * one block means checking its neighbours.
 */
#include "cash_desk/command_print.h"

#include "cash_desk/pko_print.h"

#include <utility>

namespace tandril::cash_desk {

using namespace print;
using documents::boxRow;
using documents::Fill;
using documents::FillRow;

namespace {

// The panels and the rules that part their blocks are drawn twice as heavy as the others.
Element heavy(Element e) {
    e.lineWidth = 2 * twipsPerFormPixel;
    return e;
}

// A field of the form: a bold label on white, one line, cut between words when too long.
Element field(const char* name, int left, int top, int width, Align align = Align::Left) {
    return whiteBack(label(QString::fromLatin1(name), left, top, width, 240, sans(9, true), align));
}

// Captions are Cyrillic literals and need fromUtf8; the label names that field() takes are plain
// ASCII, for which fromLatin1 is enough.
Element text(const char* caption, int left, int top, const FontSpec& font = sans(9)) {
    return fixedText(QString::fromUtf8(caption), left, top, font);
}

FontSpec times() {
    return fontOf(QStringLiteral("Times New Roman"), 8.25);
}

// A fixed-pitch font, which the sum lines of the statement rely on: their blanks line up by
// character count.
FontSpec courier() {
    return fontOf(QStringLiteral("Courier New"), 8.25);
}

// The statement of allowances, filled in by hand but for the name.
void statementPanel(std::vector<Element>& rows) {
    rows.push_back(heavy(frameBox({}, 435, 750, 7425, 9615)));
    rows.push_back(
        CentredText(QStringLiteral("Сметка на полагащите се пътни, дневни и квартирни пари"), 435,
                    870, 7425, 240, sans(9, true)));
    rows.push_back(text("Трите имена", 555, 1200));
    // The person's name stands on both panels of the front, so this label has a name of its own;
    // TravelFill fills lblIme and lblIme2 from the same box.
    rows.push_back(field("lblIme2", 1740, 1200, 6000));
    rows.push_back(hRule(1440, 1740, 7740));
    rows.push_back(text("1.Пътни пари", 555, 1470, sans(9, true)));
    // The ruled table of journeys.
    const int columns[] = {450, 840, 2040, 4740, 5730, 6840, 7830};
    constexpr int headTop = 1710;
    constexpr int headBottom = 2250;
    constexpr int rowHeight = 435;
    // 2250 + 7 * 435 = 5295. The transport line and the total box hang from this value, but the
    // sum lines start at a fixed 6330, so a taller table has to move them too.
    constexpr int tableBottom = headBottom + 7 * rowHeight;
    rows.push_back(hRule(headTop, 450, 7830));
    rows.push_back(hRule(headBottom, 450, 7830));
    for (int r = 1; r <= 7; ++r) {
        const int top = headBottom + (r - 1) * rowHeight;
        rows.push_back(hRule(top + rowHeight, 450, 7830));
        rows.push_back(CentredText(QString::number(r), 450, top + 105, 390, 240, sans(9)));
    }
    for (int x : columns) {
        rows.push_back(vRule(x, headTop, tableBottom));
    }
    struct Head {
        int column;
        const char* lines[3];
    };
    const Head heads[] = {
        {0, {"№", "по", "ред"}},
        {1, {"Дата на", "Пътуване", nullptr}},
        {2, {"Обходени места", nullptr, nullptr}},
        {3, {"Разстояние", "в км.", nullptr}},
        {4, {"Заплатена", "сума - лв.", nullptr}},
        {5, {"Оправ-", "дателен", "документ"}},
    };
    for (const Head& h : heads) {
        // Unused lines are nullptr and counting stops at the first one, so a heading's lines must
        // be filled from the front.
        int count = 0;
        while (count < 3 && h.lines[count] != nullptr) {
            ++count;
        }
        const int left = columns[h.column];
        const int width = columns[h.column + 1] - left;
        // Centres the heading's 170-high lines in the 540-high head row: three lines leave 30 and
        // start 15 down, at 1725; one line leaves 370 and starts 185 down, at 1895.
        const int top = headTop + (headBottom - headTop - count * 170) / 2;
        for (int i = 0; i < count; ++i) {
            rows.push_back(CentredText(QString::fromUtf8(h.lines[i]), left, top + i * 170, width,
                                       180, times()));
        }
    }
    // Town transport on a ruled line of its own, the amount columns carried down.
    constexpr int transportBottom = tableBottom + rowHeight;
    rows.push_back(text("Превозни разноски за градски транспорт:", 555, tableBottom + 105));
    rows.push_back(hRule(transportBottom, 450, 7830));
    rows.push_back(vRule(450, tableBottom, transportBottom));
    // This rule and the next go 390 further down than the outer two. With the short rule at their
    // foot they close a box for the total under the paid-sum column, from 5730 to 6120.
    rows.push_back(vRule(5730, tableBottom, transportBottom + 390));
    rows.push_back(vRule(6840, tableBottom, transportBottom + 390));
    rows.push_back(vRule(7830, tableBottom, transportBottom));
    rows.push_back(hRule(transportBottom + 390, 5730, 6840));
    rows.push_back(text("При пътуване с ЛМПС:", 555, transportBottom + 90));
    // Right alignment needs a label with a width, so this caption is an unnamed label given its
    // text on the next line, which must directly follow because it uses rows.back(). It ends at
    // 3600 + 2040 = 5640, just before the total box at 5730.
    rows.push_back(label({}, 3600, transportBottom + 90, 2040, 240, sans(9), Align::Right));
    rows.back().text = QStringLiteral("ОБЩО:");
    // In each line the long amount blank begins after exactly 40 characters, as it does in the
    // total line below. A changed caption needs its padding adjusted to keep the amounts in one
    // column.
    const char* sums[] = {
        "___км:100=____x____л=____л общо x____=  ____________________ лв.общо",
        "2.Дневни пари за____ дни по______лв.=   ____________________ лв.общо",
        "3.Квартирни пари за_____нощувки    общо ____________________ лв. ",
        "Курортна такса за_____нощувки      общо ____________________ лв. ",
        "Такса за резервация на легла       общо ____________________ лв. ",
    };
    // Five lines of 270 bring y to 7680, which puts the rule at 7740 and the total at 7830. The
    // texts from 8100 down are at fixed heights, so there is no room for a sixth line without
    // moving them.
    int y = 6330;
    for (const char* line : sums) {
        rows.push_back(text(line, 555, y, courier()));
        y += 270;
    }
    rows.push_back(hRule(y + 60, 555, 7740));
    rows.push_back(text("4.Пътни,дневни и квартирни пари-Всичко: ____________________ лв.", 555,
                        y + 150, courier()));
    rows.push_back(text("Словом:", 555, 8100));
    rows.push_back(hRule(8340, 1320, 7740));
    rows.push_back(text("Прилагам:_________________ бр. разходооправдателни докемента", 555, 8490));
    rows.push_back(text("Декларирам, че не съм ползвал безплатно (с намаление) превозни средства, "
                        "както и безплатна",
                        555, 8880, times()));
    rows.push_back(text("храна или квартира", 555, 9060, times()));
    rows.push_back(text("Дата:", 555, 9480));
    rows.push_back(text("год.", 2580, 9480));
    rows.push_back(text("Подпис", 4560, 9480));
    rows.push_back(text("Утвърждавам:", 555, 9930));
    rows.push_back(text("Роководител:", 4560, 9930));
}

// The order itself.
void orderPanel(std::vector<Element>& rows) {
    // The outer frame is 7425 wide, so its right edge is 8610 + 7425 = 16035. The inner boxes keep
    // 120 from it on both sides: they start at 8730 and end at 8730 + 7185 = 15915.
    constexpr int left = 8610;
    constexpr int right = 16035;
    constexpr int in = 8730; // the inner boxes
    constexpr int inWidth = 7185;
    constexpr int x = 8790; // the texts
    constexpr int inRight = in + inWidth;
    // A caption and its field on a rule that runs on to the inner boxes' right edge.
    const auto ruledField = [&rows](const char* caption, int top, const char* name, int fieldLeft) {
        rows.push_back(text(caption, x, top));
        // The field takes the width left up to the inner edge, for lblIn 15915 - 9000 = 6915.
        // Labels are 240 high, so the rule at top + 240 runs along the field's foot.
        rows.push_back(field(name, fieldLeft, top, inRight - fieldLeft));
        rows.push_back(hRule(top + 240, fieldLeft, inRight));
    };
    // One allowance a day: the caption, the amount and its unit.
    const auto allowance = [&rows](const char* caption, int top, const char* name) {
        rows.push_back(text(caption, x, top));
        rows.push_back(field(name, 10860, top, 1380, Align::Right));
        rows.push_back(text("лева на ден", 12360, top));
    };
    rows.push_back(heavy(frameBox({}, left, 750, 7425, 9615)));
    rows.push_back(frameBox({}, in, 870, inWidth, 600));
    rows.push_back(text("Предприятие, организация, учреждение", x, 915));
    rows.push_back(field("lblFirma", x, 1170, 7065));

    rows.push_back(text("З А П О В Е Д", 9900, 1680, sans(12, true)));
    // The number box and the date box share the edge at 12900 + 1200 = 14100, and the date box
    // ends at 14100 + 1815 = 15915, in line with the inner boxes.
    rows.push_back(frameBox({}, 12900, 1560, 1200, 600));
    rows.push_back(CentredText(QStringLiteral("№"), 12900, 1590, 1200, 240, sans(9)));
    rows.push_back(field("lblNo", 12960, 1860, 1080, Align::Centre));
    rows.push_back(frameBox({}, 14100, 1560, 1815, 600));
    rows.push_back(CentredText(QStringLiteral("Дата"), 14100, 1590, 1815, 240, sans(9)));
    rows.push_back(field("lblData", 14160, 1860, 1695, Align::Centre));

    rows.push_back(frameBox({}, in, 2280, inWidth, 900));
    rows.push_back(
        CentredText(QStringLiteral("На основание чл,215 във връзка с чл.121 от Кодекса на труда"),
                    in, 2325, inWidth, 240, sans(9)));
    rows.push_back(CentredText(QStringLiteral("и Наредбата за командировките в страната"), in, 2565,
                               inWidth, 240, sans(9)));
    rows.push_back(CentredText(QStringLiteral("К О М А Н Д И Р О В А М"), in, 2835, inWidth, 300,
                               sans(11.25, true)));

    rows.push_back(text("Трите имена, длъжност", x, 3270));
    rows.push_back(field("lblIme", x, 3510, 4320));
    // The name ends at 8790 + 4320 = 13110 and the post begins at 13170, so the white backs of the
    // two labels do not overlap; one rule underlines both.
    rows.push_back(field("lblDlj", 13170, 3510, 2745));
    rows.push_back(hRule(3750, x, inRight));

    rows.push_back(frameBox({}, in, 3840, inWidth, 360));
    rows.push_back(text("До гр.(с.)", x, 3900));
    rows.push_back(field("lblTo", 9780, 3900, 5040));
    rows.push_back(text("и обратно", 14880, 3900));

    ruledField("в", 4290, "lblIn", 9000);

    rows.push_back(frameBox({}, in, 4620, inWidth, 360));
    rows.push_back(text("за срок от", x, 4680));
    rows.push_back(field("lblSrok", 9750, 4680, 660, Align::Centre));
    rows.push_back(text("дни     от", 10440, 4680));
    rows.push_back(field("lblOtDate", 11370, 4680, 1320, Align::Centre));
    rows.push_back(text("год.", 12720, 4680));
    rows.push_back(text("до", 13170, 4680));
    rows.push_back(field("lblDoDate", 13440, 4680, 1320, Align::Centre));
    rows.push_back(text("год.", 14790, 4680));

    ruledField("със задача:", 5070, "lblWork", 9840);

    rows.push_back(frameBox({}, in, 5400, inWidth, 870));
    rows.push_back(text("Командировката е с право на:", x, 5445));
    allowance("1. Дневни пари по", 5715, "lblDayMoney");
    allowance("2. Квартирни пари по", 5985, "lblNightMoney");

    ruledField("3. Пътуването да се извърши със", 6360, "lblTransport", 11760);

    rows.push_back(frameBox({}, in, 6690, inWidth, 900));
    rows.push_back(text("При пътуване с ЛМПС:", x, 6720));
    rows.push_back(hRule(6945, x, 10590));
    rows.push_back(text("Вид на ЛМПС", x, 7005));
    rows.push_back(field("lblAuto", 10020, 7005, 1800));
    rows.push_back(text("марка", 11880, 7005));
    rows.push_back(field("lblMarka", 12420, 7005, 1620));
    rows.push_back(text("рег.No:", 14100, 7005));
    rows.push_back(field("lblRegNo", 14760, 7005, 1095));
    rows.push_back(text("Вид гориво", x, 7290));
    rows.push_back(field("lblGorivo", 9780, 7290, 1020));
    rows.push_back(text("Мин.радход на 100 км.", 10860, 7290));
    rows.push_back(field("lblRazhod", 12780, 7290, 720, Align::Centre));
    rows.push_back(text("Ед.цена за 1 л.", 13560, 7290));
    rows.push_back(field("lblCena", 14940, 7290, 915));

    // Unlike the other filled labels this one is not bold and uses a smaller font: it takes the
    // whole sentence that TravelOrderPage gets from TravelReportLine.
    rows.push_back(whiteBack(label(QStringLiteral("lblDoklad"), x, 7680, 7125, 240, sans(8.25))));

    rows.push_back(frameBox({}, in, 7980, inWidth, 600));
    rows.push_back(text("Разходите за командировката са за сметка на:", x, 8010));
    rows.push_back(field("lblSmetka", x, 8280, 7065));

    rows.push_back(frameBox({}, in, 8640, inWidth, 390));
    rows.push_back(text("Ръководител:", x, 8715));

    // The stamp block: arrival on the left, departure on the right.
    constexpr int stampTop = 9120;
    // Halfway between the frame's sides: (8610 + 16035) / 2 is 12322 in whole numbers. The
    // vertical rule there ends on the frame's foot, 750 + 9615 = 10365.
    constexpr int middle = 12322;
    rows.push_back(heavy(hRule(stampTop, left, right)));
    rows.push_back(vRule(middle, stampTop, 10365));
    rows.push_back(text("Пристигнал в:", x, stampTop + 60));
    rows.push_back(text("Дата:", x, stampTop + 360));
    rows.push_back(text("Подпис на длъжностно лице и печат", x, stampTop + 1020, times()));
    rows.push_back(text("Отпътувал-дата:", middle + 120, stampTop + 60));
    rows.push_back(text("Ползва /не ползва/ безплатна", middle + 120, stampTop + 360));
    rows.push_back(text("квартира и храна", middle + 120, stampTop + 600));
    rows.push_back(
        text("Подпис на длъжностно лице и печат", middle + 120, stampTop + 1020, times()));
}

// One stamp block of the back: three ruled rows in two columns.
void stampBlock(std::vector<Element>& rows, int top) {
    constexpr int x = 540;
    // Has to agree with the vertical rule at 4290, which PrintCom2Layout draws once through all
    // the blocks; the right-hand texts begin 120 beyond it.
    constexpr int middle = 4290;
    rows.push_back(text("Пристигнал в:", x, top));
    rows.push_back(text("Отпътувал-дата:", middle + 120, top));
    rows.push_back(hRule(top + 330, 420, 7845));
    rows.push_back(text("Дата:", x, top + 420));
    rows.push_back(text("Ползва /не ползва/ безплатна", middle + 120, top + 420));
    rows.push_back(text("квартира и храна", middle + 120, top + 660));
    rows.push_back(hRule(top + 960, 420, 7845));
    // The lowest text of a block. For the last block, at 8610, it starts at 10110, above the
    // frame's foot at 840 + 9525 = 10365.
    rows.push_back(text("Подпис на длъжностно лице и печат", x, top + 1500, times()));
    rows.push_back(text("Подпис на длъжностно лице и печат", middle + 120, top + 1500, times()));
}

// The report on the right half of the back. From the writing lines down, each height is counted on
// from y, so one line more or less shifts the signatures and the assessment by 360. As it stands
// the last rule is at 9180, and the frame ends at 10365.
void reportPanel(std::vector<Element>& rows) {
    constexpr int left = 8580;
    constexpr int right = 16005;
    constexpr int x = 8700;
    constexpr int end = 15885;
    rows.push_back(heavy(frameBox({}, left, 840, 7425, 9525)));
    rows.push_back(text("ДОКЛАД", 10500, 990, sans(12)));
    rows.push_back(text("за извършената работа от", 11760, 1020, sans(9.75)));
    rows.push_back(heavy(hRule(1380, left, right)));
    // The person and the firm, each on a ruled line.
    const std::pair<const char*, const char*> heads[] = {
        {"Трите имена", "lblIme"}, {"Длъжност", "lblDlj"}, {"при", "lblFirma"}};
    // The three rows stand at 1500, 1860 and 2220 with the last rule at 2460; a fourth would run
    // into the writing lines, which start at 2580.
    int top = 1500;
    for (const auto& [caption, name] : heads) {
        rows.push_back(text(caption, x, top));
        rows.push_back(field(name, 9840, top, end - 9840));
        rows.push_back(hRule(top + 240, 9840, end));
        top += 360;
    }
    // Ruled lines to write on, some opened by a caption.
    const char* lines[] = {"Г-н /г-жо/",
                           "В изпълнение на задачата:",
                           "",
                           "посетих",
                           "",
                           "където извърших следното:",
                           "",
                           "",
                           "",
                           "",
                           "При изпълнение на възложената ми задача срещнах следните трудности:",
                           ""};
    int y = 2580;
    for (const char* line : lines) {
        if (*line != '\0') {
            rows.push_back(text(line, x, y));
        }
        rows.push_back(hRule(y + 240, x, end));
        y += 360;
    }
    // A dated signature: the date and the year, then who signs on a rule of its own.
    const auto signedLine = [&rows](int top, const char* signer, int signLeft) {
        rows.push_back(text("Дата:", x, top));
        rows.push_back(hRule(top + 240, 9240, 10620));
        rows.push_back(text("год.", 10680, top));
        rows.push_back(text(signer, 12360, top));
        // The rule starts where the caller says because the signer captions differ in length:
        // 13080 after "Подпис:", 13680 after the longer "Ръководител:".
        rows.push_back(hRule(top + 240, signLeft, end));
    };
    y += 180;
    signedLine(y, "Подпис:", 13080);
    y += 540;
    rows.push_back(text("Преценка за извършената работа:", x, y));
    rows.push_back(hRule(y + 240, 11640, end));
    rows.push_back(hRule(y + 600, x, end));
    rows.push_back(hRule(y + 960, x, end));
    // Steps past the assessment's last rule at y + 960 and leaves 360 before the second signature.
    y += 1320;
    signedLine(y, "Ръководител:", 13680);
}

// Both sides go through here, so their width, orientation and single copy cannot differ. The
// designated initializers have to stay in the order in which PrintLayout declares its members.
PrintLayout landscape(std::vector<Element> rows) {
    return {.width = kTravelPageWidth,
            .upper = std::move(rows),
            .orientation = QPageLayout::Landscape,
            .oneCopy = true};
}

} // namespace

// The front: the statement of allowances on the left half, from 435 to 7860, and the order on the
// right, from 8610 to 16035.
PrintLayout PrintComLayout() {
    std::vector<Element> rows;
    statementPanel(rows);
    orderPanel(rows);
    return landscape(std::move(rows));
}

// The back: the stamp blocks in one frame on the left half and the report on the right.
PrintLayout PrintCom2Layout() {
    std::vector<Element> rows;
    rows.push_back(heavy(frameBox({}, 420, 840, 7425, 9525)));
    rows.push_back(vRule(4290, 840, 10365));
    const int tops[] = {1020, 2940, 4830, 6720, 8610};
    for (std::size_t i = 0; i < std::size(tops); ++i) {
        // The first block has the frame's top above it; each later one gets a heavy rule 120 above
        // its texts, for the second at 2940 - 120 = 2820.
        if (i > 0) {
            rows.push_back(heavy(hRule(tops[i] - 120, 420, 7845)));
        }
        stampBlock(rows, tops[i]);
    }
    reportPanel(rows);
    return landscape(std::move(rows));
}

// Each row joins a label of the layout to the box its text comes from and says how that text is
// treated. Both tables are function-local statics, built on the first call for either side and
// kept until the program ends, so the returned reference stays valid.
const std::vector<FillRow>& TravelFill(TravelSide side) {
    // What is typed goes on paper as typed; a picked name loses the blanks that pad it.
    static const std::vector<FillRow> front{
        boxRow("lblFirma", Fill::Trimmed, "txtFirma"),
        boxRow("lblNo", Fill::Trimmed, "txtNo"),
        boxRow("lblData", Fill::Trimmed, "txtData"),
        boxRow("lblIme", Fill::Trimmed, "txtIme"),
        boxRow("lblIme2", Fill::Trimmed, "txtIme"),
        boxRow("lblDlj", Fill::Trimmed, "txtDlj"),
        boxRow("lblTo", Fill::Trimmed, "txtTo"),
        boxRow("lblIn", Fill::Trimmed, "txtIn"),
        boxRow("lblSrok", Fill::Trimmed, "txtSrok"),
        boxRow("lblOtDate", Fill::Trimmed, "txtDateOt"),
        boxRow("lblDoDate", Fill::Trimmed, "txtDateDo"),
        boxRow("lblWork", Fill::Trimmed, "txtWork"),
        boxRow("lblDayMoney", Fill::Trimmed, "txtDayMoney"),
        boxRow("lblNightMoney", Fill::Trimmed, "txtNightMoney"),
        boxRow("lblTransport", Fill::Trimmed, "txtTransport"),
        boxRow("lblAuto", Fill::Trimmed, "txtAuto"),
        boxRow("lblMarka", Fill::Trimmed, "txtMarka"),
        boxRow("lblRegNo", Fill::Trimmed, "txtRegNo"),
        boxRow("lblGorivo", Fill::Trimmed, "txtGorivo"),
        boxRow("lblRazhod", Fill::Trimmed, "txtRazhod"),
        boxRow("lblCena", Fill::Trimmed, "txtCena"),
        boxRow("lblSmetka", Fill::Trimmed, "txtSmetka"),
        boxRow("lblDoklad", Fill::AsIs, "lblDoklad"),
    };
    // The three labels at the head of the report are the only named ones on the back; the stamp
    // blocks and the ruled lines are completed by hand.
    static const std::vector<FillRow> back{
        boxRow("lblFirma", Fill::Trimmed, "txtFirma"),
        boxRow("lblIme", Fill::Trimmed, "txtIme"),
        boxRow("lblDlj", Fill::Trimmed, "txtDlj"),
    };
    return side == TravelSide::Front ? front : back;
}

PrintPage TravelOrderPage(TravelSide side, const TravelOrder& order) {
    const bool isFront = side == TravelSide::Front;
    PrintPage page = makePage(isFront ? PrintComLayout() : PrintCom2Layout(), kTravelPageHeight);
    page.orientation = QPageLayout::Landscape;
    // A copy, because `order` is const and one entry is added: the sentence goes in under the key
    // lblDoklad, which the front's table then reads like a box. It has to be there before FillCopy
    // runs.
    documents::BoxTexts boxes = order;
    // The report sentence is the one text of the page that no box holds as such.
    boxes.insert(QStringLiteral("lblDoklad"), TravelReportLine(order));
    // Copy 0 is the only one, since landscape() makes the layout with oneCopy set.
    documents::FillCopy(page, 0, TravelFill(side), boxes);
    return page;
}

bool PrintTravelOrder(TravelSide side, const TravelOrder& order, const PrinterTarget& target) {
    PrintJob job(target);
    // The page is built only when the job is ready, as && stops at a false ready(). The result is
    // therefore false both for a job that is not ready and for a print() that reports failure.
    return job.ready() && job.print(TravelOrderPage(side, order));
}

} // namespace tandril::cash_desk
