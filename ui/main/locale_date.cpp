/*
 * Puts weekday, day and month together in the default locale's own words, taking only their order
 * from its short date pattern and leaving the year out.
 */
#include "ui/main/locale_date.h"

#include <QDate>
#include <QLocale>

namespace zorvane {

std::string LocaleDate(const CalendarDate& date, DateLength length)
{
    const QLocale locale;
    const QLocale::FormatType words = length == DateLength::Short ? QLocale::ShortFormat : QLocale::LongFormat;
    const QDate day(date.year, date.month, date.day);
    const QString weekday = locale.dayName(day.dayOfWeek(), words);
    const QString month = locale.monthName(date.month, words);
    const QString number = locale.toString(date.day);
    // Day and month stand in the order the locale's own short dates use.
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // In d/M/yy the M is at 2 and the d at 0, so the day leads; in M/d/yy it is 0 against 2.
    const bool monthFirst = pattern.indexOf(QLatin1Char('M')) < pattern.indexOf(QLatin1Char('d'));
    const QString text = monthFirst ? weekday + ' ' + month + ' ' + number : weekday + ' ' + number + ' ' + month;
    return text.toStdString();
}

} // namespace zorvane
