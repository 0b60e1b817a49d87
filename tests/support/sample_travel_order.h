// A travel order as the screenshot types it and the print samples print it: each box's name
// and text, in the window's Enter order (the firm's box is filled by the window itself).
#pragma once

#include <utility>

namespace tandril::test {

inline constexpr std::pair<const char*, const char*> kSampleTravelOrder[] = {
    {"txtNo", "17"},
    {"txtData", "10.03.2008"},
    {"txtIme", "Иван Петров Иванов"},
    {"txtDlj", "Технически сътрудник"},
    {"txtTo", "Пловдив"},
    {"txtIn", "Агро Трейд ООД"},
    {"txtSrok", "3"},
    {"txtDateOt", "12.03.2008"},
    {"txtDateDo", "14.03.2008"},
    {"txtWork", "Доставка и монтаж на касов апарат"},
    {"txtDayMoney", "20,00"},
    {"txtNightMoney", "50,00"},
    {"txtTransport", "лек автомобил"},
    {"txtAuto", "лек"},
    {"txtMarka", "Шкода"},
    {"txtRegNo", "СА 1234 ВВ"},
    {"txtGorivo", "бензин"},
    {"txtRazhod", "8"},
    {"txtCena", "2,10"},
    {"txtSmetka", "Лумбрат ЕООД"},
};

} // namespace tandril::test
