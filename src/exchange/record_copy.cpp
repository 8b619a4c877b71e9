#include "exchange/record_copy.h"

#include "core/run_time_error.h"
#include "model/drill_store.h"

namespace pf {

void RecordCopy::Copy(int count) {
    for (int i = 0; i < count; ++i) out_.Plain(in_.ReadLine());
}

void RecordCopy::Skip(int count) {
    for (int i = 0; i < count; ++i) in_.ReadLine();
}

int16_t RecordCopy::Number() {
    const int16_t value = in_.ReadInt16Line();
    out_.Int(value);
    return value;
}

void RecordCopy::Lines() {
    for (int record = 1;; ++record) {
        if (Number() == kEndMark) return;
        if (record > kMaxLines) throw RunTimeError::SubscriptOutOfRange();
        for (int c = 1; c <= kLineLastWritten; ++c)
            if (Number() == kEndMark) break;
    }
}

void RecordCopy::Objects(int firstObject) {
    for (int record = firstObject;; ++record) {
        if (Number() == kEndMark) return;
        if (record > kMaxObjects) throw RunTimeError::SubscriptOutOfRange();
        Copy(20);
    }
}

}  // namespace pf
