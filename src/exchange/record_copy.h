#pragma once
// Copying the line records of the older text forms from one text to another,
// block by block: lines copied as they stand, values read and written again
// as numbers, long texts with their length written anew, and the drawing's
// line and object records up to their end marks. A text that ends early
// raises "Input past end of file" (62), a block beyond its table error 9.
#include "model/text_lines.h"
#include "model/text_out.h"

#include <cstdint>
#include <functional>

namespace pf {

class RecordCopy {
public:
    explicit RecordCopy(const QString& source) : in_(source) {}
    explicit RecordCopy(TextLines source) : in_(std::move(source)) {}

    void Copy(int count);
    void Skip(int count);
    QString Line() { return in_.ReadLine(); }
    void Long() { out_.Long(in_.ReadLongText()); }
    // A value read by the leading-number rule and written back in plain decimal.
    int16_t Number();
    // Line records, each up to its 9999, until the block's 9999; at most 50.
    void Lines();
    // Object records of a first value and 20 lines, numbered from
    // firstObject, until the block's 9999; at most up to object 100.
    void Objects(int firstObject);
    // The field rows of a section record, its header row first, each text a
    // long text.
    void SectionFields();
    // The 150 lines of a section's object texts, written blank for a record
    // older than 2.5, which had none.
    void SectionTexts(float version);
    // A whole section record of `version`, its parts in their order: the field
    // rows, the lines, the 50 free-line entries (from 3.1; `missingFreeLine`
    // writes each one an older record lacks), the objects (from object 5
    // before 2.6), the object texts, then the rink information as `rinkInfo`
    // carries it over.
    void Section(float version, const std::function<void()>& missingFreeLine, const std::function<void()>& rinkInfo);

    TextLines& In() { return in_; }
    TextOut& Out() { return out_; }

private:
    TextLines in_;
    TextOut out_;
};

}  // namespace pf
