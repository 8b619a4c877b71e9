#pragma once
// What a read of the settings store gives back: its status ("OK", "Error 1" ..
// "Error 4") and the text read, "-" unless the status is "OK".
#include <QString>

namespace pf {

struct RegReading {
    QString status;
    QString value = "-";
    bool ok() const { return status == "OK"; }
};

}  // namespace pf
