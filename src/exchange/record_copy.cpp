/*
 * Carries a section record of an older text form from in_ to out_ block by block. The copying
 * calls advance both texts, while Skip only reads, so calls must follow the order of blocks in the
 * source, as Section does.
 */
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
        // Tested after the end mark, so 50 records and their mark pass and a 51st raises the
        // error.
        if (record > kMaxLines) throw RunTimeError::SubscriptOutOfRange();
        // A mark here ends only this record; a record with every value present has none.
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

void RecordCopy::SectionFields() {
    for (int row = 0; row <= kFieldRows; ++row) {
        Copy(31);
        for (int item = 0; item < kFieldStrItems; ++item) {
            if (item == kFieldText) Long();
            else Copy(1);
        }
        Copy(5);
    }
}

void RecordCopy::SectionTexts(float version) {
    constexpr int kTextLines = 150;
    if (version >= 2.5f) {
        Copy(kTextLines);
        return;
    }
    for (int i = 0; i < kTextLines; ++i) out_.Empty();
}

void RecordCopy::Section(float version, const std::function<void()>& missingFreeLine,
                         const std::function<void()>& rinkInfo) {
    SectionFields();
    Lines();
    // An older record still goes through all the entries, but reads nothing for them.
    for (int p = 1; p <= kMaxLines; ++p) {
        if (version >= 3.1f) Long();
        else if (missingFreeLine) missingFreeLine();
    }
    Objects(version < 2.6f ? 5 : 1);
    SectionTexts(version);
    rinkInfo();
}

}  // namespace pf
