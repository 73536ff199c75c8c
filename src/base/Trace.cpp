/*
 * Appends stamped messages to the file named by TIDEPANE_TRACE. Trace reads the clock, splits it
 * into a date and seconds since midnight, and hands both to TraceStamp, which formats them with
 * the system locale, TimeFormatWithSeconds and UserDecimalText.
 */
#include "base/Trace.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/UserDecimal.h"

namespace tidepane {

namespace {

// The locale's short time format, with seconds added after the minutes where it has none.
QString TimeFormatWithSeconds(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // ":ss" goes after the last "mm", so "HH:mm" becomes "HH:mm:ss". A format with no "mm" stays
    // without seconds.
    if (!format.contains('s')) {
        const qsizetype minutes = format.lastIndexOf("mm");
        if (minutes >= 0) format.insert(minutes + 2, ":ss");
    }
    return format;
}

}  // namespace

std::string TraceStamp(int year, int month, int day, double secondsSinceMidnight) {
    const QLocale locale = QLocale::system();
    const int whole = static_cast<int>(std::floor(secondsSinceMidnight));
    const QTime time = QTime(0, 0).addSecs(whole);
    std::string stamp = locale.toString(QDate(year, month, day), QLocale::ShortFormat).toStdString() + " " +
                        locale.toString(time, TimeFormatWithSeconds(locale)).toStdString();
    // For 45296.374 s, whole is 45296 (12:34:56) and fraction 0.37, and substr(1) drops the "0" of
    // "0.37" to give ".37". A fraction of 0.996 rounds to 1.0 and one of 0.004 to 0.0, and both
    // are skipped.
    const double fraction = std::round((secondsSinceMidnight - whole) * 100.0) / 100.0;
    if (fraction > 0.0 && fraction < 1.0) stamp += UserDecimalText(fraction, 2).substr(1);
    return stamp;
}

void Trace(std::string_view message) {
    const char* file = std::getenv("TIDEPANE_TRACE");
    if (file == nullptr || *file == '\0') return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    // Milliseconds divided by 1000 keep the sub-second part that TraceStamp rounds.
    const double seconds = now.time().msecsSinceStartOfDay() / 1000.0;
    // Binary mode keeps "\n" as written; app appends to the file.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return;
    out << TraceStamp(date.year(), date.month(), date.day(), seconds) << ": " << message << "\n";
}

}  // namespace tidepane
