/*
 * Formats in fixed notation, trims trailing fractional zeros and swaps in the locale's separator.
 */
#include "base/UserDecimal.h"

#include <QLocale>

namespace tidepane {

std::string UserDecimalText(double value, int maxDecimals) {
    const QLocale locale = QLocale::system();
    QString text = QString::number(value, 'f', maxDecimals);
    // Trimming needs a point: 12.50 becomes "12.5", and 20 with 0 decimals stays "20".
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    text.replace('.', locale.decimalPoint());
    return text.toStdString();
}

}  // namespace tidepane
