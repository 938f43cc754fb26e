#pragma once
// The clock's face read back from the screen by OCR (tesseract).
#include <QString>

namespace zorvane::testing {

class RunningClock;

// Reads the face by OCR and says what went wrong, or nothing when it read
// the UTC time in the format (QDateTime's: "HH:mm" for a face without seconds).
QString MisreadOfTheTime(RunningClock& clock, const QString& format = QStringLiteral("HH:mm:ss"));

} // namespace zorvane::testing
